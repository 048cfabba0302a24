#include "minigames/hub/framework/result_report.h"

#include <fmt/format.h>

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "backend/records/mini_game_records.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "engine/time/routine.h"
#include "minigames/hub/mini_game_mission.h"
#include "minigames/hub/mini_game_missions.h"
#include "offline/action_trackers.h"
#include "offline/minigames/mini_game_service.h"
#include "rewards/ads/ads_manager.h"
#include "ui/scenes/scene_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game::MiniGameReport {
namespace {

struct Rules {
    const char* offlineName;
    const char* currencyLog;
};

Rules RulesOf(BrekMiniGame game) {
    switch (game) {
        case BrekMiniGame::MINI_CYCLOPUFF: return {"CYCLOPUFF", "Amber"};
        case BrekMiniGame::MINI_HOOPGRUB: return {"HOOPGRUB", "Genes"};
        case BrekMiniGame::MINI_STINGFALL: break;
        case BrekMiniGame::NONE: break;
    }
    return {"STINGFALL", "Nectar"};
}

int RewardOf(BrekMiniGame game, const MiniGameReward& reward) {
    switch (game) {
        case BrekMiniGame::MINI_CYCLOPUFF: return reward.amber;
        case BrekMiniGame::MINI_HOOPGRUB: return reward.genes;
        default: return reward.nectar;
    }
}

void Display(const Screen& screen, int reward, BrekMiniGame game) {
    if (!screen.owner.IsAlive()) return;
    if (screen.onReward) screen.onReward(reward);
    if (screen.onMissions) screen.onMissions(MiniGameMissions::Of(game));
}

void ReportOffline(BrekMiniGame game, int score, const std::string& ticket, const Screen& screen, float shown) {
    const std::string source(base::EnumName(game));
    const MiniGameService::RecordResult result = MiniGameService::RecordPlay(source, score, ticket);
    const int reward = result.Success ? result.RewardAmount : 0;
    if (game == BrekMiniGame::MINI_STINGFALL) {
        base::Log("[QVT-5568] Offline MiniGame {} score={} → {}", RulesOf(game).offlineName, shown, result.ToString());
    } else {
        base::Log("[QVT-5568] Offline MiniGame {} score={} → {}", RulesOf(game).offlineName, score, result.ToString());
    }
    if (result.Success) {
        RewardPortalPlayTracker::EmitFromMiniGameResult(ticket, result.CurrencyType, result.RewardAmount, source);
    }
    BrekDataManager::Instance()->UpdateMiniGameData(MiniGameService::GetAllRemainingPlaysLocal());
    MiniGameMissions::Replace(game, MiniGameService::GetMissionsByMiniGameCode(source));
    Display(screen, reward, game);
}

// A reply may leave out what it does not change: an absent list keeps the stored one, an absent reward is 0.
void ApplyReply(BrekMiniGame game, const MiniGameResponse& reply, const Screen& screen) {
    if (reply.miniGames) BrekDataManager::Instance()->UpdateMiniGameData(*reply.miniGames);
    const int reward = reply.reward ? RewardOf(game, *reply.reward) : 0;
    base::Log("API {} reward: {}", RulesOf(game).currencyLog, reward);
    if (reward != 0) {
        Credit(game, reward);
        if (reply.missionsInfo) MiniGameMissions::Replace(game, *reply.missionsInfo);
    }
    Display(screen, reward, game);
}

}  // namespace

std::string TicketType(BrekMiniGame game) {
    return BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(game) < 1 ? "WATCH_ADS" : "FREE";
}

void Report(BrekMiniGame game, int score, Screen screen, std::optional<float> scoreShown) {
    const bool offline = BrekOfflineModeGate::IsEnabled();
    // Offline the plays turn at the player's own midnight: a ticket chosen from an old count would be refused.
    if (offline) BrekDataManager::Instance()->UpdateMiniGameData(MiniGameService::GetAllRemainingPlaysLocal());
    const std::string ticket = TicketType(game);
    if (offline) return ReportOffline(game, score, ticket, screen, scoreShown.value_or(static_cast<float>(score)));

    const MiniGameRequest request{.source = std::string(base::EnumName(game)), .score = score, .ticketType = ticket};
    APIUtils::PostAPI<MiniGameResponse>(
        Owner::WholeRun(), request, APIConfig::Instance()->GetURI(RequestString::MINI_GAME_REWARD),
        [game, screen](const MiniGameResponse& reply) { ApplyReply(game, reply, screen); });
}

void FillMissionRows(const std::vector<Ref<MiniGameMissionComponent>>& rows, const std::vector<MissionData>& missions) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->GetNode()->SetActive(i < missions.size());
        if (i < missions.size()) rows[i]->SetUp(missions[i]);
    }
}

void ReturnToHub(std::optional<BrekConstant::AdsTrackingFunction> interstitial, Action beforeLeaving) {
    auto leave = [beforeLeaving = std::move(beforeLeaving)] {
        if (beforeLeaving) beforeLeaving();
        BrekSceneManager::Instance()->BackToMainMenu([] {
            engine::Spawn(Owner::WholeRun(), []() -> engine::Routine {
                co_await engine::RealSeconds(0.1f);
                if (auto* views = BrekUIViewLoaderManager::Instance()) views->ShowView(BrekConstant::UIView::MiniGame);
            });
        });
    };
    if (!interstitial) return leave();
    BrekAdsManager::Instance()->ShowInterstitialAds(
        [leave = std::move(leave)](bool watched) {
            BrekAdsManager::Instance()->ReportAnswer(watched);
            leave();
        },
        *interstitial);
}

// Kept to this one place, so that it can move onto the economy's single crediting port.
void Credit(BrekMiniGame game, int amount) {
    BrekDataManager* data = BrekDataManager::Instance();
    switch (game) {
        case BrekMiniGame::MINI_CYCLOPUFF: return data->UpdateAmber(amount);
        case BrekMiniGame::MINI_HOOPGRUB: return data->UpdateGenes(amount);
        default: return data->UpdateNectar(amount);
    }
}

}  // namespace game::MiniGameReport
