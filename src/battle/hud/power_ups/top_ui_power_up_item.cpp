/*
 * Runs one power-up button from the press to the end of its recharge. A press picks the power-up
 * through the finger hold that the top bar shares among its items, and a second press on a picked
 * button puts it back. Using it takes two steps in a fixed order: TakeUse takes one from the
 * player's stock, and once that answers true, StartCoolDownAnimation recharges the button or, for
 * a dealt one in its own mode, removes it. SetPowerUpData has to come before Start, which connects
 * the toggle only when there is data.
 */
#include "battle/hud/power_ups/top_ui_power_up_item.h"

#include "backend/records/power_up_records.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/map/game_map_info.h"
#include "battle/core/session/level_played.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/enemy_wave_list.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

constexpr Vec2 kAvatarSeat{8.22f, 5.65f};
constexpr float kFlyInFromX = 1200;  // the length of the box

constexpr float kRemindEverySeconds = 10;  // real time
constexpr int kRemindPulses = 3;
constexpr float kRemindScale = 1.2f;
// One swing up or down: three pulses of two swings take 6 x 1/3 = 2 seconds, well within the ten
// in which further reminders are dropped.
constexpr float kRemindSwingSeconds = 1.0f / 3;

constexpr Color kSomeLeft{1, 1, 1, 1};
constexpr Color kNoneLeft{1, 0, 0, 1};

BrekGamePlayManager& Battle() {
    return *BrekGamePlayManager::Instance();
}

// Needs a top bar to exist. AcceptsSelection, which can meet a null one, tests the pointer first
// and does not go through here.
FingerHold& Hold() {
    return Battle().GamePlayTopUI()->Hold();
}

bool IsFingerBusy() {
    return Hold().IsBusy();
}

// A second finger on the screen, or a hold that is busy or not settled for power-ups, blocks both
// presses and toggle changes.
bool AcceptsSelection() {
    const GamePlayTopView* topBar = Battle().GamePlayTopUI();
    return engine::Input::TouchCount() <= 1 && topBar && !topBar->Hold().IsBusy() &&
           topBar->Hold().IsSettled(HeldItem::PowerUp);
}

bool IsBeingTaught(BrekPowerUp::Type type) {
    return (type == BrekPowerUp::Type::Ultimate && IsTutorialPending(kMedicineTutorialLevel)) ||
           (type == BrekPowerUp::Type::PoppingSeed && IsTutorialPending(kPoppingSeedTutorialLevel));
}

}  // namespace

REGISTER_COMPONENT(TopUIPowerUpItem);

void TopUIPowerUpItem::OnEnable() {
    _uiButton->onPointerDown.Subscribe(this, &TopUIPowerUpItem::OnClickedButton);
    _uiButton->onPointerUp.Subscribe(this, &TopUIPowerUpItem::OnPointerUp);
    _uiButton->onPointerEnter.Subscribe(this, [this] { _pointerOver = true; });
    _uiButton->onPointerExit.Subscribe(this, [this] { _pointerOver = false; });
    // Only the Normal type listens for reminders, while OnDisable unsubscribes whatever the type.
    if (BrekGameMapInfo* map = BrekGameMapInfo::Instance(); map && _type == Type::Normal) {
        map->OnRemindUsePowerUp.Subscribe(this, &TopUIPowerUpItem::OnRemindUsePowerUp);
    }
}

void TopUIPowerUpItem::OnDisable() {
    if (BrekGameMapInfo* map = BrekGameMapInfo::Instance()) map->OnRemindUsePowerUp.Unsubscribe(this);
    if (!_uiButton) return;
    _uiButton->onPointerDown.Unsubscribe(this);
    _uiButton->onPointerUp.Unsubscribe(this);
    _uiButton->onPointerEnter.Unsubscribe(this);
    _uiButton->onPointerExit.Unsubscribe(this);
}

void TopUIPowerUpItem::Start() {
    ShowRecharging(false);
    if (_data) {
        OnDeSelectPowerUp();
        _button->onValueChanged.Subscribe(this, &TopUIPowerUpItem::OnToggled);
    }
    const bool isEndless = IsTutorialPending(kMedicineTutorialLevel);
    _txtNumberOfUse->GetNode()->SetActive(_type == Type::Normal && !isEndless);
    // IsFreeUse reads this node's active flag, so showing the image is also what makes the uses
    // free during the medicine lesson.
    _infinityImageTutorial->SetActive(isEndless);
}

// ---- What it holds ----

void TopUIPowerUpItem::SetPowerUpData(const BrekPowerUp& brekPowerUp, BrekCoreGamePlay coreGamePlay, bool isDestroyUI) {
    _isDestroyUI = isDestroyUI;
    // A copy, so that counting uses down here leaves the caller's object as it was.
    _data = std::make_shared<BrekPowerUp>(brekPowerUp);
    SetAvatar(_data->avatar);
    if (_type != Type::Normal) return;
    ShowNumberOfUse();
    _txtNumberOfUse->GetNode()->SetActive(coreGamePlay != BrekCoreGamePlay::CORE_GAMEPLAY_4);
}

void TopUIPowerUpItem::SetAvatar(std::string_view picture) {
    _avatar->picture = picture;
}

void TopUIPowerUpItem::UpdateNumberOfUse(int number) {
    _data->numberOfUse = number;
    ShowNumberOfUse();
}

void TopUIPowerUpItem::UpdatePowerUpNumberOfUse(int number) {
    UpdateNumberOfUse(_data->numberOfUse + number);
    _txtNumberOfUse->color = kSomeLeft;
}

void TopUIPowerUpItem::ShowNumberOfUse() {
    _txtNumberOfUse->SetNumber(_data->numberOfUse);
    _txtNumberOfUse->color = _data->numberOfUse >= 1 ? kSomeLeft : kNoneLeft;
}

// A dealt button can be used whatever its count says; a Normal one needs at least one use left.
bool TopUIPowerUpItem::HasUses() const {
    return _type == Type::CORE_GAMEPLAY_4 || _data->numberOfUse >= 1;
}

// ---- Picking ----

engine::Button& TopUIPowerUpItem::UiButton() const {
    return *_uiButton;
}

// The first press turns _isOn on and picks at once, without waiting for the finger to lift. A
// press on a button that is already on only turns _isOn off, and OnPointerUp then decides between
// putting the power-up back and keeping it.
void TopUIPowerUpItem::OnClickedButton() {
    _isPressTaken = false;
    if (!_data || !AcceptsSelection()) return;
    if (_isRecharging || !HasUses()) return BrekAudioManager::Instance()->PlaySfx("ui_denied");
    // Set only after the checks above, so that OnPointerUp ignores the lifting of a finger whose
    // press was refused.
    _isPressTaken = true;
    _isOn = !_isOn;
    if (!_isOn) return;  // the finger's lifting puts it back

    OnSelectPowerUp();
    Hold().Pick(HeldItem::PowerUp);  // the button that the toggle's group let go of may have undone it
    Battle().GamePlayTopUI()->UpdatePowerUpDataForSpawn(this);
    ShowNumberOfUse();
    if (IsBeingTaught(_data->type)) TutorialEventBus::Publish(TutorialEventType::PowerUpSelected);
}

void TopUIPowerUpItem::OnSelectPowerUp() {
    Hold().Pick(HeldItem::PowerUp);
    Battle().TurnOnMapItemSameEnemyPosition();
    _button->SetIsOn(true);
    PlayButtonSound();
    _selectImg->SetActive(true);
}

// Acts only on the press that turned the button off; after a first press _isOn is true and the
// pick stays. If the finger has slid off the button while this power-up is still the selected one,
// the pick is kept and _isOn goes back to true. Lifted over the button, it is put back.
void TopUIPowerUpItem::OnPointerUp() {
    if (!_isPressTaken || _isOn || _isRecharging) return;
    const GamePlayTopView* topBar = Battle().GamePlayTopUI();
    const bool isStillHeld = _data && topBar && topBar->Hold().IsPicked(HeldItem::PowerUp) &&
                             topBar->GetSelectedPowerUpType() == _data->type;
    if (isStillHeld && !_pointerOver) {
        _isOn = true;
        return;
    }
    OnDeSelectPowerUp();
    if (_data) TutorialEventBus::Publish(TutorialEventType::PowerUpReturned, _data->type);
}

void TopUIPowerUpItem::OnToggled(bool on) {
    if (!AcceptsSelection()) return;
    // A toggle turned on with no uses left is let go again, so the highlight never shows for an
    // empty stock.
    if (!HasUses()) return OnDeSelectPowerUp();
    _isOn = on;
    _selectImg->SetActive(on);
}

void TopUIPowerUpItem::OnDeSelectPowerUp() {
    if (!IsFingerBusy()) ForceDeselectPowerUp();
}

// Lets go even while a finger is busy, which OnDeSelectPowerUp declines to do. It resets the
// shared hold, the top bar's selection, the map markers and this button's own look together, so
// that none of them still shows a pick.
void TopUIPowerUpItem::ForceDeselectPowerUp() {
    Hold().Free();
    Battle().GamePlayTopUI()->ReturnPowerUp();
    Battle().TurnOffMapItemSameEnemyPosition();
    _isOn = false;
    _button->SetIsOn(false);
    _selectImg->SetActive(false);
}

// ---- Using ----

bool TopUIPowerUpItem::IsFreeUse() const {
    return _type == Type::CORE_GAMEPLAY_4 || _infinityImageTutorial->IsActiveSelf();
}

// A dealt button goes with its one use and counts none; a level that has not been played to its lesson counts none.
bool TopUIPowerUpItem::CountsTheUse() const {
    const auto level = WaveListOf(LevelBeingPlayed());
    if (!level || !level->isPlayedCoreGamePlayTutorial) return false;
    if (level->coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_4 && _isDestroyUI) return false;
    return !IsFreeUse() && _data->numberOfUse > 0;
}

// Uses that are not counted succeed at once and leave the stock alone. Otherwise the stock is
// asked first and the count drops only after it agrees: with one use left, success shows 0 in red
// and the next press is denied, while a refusal leaves the 1 standing.
bool TopUIPowerUpItem::TakeUse() {
    if (!CountsTheUse()) return true;
    if (!ReportUse()) {
        ForceDeselectPowerUp();  // the finger has let go of the drop
        return false;
    }
    base::LogProgressAtErrorLevel("Power up numberOfUse --");
    --_data->numberOfUse;
    ShowNumberOfUse();
    return true;
}

void TopUIPowerUpItem::StartCoolDownAnimation(const Action& pollenAction) {
    OnDeSelectPowerUp();
    if (IsFreeUse()) Battle().EndgameHistory().IncrementPowerupUsedFree(_data->powerUpCode);

    const auto level = WaveListOf(LevelBeingPlayed());
    // A dealt button ends here: it leaves the top bar's list before its node is destroyed, so the
    // list keeps no dead entry, and neither pollenAction nor the recharge runs.
    if (level && level->coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_4 && _isDestroyUI) {
        Battle().GamePlayTopUI()->RemovePowerUpGamePlay4FromList(this);
        GetNode()->Destroy();
        return;
    }
    if (pollenAction) pollenAction();
    Recharge();
    if (level && level->isPlayedCoreGamePlayTutorial) _avatar->GetNode()->SetLocalPosition(kAvatarSeat);
}

// The overlay fills evenly from 0 to 1 over the power-up's current cooldown. Presses are denied
// from the first line until OnComplete clears the flag.
void TopUIPowerUpItem::Recharge() {
    ShowRecharging(true);
    engine::TweenFill(_coolDownImg, 1, _data->GetCurrentCoolDown())
        .SetEase(engine::Ease::Linear)
        .OnStart(this, [this] { OnDeSelectPowerUp(); })  // by now the finger has let go
        .OnComplete(this, [this] { ShowRecharging(false); });
}

void TopUIPowerUpItem::ShowRecharging(bool recharging) {
    _isRecharging = recharging;
    _button->SetInteractable(!recharging);
    // Emptied at both ends, so each recharge starts its fill from zero.
    _coolDownImg->fillAmount = 0;
    _coolDownImg->GetNode()->SetActive(recharging);
}

// Online the stock drops at once, whatever the back end answers. Offline the save takes the use before the garden
// sees it: a refusal (the disk full) is answered before the call returns.
bool TopUIPowerUpItem::ReportUse() const {
    const std::string& code = _data->powerUpCode;
    const auto stock = BrekDataManager::Instance()->GetPowerUpData();
    const auto record = stock ? stock->GetPowerUpInfoByCode(code) : nullptr;
    // With no record, or none in stock, there is nothing to take: the use goes ahead and is not
    // written to the battle's history.
    if (!record || record->quantity < 1) return true;

    const Payload used{std::string(base::EnumName(BrekConstant::TransactionItem::USED)), code, 1};
    // Shared with the callback, which may run after this method has returned. Only a refusal that
    // arrives during the call changes the answer; a later one is just logged. The code is captured
    // by value for the same reason.
    const auto refused = std::make_shared<bool>(false);
    Economy().ChangePowerUpStock(
        used, {.done = [code](int uses) { EconomyApplier::ApplyPowerUpStock(code, uses); },
               .refused =
                   [refused, code](const EconomyRefusal& refusal) {
                       LogRefusal(refusal, "[TopUIPowerUpItem] the use of {} was not taken: {}", code, refusal.why);
                       *refused = true;
                   }});
    if (*refused) return false;
    Battle().AddHistoryPowerUp({.powerupCode = code, .amountUsed = 1});
    Battle().EndgameHistory().IncrementPowerupUsed(code);
    return true;
}

// Reminders that arrive within ten seconds of the last accepted one are dropped, so pulses never
// pile up on each other.
void TopUIPowerUpItem::OnRemindUsePowerUp() {
    if (_blockRemind) return;
    _blockRemind = true;
    After(kRemindEverySeconds, [this] { _blockRemind = false; });

    const engine::Sequence pulses(this);
    for (int pulse = 0; pulse < kRemindPulses; ++pulse) {
        pulses.Append(engine::TweenScale(GetNode(), kRemindScale, kRemindSwingSeconds));
        pulses.Append(engine::TweenScale(GetNode(), 1.0f, kRemindSwingSeconds));
    }
}

// Starts 1200 to the right of its place and slides to x = 0, fast at first and slowing at the end;
// the height is kept.
void TopUIPowerUpItem::DoMoveAnimation(float time) {
    _content->SetLocalPosition({kFlyInFromX, _content->LocalPosition().y});
    engine::TweenLocalMoveX(_content, 0, time).SetEase(engine::Ease::OutExpo);
}

}  // namespace game
