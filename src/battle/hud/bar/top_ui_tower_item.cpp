/*
 * Runs one tower card: what it shows, how a press picks it, and how it recharges after use. A
 * press passes a chain of guards and then hands the card to the top bar, which may turn it down; a
 * second press released on the card puts the tower back. The finger's hold and the click lock
 * belong to the top bar, so the cards share them. _lockBtn, _isAffordable and _isOn are the card's
 * own state, and its colours are repainted from the first two.
 */
#include "battle/hud/bar/top_ui_tower_item.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/session/level_played.h"
#include "battle/hud/game_play_top_view.h"
#include "core/audio/audio_manager.h"
#include "core/player/tower_data.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/tower.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

constexpr float kClickLockSeconds = 0.2f;
constexpr Color kCostTooHigh{1, 0, 0, 1};
constexpr Color kPlum{0.17f, 0.11f, 0.18f, 1};
constexpr float kSlideInFrom = -1500;  // below the screen
constexpr float kReadyPunch = 0.14f;
constexpr float kReadyPunchSeconds = 0.3f;
// Levels 6 to 8, for example, share tier 2.
constexpr int kLevelsPerTier = 3;
constexpr int kPollenizerLevel = 2;
constexpr int kPhoridLevel = 11;
constexpr Vec2 kPollenizerColumnsEnd{3, 2};

BrekGamePlayManager& Battle() {
    return *BrekGamePlayManager::Instance();
}

FingerHold& Hold() {
    return Battle().GamePlayTopUI()->Hold();
}

bool IsSpawningItem() {
    return Hold().IsBusy();
}

engine::Picture AttackTypePicture(TowerAttackType type) {
    std::string name = fmt::format("img_attack_{}", base::EnumName(type));
    // The enum name is lowered to match the picture names. The letters go through unsigned char
    // because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const engine::Picture picture = SpriteManager::Instance()->FindSprite(name);
    return picture ? picture : engine::Picture("img_attack_counter");
}

}  // namespace

REGISTER_COMPONENT(TopUITowerItem);

void TopUITowerItem::OnCreate() {
    _uiButton->onPointerDown.Subscribe(this, [this](const engine::PointerEvent&) { OnDragTower(); });
    // The release is handled apart from the press, so a drag that begins on the card can end
    // elsewhere without putting the tower back.
    _uiButton->onPointerUp.Subscribe(this, [this](const engine::PointerEvent& event) { OnPointerUp(event.position); });
}

engine::Button& TopUITowerItem::UiButton() const {
    return *_uiButton;
}

// ---- What it shows ----

void TopUITowerItem::SetData(std::shared_ptr<BrekTower> tower, BrekCoreGamePlay mode) {
    data = std::move(tower);
    coreGamePlay = mode;
    GetNode()->SetName(data->towerName);
    levelText->SetKey("TOWER_LEVEL_SHORT", {std::to_string(data->level)});
    costText->SetNumber(data->cost);
    costText->GetNode()->SetActive(mode != BrekCoreGamePlay::CORE_GAMEPLAY_3);
    SetBoosterTower(*data);
    avatar->picture = data->avatar;
    // Integer division, with at least 1: level 2 gives tier 1 and level 7 gives tier 2. Tier 0 is
    // left to the emptied card in DisableItem.
    ShowFrames(std::max(1, data->level / kLevelsPerTier));
    frameAttackType->picture = AttackTypePicture(data->attackType);
    ActiveItem();
}

void TopUITowerItem::SetBoosterTower(const BrekTower& tower) {
    const auto record = PlayersTower(tower.towerCode);
    // Rounds up twice, the bonus and then the total: 101 with a coefficient of 0.1 gains 11, not
    // 10.1, and shows 112. A tower without a player's record shows its plain stat.
    const auto shown = [&](float stat, BrekConstant::BoostedAttribute boost) {
        if (record && record->IsContainedBoostType(boost)) stat += std::ceil(stat * tower.boostCoefficient);
        return static_cast<int>(std::ceil(stat));
    };
    _txtHP->SetKey("STAT_HP_SHORT", {std::to_string(shown(tower.hp, BrekConstant::BoostedAttribute::SUPPORT))});
    _txtAt->SetKey("STAT_AT_SHORT", {std::to_string(shown(tower.damagePoint, BrekConstant::BoostedAttribute::ATTACK))});
}

void TopUITowerItem::DisableItem() {
    // With no data the card ignores presses, as OnDragTower checks it first.
    data = nullptr;
    ShowFrames(0);
    GetNode()->SetActive(false);
}

void TopUITowerItem::ShowFrames(int tier) {
    const auto ofTier = [tier](const std::vector<std::string>& pictures) {
        // Tiers beyond the list use its last picture. The list must not be empty, or at throws.
        return pictures.at(std::min<size_t>(tier, pictures.size() - 1));
    };
    frameLevel->picture = ofTier(_levelSprites);
    frameBoxLevel->picture = ofTier(_boxLevelSprites);
}

void TopUITowerItem::ShowAffordable(bool affordable) {
    // Remembered so that the start and end of a recharge can repaint the card without asking for
    // the price again.
    _isAffordable = affordable;
    // The card is dimmed when it is too dear or recharging, while the cost below turns red for the
    // price alone.
    frameLevel->color = frameBoxLevel->color = avatar->color = affordable && !_lockBtn ? base::kWhite : _colorDisable;
    costText->color = affordable ? base::kWhite : kCostTooHigh;
    costText->outlineColor = affordable ? kPlum : base::kWhite;  // red does not read against plum
}

void TopUITowerItem::DoMoveAnimation(float time) {
    Node* face = _uiButton->GetNode();
    face->SetAnchoredPosition({0, kSlideInFrom});
    engine::TweenAnchoredMoveY(face, 0, time).SetEase(engine::Ease::OutExpo);
}

// ---- Picking ----

void TopUITowerItem::OnDragTower() {
    GamePlayTopView& topBar = *Battle().GamePlayTopUI();
    if (!data || engine::Input::TouchCount() > 1 || IsSpawningItem() || topBar.clickLock.IsLocked()) return;
    // Ahead of the click lock, so a press that the tutorial refuses does not hold up the next one
    // on the right card.
    if (IsRefusedByTutorial()) return;
    // Locked before the recharge check, so the denied sound too is kept at least 0.2 seconds
    // apart.
    topBar.clickLock.Lock(kClickLockSeconds);
    if (_lockBtn) return BrekAudioManager::Instance()->PlaySfx("ui_denied");
    if (coreGamePlay != BrekCoreGamePlay::CORE_GAMEPLAY_3 && !topBar.Hold().IsSettled(HeldItem::Tower)) return;
    // Records whether the card was already picked when this press began; OnPointerUp acts on that,
    // so the release of the picking press leaves the tower in hand.
    _isSecondPress = _isOn;
    if (!_isOn) OnSelectTower();
}

void TopUITowerItem::OnPointerUp(Vec2 position) {
    if (!std::exchange(_isSecondPress, false) || !_isOn) return;
    // Released off the card, it was a drag, and the tower stays picked.
    if (!_uiButton->GetNode()->WorldRect().Contains(position)) return;
    OnDeSelectTower();
    Battle().GamePlayTopUI()->ReturnTower();
    Battle().TurnOffAllMapHighLight();
    Battle().TurnOffMapItemSameEnemyPosition();
}

bool TopUITowerItem::IsRefusedByTutorial() const {
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    if (!tutorials) return false;
    // While this step is active, cards other than a pollenizer are refused.
    if (tutorials->IsStepActive(ETutorialV2Code::L2_POLLENIZER_HIGHLIGHT) && !IsPollenizer(data->type)) return true;
    return tutorials->ShouldBlockLevel11NonPhoridTowerSelection(data->type);
}

void TopUITowerItem::OnSelectTower() {
    // Set before the top bar is told, because that call may clear it again when the tower is too
    // dear; set afterwards, it would overwrite the refusal.
    _isOn = true;
    Battle().GamePlayTopUI()->UpdateTowerDataForSpawn(this);
    if (!_isOn) return;  // too dear
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    towerSelectImg->SetActive(true);
    Battle().TurnOnMapHighlight();
    if (IsNestEater(data->type)) Battle().TurnOnMapItemSameEnemyPosition();
    TellTutorial();
}

void TopUITowerItem::TellTutorial() const {
    if (IsTutorialPending(kPollenizerLevel) && LevelBeingPlayed() == kPollenizerLevel && IsPollenizer(data->type)) {
        // The general highlight is replaced by the lesson's own range of places before the
        // tutorial hears of the pick.
        Battle().BlockedAllMapHighLight();
        Battle().TurnOnMapItemWithRangePosition(kPollenizerColumnsEnd);
        TutorialEventBus::Publish(TutorialEventType::PollenizerSelected, data->type);
    } else if (IsTutorialPending(kPhoridLevel) && LevelBeingPlayed() == kPhoridLevel &&
               data->type == TowerKind::PhoridFly) {
        TutorialEventBus::Publish(TutorialEventType::PhoridSelected);
    }
}

// Does nothing while the finger's hold is busy; ForceDeselectTower is the way that does not ask.
void TopUITowerItem::OnDeSelectTower() {
    if (!IsSpawningItem()) ForceDeselectTower();
}

// Frees the hold and also cuts short a recharge: the fill tween is killed, so the card is unlocked
// here without waiting for it to complete.
void TopUITowerItem::ForceDeselectTower() {
    Hold().Free();
    DeselectSelectionVisualsForCooldown();
    engine::KillTweens(coolDownImg);
    EndRecharge();
}

// Touches neither the hold nor the recharge, which lets StartCoolDownAnimation call it just before
// locking the card.
void TopUITowerItem::DeselectSelectionVisualsForCooldown() {
    _isOn = _isSecondPress = false;
    towerSelectImg->SetActive(false);
}

// ---- Using ----

void TopUITowerItem::StartCoolDownAnimation(const Action& pollenAction) {
    DeselectSelectionVisualsForCooldown();
    if (coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_3) {
        // In this mode a card is used once: it leaves the top bar's list before it is destroyed,
        // and pollenAction is not run.
        Battle().GamePlayTopUI()->RemoveTowerGamePlay3FromList(this);
        return GetNode()->Destroy();
    }
    // Locked before the pollen is spent, so a repaint set off by the spending already shows the
    // card as recharging.
    _lockBtn = true;
    pollenAction();
    ShowAffordable(_isAffordable);
    coolDownImg->fillAmount = 1;
    coolDownImg->GetNode()->SetActive(true);
    // The cover drains from 1 to 0 over rechargeTime seconds, then the card is unlocked and its
    // picture punches to show that it is ready.
    engine::TweenFill(coolDownImg, 0, data->rechargeTime).SetEase(engine::Ease::Linear).OnComplete(this, [this] {
        EndRecharge();
        engine::PunchScale(avatar->GetNode(), Vec2(kReadyPunch), kReadyPunchSeconds);
    });
}

void TopUITowerItem::EndRecharge() {
    _lockBtn = false;
    coolDownImg->fillAmount = 0;
    coolDownImg->GetNode()->SetActive(false);
    // Repainted after the lock is cleared, or the card would keep its dimmed colours; one that is
    // too dear by now stays dim.
    ShowAffordable(_isAffordable);
}

}  // namespace game
