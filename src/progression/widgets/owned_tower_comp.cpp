/*
 * Fills a tower's card from its config and the player's record, and reports clicks to the callback
 * given to Setup. Setup must come first, since the other methods read the config it stores. The
 * upgrade badge may appear later than the rest, once the price table is there.
 */
#include "progression/widgets/owned_tower_comp.h"

#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/tower_spending.h"
#include "ui/units/tower_display.h"

namespace game {

REGISTER_COMPONENT(OwnedTowerComp);

void OwnedTowerComp::Setup(std::shared_ptr<BrekTower> config, Callback callBack, bool isRecommed) {
    // A null config leaves the card as it was.
    if (!config) return base::LogError("Null config cmnr!!!!!");
    _config = std::move(config);
    _callBack = std::move(callBack);
    // Only an owned tower is marked Normal here; a rented one keeps its type. The change is made
    // in the shared config, so other holders see it too.
    if (!IsPredatorPlant(*_config) && BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(TowerCode())) {
        _config->towerType = BrekConstant::TowerType::Normal;
    }
    const auto record = Record();

    GetNode()->SetName(TowerCode());
    _portrait->Show(*_config);
    ShowStats(record.get());
    _icRecommend->SetActive(isRecommed);
    _icBoost->SetActive(record && record->IsBoosted());
    // Comes before the badge, which is shown only on a card that can be clicked.
    SetBanned(false);
    // Tied to the card's lifetime, as the prices may arrive after it is gone.
    CheckForUpgradePrice(base::Owned(this, [this] { ShowUpgradeBadge(); }));
}

void OwnedTowerComp::SetBanned(bool banned) {
    _btnBannedTower->SetActive(banned);
    _btn->SetInteractable(!banned);
    if (!banned) return;
    // Lifting the ban does not bring these marks back; Setup or ShowUpgradeBadge has to set them
    // again.
    for (const Ref<Node>& mark : {_iconNoti, _icRecommend, _icBoost}) mark->SetActive(false);
}

const std::string& OwnedTowerComp::TowerCode() const {
    return _config->towerCode;
}

void OwnedTowerComp::OnClicked() {
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    Report(true);
}

void OwnedTowerComp::Report(bool equip) {
    // Runs a copy, so the callback may set this card up anew with another one while it is still
    // running.
    if (const Callback callBack = _callBack) callBack(*this, equip);
}

void OwnedTowerComp::ShowStats(const TowerData* record) {
    using enum BrekConstant::BoostedAttribute;
    const auto boosted = [&](float value, BrekConstant::BoostedAttribute attribute) {
        const bool hasBoost = record && record->IsContainedBoostType(attribute);
        // Base and bonus are rounded up separately: 10.2 with a coefficient of 0.25 gives 11 + 3 =
        // 14, not 13.
        return base::CeilToInt(value) + (hasBoost ? base::CeilToInt(value * _config->boostCoefficient) : 0);
    };
    _contentInfo->SetActive(!IsObstacleConsumer(*_config) && !IsPredatorPlant(*_config));
    _txtHP->SetNumber(boosted(_config->hp, SUPPORT));
    _txtAt->SetNumber(boosted(_config->damagePoint, ATTACK));
}

void OwnedTowerComp::ShowUpgradeBadge() {
    const auto record = Record();
    const bool canAfford =
        IsPredatorPlant(*_config) ? CanAffordPredatorSkill() : record && record->IsEnoughtAnyResouceToUpgrade();
    _iconNoti->SetActive(canAfford && _btn->IsInteractable());
}

std::shared_ptr<TowerData> OwnedTowerComp::Record() const {
    const auto towers = BrekDataManager::Instance()->GetTowerData();
    const auto owned = towers->GetTowerDataByCode(TowerCode());
    // Ownership comes first; the rental record counts only when there is no owned one. The result
    // is null when there is neither.
    return owned ? owned : towers->GetRentTowerDataByCode(TowerCode());
}

}  // namespace game
