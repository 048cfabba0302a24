// The music and sounds that code asks for by name. Each is the file of that stem in content/audio.
#pragma once

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(AudioName, None, CollectedPollen, AddTower, RemoveTower, CountDown1, CountDown2_3, CountDownStart,
           GamePlayNormal, GamePlayBoss, MainMenu, SellectMapAndTower, Button, Popup, Lose, Win, LuckyWheel, Reward,
           AcidShoot, AcidImpact, SilkShoot, SilkImpact, BossDefense, BossBreakIce, BossStun, BossSummon,
           BeetleKingAttack, BeetleKingSummon, BeetleKingDefense, BeetleKingDie, BeetleKingEscape,
           BeetleKingFireballRolling, BeetleKingUltimate, BGMStory, StorySFXOpening, StoryVoiceOpening, FlyWhistle,
           SpringJump, TingSpell, GameConnect, BeetleKingCCCharging, BeetleKingCCPerform, ShootFireBall,
           FireBallExplode, CutSceneBossDie, CutSceneTree, CutScene1, CutScene2, CutScene3, CutScene4, CutScene5,
           EndingStory, TermiteSoldier, LoseBoss, WinBoss, BossAlert1, BossAlert2, BossAlert3, BossAlert4, WaveEnemy1,
           WaveEnemy2, WaveEnemy3, WaveEnemy4, WaveEnemy5, BossCutScene1, BossCutScene2, BossCutScene3);

}  // namespace game
