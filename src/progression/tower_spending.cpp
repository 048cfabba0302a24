/*
 * Sends a tower's purchases to the economy port and brings the replies into the player's state.
 * Level-up, boost, training and hiring share Answering, which pairs a success handler with a
 * refusal handler; the applier runs before the screen is told, so the screen can redraw from the
 * new state at once. Hiring for an ad has one more stage: the ad must be watched before the
 * request goes out, and a shared flag keeps a second ad from starting meanwhile.
 */
#include "progression/tower_spending.h"

#include "backend/records/tower_records.h"
#include "base/global.h"
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/units/tower.h"
#include "rewards/ads/ads_manager.h"
#include "ui/popups/back_end_needed.h"

namespace game {
namespace {

// Held through base::Global, so the flag is common to every caller of RentTowerForAd and not tied
// to one screen.
struct RentAd {
    bool isShowing = false;
};

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

// Empty in two cases: the tower is not owned, or its record has no skill tree.
std::optional<SkillTreeInfo> SkillsOf(std::string_view towerCode) {
    const auto record = Player().GetTowerData()->GetTowerDataByCode(towerCode);
    return record ? record->skillTreeInfo : std::nullopt;
}

// Answers true once the reply is in the player's state; a refusal is logged under the screen's name.
template <class Reply>
SpendAnswer<Reply> Answering(std::string screen, std::string_view action, SpendOutcome answer,
                             std::function<void(const Reply&)> apply) {
    // Both handlers hold their own copy of the answer, since just one of them will be needed and
    // it may run after this function has returned.
    return {.done =
                [apply, answer](const Reply& reply) {
                    // Must come before the answer, whose receiver may read the player's state.
                    apply(reply);
                    answer(true);
                },
            .refused =
                [screen = std::move(screen), action = std::string(action), answer](const EconomyRefusal& refusal) {
                    base::LogWarning("[{}] {} refused: {}", screen, action, refusal.why);
                    answer(false);
                }};
}

void Hire(const std::string& towerCode, const Action& onHired) {
    Economy().RentTower(
        towerCode, Answering<SuccessResponse>(
                       "RentTowerInfoView", "rent",
                       [onHired](bool hired) {
                           // A refusal ends here with the log entry; the caller hears only of
                           // success.
                           if (hired) onHired();
                       },
                       [towerCode](const SuccessResponse& reply) { EconomyApplier::ApplyRent(towerCode, reply); }));
}

}  // namespace

void CheckForUpgradePrice(Action callback) {
    // With the table at hand the callback runs before this returns; otherwise it waits until the
    // reply has been applied.
    if (Player().GetUpgradeTowerData()->IsAvailable()) return callback();
    Economy().UpgradePrices({.done = [callback](const BrekPriceUpgrade& table) {
        EconomyApplier::Apply(table);
        callback();
    }});
}

int NextLevelPrice(const std::string& towerCode) {
    const auto record = Player().GetTowerData()->GetTowerDataByCode(towerCode);
    return record ? Player().GetUpgradeTowerData()->GetCostOfLevelAfter(record->currentTowerlevel) : 0;
}

bool CanAffordPredatorSkill() {
    const auto skills = SkillsOf(BrekConstant::TOWER_CODE_PREDATOR);
    const auto prices = Player().GetUpgradeTowerData();
    // The price is read only after these checks: a missing record, a finished tree or an absent
    // price table all mean no.
    if (!skills || skills->IsMaxSkillTreeLevel() || !prices->IsAvailable()) return false;
    // Having exactly the price is enough.
    return Player().GetUserData()->Flower() >= prices->GetCostUpgradePredatorPlant();
}

void LevelUpTower(std::shared_ptr<BrekTower> tower, SpendOutcome answer, std::string_view screen) {
    Economy().LevelUpTower({tower->towerCode},
                           Answering<UpgradeTowerResponse>(
                               std::string(screen), "level-up", std::move(answer),
                               [tower](const UpgradeTowerResponse& reply) { EconomyApplier::Apply(*tower, reply); }));
}

void BoostTower(const std::string& towerCode, SpendOutcome answer, std::string_view screen) {
    using enum BrekConstant::BoostCurrency;
    // A booster in stock is used before currency: with one or more the request says ITEM, with
    // none CURRENCY.
    const BoostTowerRequest request{towerCode, Player().GetUserData()->TowerBooster() > 0 ? ITEM : CURRENCY};
    Economy().BoostTower(
        request, Answering<BoostTowerResponse>(std::string(screen), "boost", std::move(answer),
                                               [](const BoostTowerResponse& reply) { EconomyApplier::Apply(reply); }));
}

void TrainTower(std::shared_ptr<BrekTower> tower, SkillBranch branch, SpendOutcome answer) {
    // Kept for the reply as well, because the applier needs to know which branch was trained.
    const TowerUpgradeRequest request{tower->towerCode, std::string(base::EnumName(branch))};
    Economy().TrainTower(
        request, Answering<TowerUpgradeResponse>("BrekPopupTowerSkillTree", "skill-tree step", std::move(answer),
                                                 [tower, request](const TowerUpgradeResponse& reply) {
                                                     EconomyApplier::Apply(*tower, request, reply);
                                                 }));
}

void RentTowerForAd(const std::string& towerCode, Action onHired) {
    // Only the game's server hires a tower out, in either mode: without one the player is told so, and sits through no
    // ad for a tower that cannot come.
    if (BackEnd::TellIfMissing("RENT_NEEDS_SERVER")) return;
    // Tests and raises the flag in one step. From here on only onAnswer lowers it.
    if (std::exchange(base::Global<RentAd>().isShowing, true)) return;
    const auto onAnswer = [towerCode, onHired](bool watched) {
        // Lowered whether or not the ad was watched, so that the player can try again after
        // breaking one off.
        base::Global<RentAd>().isShowing = false;
        BrekAdsManager::Instance()->ReportAnswer(watched);
        // An ad that was not watched to its reward sends no request, and onHired does not run.
        if (watched) Hire(towerCode, onHired);
    };
    BrekAdsManager::Instance()->ShowRewardedAds(onAnswer, BrekAdsManager::Placement::RENT_TOWER, towerCode, 1);
}

}  // namespace game
