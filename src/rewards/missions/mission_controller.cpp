/*
 * Carries missions between the economy port and the player's data. Arriving at the main menu
 * checks in the day and loads the kept missions; screens ask here for a list or a claim. Each
 * answer goes through EconomyApplier first, and a caller's callback runs only after that, so it
 * finds the new data in place. A refusal never runs the callback.
 */
#include "rewards/missions/mission_controller.h"

#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "rewards/missions/noti_controller.h"
#include "rewards/reward_screens.h"
#include "ui/popups/popup_manager.h"

namespace game {

REGISTER_COMPONENT(BrekMissionController);

void BrekMissionController::Start() {
    RunMainMenuEnterCheckin();
    _started = true;
}

void BrekMissionController::OnEnable() {
    // An enable before Start is skipped, so the first arrival checks in once, from Start; each
    // later enable checks in again.
    if (_started) RunMainMenuEnterCheckin();
}

void BrekMissionController::RunMainMenuEnterCheckin() {
    // The handler captures nothing of this component, so it does not matter to it whether the menu
    // is still there when the answer comes.
    Economy().CheckInDay(PendingCheckinTrigger::MainMenuArrival,
                         {.done = [](const DayCheckIn& day) { EconomyApplier::Apply(day); }});
    PreloadLocalMissionCache();
}

void BrekMissionController::PreloadLocalMissionCache() {
    // One answer holds both kinds of mission, so it is applied once for each type.
    Economy().KeptMissions({.done = [](const BrekMissionData& kept) {
        EconomyApplier::Apply(MissionType::DAILY, kept);
        EconomyApplier::Apply(MissionType::ACHIEVEMENT, kept);
    }});
}

void BrekMissionController::SendAPIGetDataTypeMission(MissionType missionType, Action callback) {
    // A request takes a while, and the veil shows until it is answered. A list that comes at once waits for the
    // screen that asked, and the callback of an earlier one that still waits is dropped.
    const bool atOnce = Economy().Rules().answersAtOnce;
    if (!atOnce) BrekPopupManager::Instance()->ShowLoading();
    Economy().Missions(missionType, {.done = base::Owned(this,
                                                         [=, this](const BrekMissionData& reply) {
                                                             EconomyApplier::Apply(missionType, reply);
                                                             if (atOnce) {
                                                                 _pendingGateOnDispatch.Stop();
                                                                 _pendingGateOnDispatch =
                                                                     Run(InvokeAfterViewSettled(callback));
                                                                 return;
                                                             }
                                                             BrekPopupManager::Instance()->HideLoading();
                                                             if (callback) callback();
                                                         }),
                                     .refused = base::Owned(this, [atOnce](const EconomyRefusal& refusal) {
                                         // Without a veil there is nothing to take down, and the
                                         // refusal passes silently. Otherwise only a time-out is
                                         // told to the player here.
                                         if (atOnce) return;
                                         BrekPopupManager::Instance()->HideLoading();
                                         if (refusal.kind == EconomyRefusal::Kind::TimedOut)
                                             RewardScreens::ReportNoResponse();
                                     })});
}

// The screen that asked has only just been switched on, and its list has no size yet.
engine::Routine BrekMissionController::InvokeAfterViewSettled(Action callback) {
    // The callback is taken by value, so the routine holds its own copy across both waits; a
    // reference could outlive what it refers to.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (callback) callback();
}

void BrekMissionController::SendApiClaimReward(const std::vector<int>& listIdMission, MissionType missionType,
                                               Action callBack) {
    // A request takes a while, and the veil shows until it is answered; one that is not answered is told.
    const bool veiled = !Economy().Rules().answersAtOnce;
    if (veiled) BrekPopupManager::Instance()->ShowLoading();
    // The economy gets the mission type by its enum name, together with the ids to claim.
    const ClaimRequest request{listIdMission, std::string(base::EnumName(missionType))};
    Economy().ClaimMissions(request, {.done = base::Owned(this,
                                                          [=](const ClaimResponse& reply) {
                                                              // The veil goes down before the callback, so a new
                                                              // request made there puts up its own afterwards.
                                                              // Unlike a list that comes at once, a claim's
                                                              // callback does not wait for frames to pass.
                                                              if (veiled) BrekPopupManager::Instance()->HideLoading();
                                                              // The ids are this lambda's own copy, since the
                                                              // caller's vector may be gone by the time of the
                                                              // answer.
                                                              EconomyApplier::Apply(missionType, listIdMission, reply);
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
    // One claimable list of the two is enough to turn the mark on, and with neither it is turned
    // off. This reads the stored data and asks for nothing, so call it after an answer has been
    // applied.
    BrekNotiController::ActiveNotiMission(missions->daily.claimable || missions->achievement.claimable);
}

}  // namespace game
