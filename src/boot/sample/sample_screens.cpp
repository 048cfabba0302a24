// The sample's screens: buttons that drive its manager and the content bundles.
#include "boot/bundles/bundle_manager.h"
#include "boot/sample/demo_ui_manager.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"

namespace game {
namespace {

// Without the bundle manager (a sample started on its own) the scene is loaded as it is.
void LoadSampleSceneFromBundles() {
    if (BundleManager* bundles = BundleManager::Instance()) return bundles->LoadScene("Scene1");
    engine::LoadScene("Scene1");
}

// Base for a screen whose one button does one thing. The subscription calls the virtual Open, so a
// subclass supplies just the action.
class OneButtonScreen : public engine::Component {
public:
    FIELDS(_open);

    void OnCreate() override { _open->onClick.Subscribe(this, &OneButtonScreen::Open); }

private:
    virtual void Open() = 0;

    Ref<engine::Button> _open;
};

class Popup1 : public OneButtonScreen {
    void Open() override { BrekDemoUIManager::Instance()->ShowPopup(Constant::PopupName::POPUP2); }
};

class View1 : public OneButtonScreen {
    void Open() override { LoadSampleSceneFromBundles(); }
};

// Goes back by a plain scene load, without the bundle manager that View1 prefers on the way in.
class Scene1 : public OneButtonScreen {
    void Open() override { engine::LoadScene("Demo"); }
};

// Sends the check and the download to the bundle manager and shows its progress and completion
// events on the slider and the label. Without a bundle manager no events are subscribed and those
// two buttons only set the slider, while the scene button falls back to a plain load.
class SampleUIView : public engine::Component {
public:
    FIELDS(_checkUpdate, _download, _loadView, _loadScene, _progress, _status, _maxProgress);

    void Start() override {
        _checkUpdate->onClick.Subscribe(this, &SampleUIView::CheckUpdate);
        _download->onClick.Subscribe(this, &SampleUIView::Download);
        _loadView->onClick.Subscribe(this, [] { BrekDemoUIManager::Instance()->ShowView(Constant::ViewName::VIEW1); });
        _loadScene->onClick.Subscribe(this, [] { LoadSampleSceneFromBundles(); });
        if (BundleManager* bundles = BundleManager::Instance()) {
            bundles->OnProgressEvent.Subscribe(this, &SampleUIView::OnProgress);
            bundles->OnCompletionEvent.Subscribe(this, [this](BundleManager::Type kind, bool succeeded) {
                OnCompletion(static_cast<int>(kind), succeeded);
            });
        }
    }

    // The slider's own value picks the formula. Below 1 it takes percent as it is; from 1 on,
    // current is added, so a current of 1 and a percent of 0.25 give 1.25.
    void OnProgress(float current, float percent) {
        _progress->SetValue(_progress->Value() >= 1 ? current + percent : percent);
    }

    void OnCompletion(int kind, bool succeeded) {
        constexpr const char* kTexts[] = {"Check update succeed", "Download succeed", "View is loading...",
                                          "Scene is loading..."};
        // The kind is an index into the texts: 0 to 3 have their own, while -1 or 4 gives
        // "Loading...". A failure leaves the old text standing.
        if (succeeded) _status->SetText(kind >= 0 && kind < std::ssize(kTexts) ? kTexts[kind] : "Loading...");
    }

private:
    void CheckUpdate() {
        _progress->SetRange(0, 1);
        if (BundleManager* bundles = BundleManager::Instance()) bundles->CheckUpdateBundle();
    }

    void Download() {
        _progress->SetRange(0, _maxProgress);
        // Without this a value of 1 or more left by an earlier download would make OnProgress add
        // current from the first report on.
        _progress->SetValue(0);
        if (BundleManager* bundles = BundleManager::Instance()) bundles->DownloadBundle();
    }

    Ref<engine::Button> _checkUpdate;
    Ref<engine::Button> _download;
    Ref<engine::Button> _loadView;
    Ref<engine::Button> _loadScene;
    Ref<engine::Slider> _progress;
    Ref<engine::Label> _status;
    float _maxProgress = 2;
};

REGISTER_COMPONENT(Popup1);
REGISTER_COMPONENT(View1);
REGISTER_COMPONENT(Scene1);
REGISTER_COMPONENT(SampleUIView);

}  // namespace
}  // namespace game
