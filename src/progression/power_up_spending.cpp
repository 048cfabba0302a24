/*
 * Sends power-up purchases to the economy port and turns each reply into a yes or no. Both
 * purchases build a request, keep a copy of it for the reply, and share Answering. That applies a
 * granted reply to the player's state before it answers true, and logs a refusal before it answers
 * false. No popup is captured here, so the result counts whatever is on screen.
 */
#include "progression/power_up_spending.h"

#include "backend/records/power_up_records.h"
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::CurrencyType;

// Answers true once the reply is in the player's state. Short of the currency, the player is offered more of it.
template <class Reply>
SpendAnswer<Reply> Answering(std::string_view screen, CurrencyType lacking, SpendOutcome answer,
                             std::function<void(const Reply&)> apply) {
    // The callbacks can outlive this call, so the refusal keeps the screen's name as its own
    // string instead of a view.
    return {.done =
                [apply, answer](const Reply& reply) {
                    apply(reply);
                    answer(true);
                },
            .refused =
                [screen = std::string(screen), lacking, answer](const EconomyRefusal& refusal) {
                    LogRefusal(refusal, "[{}] refused: {}", screen, refusal.why);
                    // The reason is matched by its text: for NECTAR it has to be
                    // INSUFFICIENT_NECTAR. Any other reason answers false without an offer.
                    if (refusal.why == fmt::format("INSUFFICIENT_{}", base::EnumName(lacking)))
                        BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(lacking);
                    answer(false);
                }};
}

}  // namespace

void BuyPowerUpUses(const std::string& code, int amount, SpendOutcome answer) {
    const BuyPowerUpRequest request{code, amount};
    // The request is needed twice, once to send and once with the reply, which EconomyApplier
    // applies together with what was asked for.
    Economy().BuyPowerUpUses(
        request, Answering<BuyPowerUpResponse>(
                     "BrekPopupBuyPowerUpUsage", CurrencyType::NECTAR, std::move(answer),
                     [request](const BuyPowerUpResponse& reply) { EconomyApplier::Apply(request, reply); }));
}

void BuyPowerUpSkill(const std::string& code, SkillBranch branch, int level, SpendOutcome answer) {
    // The branch travels as its enum name, so renaming a SkillBranch value changes what is sent.
    const UpgradePowerUpSkillTreeRequest wish{code, std::string(base::EnumName(branch)), level};
    Economy().BuyPowerUpSkill(wish,
                              Answering<UpgradePowerUpResponse>(
                                  "PowerUpSkillTreeView", CurrencyType::FLOWER, std::move(answer),
                                  [wish](const UpgradePowerUpResponse& reply) { EconomyApplier::Apply(wish, reply); }));
}

}  // namespace game
