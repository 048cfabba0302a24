#include "rewards/alchemist/alchemist_pot_child.h"

#include <algorithm>

#include "base/wait_clock.h"
#include "core/reward_icons.h"
#include "core/tutorials/logic/alchemist_brew_clock.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "rewards/alchemist/alchemist_view.h"

namespace game {
namespace {

using enum AlchemistStatusPot;
using enum BrekConstant::AlchemistAnimation;

constexpr float kNewPotEffectSeconds = 3.4f;
constexpr float kSpeedUpSeconds = 1;
constexpr float kSpeedUpJarSpeed = 5;

BrekConstant::AlchemistAnimation JarOf(AlchemistStatusPot status) {
    switch (status) {
        case ALCHEMIZED: return Jar_Done;
        case ALCHEMIZING: return Jar_Skip;
        case BLOCKED: return Jar_Lock;
        default: return Jar;
    }
}

}  // namespace

REGISTER_COMPONENT(AlchemistPotChild);

void AlchemistPotChild::Init(AlchemistView& view, int index, const BrekAlchemistPotData& costs) {
    _view = &view;
    _index = index;
    _durationMins = costs.alchemizeDurationInMins;
    _txtCostUnlock->SetNumber(costs.unblockCostByFlower);
    _txtCostSkip->SetNumber(costs.skipAlchemizingCostByFlower);
    _txtCostAlchemize->SetNumber(costs.startAlchemizingCostByAmber);

    _btnCollect->onClick.Subscribe(this, [this] { _view->OnClickCollect(_index); });
    _btnUnlock->onClick.Subscribe(this, [this] { _view->OnClickUnlock(_index); });
    _btnSkip->onClick.Subscribe(this, [this] { _view->OnClickSkip(_index); });
    _btnDeletePot->onClick.Subscribe(this, [this] { _view->OnClickDeletePot(_index); });
    _btnAlchemize->onClick.Subscribe(this, [this] {
        ForceStopAnimUnlock();
        _view->OnClickAlchemize(_index);
    });
}

void AlchemistPotChild::Show(const Pot& pot) {
    // A brew started again from the moment the clock went back stays so while its pot keeps the start it had.
    if (pot.startAlchemizingTime != _shownStart) _startedAt = pot.startAlchemizingTime;
    _shownStart = pot.startAlchemizingTime;
    _txtNumReward->SetNumber(pot.rewardAmount);
    _imaReceive->picture = BrekUtils::GetIconFromRewardList(pot.rewardEnum);
    InitPotChild(pot.statusEnum);
}

void AlchemistPotChild::InitPotChild(AlchemistStatusPot status) {
    _status = status;
    _newPotEffect->SetActive(false);
    _receive->SetActive(status == ALCHEMIZED || status == ALCHEMIZING);
    _btnCollect->GetNode()->SetActive(status == ALCHEMIZED);
    _btnAlchemize->GetNode()->SetActive(status == UNBLOCKED);
    _btnUnlock->GetNode()->SetActive(status == BLOCKED);
    for (Node* part : {_btnSkip->GetNode(), _btnDeletePot->GetNode(), _txtTime->GetNode()})
        part->SetActive(status == ALCHEMIZING);
    ShowTime(MsLeft() / 1000);
    UpdateImaJar(JarOf(status), 1);
}

bool AlchemistPotChild::IsBrewDone(std::int64_t nowUnixMs) const {
    return _status == ALCHEMIZING && AlchemistBrewClock::IsDone(_startedAt, _durationMins, nowUnixMs);
}

engine::Button* AlchemistPotChild::GetActiveButton() const {
    for (const auto& button : {_btnAlchemize, _btnCollect, _btnSkip, _btnUnlock}) {
        if (button->GetNode()->IsActiveSelf()) return button.Get();
    }
    return _btnDeletePot.Get();
}

float AlchemistPotChild::TopOfJar() const {
    float top = _jar->WorldBounds().max.y;
    if (_btnDeletePot->GetNode()->IsActive()) top = std::max(top, _btnDeletePot->GetNode()->WorldRect().max.y);
    return top;
}

void AlchemistPotChild::Update() {
    if (_status != ALCHEMIZING) return;
    ShowTime(MsLeft() / 1000);
    if (MsLeft() == 0) _view->ChangePotToCollect(_index);
}

// A brew counts by the wait clock, which no setting of the device's clock moves. One that would end more than its own
// length from now (a back end's clock ahead of the device's, or a save's brew from before the clock was set back)
// starts again from now at its own length, so that it counts down and is ready when it showed. Where the device keeps
// the pots, the screen has the save follow.
std::int64_t AlchemistPotChild::MsLeft() {
    const std::int64_t now = base::WaitNowMs();
    const std::int64_t lengthMs = AlchemistBrewClock::EndUnixMs(0, _durationMins);
    const std::int64_t end = AlchemistBrewClock::EndUnixMs(_startedAt, _durationMins);
    const std::int64_t held = base::WaitEndSeenAt(end, lengthMs, now);
    if (held != end && _status == ALCHEMIZING) {
        _startedAt = held - lengthMs;
        _view->SettleBrews();
    }
    return std::max<std::int64_t>(held - now, 0);
}

void AlchemistPotChild::ShowTime(std::int64_t seconds) {
    _txtTime->SetText(fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void AlchemistPotChild::UpdateImaJar(BrekConstant::AlchemistAnimation animation, float speed) {
    _jar->Play(base::EnumName(animation), true).timeScale = speed;
}

void AlchemistPotChild::PlayAnimNewSlotUnlock() {
    _newPotEffect->SetActive(true);
    _unlockEffectTimer = After(kNewPotEffectSeconds, [this] { _newPotEffect->SetActive(false); });
}

void AlchemistPotChild::ForceStopAnimUnlock() {
    _unlockEffectTimer.Stop();
    _newPotEffect->SetActive(false);
}

// The clock races down to nothing, and only then can the reward be collected.
void AlchemistPotChild::PlayAnimSkipAlchemist() {
    UpdateImaJar(Jar_Skip, kSpeedUpJarSpeed);
    if (MsLeft() == 0) return;
    _txtTime->GetNode()->SetActive(true);
    _btnCollect->SetInteractable(false);
    engine::TweenInt(this, base::ClampToInt(MsLeft() / 1000), 0, kSpeedUpSeconds, [this](int left) {
        ShowTime(left);
    }).OnComplete(this, [this] {
        _btnCollect->SetInteractable(true);
        InitPotChild(_status);
    });
}

}  // namespace game
