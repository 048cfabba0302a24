/*
 * Sends a finished run to the economy port, applies the reply to the stored data and then tells
 * the screen, if it is still alive. The screen can pass the missions it receives to
 * `FillMissionRows`. `ReturnToHub` is a separate step that chains the optional ad, the caller's
 * last action, the menu scene and the hub view.
 */
#include "minigames/hub/framework/result_report.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/progress_log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/mini_game_plays.h"
#include "engine/time/routine.h"
#include "minigames/hub/mini_game_mission.h"
#include "minigames/hub/mini_game_missions.h"
#include "rewards/ads/ads_manager.h"
#include "ui/scenes/scene_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game::MiniGameReport {
namespace {

struct Rules {
    const char* currencyLog;
};

// Stingfall and NONE leave the switch and share the last return.
Rules RulesOf(BrekMiniGame game) {
    switch (game) {
        case BrekMiniGame::MINI_CYCLOPUFF: return {"Amber"};
        case BrekMiniGame::MINI_HOOPGRUB: return {"Genes"};
        case BrekMiniGame::MINI_STINGFALL: break;
        case BrekMiniGame::NONE: break;
    }
    return {"Nectar"};
}

}  // namespace

std::string TicketType(BrekMiniGame game) {
    return BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(game) < 1 ? "WATCH_ADS" : "FREE";
}

void Report(BrekMiniGame game, int score, Screen screen) {
    // A ticket chosen from yesterday's count would be refused.
    MiniGamePlays::Refresh();
    const MiniGameRequest request{
        .source = std::string(base::EnumName(game)), .score = score, .ticketType = TicketType(game)};
    // The answer may come after the player has left the screen: the data are written whatever, the screen only if
    // it is still there. Without an answer nothing changes.
    Economy().EndMiniGame(
        request,
        {.done =
             [game, screen](const MiniGameResponse& reply) {
                 const int reward = EconomyApplier::ApplyMiniGameResult(game, reply);
                 // Only a reward that was not paid on the device is logged here.
                 if (!reply.paidOnDevice) {
                     base::LogProgressAtErrorLevel("API {} reward: {}", RulesOf(game).currencyLog, reward);
                 }
                 if (!screen.owner.IsAlive()) return;
                 if (screen.onReward) screen.onReward(reward);
                 // The list is read after the reply has been applied, so the rows show the
                 // missions as they stand after this run.
                 if (screen.onMissions) screen.onMissions(MiniGameMissions::Of(game));
             },
         .refused = [](const EconomyRefusal& no) { base::LogWarning("[MiniGameReport] no answer: {}", no.why); }});
}

void FillMissionRows(const std::vector<Ref<MiniGameMissionComponent>>& rows, const std::vector<MissionData>& missions) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // An empty row still uses up its index, so its mission is not moved to the next row.
        if (!rows[i]) continue;
        // With four rows and two missions, rows 0 and 1 are filled and 2 and 3 hidden; missions
        // beyond the last row are not shown.
        rows[i]->GetNode()->SetActive(i < missions.size());
        if (i < missions.size()) rows[i]->SetUp(missions[i]);
    }
}

void ReturnToHub(std::optional<BrekConstant::AdsTrackingFunction> interstitial, Action beforeLeaving) {
    // Shared by both ways out, so `beforeLeaving` runs after the ad, if there is one, and just
    // before the scene change.
    auto leave = [beforeLeaving = std::move(beforeLeaving)] {
        if (beforeLeaving) beforeLeaving();
        BrekSceneManager::Instance()->BackToMainMenu([] {
            // Owned by the whole run, as the result screen may go with its scene before the wait
            // is over.
            engine::Spawn(Owner::WholeRun(), []() -> engine::Routine {
                co_await engine::RealSeconds(0.1f);
                if (auto* views = BrekUIViewLoaderManager::Instance()) views->ShowView(BrekConstant::UIView::MiniGame);
            });
        });
    };
    if (!interstitial) return leave();
    BrekAdsManager::Instance()->ShowInterstitialAds(
        [leave = std::move(leave)](bool watched) {
            // The answer is only reported: the player goes back to the hub whether or not the ad
            // was watched.
            BrekAdsManager::Instance()->ReportAnswer(watched);
            leave();
        },
        *interstitial);
}

}  // namespace game::MiniGameReport
