// The first screen of the login scene. Behind a bar and a fact about insects it asks the back end whether this version
// may still be played, and makes sure that the saves on the device belong to that back end.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Rig;
class Slider;
}  // namespace engine

namespace game {

struct AppUpdateResponse;

class LoadingView : public engine::Component {
public:
    FIELDS(_imgBar, _txtPercent, _txtVersion, _txtFact, _txtDownloaded, _txtDownloadStatus, _progressBarContent,
           _sliderProgress, _sliderHandle, _imgPhoneLogo, _imgTabletLogo, _safeArea);

    void CheckGameVersion();
    void ShowFact();
    // Another way to finish, with neither the check nor the guard.
    void OnSkipDownloadStory();
    bool IsDoneDownload() const { return _isDoneDownload; }

    void OnEnable() override;
    void Start() override;

private:
    void FitDevice();
    engine::Routine CheckWhenConnected();
    engine::Routine CountToFull();
    void OnVersionAnswer(const AppUpdateResponse& answer, bool offline);
    void OnCheckFailed(bool offline, std::string message);
    void ShowProgress(int percent);
    void SendSignal();
    void Finish(bool keepBar);

    Ref<engine::Image> _imgBar;
    Ref<engine::Label> _txtPercent;
    Ref<engine::Label> _txtVersion;
    Ref<engine::Label> _txtFact;
    Ref<engine::Label> _txtDownloaded;
    Ref<engine::Label> _txtDownloadStatus;
    Ref<Node> _progressBarContent;
    Ref<engine::Slider> _sliderProgress;
    Ref<engine::Rig> _sliderHandle;
    Ref<Node> _imgPhoneLogo;
    Ref<Node> _imgTabletLogo;
    Ref<Node> _safeArea;

    engine::Job _facts;
    bool _isDoneDownload = false;
};

}  // namespace game
