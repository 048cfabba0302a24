/*
 * Reports the course of a battle to the economy backend and to analytics. Started sends the
 * loadout and stores the history id from the reply; ExtraPollen and Left later send that id along,
 * so they carry whatever has arrived by then. Ended goes to analytics and the level-win hook only.
 * Replies may come after the battle is gone, so the callbacks check their reference to it first.
 */
#include "battle/core/session/battle_reports.h"

#include "backend/client/api_utils.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/session/level_played.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/unit_config_manager.h"
#include "core/utils.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/meta/meta_hooks.h"

namespace game {
namespace {

void LogLevelEvent(const BrekGamePlayManager& battle, LevelParam event, bool isWin, std::string_view time) {
    // Mode 0 stands in when there is no wave list.
    const int mode = battle.EnemyWaveList() ? static_cast<int>(battle.EnemyWaveList()->coreGamePlay) : 0;
    BrekAnalyticsManager::Instance()->LogEventLevel(event, LevelBeingPlayed(), mode, isWin, time);
}

StartGameRequest BuildStartRequest() {
    StartGameRequest request;
    request.levelId = LevelBeingPlayed();
    request.towerCodes = BrekUnitConfigManager::Instance()->GetSelectTowerCode();
    for (const auto& powerUp : OwnedLoadoutPowerUps()) {
        // Created with the first power-up, so the field stays unset, rather than empty, when none
        // is owned.
        if (!request.powerupCodes) request.powerupCodes.emplace();
        request.powerupCodes->push_back(powerUp->powerUpCode);
    }
    request.buildNumber = APIUtils::BuildNumber();
    return request;
}

}  // namespace

void BattleReports::Started(BrekGamePlayManager& battle) {
    // Captured in place of the plain reference, which could outlive the battle it names.
    const Ref<BrekGamePlayManager> manager = &battle;
    const StartGameRequest request = BuildStartRequest();
    // The energy was charged whether or not the player is still in the battle.
    const auto onReply = [manager](const StartGameResponse& reply) {
        if (manager) manager->gameplayHistoryId = reply.gameplayHistoryId;
        // Outside the check on purpose: the player's balance must be brought up to date even after
        // leaving.
        if (reply.userProperty) EconomyApplier::Apply(*reply.userProperty);
    };
    // Sent once more while the battle goes on, and then let be: a resend refused leaves the battle going on unnamed.
    Economy().StartBattle(request, {.done = onReply, .refused = [=](const EconomyRefusal& refusal) {
                                        // Nobody is left to play under the id, so nothing is sent
                                        // again.
                                        if (!manager) return;
                                        // The second try has the same success handler but an empty
                                        // refusal handler, which limits the resends to one.
                                        Economy().StartBattle(
                                            request, {.done = onReply, .refused = [](const EconomyRefusal&) {}});
                                        if (refusal.kind == EconomyRefusal::Kind::TimedOut)
                                            return base::LogError("Send start game time out - Resend Start Game !!!!");
                                        base::LogError("Send start game error - Resend Start Game - {}", refusal.why);
                                    }});
    // Logged straight away, without waiting for the reply.
    LogLevelEvent(battle, LevelParam::LEVEL_START, true, "0");
}

void BattleReports::ExtraPollen(BrekGamePlayManager& battle, int amount) {
    base::LogProgressAtErrorLevel("GamePlayHistoryID: {}", battle.gameplayHistoryId);
    battle.EndgameHistory().SetExtraPollenWatchAds(amount);
    Economy().ExtraPollen({battle.gameplayHistoryId, amount}, {.done = [](const ExtraPollenResponse& reply) {
                              base::LogProgressAtErrorLevel("______________PlusPollent success: {}",
                                                            reply.success ? "True" : "False");
                          }});
}

void BattleReports::Left(BrekGamePlayManager& battle) {
    // Flushed before the leave request is put together, and the run is closed only after that.
    battle.FlushEndgameHistory();
    Economy().LeaveBattle({battle.gameplayHistoryId, LevelBeingPlayed(), battle.GetRemainingPollen(),
                           battle.historyTowers, battle.historyPowerups});
    battle.EndgameHistory().EndRun();
}

void BattleReports::Ended(BrekGamePlayManager& battle, bool isWin, float secondsPlayed) {
    const std::string time = BrekUtils::FormatTimerToString(secondsPlayed);
    LogLevelEvent(battle, LevelParam::LEVEL_END, isWin, time);
    // A battle that ends gives two events, LEVEL_END and then the win or the failure, both with
    // the same time.
    LogLevelEvent(battle, isWin ? LevelParam::LEVEL_WIN : LevelParam::LEVEL_FAIL, isWin, time);
    // Only a win at the player's current level counts. If that is 8, winning level 8 also logs
    // LEVEL_UP, while winning level 5 again stops here.
    const bool isFirstClear = isWin && LevelBeingPlayed() == battle.CurrentLevel();
    if (!isFirstClear) return;
    MetaLevelWinHook::OnFirstClear(LevelBeingPlayed());
    LogLevelEvent(battle, LevelParam::LEVEL_UP, true, time);
}

}  // namespace game
