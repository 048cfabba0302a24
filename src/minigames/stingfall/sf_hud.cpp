/*
 * Shows the player's stats and the run's progress, and lets a stored shield be spent.
 * PanelGameController subscribes to the gameplay controller and the stats in Start, then draws the
 * present values itself, because the events tell only of later changes. Once an energy animation
 * ends, CheckShowShield may open PanelActiveItem and hand it two callbacks: the press leads back
 * to UseShield, the end of the countdown to ShieldExpired, which checks the store again. The
 * panel's countdown and the statuses it stands for are timed apart, both from the duration in the
 * stats' shield row.
 */
#include "minigames/stingfall/sf_hud.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/named_enum.h"
#include "core/util/platform_utils.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/hub/framework/tv_back_navigation.h"
#include "minigames/stingfall/logic/rules.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"
#include "minigames/stingfall/sf_tutorial.h"

namespace game::stingfall {

REGISTER_COMPONENT(EnergyBarController);
REGISTER_COMPONENT(UIHealth);
REGISTER_COMPONENT(TvGameplayController);
REGISTER_COMPONENT(PanelGameController);
REGISTER_COMPONENT(PanelActiveItem);
REGISTER_COMPONENT(PanelFloatingMessage);

namespace {

minigame::AudioManager* Audio() {
    return minigame::AudioManager::Instance();
}

}  // namespace

// ---- Energy tanks ----

void EnergyBarController::OnEnable() {
    _tanks.Reset();
    for (const Ref<engine::Image>& bar : energyBars) {
        if (bar) bar->fillAmount = 0;
    }
}

void EnergyBarController::Draw(float shown, bool up) {
    _tanks.Draw(shown, up);
    // Stops at the shorter of the two, so a layout with more or fewer images than tanks stays in
    // range.
    for (size_t i = 0; i < energyBars.size() && i < EnergyTanks::kTanks; ++i) {
        if (energyBars[i]) energyBars[i]->fillAmount = _tanks.Fill(static_cast<int>(i));
    }
}

// A change runs over 0.2 s.
void EnergyBarController::UpdateBar(int previousEnergy, int currentEnergy, Action completion) {
    // Only one animation may write the fills at a time. A run stopped here does not get to its
    // completion, so the newest change is the one that reports back.
    _running.Stop();
    _running = Run([this, previousEnergy, currentEnergy, completion = std::move(completion)]() -> engine::Routine {
        const bool up = previousEnergy < currentEnergy;
        float counter = 0;
        while (true) {
            // The counter gains 5 a second and its share is capped at 1: from 20 to 60, a counter
            // of 0.5 shows 40, and a long frame that takes it to 1.5 still ends on exactly 60.
            counter += 5 * engine::DeltaTime();
            const float t = std::min(counter, 1.0f);
            Draw(static_cast<float>(previousEnergy) + static_cast<float>(currentEnergy - previousEnergy) * t, up);
            co_await engine::NextFrame();
            // Tested after the wait, so the final value stays drawn for a frame before the
            // completion runs.
            if (counter >= 1) break;
        }
        if (completion) completion();
    });
}

// ---- Hearts ----

void UIHealth::Init(int current, int max) {
    _fills.clear();
    Node& row = *GetNode();
    // The first child is the pattern for missing hearts. Without it there is nothing to copy, and
    // _fills stays empty, which makes later health changes do nothing.
    if (row.ChildCount() == 0) return;
    for (int i = 0; i < max; ++i) {
        // With two children and a max of 3, slots 0 and 1 are reused and the third is cloned.
        Node* slot = i < row.ChildCount() ? row.Child(i) : engine::Clone(*row.Child(0), &row);
        slot->SetActive(true);
        Node* fill = slot->Find("Fill");
        if (fill) fill->SetActive(i < current);
        // Stored even when null, so that index i in _fills stays heart i.
        _fills.push_back(fill);
    }
    // Surplus slots are hidden rather than destroyed, so a later Init with a higher max can use
    // them again.
    for (int i = max; i < row.ChildCount(); ++i) row.Child(i)->SetActive(false);
}

void UIHealth::OnHealthChanged(int current, int max) {
    // An impossible pair is logged and the hearts stay as they were. The max serves only this
    // check: the number of hearts is the one Init built.
    if (max < current) return base::LogError("Invalid health value: current: {} - max: {}", current, max);
    for (size_t i = 0; i < _fills.size(); ++i) {
        if (_fills[i]) _fills[i]->SetActive(static_cast<int>(i) < current);
    }
}

// ---- TV key forwarder ----

void TvGameplayController::OnCreate() {
    if (!PlatformUtils::IsTV()) SetEnabled(false);
}

void TvGameplayController::Update() {
    for (const std::string& name : keyCodes) {
        // A name that matches no key is skipped, and the remaining names still work.
        const auto key = base::ParseEnum<engine::Key>(name, true);
        if (!key || !engine::Input::KeyPressed(*key)) continue;
        if (btn) btn->Click();
        // One click a frame at most, even if two of the keys go down together.
        return;
    }
}

// ---- HUD ----

void PanelGameController::Start() {
    _controller = GameplayController::Instance();
    // Leaves _stats unset and nothing subscribed, which is why the later methods test their
    // pointers first.
    if (!_controller || !_controller->player) return;
    _stats = &_controller->player->Stats();
    _controller->OnTimeChanged.Subscribe(this, [this](float seconds) { txtTime->SetPlainText(TimeText(seconds)); });
    _controller->OnNectarChanged.Subscribe(this, [this](int nectar) { txtNectar->SetNumber(nectar); });
    _stats->OnHealthChange.Subscribe(this, [this](int current, int max) { pnlHealth->OnHealthChanged(current, max); });
    // The shield is offered only when the bar has finished moving. While a shield is running the
    // check is left to ShieldExpired, so the countdown on the panel is not replaced halfway.
    _stats->OnCollectEnergy.Subscribe(this, [this](int from, int to) {
        energyBar->UpdateBar(from, to, [this] {
            if (_stats && !_stats->IsStatusActive(StatusType::Shield)) CheckShowShield();
        });
    });
    _stats->OnShieldChange.Subscribe(
        this, [this](int count) { txtShieldUsage->SetPlainText(count < 10 ? std::to_string(count) : "9+"); });
    engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        // The stream is found by name and can carry other types, so the type is tested before the
        // signal is read.
        if (signal.Holds<SFState>()) OnGameStateChange(signal.As<SFState>());
    });
    pnlHealth->Init(_stats->CurrentHealth, _stats->MaxHealth);
    txtTime->SetPlainText(TimeText(_controller->RunningElapsedTime()));
    txtNectar->SetNumber(_controller->NectarCollected());
    // What came before the HUD first showed (the start bonus) is shown as it stands.
    const int shields = _stats->ShieldUsage();
    txtShieldUsage->SetPlainText(shields < 10 ? std::to_string(shields) : "9+");
    // Runs up from 0 without a completion, as the shield is checked a few lines below.
    energyBar->UpdateBar(0, _stats->Energy(), {});
    if (tsFxEnergyFull) tsFxEnergyFull->SetActive(false);
    CheckShowShield();
}

// Once the HUD has gone (the run is over), the back key works again: a press it took on the way stays no lock.
void PanelGameController::OnDisable() {
    if (auto* back = minigame::TvBackNavigationManager::Instance()) back->ReleaseBackLock();
}

void PanelGameController::OnGameStateChange(SFState state) {
    if (state == SFState::Running) {
        if (auto* back = minigame::TvBackNavigationManager::Instance()) {
            back->AddState([this] { OnClickedPause(); });
            back->ReleaseBackLock();
        }
    }
    if (state == SFState::PrepareRevive) CheckShowShield();
    if (state == SFState::Ending) {
        if (auto* ui = minigame::UIManager::Instance()) ui->HidePanel("PanelActiveItem");
    }
}

void PanelGameController::OnClickedPause() {
    if (!_controller) return;
    const SFState state = _controller->CurrentState();
    const auto* tutorial = GameplayTutorial::Instance();
    // The back key comes through here as well, so the state and the tutorial are tested here and
    // not at the caller.
    if ((state != SFState::Running && state != SFState::PauseGetHit) || (tutorial && tutorial->IsActive())) return;
    if (auto* flow = _controller->Flow()) flow->OnPause();
    if (auto* audio = Audio()) audio->PlaySound(SFAudio::ButtonClick);
}

void PanelGameController::CheckShowShield() {
    if (!_stats || !_stats->IsShieldAvailable()) {
        if (tsFxEnergyFull) tsFxEnergyFull->SetActive(false);
        return;
    }
    if (tsFxEnergyFull) tsFxEnergyFull->SetActive(true);
    auto* ui = minigame::UIManager::Instance();
    if (!ui) return;
    // The panel keeps the callbacks and may run them after this HUD has gone, so they hold a Ref
    // and test it instead of using a bare this.
    const Ref<PanelGameController> owner = this;
    ui->ShowPanel("PanelActiveItem", ActiveItemProperties{"", 1, _stats->ConfigShield().GetDuration(),
                                                          [owner] {
                                                              if (owner) owner->UseShield();
                                                          },
                                                          [owner] {
                                                              if (owner) owner->ShieldExpired();
                                                          }});
}

// The shield of the stats' row: with a higher row it would also bring the magnet, immunity and invincibility.
void PanelGameController::UseShield() {
    if (!_stats) return;
    // Goes dark even if more shields are stored; CheckShowShield lights it again when this one has
    // run out.
    if (tsFxEnergyFull) tsFxEnergyFull->SetActive(false);
    const ConfigUltimateShieldRecord& row = _stats->ConfigShield();
    const auto seconds = static_cast<float>(row.GetDuration());
    _stats->HandleStatus(StatusType::Shield, seconds);
    // The levels add up: a row of level 3 gives shield, magnet and immunity, but not
    // invincibility.
    if (row.level > 1) _stats->HandleStatus(StatusType::Magnet, seconds);
    if (row.level > 2) _stats->HandleStatus(StatusType::Immune, seconds);
    if (row.level > 3) _stats->HandleStatus(StatusType::Invincible, seconds);
    _stats->UpdateShield(-1);
}

void PanelGameController::ShieldExpired() {
    // With shields left the panel stays up, and CheckShowShield hands it new properties that bring
    // the button back.
    if (_stats && !_stats->IsShieldAvailable()) {
        if (auto* ui = minigame::UIManager::Instance()) ui->HidePanel("PanelActiveItem");
    }
    CheckShowShield();
}

// ---- Shield button ----

void PanelActiveItem::OnCreate() {
    activeBtn->onClick.Subscribe(this, &PanelActiveItem::Activate);
    engine::MessageStream("OnCollectSlowModifier").Subscribe(this, [this](const engine::Signal& signal) {
        // Extra time counts only during a countdown: 3.2 s left and a signal of 2 give 5.2, shown
        // as 5.
        if (!GetNode()->IsActive() || !_counting) return;
        _remainingTime += signal.As<float>();
        txtTime->SetPlainText(std::to_string(static_cast<int>(std::lround(_remainingTime))));
    });
}

void PanelActiveItem::OnProperties(const std::any& properties) {
    // Properties of another type leave the earlier ones in place, but the button and countdown are
    // reset either way.
    if (const auto* given = std::any_cast<ActiveItemProperties>(&properties)) _properties = *given;
    activeBtn->GetNode()->SetActive(true);
    timeHolder->SetActive(false);
    _counting = false;
    if (tvController) tvController->SetButton(activeBtn.Get());
}

void PanelActiveItem::OnEnable() {
    _remainingTime = 0;
    _countTick = 0;
    if (auto* audio = Audio()) audio->PlaySoundFixedVolume(SFAudio::UltimateTrigger);
}

void PanelActiveItem::Activate() {
    auto* controller = GameplayController::Instance();
    // The _counting test keeps a second press from spending another shield during the countdown.
    if (!controller || controller->CurrentState() != SFState::Running || _counting) return;
    if (auto* audio = Audio()) audio->PlaySound(SFAudio::LoadUltimateShield);
    activeBtn->GetNode()->SetActive(false);
    timeHolder->SetActive(true);
    if (_properties.onClickedActivateItem) _properties.onClickedActivateItem();
    _remainingTime = static_cast<float>(_properties.activeTime);
    _counting = true;
    if (tvController) tvController->SetButton(nullptr);
}

void PanelActiveItem::Update() {
    auto* controller = GameplayController::Instance();
    // The countdown stands still in every state but Running.
    if (!_counting || !controller || controller->CurrentState() != SFState::Running) return;
    const float dt = engine::DeltaTime();
    _remainingTime -= dt;
    // Without the floor of 0, a last frame ending at -0.6 would round to -1 on the label.
    txtTime->SetPlainText(std::to_string(std::max(0, static_cast<int>(std::lround(_remainingTime)))));
    // The tick grows only below 4.3 s, as && skips the addition before that. Starting from 0, it
    // sounds at about 3.3, 2.3, 1.3 and 0.3 s left.
    if (_remainingTime < 4.3f && (_countTick += dt) > 1) {
        _countTick = 0;
        if (auto* audio = Audio()) audio->PlaySoundFixedVolume(SFAudio::UltimateCountDown);
    }
    if (_remainingTime < 0) {
        _counting = false;
        // Called through a copy, because the callback can lead to ShowPanel and so to
        // OnProperties, which overwrites _properties while the action is still running.
        if (Action expired = _properties.onItemExpired) expired();
    }
}

// ---- Floating message ----

void PanelFloatingMessage::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<Properties>(&properties)) txtMessage->SetPlainText(given->Text);
    if (const auto* text = std::any_cast<std::string>(&properties)) txtMessage->SetPlainText(*text);
}

void PanelFloatingMessage::OnEnable() {
    // A timer left from an earlier showing would hide the new message too soon.
    StopRoutines();
    Run([this]() -> engine::Routine {
        co_await engine::GameSeconds(4);
        Hide();
    });
}

}  // namespace game::stingfall
