/*
 * Fills and plays the card that presents a newly unlocked tower or power-up. The two entry points
 * look up their configuration and the player's record, and both then go through Begin, which sets
 * the texts and picture, shows the node and starts the jump. Open follows when the jump ends or
 * the receive button is pressed, whichever comes first, and slides the card to its final place.
 * Both continue buttons lead to onContinue, which the owner listens to.
 */
#include "battle/prep_results/reveals/unlock_new_tower.h"

#include "base/strings.h"
#include "battle/prep_results/results/result_panel.h"
#include "core/audio/audio_manager.h"
#include "core/config/config_manager.h"
#include "core/config/unit_tables.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

constexpr float kJumpHeight = 100;
constexpr float kJumpSeconds = 1;
constexpr float kCheerDelaySeconds = 0.1f;
constexpr float kOpenSeconds = 2;

std::string TextOrNothing(const std::string& key) {
    return HasText(key) ? Tr(key) : "";
}

// The gallery's colours are for cream, and this text stands on a dark ground.
std::string AbilityText(const std::string& towerCode) {
    std::string text;
    // The first prefix that has a text wins: a passive text hides an ultimate one, and the plain
    // description is used when neither exists.
    for (const char* prefix : {"PAS_", "ULT_", "DESC_"}) {
        if (text.empty()) text = TextOrNothing(prefix + towerCode);
    }
    text = base::ReplaceAll(text, "ABILITY", Tr("ABILITY_LABEL"));
    text = base::ReplaceAll(text, "ULTIMATE", Tr("ULTIMATE_LABEL"));
    // Swaps the two colour codes inside the text for colour names.
    return base::ReplaceAll(base::ReplaceAll(text, "#952C15", "Green"), "#4C2721", "White");
}

}  // namespace

REGISTER_COMPONENT(BrekUnlockNewTower);

void BrekUnlockNewTower::OnCreate() {
    _btnRecive->onClick.Subscribe(this, &BrekUnlockNewTower::Open);
    _btnContinue->onClick.Subscribe(this, &BrekUnlockNewTower::OnClickContinue);
    _btnOpenResult->onClick.Subscribe(this, &BrekUnlockNewTower::OnClickContinue);
}

bool BrekUnlockNewTower::BeginUnlockTower(const std::string& tower) {
    const auto config = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(tower);
    // Checked before the first widget is touched, so a refusal leaves the view as it was.
    if (!config || !BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(tower)) return false;
    // The price belongs to towers. Its row is switched on here because Begin, shared with
    // power-ups, does not deal with it.
    _txtPollen->GetNode()->Parent()->SetActive(true);
    _txtPollen->SetNumber(static_cast<int>(config->cost));
    Begin("GOT_NEW_TOWER", "NAME_" + tower, config->fullAvatar, AbilityText(tower));
    return true;
}

bool BrekUnlockNewTower::BeginUnlockPower(const std::string& power) {
    const auto config = BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(power);
    const auto* textKeys = ConfigManager::Instance()->ConfigPowerUpInfo().GetConfigDataByCode(power);
    // A power-up needs three things: its unit configuration, its text keys and the player's
    // record.
    if (!config || !textKeys || !BrekDataManager::Instance()->GetPowerUpData()->GetPowerUpInfoByCode(power))
        return false;
    Begin("GOT_NEW_POWER_UP", textKeys->powerupName, config->avatar, Tr(textKeys->desc));
    return true;
}

void BrekUnlockNewTower::Begin(std::string_view titleKey, std::string_view nameKey, engine::Picture picture,
                               const std::string& text) {
    BrekAudioManager::Instance()->StopMusic();
    BrekAudioManager::Instance()->StopSfx();
    _txtTitle->SetKey(titleKey);
    _txtName->SetKey(nameKey);
    _txtContent->SetText(text);
    _picture->picture = picture;
    GetNode()->SetActive(true);

    // On its anchored position, because the popup around it is still springing in.
    const Vec2 from = _card->AnchoredPosition();
    const auto jump = [this, from](float progress) {
        // A parabola that is zero at both ends and peaks halfway. At progress 0.25 it adds 4 * 100
        // * 0.25 * 0.75 = 75, at 0.5 the full 100.
        const Vec2 arc(0, 4 * kJumpHeight * progress * (1 - progress));
        _card->SetAnchoredPosition(base::LerpUnclamped(from, _positionJum->AnchoredPosition(), progress) + arc);
    };
    engine::TweenFloat(_card, 0, 1, kJumpSeconds, jump).OnRealTime().OnComplete(this, [this] {
        // Open kills the tweens of the card, this one among them, so it goes through After instead
        // of running inside the tween's own completion.
        After(0, [this] { Open(); });
    });
}

void BrekUnlockNewTower::Open() {
    // The active check comes first, so a call on a hidden view does not use up the single opening.
    if (!GetNode()->IsActive() || std::exchange(_activeAnim, true)) return;
    // A press during the jump would otherwise leave two tweens moving the card. The slide starts
    // from wherever the card then is.
    engine::KillTweens(_card);
    _imaEffect->SetActive(true);
    After(kCheerDelaySeconds, CelebrateReward);
    engine::TweenAnchoredMove(_card, _positionMove->AnchoredPosition(), kOpenSeconds)
        .OnRealTime()
        .OnComplete(this, [this] { _btnOpenResult->GetNode()->SetActive(true); });
}

void BrekUnlockNewTower::OnClickContinue() {
    PlayButtonSound();
    onContinue.Raise();
}

}  // namespace game
