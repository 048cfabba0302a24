/*
 * Runs the purchase rules on plain values, with no store, server or engine behind them. Before a
 * purchase, the server's answer is read into a kind, a fitting answer yields a permit for one
 * store call, and the bonus on show is compared with the one still offered. After it, the outcome
 * rule decides what is granted, congratulated and used up. Orders that come back later are queued
 * by id, matched to an account and resolved to an item. The queue and the product tracker carry
 * state from one expectation to the next, so the order of their calls matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "offline/logic/iap_purchase_outcome.h"
#include "shop/logic/offer_check.h"
#include "shop/logic/order_recovery_rules.h"
#include "shop/logic/recovery_order_queue.h"
#include "shop/logic/store_product_tracker.h"

namespace game {
namespace {

TEST(IapPurchaseOutcomeRule, EveryAcceptedAnswerUsesTheBonusUnlessItRemovesAds) {
    // Item names are matched without regard to case and their amounts added up: 500 + 200 + 0 =
    // 700. Nectar stays out of the flower total.
    const IapGrantedItemsSummary flower =
        IapGrantedItemsSummary::From({{"flower", 500}, {"FLOWER", 200}, {"nectar", 50}, {"flower", 0}});
    EXPECT_EQ(flower.FlowerAmount, 700);
    const IapGrantedItemsSummary noAds = IapGrantedItemsSummary::From({{"is_remove_ads", 1}});
    EXPECT_EQ(IapPurchaseOutcomeRule::Decide(IapPurchaseStatus::Success, true, true, flower, IapPurchasePath::Live),
              (IapPurchaseOutcome{true, true, true, 700, true}));
    // Same items and same bonus as before, but here the congratulation drops out while the 700
    // flowers and the use of the bonus stay.
    EXPECT_EQ(
        IapPurchaseOutcomeRule::Decide(IapPurchaseStatus::Success, false, true, flower, IapPurchasePath::Recovery),
        (IapPurchaseOutcome{true, false, false, 700, true}));
    // Removing ads has nothing to multiply, so the bonus survives the purchase even though the
    // answer says it applied. The last flag of the outcome is the bonus being used up, the third
    // the congratulation.
    EXPECT_EQ(IapPurchaseOutcomeRule::Decide(IapPurchaseStatus::Success, true, true, noAds, IapPurchasePath::Live),
              (IapPurchaseOutcome{true, true, false, 0, false}));
    // A failed status outweighs everything else passed in: granted items and a bonus in the same
    // call settle nothing.
    EXPECT_EQ(IapPurchaseOutcomeRule::Decide(IapPurchaseStatus::Failure, true, true, flower, IapPurchasePath::Live),
              IapPurchaseOutcome::NotSettled());
}

// An answer that says the bonus did not apply, or says nothing of it, shows no congratulation, and still uses it up.
TEST(IapPurchaseOutcomeRule, OnlyAnAnswerThatGaveTheBonusCongratulates) {
    const IapGrantedItemsSummary flower = IapGrantedItemsSummary::From({{"flower", 800}});
    // The bonus has three states, and both of these must end alike. Testing the optional itself
    // instead of its value would take optional(false) for a bonus given.
    for (const std::optional<bool> bonus : {std::optional(false), std::optional<bool>()}) {
        EXPECT_EQ(
            IapPurchaseOutcomeRule::Decide(IapPurchaseStatus::Success, true, bonus, flower, IapPurchasePath::Live),
            (IapPurchaseOutcome{true, true, false, 800, true}))
            << bonus.has_value();
    }
}

TEST(OfferCheck, OnlyAnExactOkGivesAOneUsePermitForThatPurchase) {
    // The first argument is fixed at true here; passing false turns even a perfect body into no
    // answer, as one case below shows.
    const auto answer = [](std::string body) { return OfferCheckInterpreter::Interpret(true, body); };
    const std::string time = R"("serverTime": "2026-01-01T00:00:00Z")";
    EXPECT_EQ(answer(R"({"status": "OK", )" + time + "}").Kind, OfferCheckAnswerKind::Proceed);
    // The status is compared exactly, case included, and a missing time or text after the closing
    // brace also spoils the answer. None of these bodies may lead to a store call.
    EXPECT_EQ(answer(R"({"status": "ok", )" + time + "}").Kind, OfferCheckAnswerKind::NoAnswer);
    EXPECT_EQ(answer(R"({"status": "OK"})").Kind, OfferCheckAnswerKind::NoAnswer);
    EXPECT_EQ(answer(R"({"status": "OK", )" + time + "} trailing").Kind, OfferCheckAnswerKind::NoAnswer);
    EXPECT_EQ(OfferCheckInterpreter::Interpret(false, R"({"status": "OK", )" + time + "}").Kind,
              OfferCheckAnswerKind::NoAnswer);
    EXPECT_EQ(
        answer(R"({"status": "OFFER_ENDED", )" + time + R"(, "shopConfig": {"serverTime": "2026-01-01T00:00:01Z"}})")
            .Kind,
        OfferCheckAnswerKind::RefusedWithConfig);
    // The config inside a refusal is judged apart from the refusal. When it can't be used the
    // refusal still stands, and doesn't sink to NoAnswer.
    EXPECT_EQ(answer(R"({"status": "ITEM_NOT_FOUND", )" + time + R"(, "shopConfig": {"serverTime": ""}})").Kind,
              OfferCheckAnswerKind::RefusedWithoutConfig);

    const PurchaseIntent offer = PurchaseIntent::ForDiscount(103, "NEW_YEAR", "flower.offer.800");
    OfferCheckAnswer ok = answer(R"({"status": "OK", )" + time + "}");
    EXPECT_EQ(StoreCallPermit::TryIssue(ok, offer), nullptr);  // an offer's answer must name its end
    // The body carried no end, so the flag is set by hand to make the same answer fit for an
    // offer.
    ok.HasEndAt = true;
    const std::shared_ptr<StoreCallPermit> permit = StoreCallPermit::TryIssue(ok, offer);
    ASSERT_TRUE(permit);
    // Trying the permit on another purchase fails without using it up, so the right purchase can
    // still take it on the next line. After that it is spent.
    EXPECT_FALSE(permit->TryConsume(PurchaseIntent::ForBase(3, "flower.pack.800")));
    EXPECT_TRUE(permit->TryConsume(offer));
    EXPECT_FALSE(permit->TryConsume(offer));
    // The event code is percent-encoded: an unescaped & would end the value and begin another
    // parameter.
    EXPECT_EQ(OfferCheckQuery::Build(103, "NEW YEAR&CO"), "?itemId=103&eventCode=NEW%20YEAR%26CO");
}

TEST(OfferCheckBonusRule, TheShownBonusMustStillBeThere) {
    OfferCheckAnswer ok;
    ok.Kind = OfferCheckAnswerKind::Proceed;
    ok.FirstPurchase = OfferCheckFirstPurchaseDto{true, 3};
    // The player was shown a bonus of 2. An answer with 3 or 2 keeps that promise, one with 1
    // breaks it, and the last argument set to true overrules even the 3.
    EXPECT_EQ(OfferCheckBonusRule::Decide(2, &ok, false), OfferCheckVerdict::Proceed);
    EXPECT_EQ(OfferCheckBonusRule::Decide(2, &ok, true), OfferCheckVerdict::BonusGone);
    ok.FirstPurchase->multiplier = 2;
    EXPECT_EQ(OfferCheckBonusRule::Decide(2, &ok, false), OfferCheckVerdict::Proceed);  // exactly the bonus shown
    ok.FirstPurchase->multiplier = 1;
    EXPECT_EQ(OfferCheckBonusRule::Decide(2, &ok, false), OfferCheckVerdict::BonusGone);
    ok.FirstPurchase.reset();
    // A shown multiplier of 1 is no bonus at all, so an answer without one takes nothing away. A
    // refusal or a null answer still stops the purchase, whatever was shown.
    EXPECT_EQ(OfferCheckBonusRule::Decide(1, &ok, false), OfferCheckVerdict::Proceed);
    ok.Kind = OfferCheckAnswerKind::RefusedWithoutConfig;
    EXPECT_EQ(OfferCheckBonusRule::Decide(1, &ok, false), OfferCheckVerdict::Refused);
    EXPECT_EQ(OfferCheckBonusRule::Decide(1, nullptr, false), OfferCheckVerdict::NoAnswer);
}

struct Order {
    std::string tx;
    std::string product;
};
using OrderPtr = std::shared_ptr<Order>;

TEST(RecoveryOrderQueue, QueuesAnOrderOnceAndLetsARefusedOneFallBehind) {
    // The queue knows an order by the id this function returns, not by its pointer. The function
    // dereferences the order, so Enqueue has to turn null away before asking for an id.
    RecoveryOrderQueue<OrderPtr> queue([](const OrderPtr& order) { return std::optional(order->tx); });
    const auto a = std::make_shared<Order>(Order{"GPA.1", "flower.pack.100"});
    const auto b = std::make_shared<Order>(Order{"GPA.2", "flower.pack.400"});
    EXPECT_TRUE(queue.Enqueue(a));
    EXPECT_FALSE(queue.Enqueue(std::make_shared<Order>(Order{"GPA.1", "flower.pack.100"})));  // delivered again
    EXPECT_FALSE(queue.Enqueue(nullptr));
    EXPECT_TRUE(queue.Enqueue(b));
    // The queue goes from GPA.1, GPA.2 to GPA.2, GPA.1. ParkHead then sets GPA.2 aside and
    // HoldHead takes GPA.1, which leaves nothing pending.
    queue.RequeueHead();
    EXPECT_EQ(*queue.Head(), b);
    queue.ParkHead();
    queue.HoldHead();
    EXPECT_EQ(queue.PendingCount(), 0);
    EXPECT_EQ(queue.ParkedCount(), 1);
    EXPECT_EQ(queue.HeldCount(), 1);
    // A parked order still counts as known, so a second delivery of it can be recognised. The id
    // decides alone: this is another object with another product.
    EXPECT_TRUE(queue.Contains(std::make_shared<Order>(Order{"GPA.2", ""})));
    EXPECT_EQ(queue.ReleaseHeld([](const OrderPtr&) { return true; }), 1);
    EXPECT_EQ(queue.UnparkMapped({}), 0);
    EXPECT_TRUE(queue.Settle(a));
    EXPECT_EQ(queue.PendingCount(), 0);
}

TEST(OrderAccountRule, HoldsAnotherAccountsOrderAndAnyWhenAccountsAreUnknown) {
    const std::vector<std::string> mine = {"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"};
    const std::vector<std::string> theirs = {"aaaa"};
    // Tokens are compared without braces, dashes, outer spaces or case, so both spellings of this
    // id are one account.
    EXPECT_EQ(OrderAccountRule::Decide("6f9619ff8b86d011b42d00c04fc964ff", mine, theirs, true),
              OrderAccountMatch::Recover);
    EXPECT_EQ(OrderAccountRule::Decide(" AAAA ", mine, theirs, true), OrderAccountMatch::Hold);
    EXPECT_EQ(OrderAccountRule::Decide("bbbb", mine, theirs, true), OrderAccountMatch::NoKnownOwner);
    // With the last argument false, a token that matches nobody is held rather than declared
    // ownerless, since its owner may be an account not known yet.
    EXPECT_EQ(OrderAccountRule::Decide("bbbb", mine, theirs, false), OrderAccountMatch::Hold);
    // Nothing is left of this token once braces and dashes are gone, so it counts as no token, not
    // as a stranger's.
    EXPECT_EQ(OrderAccountRule::Decide("{-}", mine, theirs, false), OrderAccountMatch::NoToken);
}

TEST(StoreOrderItemResolver, AnActiveIndexEntryBeforeTheCatalog) {
    const std::vector<ProductIndexEntryDto> index = {{101, "flower.offer.800", 3, "HIDDEN"},
                                                     {103, "flower.offer.800", 3, "ACTIVE"},
                                                     {7, "old.product", std::nullopt, "DELETED"}};
    const auto catalog = [](std::string_view id) { return id == "flower.pack.100" ? std::optional(1) : std::nullopt; };
    // Two entries share this product. The hidden 101 comes first in the list, but the active 103
    // wins.
    EXPECT_EQ(StoreOrderItemResolver::Resolve("flower.offer.800", &index, catalog),
              (StoreOrderItem{StoreOrderItemSource::ProductIndex, 103, 3}));
    // A deleted entry still resolves when no active one has the product, so an old order can be
    // recovered. Having no base item, it stands for itself: 7 and 7.
    EXPECT_EQ(StoreOrderItemResolver::Resolve("old.product", &index, catalog),
              (StoreOrderItem{StoreOrderItemSource::ProductIndex, 7, 7}));
    EXPECT_EQ(StoreOrderItemResolver::Resolve("flower.pack.100", nullptr, catalog),
              (StoreOrderItem{StoreOrderItemSource::Catalog, 1, 1}));
    EXPECT_FALSE(StoreOrderItemResolver::Resolve("nothing", &index, catalog).IsFound());
}

TEST(StoreProductTracker, KnowsPricesOnlyOnceTheStoreHasAnsweredForEveryPack) {
    StoreProductTracker tracker(false);
    tracker.SetBaseProductIds({"flower.pack.100", "flower.pack.400"});
    tracker.RecordFetched({{"flower.pack.100", {UsdDecimal::Parse("0.99"), "$0.99"}}});
    // The price is already recorded, but it stays Unknown until the store is marked ready.
    EXPECT_EQ(tracker.GetInfo("flower.pack.100").State, StoreProductState::Unknown);
    tracker.MarkStoreReady();
    EXPECT_TRUE(tracker.GetInfo("flower.pack.100").HasStorePrice());

    ShopConfigDto config;
    config.productIndex = {{103, "flower.offer.800", 3, "ACTIVE"},
                           {103, "flower.offer.800", 3, "ACTIVE"},
                           {104, "flower.pack.400", 2, "ACTIVE"},
                           {105, "flower.offer.2000", 4, "ACTIVE"}};
    // Of the four entries two are asked for: the repeated offer goes in once, and flower.pack.400
    // is left out because it is already a base product.
    tracker.OnConfigTakenIn(&config);
    const auto batch = tracker.TryStartBatch();
    ASSERT_TRUE(batch);
    EXPECT_EQ(*batch, (std::vector<std::string>{"flower.offer.800", "flower.offer.2000"}));
    // One batch runs at a time; the next can't start until this one's answer is recorded.
    EXPECT_FALSE(tracker.TryStartBatch());
    tracker.RecordFetched({{"flower.offer.800", {std::nullopt, "$2.99"}}});
    EXPECT_FALSE(tracker.IsBatchInFlight());
    // This id was asked for and didn't come back, which makes it Missing rather than Unknown.
    EXPECT_EQ(tracker.GetInfo("flower.offer.2000").State, StoreProductState::Missing);
    EXPECT_FALSE(tracker.GetInfo("flower.offer.800").HasStorePrice());  // no price, so the dollars show

    // Built with true, the tracker reports base products as available without any answer from a
    // store.
    StoreProductTracker editor(true);
    editor.SetBaseProductIds({"flower.pack.100"});
    EXPECT_EQ(editor.GetInfo("flower.pack.100").State, StoreProductState::Available);
}

}  // namespace
}  // namespace game
