/*
 * Runs the hub from opening to launch. OnEnable asks for the missions, and their arrival starts
 * SetUpCards, which waits for the content delivery and then fits one card to each configured row.
 * The cards report back through callbacks: a pressed mission opens the detail popup, from which a
 * reward can be claimed, and a pressed play loads the game's scene. _missionCached links the
 * detail popup to its icon, and isMiniGameLoaded keeps a second launch from starting while one is
 * under way.
 */
#include "minigames/hub/mini_game_view.h"

#include <algorithm>

#include "base/global.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/player/data_manager.h"
#include "core/player/mini_game_plays.h"
#include "core/text/texts.h"
#include "engine/assets/content.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/popup.h"
#include "minigames/hub/mini_game_configs.h"
#include "minigames/hub/mini_game_missions.h"
#include "platform/bundle_port.h"
#include "platform/ports.h"
#include "rewards/missions/mission_controller.h"
#include "rewards/reward_screens.h"
#include "ui/popups/popup_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {

REGISTER_COMPONENT(MiniGameView);

namespace {

constexpr float kPopupSeconds = 0.25f;
constexpr Vec2 kPopupAway{2000, -2000};

// The content delivery is set up once a run; every opening of the hub waits for that.
struct Bundles {
    platform::BundlePort::Request initialised;
};

// The veil came over from the menu, whose popup manager has gone; the game's scene must not get one of its own.
void HideLoadingVeil() {
    // With a popup manager at hand it does the hiding; the search through the root nodes is only
    // for a scene that has none.
    if (auto* popups = BrekPopupManager::Existing()) return popups->HideLoading();
    for (Node* root : engine::RootNodes()) {
        if (root->Name() != "PopupLoading(Clone)") continue;
        if (auto* veil = root->Get<engine::Popup>(); veil && root->IsActive()) veil->Hide();
    }
}

void PlaySound(AudioName name) {
    if (auto* audio = BrekAudioManager::Instance()) audio->PlaySfx(name);
}

}  // namespace

// ---- Opening and closing ----

void MiniGameView::OnEnable() {
    // The plays are counted before the missions are asked for, since the cards built on their
    // arrival show what is left.
    MiniGamePlays::Refresh();
    MiniGameMissions::Load(this, [this] { InitUIs(); });

    BrekDataManager* data = BrekDataManager::Instance();
    data->OnFlowerChanged.Subscribe(this, &MiniGameView::OnFlowerChanged);
    data->OnNectarChanged.Subscribe(this, &MiniGameView::OnNectarChanged);
    data->OnGenesChanged.Subscribe(this, &MiniGameView::OnGenesChanged);
    data->OnMiniGamePlaysChanged.Subscribe(this, &MiniGameView::OnPlaysChanged);

    const auto bind = [this](const Ref<engine::Button>& button, void (MiniGameView::*handler)()) {
        // The view can be enabled many times; clearing first keeps one handler on each button, so
        // a press acts once.
        button->onClick.Clear();
        button->onClick.Subscribe(this, handler);
    };
    bind(buttonNectar, &MiniGameView::OnClickedNectar);
    bind(buttonFlower, &MiniGameView::OnClickedFlowers);
    bind(buttonGenes, &MiniGameView::OnClickedGenes);
    bind(buttonBack, &MiniGameView::HideViewMiniGame);
    bind(btnClaim, &MiniGameView::OnClickedClaim);
    bind(btnHidePopUp, &MiniGameView::HidePopUpMission);
    bind(btnHideReward, &MiniGameView::HidePopUpReward);
    if (auto* shade = missionShade->Get<engine::Button>()) bind(shade, &MiniGameView::HidePopUpMission);

    const auto user = data->GetUserData();
    // The change events tell only of later changes, so the amounts held now are shown by hand.
    OnFlowerChanged(user->Flower());
    OnNectarChanged(user->Nectar());
    OnGenesChanged(user->Genes());
    ResetPopUp();
    overlayClaim->SetActive(false);
    PlaySfxPopup();
}

void MiniGameView::OnDisable() {
    BrekDataManager* data = BrekDataManager::Instance();
    data->OnFlowerChanged.Unsubscribe(this);
    data->OnNectarChanged.Unsubscribe(this);
    data->OnGenesChanged.Unsubscribe(this);
    data->OnMiniGamePlaysChanged.Unsubscribe(this);
}

// The hub goes with the menu scene exactly when the game's scene takes its place: the load must go on.
void MiniGameView::OnDestroy() {
    loadSceneAsync.reset();
}

void MiniGameView::InitUIs() {
    Run(SetUpCards());
}

engine::Routine MiniGameView::SetUpCards() {
    auto& initialised = base::Global<Bundles>().initialised;
    // The first opening starts the set-up and keeps its request; a later one finds that request
    // and, once it is done, passes the loop without waiting a frame.
    if (!initialised) initialised = platform::Use<platform::BundlePort>().Initialize();
    while (!initialised->isDone) co_await engine::NextFrame();

    const std::vector<ConfigMiniGames::Config> rows = MiniGameConfigs().GetConfigs();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Slots in the scene are used first and the first child is cloned for the rest: with 3
        // slots and 5 rows, rows 3 and 4 get clones. The first child must therefore exist as the
        // template.
        Node* slot = static_cast<int>(i) < components->ChildCount()
                         ? components->Child(static_cast<int>(i))
                         : engine::Clone(*components->Child(0), components.Get());
        slot->SetActive(true);
        slot->SetName(std::string(base::EnumName(rows[i].GameType)));  // so that a finger or a test finds each game
        auto* card = slot->GetInChildren<MiniGameViewComponent>(true);
        card->Setup(rows[i], [this](MiniGameMission& mission, Vec2 at) { OnOpenMissionDetail(mission, at); });
        card->OnClickedPlay.Clear();
        card->OnClickedPlay.Subscribe(this, &MiniGameView::OnClickedPlay);
    }
    // Spare slots are hidden, not destroyed, so a later set-up can use them again: with 3 slots
    // and 2 rows, slot 2 goes dark.
    for (int i = static_cast<int>(rows.size()); i < components->ChildCount(); ++i) {
        components->Child(i)->SetActive(false);
    }
}

void MiniGameView::DownloadEnded(MiniGameViewComponent& card) {
    const auto cards = Cards();
    // With another download still running, only this card is told to wait; the event that frees
    // the cards is raised when the last one has ended.
    if (std::ranges::any_of(cards, [](const MiniGameViewComponent* other) { return other->IsDownloading(); })) {
        return card.OnMiniGameDownloading(true);
    }
    OnMinigameDownloading.Raise(false);
}

// The plays were counted again while the hub is open (a window of plays has ended): every card shows what is left now,
// and while a card downloads, the others still wait for it.
void MiniGameView::OnPlaysChanged() {
    const auto cards = Cards();
    const bool downloading = std::ranges::any_of(cards, &MiniGameViewComponent::IsDownloading);
    for (MiniGameViewComponent* card : cards) {
        // Cards in other states are left alone, so a locked or downloading card keeps its look.
        if (card->CurrentState() != MiniGameCardState::Ready) continue;
        card->ShowPlays();
        // This follows ShowPlays because that call redraws the play and ad buttons, and the
        // waiting look has to be put back over them.
        if (downloading) card->OnMiniGameDownloading(true);
    }
}

std::vector<MiniGameViewComponent*> MiniGameView::Cards() const {
    return components->GetAllInChildren<MiniGameViewComponent>();
}

// ---- Buttons ----

void MiniGameView::PlaySfxButton() {
    PlaySound(AudioName::Button);
}

void MiniGameView::PlaySfxPopup() {
    PlaySound(AudioName::Popup);
}

void MiniGameView::OnClickedNectar() {
    PlaySfxButton();
    RewardScreens::OpenShop(BrekConstant::CurrencyType::NECTAR);
}

void MiniGameView::OnClickedFlowers() {
    PlaySfxButton();
    RewardScreens::OpenShop(BrekConstant::CurrencyType::FLOWER);
}

void MiniGameView::OnClickedGenes() {
    PlaySfxButton();
    RewardScreens::OpenShop(BrekConstant::CurrencyType::GENES);
}

void MiniGameView::HideViewMiniGame() {
    PlaySfxButton();
    BrekUIViewLoaderManager::Instance()->HideView(BrekConstant::UIView::MiniGame, false);
}

// ---- Launch ----

void MiniGameView::OnClickedPlay(const std::string& sceneName) {
    // The exchange tests and sets the flag in one step, so a second press during the load does
    // nothing. Only a failed launch clears it.
    if (std::exchange(isMiniGameLoaded, true)) return;
    PlaySfxButton();
    if (auto* audio = BrekAudioManager::Instance()) audio->StopMusic();
    BrekPopupManager::Instance()->ShowLoading();
    // The scene is looked up before the load starts, so a missing one leaves the player in the hub
    // with a message.
    if (!engine::FindContent("scenes", sceneName)) {
        base::LogError("Minigame load scene failed: no scene {}", sceneName);
        return SceneLoadComplete(false);
    }
    loadSceneAsync = engine::LoadSceneAsync(sceneName, engine::LoadMode::Single);
    if (!loadSceneAsync) return SceneLoadComplete(false);
    // The scene that comes is the game's, and outlives this view.
    loadSceneAsync->onCompleted.Subscribe(Owner::WholeRun(), [] {
        base::LogProgressAtErrorLevel("Minigame load scene complete!!!");
        engine::Spawn(Owner::WholeRun(), []() -> engine::Routine {
            // The veil stays half a second over the new scene before it is hidden.
            co_await engine::RealSeconds(0.5f);
            HideLoadingVeil();
        });
    });
}

// Failure takes the veil down and clears the flag, so that the player can press play again once
// the message is closed.
void MiniGameView::SceneLoadComplete(bool succeeded) {
    if (succeeded) return;
    BrekPopupManager::Instance()->HideLoading();
    isMiniGameLoaded = false;
    BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("CONTENT_NOT_READY"), BrekConstant::ButtonMessage::Ok,
                                              {}, false, {}, 60);
}

// ---- Missions ----

void MiniGameView::OnOpenMissionDetail(MiniGameMission& mission, Vec2 missionPosition) {
    _missionCached = &mission;
    // The reset gives the popup a known start: no running tween, scale 0, and both the progress
    // bar and the claim button hidden. The status then shows at most one of the two.
    ResetPopUp();
    popUpMission->SetActive(true);
    missionShade->SetActive(true);
    const MissionData& info = mission.GetMissionData();
    imgTower->picture = engine::Picture("img_" + info.rewards.towerCode);
    imgTower->SetNativeSize();
    txtTitle->SetKey(MissionTitleKey(info.missionId));
    if (info.status == "ACTION") {
        progressBar->SetActive(true);
        // Done over goal, as in "3/10"; the bar beside it is then filled to 0.3.
        txtProgress->SetPlainText(std::to_string(info.requireCount) + "/" + std::to_string(info.achivedCount));
        imgProgress->fillAmount = MissionProgress(info);
    } else if (info.status == "COMPLETED") {
        btnClaim->GetNode()->SetActive(true);
    }
    // The popup is put on the pressed icon and then moves to its parent's origin while it grows
    // from 0 to 1, so it seems to come out of the icon.
    popUpMission->SetPosition(missionPosition);
    engine::TweenScale(popUpMission, 1.0f, kPopupSeconds).SetEase(engine::Ease::Linear);
    engine::TweenLocalMove(popUpMission, {0, 0}, kPopupSeconds);
}

void MiniGameView::ResetPopUp() {
    // The tweens are stopped first; one still running would go on moving and scaling the popup
    // after the reset.
    engine::KillTweens(popUpMission.Get());
    popUpMission->SetScale(0);
    popUpMission->SetLocalPosition(kPopupAway);
    popUpMission->SetActive(false);
    missionShade->SetActive(false);
    progressBar->SetActive(false);
    btnClaim->GetNode()->SetActive(false);
}

void MiniGameView::HidePopUpMission() {
    // The icon's light is put out here because ResetPopUp touches only the popup's own nodes.
    if (_missionCached) _missionCached->DeactiveIconLight();
    ResetPopUp();
}

void MiniGameView::OnClickedClaim() {
    if (!_missionCached) return;
    PlaySfxButton();
    // A copy, because the answer comes later and InitUIs sets the cards' missions up anew before
    // the reward popup needs this one.
    const MissionData mission = _missionCached->GetMissionData();
    BrekMissionController::Instance()->SendApiClaimReward({mission.missionId}, MissionType::ACHIEVEMENT,
                                                          base::Owned(this, [this, mission] {
                                                              ResetPopUp();
                                                              // Setting the cards up again refreshes their mission
                                                              // icons after the claim, which also puts out the
                                                              // in-progress light.
                                                              InitUIs();
                                                              // ShowPopUpReward takes the tower from _claimed, so
                                                              // this has to be set before the call.
                                                              _claimed = mission;
                                                              ShowPopUpReward();
                                                          }));
}

void MiniGameView::ShowPopUpReward() {
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->PlayLightVibration();
    PlaySound(AudioName::Reward);
    overlayClaim->SetActive(true);
    const std::string& code = _claimed.rewards.towerCode;
    imgTowerReward->picture = engine::Picture("img_" + code);
    imgTowerReward->SetNativeSize();
    txtTowerRewardName->SetPlainText(RewardTowerName(code));
}

void MiniGameView::HidePopUpReward() {
    overlayClaim->SetActive(false);
}

}  // namespace game
