#include "minigames/stingfall/sf_screens.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/reward_flight.h"
#include "minigames/hub/framework/tv_back_navigation.h"
#include "minigames/stingfall/logic/rules.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_tutorial.h"

namespace game::stingfall {

REGISTER_COMPONENT(PanelConfirm);
REGISTER_COMPONENT(PanelPause);
REGISTER_COMPONENT(MessageMenu);
REGISTER_COMPONENT(MenuResult);

namespace {

constexpr char kBestKey[] = "SFBestScore";
constexpr char kSharedBestKey[] = "BestScore";

void Play(int sound) {
    if (auto* audio = minigame::AudioManager::Instance()) audio->PlaySound(sound);
}

minigame::TvBackNavigationManager* Back() {
    return minigame::TvBackNavigationManager::Instance();
}

void LockBack() {
    if (auto* back = Back()) back->ActivateBackLock();
}

void ReleaseBack() {
    if (auto* back = Back()) back->ReleaseBackLock();
}

// A panel that has opened says what the back key does in it, and lets the key work again. It waits a frame, so that
// the back press that opened it has stepped down the chain first.
void WhenOpened(engine::Component& panel, Action onBack) {
    panel.After(0, [onBack = std::move(onBack)] {
        if (auto* back = Back()) {
            back->AddState(onBack);
            back->ReleaseBackLock();
        }
    });
}

}  // namespace

// ---- Confirmation ----

void PanelConfirm::OnCreate() {
    btnYes->onClick.Subscribe(this, [this] { Answer(true); });
    btnNo->onClick.Subscribe(this, [this] { Answer(false); });
}

void PanelConfirm::OnEnable() {
    if (tvFirstSelection) tvFirstSelection->SetSelection();
    WhenOpened(*this, [this] { btnYes->Click(); });
}

void PanelConfirm::Answer(bool yes) {
    if (Action answer = yes ? yesCallBack : noCallBack) answer();
    GetNode()->SetActive(false);
    ReleaseBack();
}

// ---- Pause ----

void PanelPause::OnCreate() {
    musicBtn->onClick.Subscribe(this, [this] {
        auto* audio = minigame::AudioManager::Instance();
        const bool muted = audio ? audio->MusicToggle() : false;
        Play(SFAudio::ButtonClick);
        BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_MUSIC, muted ? 0 : 1);
        if (auto* main = BrekAudioManager::Instance()) main->OnOffMusic();
        Refresh();
    });
    soundBtn->onClick.Subscribe(this, [this] {
        auto* audio = minigame::AudioManager::Instance();
        const bool muted = audio ? audio->SfxToggle() : false;
        Play(SFAudio::ButtonClick);
        BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_SOUND, muted ? 0 : 1);
        if (auto* main = BrekAudioManager::Instance()) main->OnOffSound();
        Refresh();
    });
    tutorialBtn->onClick.Subscribe(this, [this] {
        Play(SFAudio::ButtonClick);
        auto* ui = minigame::UIManager::Instance();
        if (!ui) return;
        const Ref<PanelPause> owner = this;
        ui->ShowPanel("PanelTutorial",
                      PanelTutorialProperties{false,
                                              [owner] {
                                                  if (owner && owner->tvFirstSelection) {
                                                      owner->tvFirstSelection->SetSelectionTo(owner->tutorialBtn.Get());
                                                  }
                                              },
                                              false});
    });
    homeBtn->onClick.Subscribe(this, [this] { OnClickedHome(false); });
    if (resumeBtn) resumeBtn->onClick.Subscribe(this, [] { LockBack(); });
    confirm->GetNode()->SetActive(false);
    confirm->yesCallBack = [] {
        Play(SFAudio::ButtonClick);
        if (auto* controller = GameplayController::Instance()) {
            controller->StopMusicBg();
            controller->OnBackToHome();
        }
    };
    confirm->noCallBack = [this] {
        if (tvFirstSelection) tvFirstSelection->SetSelectionTo(homeBtn.Get());
        RegisterHomeAsBack();
    };
}

void PanelPause::OnEnable() {
    confirm->GetNode()->SetActive(false);
    Refresh();
    if (tvFirstSelection) tvFirstSelection->SetSelection();
    RegisterHomeAsBack();
}

void PanelPause::RegisterHomeAsBack() {
    WhenOpened(*this, [this] { OnClickedHome(true); });
}

// Pressed on the screen it drops its own back action first; from the back key the chain has already moved on.
void PanelPause::OnClickedHome(bool clickedByRemote) {
    if (!clickedByRemote) {
        LockBack();
        if (auto* back = Back()) back->PopState();
    }
    Play(SFAudio::ButtonClick);
    confirm->GetNode()->SetActive(true);
}

// A switch never written shows as on.
void PanelPause::Refresh() {
    const bool musicOn = BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_MUSIC) != 0;
    const bool soundOn = BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_SOUND) != 0;
    if (musicIcon) musicIcon->picture = engine::Picture(musicOn ? musicOnSprite : musicOffSprite);
    if (soundIcon) soundIcon->picture = engine::Picture(soundOn ? soundOnSprite : soundOffSprite);
}

// ---- Message box ----

void MessageMenu::OnCreate() {
    btnOk->onClick.Subscribe(this, [this] { OnClose(false); });
}

void MessageMenu::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<Properties>(&properties)) _properties = *given;
    txtMessage->SetPlainText(_properties.message);
    if (icon) icon->SetActive(_properties.notEnoughNectar);
    if (_properties.notEnoughNectar) Play(SFAudio::NotEnoughMoney);
}

void MessageMenu::OnEnable() {
    _isClosing = false;
    WhenOpened(*this, [this] { OnClose(true); });
}

void MessageMenu::OnClose(bool byRemote) {
    if (std::exchange(_isClosing, true)) return;
    minigame::CommonUtils::ClearCurrentSelection();
    Play(SFAudio::ButtonClick);
    if (!byRemote) {
        LockBack();
        if (auto* back = Back()) back->PopState();
    }
    Hide();
    if (Action done = std::exchange(_properties.callback, {})) done();
    ReleaseBack();
    _isClosing = false;
}

// ---- Result ----

// Stingfall's best is its own; a float best kept under the key the other games share is taken over once.
float MenuResult::StoredBest() {
    if (engine::Preferences::HasKey(kBestKey)) return engine::Preferences::GetFloat(kBestKey, 0);
    return std::max(engine::Preferences::GetFloat(kSharedBestKey, 0), 0.0f);
}

void MenuResult::OnEnable() {
    auto* controller = GameplayController::Instance();
    _surviveTime = controller ? controller->RunningElapsedTime() : 0;
    _burst = false;
    engine::Preferences::SetFloat("PreviousScore", _surviveTime);
    _best = StoredBest();
    txtBest->SetPlainText(TimeText(_best));
    if (_surviveTime >= _best) {
        _best = _surviveTime;
        engine::Preferences::SetFloat(kBestKey, _surviveTime);
    }
    engine::Preferences::Save();
    txtSentence->GetNode()->SetActive(false);
    const int nectar = BrekDataManager::Instance()->GetUserData()->Nectar();
    txtTotalNectar->SetNumber(nectar);
    txtScore->SetPlainText(CountText(0));
    const int whole = static_cast<int>(std::floor(_surviveTime));
    Run([this, whole]() -> engine::Routine {
        for (float t = 0; t < 1; t += engine::RealDeltaTime()) {
            txtScore->SetPlainText(CountText(static_cast<int>(static_cast<float>(whole) * t)));
            co_await engine::NextFrame();
        }
        ScoreComplete();
    });
    // On a TV the focus goes to Home once the panel is up.
    After(0.1f, [this] {
        if (tvFirstSelection) tvFirstSelection->SetSelection();
    });
}

void MenuResult::ScoreComplete() {
    txtScore->SetPlainText(TimeText(_surviveTime));
    txtBest->SetPlainText(TimeText(_best));
    txtSentence->GetNode()->SetActive(true);
    txtSentence->SetKey("YOU_SURVIVED_FOR", {TimeText(_surviveTime)});
}

// Once the reward is known the nectar flies into the box, and the total counts up to the new balance.
void MenuResult::Update() {
    auto* controller = GameplayController::Instance();
    auto* flow = controller ? controller->Flow() : nullptr;
    if (_burst || !flow || flow->Reward() <= 0 || !imgNectar || !nectarBox) return;
    _burst = true;
    Play(SFAudio::EarnCoin);
    const int reward = flow->Reward();
    const Ref<MenuResult> owner = this;
    minigame::BurstRewardIcons(*imgNectar, *imgNectar->Parent()->Parent(), nectarBox->Position(), 15);
    After(0.75f, [owner, reward] {
        if (!owner) return;
        const int nectar = BrekDataManager::Instance()->GetUserData()->Nectar();
        minigame::CountNumber(*owner->txtTotalNectar, nectar - reward, nectar, 1);
    });
}

}  // namespace game::stingfall
