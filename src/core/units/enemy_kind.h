// The kinds of pest. A pest's data names its kind in "type", and the battle's rules tell the kinds apart by it. New
// kinds go at the end.
#pragma once

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(EnemyTypeAnimationEspecial, None, TigerBeetle, FireAnt, Moth, Aphid, BigheadAnt, FleaBeetle, RoveBeetle,
           HorseFly, BlisterBeetle, AssassinCaterpillar, WhiteFlies, LiLyLeafBeetles, Tick, ColoradoPotatoBeetle,
           RibbonWorm, Locust, GrayHairstreakButterfly, BlackAndRedBlisterBeetle, CottonwoodBorerBeetle, OilBeetle,
           FireAntHive, WeaverAntNest, Hornet, TarnishedPlantBug, WaspNest, TermiteMount, TermineSoldier,
           CucumberBeetle, LeafRollingWeevils, FrogLeggedBeetles, Scorpion, CornEarworm, CabbageLooper,
           FiveSpottedHawkMoth, SeedBeetles, SkipperButterfly, Wasp, SquashVineBorer, EmeraldAshBorer,
           MexicanBeanBeetle, LonghornBeetle, LeafMiningBeetles, SnoutBeetles, CowKiller, HawkMoth,
           BroadBodiedLeafBeetles, SpurThroatedGrasshopper, JapaneseBeetle);

}  // namespace game
