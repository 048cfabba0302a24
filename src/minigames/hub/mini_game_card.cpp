/*
 * Drives a mini-game's card through three states, which `dictStates` owns and which all draw on
 * the card's widgets. Setup fills the card and enters Locked; an unlocked game moves on at once to
 * Download, which asks how much of the bundle is still to be fetched, and then to Ready, which
 * wires the play and ad buttons. A press that may start the game raises OnClickedPlay with the
 * scene name. A download is announced through the parent MiniGameView, so the cards subscribed
 * there dim their buttons meanwhile.
 */
#include "minigames/hub/mini_game_card.h"

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/text/texts.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/scene/register.h"
#include "engine/time/routine.h"
#include "minigames/hub/mini_game_configs.h"
#include "minigames/hub/mini_game_missions.h"
#include "minigames/hub/mini_game_view.h"
#include "platform/ports.h"
#include "rewards/ads/ads_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {

REGISTER_COMPONENT(MiniGameViewComponent);

namespace {

constexpr float kDimmed = 150.0f / 255.0f;
const Color kGreyArt{kDimmed, kDimmed, kDimmed, 1};

// An unassigned widget is skipped here, but the buttons, texts and backgrounds that other methods
// dereference directly have to be assigned.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->GetNode()->SetActive(shown);
}

}  // namespace

// ---- The card ----

int MiniGameViewComponent::PlaysLeft() const {
    return BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(Config.GameType);
}

// May run again on the same card: the subscription is replaced rather than doubled, and the states
// are built only once, so a download under way keeps its `_running` flag.
void MiniGameViewComponent::Setup(const ConfigMiniGames::Config& config, MiniGameMission::OnClicked callBack) {
    TutorialMenu::RegisterTarget(TutorialMenu::MiniGameCardKey(config.GameType), GetNode());
    miniGameView = GetNode()->Parent() ? GetNode()->Parent()->GetInParents<MiniGameView>() : nullptr;
    if (miniGameView) {
        miniGameView->OnMinigameDownloading.Unsubscribe(this);
        miniGameView->OnMinigameDownloading.Subscribe(this, &MiniGameViewComponent::OnMiniGameDownloading);
    }
    if (dictStates.empty()) InitStates();

    Config = config;
    if (TxtName) TxtName->SetKey("MG_NAME_" + std::string(base::EnumName(config.GameType)));
    ImgBackgroundLock->picture = engine::Picture(config.BackgroundLock);
    ImgBackgroundUnLock->picture = engine::Picture(config.BackgroundUnlock);
    ImgLock->picture = engine::Picture(config.ImgLock);
    for (const Ref<Node>& node : {ImgDim, ImgVFX}) Show(node, false);
    Show(ImgLock, false);
    Show(TxtRequirement, false);
    Show(TxtTimesPlayed, false);
    Show(BtnUnlock, false);

    SetUpMissionData(config, callBack);

    // Set directly rather than through TransitionToState, so a card set up again starts over from
    // Locked without the old state's OnExit. ShowPlays checks the current state, so it comes after
    // this; OnEnter comes last because it may move the card on at once.
    currentState = dictStates.at(MiniGameCardState::Locked).get();
    ShowPlays();
    currentState->OnEnter();
}

// Also as the plays held are counted again (the window that counted has ended): a ready card then offers the play or
// the ad that they leave.
void MiniGameViewComponent::ShowPlays() {
    const int left = PlaysLeft();
    const std::string max = std::to_string(Config.MaxTimesPlayed);
    BtnPlay->SetInteractable(left > 0);
    ImgBackgroundUnLock->color = left > 0 ? Color{} : kGreyArt;
    // With 2 of 3 plays left this reads "2/3"; with none, a red 0 stands before "/3".
    TxtTimesPlayed->SetText(left > 0 ? std::to_string(left) + "/" + max
                                     : "<color=#FF4036>" + std::to_string(left) + "</color>/" + max);
    // The badge tells of plays left today; it sits among the plays, so only a playable card shows it.
    Show(iconNoti, left > 0);
    if (CurrentState() != MiniGameCardState::Ready) return;
    const bool blocked = BrekDataManager::Instance()->IsMiniGameBlocked(Config.GameType);
    // With no plays left and the game blocked, neither button shows.
    Show(BtnWatchAds, left < 1 && !blocked);
    Show(BtnPlay, left > 0);
}

// False before the first Setup, while the map is empty. The cast holds because InitStates puts an
// MGViewDownload under that key.
bool MiniGameViewComponent::IsDownloading() const {
    const auto download = dictStates.find(MiniGameCardState::Download);
    return download != dictStates.end() && static_cast<const MGViewDownload&>(*download->second).IsDownloading();
}

void MiniGameViewComponent::InitStates() {
    dictStates[MiniGameCardState::Locked] = std::make_unique<MGViewLocked>(*this);
    dictStates[MiniGameCardState::Download] = std::make_unique<MGViewDownload>(*this);
    dictStates[MiniGameCardState::Ready] = std::make_unique<MGViewReady>(*this);
}

// Icons without a mission (a short or missing list) are hidden rather than paired with nothing.
void MiniGameViewComponent::SetUpMissionData(const ConfigMiniGames::Config& config,
                                             const MiniGameMission::OnClicked& callBack) {
    if (config.GameType == BrekMiniGame::NONE) return;
    const std::vector<MissionData> missions = MiniGameMissions::Of(config.GameType);
    // Three icons and two missions hide the third icon; with five missions the last two get no
    // icon.
    for (size_t i = 0; i < miniGameMissions.size(); ++i) {
        MiniGameMission& icon = *miniGameMissions[i];
        icon.GetNode()->SetActive(i < missions.size());
        if (i < missions.size()) icon.SetUp(config, missions[i], callBack);
    }
}

// The old state cleans up before the new one draws, since they share widgets. `currentState` is
// changed before OnEnter because that call may transition again: entering Locked with an unlocked
// game has the card in Download before it returns. Asking for the state already current does
// nothing.
void MiniGameViewComponent::TransitionToState(MiniGameCardState state) {
    if (currentState && currentState->State == state) return;
    const auto next = dictStates.find(state);
    if (next == dictStates.end()) return;
    if (currentState) currentState->OnExit();
    currentState = next->second.get();
    currentState->OnEnter();
}

void MiniGameViewComponent::OnMiniGameDownloading(bool downloading) {
    BtnUnlock->SetInteractable(!downloading);
    const float f = downloading ? kDimmed : 1;
    const Color tint{f, f, f, 1};
    if (PlaysLeft() > 0) {
        BtnPlay->SetInteractable(!downloading);
        ImgBackgroundUnLock->color = tint;
        return;
    }
    BtnWatchAds->SetInteractable(!downloading);
    for (engine::Drawable* drawable : BtnWatchAds->GetNode()->GetAllInChildren<engine::Drawable>(true)) {
        drawable->color = tint;
    }
}

// ---- Locked ----

bool MGViewLocked::IsUnlocked() const {
    return !BrekDataManager::Instance()->IsMiniGameBlocked(component.Config.GameType);
}

void MGViewLocked::OnEnter() {
    Show(component.ImgDim, true);
    Show(component.ImgLock, true);
    Show(component.TxtRequirement, true);
    Show(component.ImgBackgroundLock, true);
    Show(component.ImgBackgroundUnLock, false);
    Show(component.BtnWatchAds, false);
    Show(component.contentTimePlayed, false);
    Show(component.TxtDownloadStatus, false);
    // Returns before the unlock test, so a coming-soon game stays Locked whatever the data manager
    // answers.
    if (component.Config.RequiredLevel == kMiniGameComingSoonLevel) {
        component.TxtRequirement->SetKey("MG_COMING_SOON");
        return;
    }
    component.TxtRequirement->SetKey("UNLOCK_AT_LEVEL", {std::to_string(component.Config.RequiredLevel)});
    // Kept last, as it runs this state's own OnExit, which hides what was just shown.
    if (IsUnlocked()) component.TransitionToState(MiniGameCardState::Download);
}

// The locked background is left on: Download still shows it, and Ready swaps it for the unlocked
// one.
void MGViewLocked::OnExit() {
    Show(component.ImgDim, false);
    Show(component.ImgLock, false);
    Show(component.TxtRequirement, false);
}

// ---- Download ----

void MGViewDownload::OnEnter() {
    if (_running) return;  // that download finishes the move to Ready
    component.Run(Download());
}

// Waits across frames: first for the size, then, if there is something to fetch, for the bundle.
// `_running` stays set through both waits, so entering the state again does not start a second
// download.
engine::Routine MGViewDownload::Download() {
    _running = true;
    const Ref<MiniGameViewComponent> card = &component;
    const std::string key = component.Config.SceneName;
    auto& bundles = platform::Use<platform::BundlePort>();
    std::int64_t size = 0;
    // Without a scene name the size stays 0 and the card goes straight to Ready.
    if (!key.empty()) {
        const auto query = bundles.GetDownloadSize(key);
        while (!query->isDone) co_await engine::NextFrame();
        size = query->bytes;
    }
    // The card owns this state, so once the card is gone no member may be touched, not even
    // `_running`.
    if (!card) co_return;
    if (size < 1) {
        _running = false;
        component.TransitionToState(MiniGameCardState::Ready);
        co_return;
    }

    Show(component.BtnWatchAds, false);
    Show(component.contentTimePlayed, false);
    _shown = true;
    if (component.miniGameView) component.miniGameView->OnMinigameDownloading.Raise(true);
    ShowOverlay(true);
    Show(component.ImgBackgroundLock, true);
    Show(component.ImgBackgroundUnLock, false);

    downloadDependencies = bundles.Download(key);
    // Tested once per round of three texts, so the end of the download is noticed up to about 3 x
    // 0.2 = 0.6 s late.
    while (!downloadDependencies->isDone) {
        for (const char* dots : {"LOADING.", "LOADING..", "LOADING..."}) {
            component.TxtDownloadStatus->SetPlainText(dots);
            co_await engine::RealSeconds(0.2f);
        }
    }
    if (!card) co_return;
    _running = false;
    // Success needs no HideDownloadOverlay: the transition runs OnExit, which hides the overlay,
    // and Ready's OnEnter tells the view that the download ended.
    if (downloadDependencies->succeeded) {
        _shown = false;
        component.TransitionToState(MiniGameCardState::Ready);
        co_return;
    }
    base::LogError("[MGViewDownload] Minigame bundle '{}' failed to download: {}", key, downloadDependencies->error);
    // After a failure the card stays in Download with its overlay off; another Setup, which passes
    // through Locked, tries again.
    HideDownloadOverlay();
    downloadDependencies.reset();
    BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("CONTENT_NOT_READY"), BrekConstant::ButtonMessage::Ok,
                                              {}, false, {}, 60);
}

void MGViewDownload::HideDownloadOverlay() {
    _shown = false;
    if (component.miniGameView) component.miniGameView->DownloadEnded(component);
    ShowOverlay(false);
}

void MGViewDownload::ShowOverlay(bool shown) {
    Show(component.ImgDim, shown);
    Show(component.ImgLock, shown);
    Show(component.TxtDownloadStatus, shown);
    Show(component.ImgVFX, shown);
}

void MGViewDownload::OnExit() {
    ShowOverlay(false);
    Show(component.BtnUnlock, false);
}

// ---- Ready ----

void MGViewReady::OnEnter() {
    prevent.Unlock();
    Show(component.contentTimePlayed, true);
    Show(component.TxtTimesPlayed, true);
    Show(component.ImgBackgroundUnLock, true);
    Show(component.ImgBackgroundLock, false);
    Show(component.TxtDownloadStatus, false);
    // TransitionToState has already made Ready current, so ShowPlays gets past its state check and
    // picks the play or the ad button.
    component.ShowPlays();
    // Ready can be entered again with the same buttons, and without the clearing its handlers
    // would pile up.
    component.BtnPlay->onClick.Clear();
    component.BtnPlay->onClick.Subscribe(&component, [this] { Play(); });
    component.BtnWatchAds->onClick.Clear();
    component.BtnWatchAds->onClick.Subscribe(&component, [this] { WatchAdThenPlay(); });
    if (component.miniGameView) component.miniGameView->DownloadEnded(component);
}

void MGViewReady::Play() {
    if (prevent.IsLocked()) return;
    prevent.Lock(2);
    component.OnClickedPlay.Raise(component.Config.SceneName);
}

// Shares its lock with Play, so a press on either button holds off both. The answer comes later,
// so the callback keeps a Ref and checks it before using the card. Both outcomes are reported, but
// only a rewarded one raises OnClickedPlay.
void MGViewReady::WatchAdThenPlay() {
    if (prevent.IsLocked()) return;
    prevent.Lock(2);
    const Ref<MiniGameViewComponent> card = &component;
    BrekAdsManager::Instance()->ShowRewardedAds(base::Owned(&component,
                                                            [card](bool rewarded) {
                                                                BrekAdsManager::Instance()->ReportAnswer(rewarded);
                                                                if (rewarded && card)
                                                                    card->OnClickedPlay.Raise(card->Config.SceneName);
                                                            }),
                                                BrekConstant::AdsTrackingFunction::GET_TICKET_PLAY_MINIGAME,
                                                std::string(base::EnumName(component.Config.GameType)), 1);
}

}  // namespace game
