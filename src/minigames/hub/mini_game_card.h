// One card of the mini-game hub: a game's picture, its free plays left today, its three missions, and the way in,
// with a free play or after a rewarded ad. A card goes Locked, then Download (its content, when any is to fetch),
// then Ready; every opening of the hub sets it up again from Locked.
#pragma once

#include <map>
#include <memory>

#include "core/config/screen_assets.h"
#include "core/util/prevent_multiple_clicks.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "minigames/hub/mini_game_mission.h"
#include "platform/bundle_port.h"

namespace game {

class MiniGameView;
class MiniGameViewComponent;

NAMED_ENUM(MiniGameCardState, Locked, Unlocked, Download, Ready);

class MGViewState {
public:
    MGViewState(MiniGameCardState state, MiniGameViewComponent& component) : State(state), component(component) {}
    virtual ~MGViewState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() {}

    const MiniGameCardState State;
    MiniGameViewComponent& component;
};

class MGViewLocked final : public MGViewState {
public:
    explicit MGViewLocked(MiniGameViewComponent& component) : MGViewState(MiniGameCardState::Locked, component) {}
    void OnEnter() override;
    void OnExit() override;
    bool IsUnlocked() const;
};

class MGViewDownload final : public MGViewState {
public:
    explicit MGViewDownload(MiniGameViewComponent& component) : MGViewState(MiniGameCardState::Download, component) {}
    void OnEnter() override;
    void OnExit() override;
    void HideDownloadOverlay();
    bool IsDownloading() const { return _shown; }

private:
    engine::Routine Download();
    void ShowOverlay(bool shown);  // the dimmed, locked look with the spinning swirl and the progress text

    platform::BundlePort::Request downloadDependencies;
    bool _running = false;
    bool _shown = false;  // the download look is up, and the other cards wait
};

class MGViewReady final : public MGViewState {
public:
    explicit MGViewReady(MiniGameViewComponent& component) : MGViewState(MiniGameCardState::Ready, component) {}
    void OnEnter() override;

private:
    void Play();
    void WatchAdThenPlay();

    PreventMultipleClicks prevent;
};

class MiniGameViewComponent final : public engine::Component {
public:
    FIELDS(iconNoti, ImgBackgroundLock, ImgBackgroundUnLock, ImgLock, ImgDim, ImgVFX, TxtRequirement, TxtTimesPlayed,
           TxtDownloadStatus, BtnUnlock, BtnPlay, contentTimePlayed, BtnWatchAds, miniGameMissions, TxtName);

    Ref<Node> iconNoti;
    Ref<engine::Image> ImgBackgroundLock, ImgBackgroundUnLock, ImgLock;
    Ref<Node> ImgDim, ImgVFX;
    Ref<engine::Label> TxtRequirement, TxtTimesPlayed, TxtDownloadStatus;
    Ref<engine::Button> BtnUnlock, BtnPlay;
    Ref<Node> contentTimePlayed;
    Ref<engine::Button> BtnWatchAds;
    std::vector<Ref<MiniGameMission>> miniGameMissions;
    Ref<engine::Label> TxtName;  // the game's name over its picture

    Event<const std::string&> OnClickedPlay;
    ConfigMiniGames::Config Config;
    MiniGameView* miniGameView = nullptr;

    void Setup(const ConfigMiniGames::Config& config, MiniGameMission::OnClicked callBack);
    void InitStates();
    void SetUpMissionData(const ConfigMiniGames::Config& config, const MiniGameMission::OnClicked& callBack);
    void TransitionToState(MiniGameCardState state);
    void OnMiniGameDownloading(bool downloading);

    MiniGameCardState CurrentState() const { return currentState ? currentState->State : MiniGameCardState::Locked; }
    int PlaysLeft() const;
    void ShowPlays();  // the counter, the art's tint, the badge, and the play or the ad
    bool IsDownloading() const;

private:
    std::map<MiniGameCardState, std::unique_ptr<MGViewState>> dictStates;
    MGViewState* currentState = nullptr;
};

}  // namespace game
