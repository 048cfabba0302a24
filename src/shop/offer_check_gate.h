// Asks the back end, before the store is opened on an offer or a first-purchase bonus, whether the item can still be
// bought as the card shows it. A refusal takes in the back end's newer configuration or fetches one, redraws the open
// shop and tells the player; no answer within 15 s counts as none.
#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "shop/iap_manager.h"
#include "shop/logic/offer_check.h"

namespace game {

class OfferCheckGate : public engine::Component {
public:
    static constexpr std::string_view Tag = "[OfferCheck] ";
    static constexpr double WatchdogSeconds = 15.0;
    static constexpr std::string_view ServerNoResponseKey = "SERVER_NO_RESPONSE";

    static BrekIAPManager::PreStoreCheck For(int shownBonusMultiplier);
    static void BeginCheck(const PurchaseIntent& intent, int shownBonusMultiplier, BrekIAPManager::Proceed proceed,
                           BrekIAPManager::Abort abort);

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct PendingCheck;

    static OfferCheckGate* EnsureInstance();
    void Send(const std::shared_ptr<PendingCheck>& check);
    void Answer(const std::shared_ptr<PendingCheck>& check, const OfferCheckAnswer& answer);

    bool _isInstance = false;
    std::vector<std::shared_ptr<PendingCheck>> _waiting;
};

}  // namespace game
