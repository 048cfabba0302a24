#include "progression/power_up_spending.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/records/power_up_records.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/power_up_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/units/power_up_skill_tree_level.h"
#include "core/units/unit_config_manager.h"
#include "offline/powerups/powerup_service.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::CurrencyType;

std::shared_ptr<PowerUpInfo> Record(const std::string& code) {
    return BrekDataManager::Instance()->GetPowerUpData()->GetPowerUpInfoByCode(code);
}

void SetBattleStock(const std::string& code, int uses) {
    if (const auto config = BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(code)) config->numberOfUse = uses;
}

bool BuyUsesLocally(const std::string& code, int amount) {
    const std::string result = PowerupService::TryBuyItem(code, amount);
    if (result == PowerupService::SUCCESS) {
        const auto record = Record(code);
        SetBattleStock(code, record ? record->quantity : amount);
        return true;
    }
    base::LogError("[BrekPopupBuyPowerUpUsage] offline TryBuyItem failed: {}", result);
    if (result == PowerupService::ERR_INSUFFICIENT_NECTAR) {
        BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(CurrencyType::NECTAR);
    }
    return false;
}

void OnSkillLearnt() {
    BrekDataManager::Instance()->RefreshUpgradeNoti();
    BrekUnitConfigManager::Instance()->ForceUpdatePowerUpCooldown();
}

bool BuySkillLocally(const UpgradePowerUpSkillTreeRequest& wish) {
    const std::string result =
        PowerupService::TryUpgradeSkillTree(wish.powerupCode, wish.upgradeType, wish.levelSkilltreeId);
    if (result == PowerupService::SUCCESS) {
        OnSkillLearnt();
        return true;
    }
    base::LogError("[PowerUpSkillTreeView] offline TryUpgradeSkillTree failed: {} (code={} stat={} tier={})", result,
                   wish.powerupCode, wish.upgradeType, wish.levelSkilltreeId);
    if (result == PowerupService::ERR_INSUFFICIENT_FLOWER) {
        BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(CurrencyType::FLOWER);
    }
    return false;
}

void ApplySkillReply(const std::string& code, const UpgradePowerUpResponse& reply) {
    if (const auto tree = PlayersPowerUpSkillTree(code)) {
        tree->currentSkilltree = reply.currentUnblock;
        tree->currentAttack = reply.currentAttack;
        tree->currentDefense = reply.currentDefense;
        tree->currentSupport = reply.currentSupport;
    }
    if (const auto record = Record(code)) {
        record->totalSkillTree = reply.totalSkillTree;
        record->itemPrice = reply.itemPrice.value_or(record->itemPrice);
    }
    BrekDataManager::Instance()->UpdateProperty(reply.userProperty);
    OnSkillLearnt();
}

}  // namespace

void BuyPowerUpUses(const std::string& code, int amount, SpendAnswer answer) {
    if (BrekOfflineModeGate::IsEnabled()) {
        return AnswerLocally(
            "BrekPopupBuyPowerUpUsage/OnClickedBuy", [&] { return BuyUsesLocally(code, amount); }, answer);
    }
    APIUtils::PostAPI<BuyPowerUpResponse>(
        Owner::WholeRun(), BuyPowerUpRequest{code, amount},
        APIConfig::Instance()->GetURI(RequestString::POST_BUY_POWER_UP),
        [code, answer](BuyPowerUpResponse reply) {
            BrekDataManager::Instance()->GetPowerUpData()->UpdatePowerUpUsage(code, reply.totalItem);
            BrekDataManager::Instance()->UpdateProperty(reply.userProperty);
            SetBattleStock(code, reply.totalItem);
            answer(true);
        },
        [answer] { answer(false); },
        [answer](ErrorResponse error) {
            base::LogError("{}", error.error);
            answer(false);
        });
}

void BuyPowerUpSkill(const std::string& code, SkillBranch branch, int level, SpendAnswer answer) {
    const UpgradePowerUpSkillTreeRequest wish{code, std::string(base::EnumName(branch)), level};
    if (BrekOfflineModeGate::IsEnabled()) {
        return AnswerLocally("PowerUpSkillTreeView/OnClickedUpgrade", [&] { return BuySkillLocally(wish); }, answer);
    }
    APIUtils::PostAPI<UpgradePowerUpResponse>(
        Owner::WholeRun(), wish, APIConfig::Instance()->GetURI(RequestString::POST_UPGRADE_POWER_UP),
        [code, answer](UpgradePowerUpResponse reply) {
            ApplySkillReply(code, reply);
            answer(true);
        },
        [answer] { answer(false); }, [answer](ErrorResponse) { answer(false); });
}

}  // namespace game
