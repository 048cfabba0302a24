// The names of what the pool hands out. Each member is also the name of its template under content/templates.
#pragma once

#include "base/named_enum.h"

namespace game {

// Three lists of names for effects, auras, attacks and shots: PrefabName for the general ones,
// EnemyProjectile for the shots of pests, TowerProjectile for those of towers. Since a member's
// text doubles as a lookup key, a changed spelling, even of an odd one, must be matched by its
// template, or the two no longer meet. No name stands in more than one list.
NAMED_ENUM(PrefabName, MeleeEnemyAttack, AssassinCaterpillarVFX, SwordWaveRed, TowerSpawnVFX, EnergyMuzzlePink,
           SwordWaveBlue, RibbonWormExplosionPink, VFXEnemyDead, BroadBodiedLeafVFX, BulletFatExplosionGreen,
           HawkmothVFX, SwordWavePurple, MexicanBeanBeetleVFX, DOTVFX, StunVFX, ShareDamageVFX, HealStream2, Sleeping,
           FX_ChainSkill_Debuff_01, ImmortalAura, PollenPrefab, BluePolygonShield, GreenField_ShieldBug,
           GreenField_DungBeetle, OrangeHexagonShield, PurpleShield, BlueLoot, WoodExplosion, CoolDown, DrunkBuff,
           AssasinBugVFX, StealHPVFX, UltimateClickBeetle, UltimateDragonFly, UltimateLadyBug, UltimateMantis,
           UltimatePupa, UltimateDungBeetle, UltimateEuropeanEarwing, PredatorBloodExplosion, ButterflyRangeAttack,
           CaterpillarRangeAttack, MeleeAttack, DungBeetleRangeAttack, StagBeetleMeleeAttack, AphidMidgeRangeAttack,
           GreenLacewingRangeAttack, MothLacewingRangeAttack, StarMagicExplosion, CollectedPollenVFX,
           GroundBeetleMeleeAttack, GroundBeetleMeleeUltimate, MinutePirateBugMeleeAttack, BraconidWaspMeleeUltimate,
           BraconidWaspMeleeAttack, AssassinBugMeleeAttack, RobberFliesMeleeAttack, TowerSpawnVFX_HighLight,
           EliteAuraLightning, EliteSpawnLightningStrike, EliteDeathBurst, EliteAuraJuggernaut, EliteAuraBerserker,
           EliteAuraSwift, EliteAuraStandard, EliteBountyDrop);

// Kept apart from the towers' shots, so code that takes an EnemyProjectile cannot be handed a
// TowerProjectile by mistake. A new pest's shot goes here and needs its template too.
NAMED_ENUM(EnemyProjectile, AssassinCaterpillarProjectile, BroadBodiedLeafBeetleProjectile, EmeraldAshBorerProjectile,
           FiveSpottedHawkMothProjectile, GrayHairstreakProjectile, HawkmothProjectile, LeafRollingWeevilsProjectile,
           MexicanBeanBeetleProjectile, MothProjectile, RibbonWormProjectile);

// An ultimate's shot has its own member beside the plain one, as with CaterpillarProjectile and
// CaterpillarUltimateProjectile.
NAMED_ENUM(TowerProjectile, AphidMidgeProjectile, ButterflyProjectile, CaterpillarProjectile, DragonFlyProjfectile,
           DungBeetleProjectile, EarthwormProjectile, EuropeanEarwigProjectile, GreenLacewingProjectile,
           LadyBugProjectile, MantisProjectile, MothLacewingsProjectile, CaterpillarUltimateProjectile);

}  // namespace game
