#include "progression/tower_spending.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/records/gallery_records.h"
#include "backend/records/tower_records.h"
#include "base/global.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/text/texts.h"
#include "core/units/tower.h"
#include "offline/towers/tower_service.h"
#include "rewards/ads/ads_manager.h"
#include "telemetry/crash_report.h"

namespace game {
namespace {

struct RentAd {
    bool isShowing = false;
};

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

std::string Url(std::string_view path) {
    return APIConfig::Instance()->GetURI(path);
}

int LevelOf(const BrekTower& tower) {
    const auto record = Player().GetTowerData()->GetTowerDataByCode(tower.towerCode);
    return record ? record->currentTowerlevel : 0;
}

void ApplyLevel(BrekTower& tower, int level) {
    Player().GetTowerData()->UpdateLevel(tower.towerCode, level);
    tower.UpdateLevel(level);
    tower.RecomputeDisplayStats();
}

bool LevelUpLocally(BrekTower& tower, std::string_view screen) {
    const TowerUpgradeResult result = TowerService::TryUpgradeLevel(tower.towerCode);
    if (!result.IsOk()) {
        base::LogWarning("[{}] offline level-up failed: {}", screen, result.ToString());
        return false;
    }
    ApplyLevel(tower, result.NewLevel);
    RefreshUpgradeBadges();
    return true;
}

// A request that went unanswered may still have been carried out.
void AskWhetherLevelRose(std::shared_ptr<BrekTower> tower, int levelBefore, SpendAnswer answer) {
    APIUtils::GetAPI<BrekGalleryInfo>(
        Owner::WholeRun(), GetGalleryDataRequest{}, Url(RequestString::GET_GALLERY_DATA) + "?categories=TOWERS",
        [=](BrekGalleryInfo gallery) {
            TowerList& towers = gallery.towers.normalTowers;
            if (!towers.empty()) Player().GetTowerData()->UpdateNormalTowerData(std::move(towers));
            const int level = LevelOf(*tower);
            if (level > levelBefore) ApplyLevel(*tower, level);  // so that the stats count up to the new level
            answer(level > levelBefore);
        },
        [answer] { answer(false); }, [answer](ErrorResponse) { answer(false); });
}

bool BoostLocally(const std::string& towerCode, std::string_view screen) {
    const TowerBoostResult result = TowerService::TryBoost(towerCode);
    if (!result.IsOk()) base::Log("[{}][Offline boost] rejected — {}", screen, base::EnumName(result.Code));
    return result.IsOk();
}

std::optional<SkillTreeInfo> SkillsOf(std::string_view towerCode) {
    const auto record = Player().GetTowerData()->GetTowerDataByCode(towerCode);
    return record ? record->skillTreeInfo : std::nullopt;
}

void ApplySkillTreeUpgrade(BrekTower& tower, SkillBranch branch, const TowerUpgradeResponse& outcome) {
    if (const auto record = Player().GetTowerData()->GetTowerDataByCode(tower.towerCode)) {
        record->skillTreeInfo = outcome.skillTreeInfo;
    }
    tower.UpdateLevel(outcome.currentTowerLevel);
    tower.SyncSkillTreeUnlockState(outcome.skillTreeInfo);
    switch (branch) {
        case SkillBranch::ATTACK: tower.ApplyBonusStatsSkillTreeAttack(); break;
        case SkillBranch::DEFENSE: tower.ApplyBonusStatsSkillTreeDefense(); break;
        case SkillBranch::SUPPORT: tower.ApplyBonusStatsSkillTreeSupport(); break;
    }
    tower.RecomputeDisplayStats();
    Player().UpdateProperty(outcome.property);
    RefreshUpgradeBadges();
}

bool TrainLocally(BrekTower& tower, SkillBranch branch) {
    constexpr int kUsualSteps = 6;
    const auto before = SkillsOf(tower.towerCode);
    const TowerUpgradeResult result = TowerService::TryUpgradeSkillTree(
        tower.towerCode, BranchAs<TowerStatsType>(branch), before ? before->maxLevelSkillTree : 0);
    if (!result.IsOk()) {
        base::LogWarning("[BrekPopupTowerSkillTree] offline skill-tree-up failed: {}", result.ToString());
        return false;
    }
    const SkillTreeInfo after{before ? before->maxLevelSkillTree : kUsualSteps, result.NewSkillTreeAttack,
                              result.NewSkillTreeDefense, result.NewSkillTreeSupport};
    ApplySkillTreeUpgrade(tower, branch, {result.NewLevel, std::nullopt, after});
    return true;
}

void Hire(const std::string& towerCode, const Action& onHired) {
    if (BrekOfflineModeGate::IsEnabled()) {
        const TowerRentResultCode result = TowerService::TryRentTower(towerCode);
        if (result == TowerRentResultCode::OK) return onHired();
        return base::Log("[RentTowerInfoView][Offline rent] rejected — {}", base::EnumName(result));
    }
    const std::string path = FormatText(RequestString::RENT_A_TOWER, APIUtils::EscapeQueryValue(towerCode));
    APIUtils::PostAPIParameter<SuccessResponse>(Owner::WholeRun(), Url(path), [=](SuccessResponse reply) {
        if (!reply.success) return;
        Player().GetTowerData()->UpdateRentTowertStatus(towerCode, TowerStatus::kRented);
        onHired();
    });
}

}  // namespace

void AnswerLocally(std::string_view place, const std::function<bool()>& spend, const SpendAnswer& answer) {
    bool succeeded = false;
    Reported(place, [&] { succeeded = spend(); });
    answer(succeeded);
}

void CheckForUpgradePrice(Action callback) {
    const auto prices = Player().GetUpgradeTowerData();
    if (!prices->IsAvailable() && BrekOfflineModeGate::IsEnabled()) {
        prices->UpdateData(BrekUpgradeTowerData::BuildLocalPriceUpgrade());
    }
    if (prices->IsAvailable()) return callback();
    APIUtils::GetAPI<BrekPriceUpgrade>(Owner::WholeRun(), GetUpgradeTowerPriceRequest{},
                                       Url(RequestString::GET_UPGRADE_TOWER_DATA), [callback](BrekPriceUpgrade table) {
                                           Player().GetUpgradeTowerData()->UpdateData(table);
                                           callback();
                                       });
}

int NextLevelPrice(const std::string& towerCode) {
    const auto record = Player().GetTowerData()->GetTowerDataByCode(towerCode);
    return record ? Player().GetUpgradeTowerData()->GetCostUpgradeTowerLevelByLevel(record->currentTowerlevel + 1) : 0;
}

bool CanAffordPredatorSkill() {
    const auto skills = SkillsOf(BrekConstant::TOWER_CODE_PREDATOR);
    const auto prices = Player().GetUpgradeTowerData();
    if (!skills || skills->IsMaxSkillTreeLevel() || !prices->IsAvailable()) return false;
    return Player().GetUserData()->Flower() >= prices->GetCostUpgradePredatorPlant();
}

void RefreshUpgradeBadges() {
    Player().GetTowerData()->UpdateValueUpgradeTowerLevel();
    Player().GetTowerData()->UpdateValueUpgradeTowerSkillTree();
    Player().GetPowerUpSkillTreeData()->UpdateValueUpgradePowerUpSkillTree();
    Player().OnUpdateNotiItemGenesChange.Raise();
    Player().OnUpdateNotiItemFlowerChange.Raise();
}

void LevelUpTower(std::shared_ptr<BrekTower> tower, SpendAnswer answer, std::string_view screen) {
    if (BrekOfflineModeGate::IsEnabled()) {
        return AnswerLocally(
            fmt::format("{}/OnClickedUpgradeTower", screen), [&] { return LevelUpLocally(*tower, screen); }, answer);
    }
    const Action askAgain = [tower, before = LevelOf(*tower), answer] { AskWhetherLevelRose(tower, before, answer); };
    APIUtils::PostAPI<UpgradeTowerResponse>(
        Owner::WholeRun(), UpgradeTowerRequest{tower->towerCode}, Url(RequestString::TOWER_UPGRADE),
        [tower, answer](UpgradeTowerResponse reply) {
            ApplyLevel(*tower, reply.currentTowerLevel);
            if (reply.property) Player().UpdateProperty(reply.property->ToUserProperty());
            answer(true);
        },
        askAgain, [askAgain](ErrorResponse) { askAgain(); });
}

void BoostTower(const std::string& towerCode, SpendAnswer answer, std::string_view screen) {
    using enum BrekConstant::BoostCurrency;
    if (BrekOfflineModeGate::IsEnabled()) {
        return AnswerLocally(
            fmt::format("{}/OnClickedBoost", screen), [&] { return BoostLocally(towerCode, screen); }, answer);
    }
    const BoostTowerRequest request{towerCode, Player().GetUserData()->TowerBooster() > 0 ? ITEM : CURRENCY};
    APIUtils::PostAPI<BoostTowerResponse>(
        Owner::WholeRun(), request, Url(RequestString::TOWER_BOOST),
        [answer](BoostTowerResponse reply) {
            if (reply.towerCode.empty()) {
                base::LogError("BoostTower Response is null");
                return answer(false);
            }
            Player().UpdateProperty(reply.property);
            Player().GetTowerData()->UpdateBooster(reply.towerCode, reply.boostingStats);
            answer(true);
        },
        [answer] { answer(false); },
        [answer](ErrorResponse error) {
            base::LogError("Error: {}", error.error);
            answer(false);
        });
}

void TrainTower(std::shared_ptr<BrekTower> tower, SkillBranch branch, SpendAnswer answer) {
    if (BrekOfflineModeGate::IsEnabled()) {
        return AnswerLocally(
            "BrekPopupTowerSkillTree/OnClickUpgradeSkillTree", [&] { return TrainLocally(*tower, branch); }, answer);
    }
    APIUtils::PostAPI<TowerUpgradeResponse>(
        Owner::WholeRun(), TowerUpgradeRequest{tower->towerCode, std::string(base::EnumName(branch))},
        Url(RequestString::POST_TOWER_NORMAL_UPGRADE_SKILL_TREE),
        [=](TowerUpgradeResponse reply) {
            if (reply.skillTreeInfo) ApplySkillTreeUpgrade(*tower, branch, reply);
            answer(reply.skillTreeInfo.has_value());
        },
        [answer] {
            base::Log("Tower Upgrade skill time out!!!");
            answer(false);
        },
        [answer](ErrorResponse error) {
            base::Log("Tower Upgrade skill tree error:{}", error.error);
            answer(false);
        });
}

void RentTowerForAd(const std::string& towerCode, Action onHired) {
    if (std::exchange(base::Global<RentAd>().isShowing, true)) return;
    const auto onAnswer = [towerCode, onHired](bool watched) {
        base::Global<RentAd>().isShowing = false;
        BrekAdsManager::Instance()->ReportAnswer(watched);
        if (watched) Hire(towerCode, onHired);
    };
    BrekAdsManager::Instance()->ShowRewardedAds(onAnswer, BrekAdsManager::Placement::RENT_TOWER, towerCode, 1);
}

}  // namespace game
