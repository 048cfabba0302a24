#include "minigames/stingfall/sf_screens.h"

#include <cmath>

#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "core/util/platform_utils.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/navigation.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/reward_flight.h"
#include "minigames/hub/framework/tv_back_navigation.h"
#include "minigames/stingfall/logic/rules.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_hud.h"
#include "minigames/stingfall/sf_tutorial.h"
#include "rewards/ads/ads_manager.h"

namespace game::stingfall {

REGISTER_COMPONENT(PanelConfirm);
REGISTER_COMPONENT(PanelPause);
REGISTER_COMPONENT(MessageMenu);
REGISTER_COMPONENT(MenuResult);

namespace {

constexpr char kBestKey[] = "SFBestScore";
// The nectar flies 15 units a second; on the canvas a unit is 100 pixels.
constexpr float kNectarSpeed = 15, kCanvasUnit = 100;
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
    minigame::CommonUtils::SetNavigation(*btnOk,
                                         minigame::CommonUtils::CreateNavigation(nullptr, nullptr, nullptr, nullptr));
}

void MessageMenu::OnEnable() {
    _isClosing = false;
    if (tvFirstSelection) tvFirstSelection->SetSelection();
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

void MenuResult::OnCreate() {
    for (const Ref<engine::Button>& close : {btnHome, btnOk}) {
        if (close) close->onClick.Subscribe(this, &MenuResult::OnClickedClose);
    }
    if (btnNext) btnNext->onClick.Subscribe(this, &MenuResult::OnClickedNext);
    if (btnAds) btnAds->onClick.Subscribe(this, &MenuResult::OnClickedWatchAds);
}

// Shown once, when the run has ended: the shared run reports it as the panel opens.
void MenuResult::OnEnable() {
    auto* controller = GameplayController::Instance();
    _surviveTime = controller ? controller->RunningElapsedTime() : 0;
    nectarReward = 0;
    _rewardSeen = _rowsSeen = _isWatchedAds = _adRunning = false;
    SetupButtons();
    engine::Preferences::SetFloat("PreviousScore", _surviveTime);
    engine::Preferences::Save();

    txtSentence->GetNode()->SetActive(false);
    txtScore->SetPlainText(CountText(0));
    const int whole = static_cast<int>(_surviveTime);
    Run([this, whole]() -> engine::Routine {
        for (float t = 0; t < durationTime; t += engine::RealDeltaTime()) {
            txtScore->SetPlainText(CountText(static_cast<int>(static_cast<float>(whole) * t / durationTime)));
            co_await engine::NextFrame();
        }
        txtScore->SetPlainText(CountText(whole));
        ScoreComplete();
    });

    _best = StoredBest();
    txtBest->SetPlainText(TimeText(_best));
    if (_surviveTime >= _best) {
        _best = _surviveTime;
        engine::Preferences::SetFloat(kBestKey, _surviveTime);
        engine::Preferences::Save();
    }

    txtTotalNectar->SetNumber(BrekDataManager::Instance()->GetUserData()->Nectar());
    if (ContentResult) ContentResult->SetActive(true);
    if (ContentX2Nectar) ContentX2Nectar->SetActive(false);
    if (ContentConfirmReward) ContentConfirmReward->SetActive(false);
    if (Node* box = txtNectarReward->GetNode()->Parent()) box->SetActive(false);
    // Next goes on to the offer to double what was picked up; with nothing picked up Home is the one way on, rather
    // than two buttons that both lead back to the games.
    if (btnNext) btnNext->GetNode()->SetActive(controller && controller->NectarCollected() >= 1);
    if (PlatformUtils::IsAndroidTV() && btnNext && btnUseNectar) {
        auto* navigation = btnNext->GetNode()->Get<engine::Navigation>();
        if (navigation) navigation->down = btnUseNectar;
    }
    for (const Ref<Node>& row : missionRows) {
        if (row) row->SetActive(false);
    }
    // On a TV the focus goes to the first button once the panel is up.
    After(0.1f, [this] {
        if (tvFirstSelection) tvFirstSelection->SetSelection();
    });
}

void MenuResult::SetupButtons() {
    if (contentAdsBtn) contentAdsBtn->SetActive(!_isWatchedAds);
    if (ContentConfirmReward) ContentConfirmReward->SetActive(_isWatchedAds);
    if (txtOffer) txtOffer->SetActive(!_isWatchedAds);
}

void MenuResult::ScoreComplete() {
    txtScore->SetPlainText(TimeText(_surviveTime));
    txtBest->SetPlainText(TimeText(_best));
    txtSentence->GetNode()->SetActive(true);
    txtSentence->SetKey("YOU_SURVIVED_FOR", {txtScore->Text()});
    const Ref<MenuResult> owner = this;
    After(0.5f, [owner] {
        if (!owner) return;
        if (Node* box = owner->txtNectarReward->GetNode()->Parent()) box->SetActive(true);
        minigame::CountNumber(*owner->txtNectarReward, 0, owner->nectarReward, durationTime);
    });
}

// The shared run makes the one report; once its reward is known the nectar counts and flies into the box, and once
// its missions are in the rows slide in one after another.
void MenuResult::Update() {
    auto* controller = GameplayController::Instance();
    const auto* flow = controller ? controller->Flow() : nullptr;
    if (!flow) return;
    if (!_rewardSeen && flow->Reward() > 0) {
        _rewardSeen = true;
        nectarReward = flow->Reward();
        StartRewardCount();
    }
    if (!_rowsSeen && flow->Reported()) {
        _rowsSeen = true;
        SlideInRows(0);
    }
}

void MenuResult::StartRewardCount() {
    const Ref<MenuResult> owner = this;
    minigame::CountNumber(*txtNectarReward, 0, nectarReward, durationTime, [owner] {
        if (owner) owner->BurstNectar();
    });
}

void MenuResult::FlyNectar() {
    Play(SFAudio::EarnCoin);
    if (!imgNectar || !nectarBox || !imgNectar->Parent() || !imgNectar->Parent()->Parent()) return;
    minigame::BurstRewardIcons(*imgNectar, *imgNectar->Parent()->Parent(), nectarBox->Position(), kNectarSpeed, {},
                               kCanvasUnit);
}

void MenuResult::BurstNectar() {
    FlyNectar();
    const int reward = nectarReward;
    const Ref<MenuResult> owner = this;
    After(0.75f, [owner, reward] {
        if (!owner) return;
        const int nectar = BrekDataManager::Instance()->GetUserData()->Nectar();
        minigame::CountNumber(*owner->txtTotalNectar, nectar - reward, nectar, durationTime);
    });
}

// The shared run has filled and shown the rows: each in turn comes in from the right.
void MenuResult::SlideInRows(size_t row) {
    if (row == 0) {
        _rowsToSlide.clear();
        for (const Ref<Node>& each : missionRows) {
            if (each && each->IsActiveSelf()) _rowsToSlide.push_back(each);
        }
        for (const Ref<Node>& each : _rowsToSlide) each->SetActive(false);
    }
    if (row >= _rowsToSlide.size() || !_rowsToSlide[row]) return;
    Node* next = _rowsToSlide[row].Get();
    next->SetActive(true);
    if (Node* column = next->Parent()) engine::RebuildLayout(*column);
    const Vec2 at = next->LocalPosition();
    next->SetLocalPosition({at.x + kRowSlide, at.y});
    const Ref<MenuResult> owner = this;
    engine::TweenLocalMoveX(next, at.x, 0.15f)
        .SetEase(engine::Ease::Linear)
        .OnRealTime()
        .OnComplete(this, [owner, row] {
            if (owner) owner->SlideInRows(row + 1);
        });
}

// Close: through the interstitial back to the hub.
void MenuResult::OnClickedClose() {
    base::Log("______Show ads mini games|");
    auto* controller = GameplayController::Instance();
    if (auto* flow = controller ? controller->Flow() : nullptr) flow->LeaveResult();
}

// With nectar picked up in the run, the reward may be doubled for an ad; otherwise Next leaves as Close does.
void MenuResult::OnClickedNext() {
    auto* controller = GameplayController::Instance();
    if (!controller || controller->NectarCollected() < 1 || nectarReward <= 0) return OnClickedClose();
    Play(SFAudio::ButtonClick);
    if (ContentResult) ContentResult->SetActive(false);
    txtNectarReward->SetNumber(nectarReward);
    if (ContentX2Nectar) ContentX2Nectar->SetActive(true);
    SetupButtons();
    if (tvController) tvController->SetButton(btnOk.Get());
    if (btnHome) {
        auto* navigation = btnHome->GetNode()->Get<engine::Navigation>();
        if (navigation)
            minigame::CommonUtils::SetNavigation(*btnHome, {navigation->up.Get(), navigation->down.Get(),
                                                            navigation->right.Get(), navigation->left.Get()});
    }
    if (tvFirstSelection) tvFirstSelection->SetSelectionTo(btnAds ? btnAds.Get() : btnOk.Get());
}

void MenuResult::OnUseCoinMesssageClosed() {
    if (tvFirstSelection && btnUseNectar) tvFirstSelection->SetSelectionTo(btnUseNectar.Get());
}

// The ad pays this run's nectar once more: offline the device pays it, online the back end did with the ad.
void MenuResult::OnClickedWatchAds() {
    if (_adRunning || _isWatchedAds || nectarReward <= 0) return;
    _adRunning = true;
    Play(SFAudio::ButtonClick);
    const int reward = nectarReward;
    const std::string game(base::EnumName(BrekMiniGame::MINI_STINGFALL));
    auto afterAd = [this, game](bool watched) {
        BrekAdsManager::Instance()->ReportAnswer(watched);
        if (!watched) {
            _adRunning = false;
            return;
        }
        const Ref<MenuResult> owner = this;
        const int before = BrekDataManager::Instance()->GetUserData()->Nectar();
        // What shows as paid is what the balances gained, whoever paid it.
        Economy().DoubleMiniGameReward(
            game, {.done =
                       [owner, before](const UserProperty& balances) {
                           EconomyApplier::Apply(balances);
                           const int added = BrekDataManager::Instance()->GetUserData()->Nectar() - before;
                           if (added <= 0) base::LogWarning("[MenuResult] the doubled nectar did not arrive");
                           if (owner) owner->ShowDoubled(std::max(added, 0));
                       },
                   .refused =
                       [owner](const EconomyRefusal& refusal) {
                           base::LogWarning("[MenuResult] the doubled nectar was refused: {}", refusal.why);
                           if (!owner) return;
                           // Refused by the device's own books, nothing was paid, and the same button tries again.
                           // Otherwise the back end paid it with the ad and only its balances did not come: another
                           // ad would be paid once more.
                           if (refusal.kind == EconomyRefusal::Kind::Refused) {
                               owner->_adRunning = false;
                           } else {
                               owner->ShowDoubled(0);
                           }
                       }});
    };
    BrekAdsManager::Instance()->ShowRewardedAds(base::Owned(this, afterAd),
                                                BrekConstant::AdsTrackingFunction::X2_REWARD, "NECTAR", reward,
                                                fmt::format(R"({{"source":"{}"}})", game));
}

// The ad is spent either way; only nectar that came is shown as doubled, and otherwise the offer's line says that it
// has not come yet.
void MenuResult::ShowDoubled(int added) {
    _isWatchedAds = true;
    _adRunning = false;
    SetupButtons();
    if (tvFirstSelection) tvFirstSelection->SetSelectionTo(btnOk.Get());
    if (added <= 0) {
        if (ContentConfirmReward) ContentConfirmReward->SetActive(false);
        if (auto* line = txtOffer ? txtOffer->Get<engine::Label>() : nullptr) {
            line->SetKey("SF_X2_NECTAR_LATE");
            txtOffer->SetActive(true);
        }
        return;
    }
    minigame::CountNumber(*txtNectarReward, nectarReward, nectarReward + added, durationTime);
    nectarReward += added;
    FlyNectar();
    const int nectar = BrekDataManager::Instance()->GetUserData()->Nectar();
    minigame::CountNumber(*txtTotalNectar, nectar - added, nectar, durationTime);
}

}  // namespace game::stingfall
