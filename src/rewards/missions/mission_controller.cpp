#include "rewards/missions/mission_controller.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "offline/authority.h"
#include "offline/missions/mission_service.h"
#include "offline/rewards/daily_checkin_service.h"
#include "rewards/missions/noti_controller.h"
#include "rewards/reward_screens.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

std::vector<MissionData> ConvertMissionEntries(const std::vector<MissionListEntry>& entries) {
    std::vector<MissionData> missions;
    for (const MissionListEntry& entry : entries) {
        missions.push_back({.missionId = entry.MissionId,
                            .title = entry.Title,
                            .requireCount = entry.Count,     // the back end's names: this is the progress,
                            .achivedCount = entry.Quantity,  // and this the target
                            .status = entry.Status,
                            .action = entry.ActionTodo,
                            .rewards = {{entry.RewardFlower, entry.RewardNectar, entry.RewardGenes, entry.RewardAmber,
                                         entry.RewardEnergy},
                                        entry.RewardTowerCode}});
    }
    return missions;
}

BrekMissionData BuildMissionDataFromLocal() {
    const CheckClaimableMission claimable = MissionService::CheckClaimable();
    return {
        {claimable.dailyClaimable, ConvertMissionEntries(MissionService::GetActive(MissionType::DAILY))},
        {claimable.achievementClaimable, ConvertMissionEntries(MissionService::GetActive(MissionType::ACHIEVEMENT))}};
}

// Takes the missions of one kind, and the badges of both.
void ApplyLoaded(BrekMissionData loaded, MissionType kind) {
    MissionGroup& group = *loaded.GroupOf(kind);
    for (MissionData& mission : group.missions) {
        mission.statusEnum =
            base::ParseEnum<MissionDailyAchievementStatus>(mission.status).value_or(mission.statusEnum);
        mission.actionEnum =
            base::ParseEnum<MissionDailyAchievementAction>(mission.action).value_or(mission.actionEnum);
        mission.rewards.InitDataRewardMission();
    }
    BrekDataManager& player = *BrekDataManager::Instance();
    *player.GetMissionData()->GroupOf(kind) = group;
    player.UpdateMissionNotify(MissionType::DAILY, loaded.daily.claimable);
    player.UpdateMissionNotify(MissionType::ACHIEVEMENT, loaded.achievement.claimable);
}

}  // namespace

REGISTER_COMPONENT(BrekMissionController);

void BrekMissionController::Start() {
    RunMainMenuEnterCheckin();
    _started = true;
}

void BrekMissionController::OnEnable() {
    if (_started) RunMainMenuEnterCheckin();
}

void BrekMissionController::RunMainMenuEnterCheckin() {
    DailyCheckinService::Run(PendingCheckinTrigger::MainMenuArrival);
    PreloadLocalMissionCache();
}

void BrekMissionController::PreloadLocalMissionCache() {
    if (!OfflineAuthority::IsActive()) return;
    const BrekMissionData local = BuildMissionDataFromLocal();
    ApplyLoaded(local, MissionType::DAILY);
    ApplyLoaded(local, MissionType::ACHIEVEMENT);
}

void BrekMissionController::SendAPIGetDataTypeMission(MissionType missionType, Action callback) {
    if (OfflineAuthority::IsActive()) {
        PreloadLocalMissionCache();
        _pendingGateOnDispatch.Stop();
        _pendingGateOnDispatch = Run(InvokeAfterViewSettled(std::move(callback)));
        return;
    }
    const std::string_view kind = base::EnumName(missionType);
    if (kind.empty()) return;
    BrekPopupManager::Instance()->ShowLoading();
    APIUtils::GetAPI<BrekMissionData>(
        this, nullptr, APIConfig::Instance()->GetURI(FormatText(RequestString::GET_CONFIG_MISSION, kind)),
        [=](BrekMissionData reply) {
            BrekPopupManager::Instance()->HideLoading();
            ApplyLoaded(std::move(reply), missionType);
            if (callback) callback();
        },
        &RewardScreens::ReportNoResponse);
}

// The screen that asked has only just been switched on, and its list has no size yet.
engine::Routine BrekMissionController::InvokeAfterViewSettled(Action callback) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (callback) callback();
}

void BrekMissionController::SendApiClaimReward(const std::vector<int>& listIdMission, MissionType missionType,
                                               Action callBack) {
    // A request takes a while, and the veil shows until it is answered; one that is not answered is told.
    const bool veiled = !Economy().Rules().answersAtOnce;
    if (veiled) BrekPopupManager::Instance()->ShowLoading();
    const ClaimRequest request{listIdMission, std::string(base::EnumName(missionType))};
    Economy().ClaimMissions(request, {.done = base::Owned(this,
                                                          [=](const ClaimResponse& reply) {
                                                              if (veiled) BrekPopupManager::Instance()->HideLoading();
                                                              EconomyApplier::Apply(missionType, reply);
                                                              if (callBack) callBack();
                                                          }),
                                      .refused = base::Owned(this, [veiled](const EconomyRefusal& refusal) {
                                          if (veiled) BrekPopupManager::Instance()->HideLoading();
                                          if (refusal.kind == EconomyRefusal::Kind::TimedOut)
                                              RewardScreens::ReportNoResponse();
                                      })});
}

void BrekMissionController::CheckNotiForMenuMission() {
    const auto missions = BrekDataManager::Instance()->GetMissionData();
    BrekNotiController::ActiveNotiMission(missions->daily.claimable || missions->achievement.claimable);
}

}  // namespace game
