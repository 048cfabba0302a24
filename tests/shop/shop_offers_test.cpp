/*
 * Checks how a shop config becomes the cards a player sees, and how that config is taken in,
 * saved, timed and refreshed. The resolver turns config, time, hidden items and store prices into
 * slots; the session keeps the config and its clock; the policy and the schedule decide when to
 * fetch again. Times are handed in as plain numbers, so nothing waits on a real clock: running
 * time is in seconds, device and server time in milliseconds. The session, the clock and the
 * policy remember earlier calls, so the steps inside their tests must stay in order.
 */
#include <gtest/gtest.h>

#include "backend/session/logic/shop_config_refresh_policy.h"
#include "backend/session/logic/shop_config_session.h"
#include "shop/logic/shop_offer_resolver.h"

namespace game {
namespace {

constexpr std::int64_t kEnd = 1767225600000;  // 2026-01-01T00:00:00Z

// The server time lies one hour before kEnd, which is why the session tests count from kEnd -
// 3600000. The offer has no end of its own: it names NEW_YEAR, and the end comes from that event.
ShopConfigDto Config() {
    ShopConfigDto config;
    config.serverTime = "2025-12-31T23:00:00Z";
    config.events = {{"NEW_YEAR", "2026-01-01T00:00:00Z"}};
    BasePackDto flower{3, "flower.pack.800", "FLOWER", 800, *UsdDecimal::Parse("4.99")};
    flower.offer = OfferDto{103, "flower.offer.800", 40, *UsdDecimal::Parse("2.99"), "NEW_YEAR"};
    config.basePacks = {flower,
                        {34, "noads.morerewards", "REMOVE_ADS", 1, *UsdDecimal::Parse("0.99")},
                        {99, "flower.pack.none", "FLOWER", 1, *UsdDecimal::Parse("1")}};
    return config;
}

// Stands in for the caller's side of the resolver. The last function says which packs have a
// picture and denies it to 99, the third pack in Config.
ShopOfferResolution Resolve(const ShopConfigDto& config, std::optional<std::int64_t> now,
                            const std::set<int>& hidden = {}, StoreInfoLookup store = {}, bool noAds = false) {
    return ShopOfferResolver::Resolve(&config, now, &hidden, store, noAds, [](int id) { return id != 99; });
}

TEST(ShopOfferResolver, DrawsARunningCheaperOfferUntilItsEvent) {
    const ShopConfigDto config = Config();
    // The last millisecond in which the offer runs; at kEnd itself it is over.
    const ShopOfferResolution running = Resolve(config, kEnd - 1);
    ASSERT_EQ(running.Slots.size(), 2u);  // the pack without a picture gets no card
    const ShopSlotView& slot = running.Slots[0];
    EXPECT_EQ(slot.Kind, ShopSlotKind::Discount);
    EXPECT_EQ(slot.PriceText, "$2.99");
    // The struck price carries no currency sign, unlike the price beside it.
    EXPECT_EQ(slot.StruckPriceText, "4.99");
    EXPECT_EQ(slot.BuyItemId, 103);
    EXPECT_EQ(slot.BuyIapProductId, "flower.offer.800");
    EXPECT_EQ(running.LiveDiscounts.size(), 1u);
    EXPECT_EQ(running.Slots[1].PriceText, "$0.99");

    // Four ways to lose the offer, each falling back to the base pack and its own item id: the end
    // is reached, the time is unknown, item 103 is hidden, or the store lacks the offer's product.
    // A product that is merely Unknown keeps the config's dollars.
    for (const ShopOfferResolution& base :
         {Resolve(config, kEnd), Resolve(config, std::nullopt), Resolve(config, kEnd - 1, {103}),
          Resolve(config, kEnd - 1, {}, [](std::string_view id) {
              return id == "flower.offer.800" ? StoreProductInfo::Missing() : StoreProductInfo::Unknown();
          })}) {
        EXPECT_EQ(base.Slots[0].Kind, ShopSlotKind::Base);
        EXPECT_EQ(base.Slots[0].PriceText, "$4.99");
        EXPECT_EQ(base.Slots[0].BuyItemId, 3);
    }
}

TEST(ShopOfferResolver, PrefersTheStoresPricesAndKnowsOwnedNoAds) {
    const ShopConfigDto config = Config();
    const auto store = [](std::string_view id) {
        if (id == "flower.pack.800") return StoreProductInfo::Available(UsdDecimal::Parse("129"), "129,00\u202F₽");
        if (id == "flower.offer.800") return StoreProductInfo::Available(UsdDecimal::Parse("79"), "79,00\u202F₽");
        return StoreProductInfo::Unknown();
    };
    const ShopOfferResolution resolution = Resolve(config, kEnd - 1, {}, store, true);
    // The store's text is tidied: the empty cents go, and the narrow no-break space (U+202F)
    // becomes an ordinary no-break space (U+00A0).
    EXPECT_EQ(resolution.Slots[0].PriceText, "79\u00A0₽");
    EXPECT_EQ(resolution.Slots[0].StruckPriceText, "129");
    EXPECT_EQ(resolution.Slots[1].Kind, ShopSlotKind::OwnedNoAds);
    EXPECT_FALSE(resolution.Slots[1].IsTappable());
    // An offer that is not cheaper is no offer.
    ShopConfigDto same = Config();
    same.basePacks[0].offer->priceInUsd = same.basePacks[0].priceInUsd;
    EXPECT_EQ(Resolve(same, kEnd - 1).Slots[0].Kind, ShopSlotKind::Base);
}

TEST(ShopConfigPrice, FindsThePacksPriceBeforeAnOffersOfTheSameProduct) {
    ShopConfigDto config = Config();
    EXPECT_EQ(ShopConfigPrice::UsdPriceOf(&config, "flower.offer.800"), UsdDecimal::Parse("2.99"));
    // Now pack 0 and the offer of pack 1 share a product id. The pack is found first, and its lack
    // of a usable price ends the search: the offer's 0.5 must not be passed off as the pack's
    // price.
    config.basePacks[1].offer = OfferDto{134, "flower.pack.800", 10, *UsdDecimal::Parse("0.5"), "NEW_YEAR"};
    config.basePacks[0].priceInUsd = {};
    EXPECT_EQ(ShopConfigPrice::UsdPriceOf(&config, "flower.pack.800"), std::nullopt);
    // Zero parses as a number but isn't accepted as a price.
    EXPECT_EQ(ShopConfigPrice::ParseUsd("0"), std::nullopt);
}

// Keeps the saved copy in memory, as real JSON text, so a config loses on the way whatever the
// text doesn't carry. Two sessions sharing one instance act as two launches on the same device.
class MemoryPersistence : public IShopConfigPersistence {
public:
    std::optional<std::string> Serialize(const ShopConfigDto& config) override { return base::ToJsonText(config); }
    std::shared_ptr<ShopConfigDto> Deserialize(const std::string& text) override {
        return std::make_shared<ShopConfigDto>(base::FromJsonText<ShopConfigDto>(text));
    }
    bool Save(const std::string& payload, const ShopConfigSavedStamps& stamps) override {
        saved = payload;
        savedStamps = stamps;
        return true;
    }
    bool TryLoad(std::string& payload, ShopConfigSavedStamps& stamps) override {
        // Nothing saved yet: the caller's payload and stamps are left untouched.
        if (saved.empty()) return false;
        payload = saved;
        stamps = savedStamps;
        return true;
    }
    std::string saved;
    ShopConfigSavedStamps savedStamps;
};

TEST(ShopConfigSession, KeepsAUsedBonusOutOfTheSavedCopyAndTheClockOffTheDevice) {
    auto persistence = std::make_shared<MemoryPersistence>();
    ShopConfigSession session(persistence);
    auto config = std::make_shared<ShopConfigDto>(Config());
    config->firstPurchase = FirstPurchaseDto{true, 2, true};
    auto unusable = std::make_shared<ShopConfigDto>(*config);
    unusable->serverTime = "";
    EXPECT_FALSE(session.TakeIn(unusable, std::nullopt, 10, 0));
    EXPECT_FALSE(session.HasConfig());
    // The config arrives at 10 s of running time and 0 on the device's clock. At 12.5 s the
    // session's clock has therefore moved on by 2500 ms.
    ASSERT_TRUE(session.TakeIn(config, std::nullopt, 10, 0));
    const std::int64_t server = kEnd - 3600000;
    EXPECT_EQ(session.Clock().TryNow(12.5, 0), server + 2500);
    EXPECT_EQ(session.Clock().TryNow(10.0025, 999999999), server + 2);  // halves to even, and never the device's clock

    // The running session goes on showing the bonus as eligible, while the copy on the device has
    // it used up. A restart therefore can't offer it again.
    session.MarkBonusUsed();
    EXPECT_TRUE(session.Config()->firstPurchase->eligible);
    ShopConfigSession next(persistence);
    next.ResetForNewLogin();
    ASSERT_TRUE(next.LoadSavedForLogin());
    EXPECT_FALSE(next.Config()->firstPurchase->eligible);
    EXPECT_TRUE(next.IsSavedOnly());
    // A saved copy runs on the device's clock, but never before the save.
    EXPECT_EQ(next.Clock().TryNow(0, -5000), server);
}

// A saved copy's estimate with the device's clock set back a day or a year: its count-downs go on every second from
// the time they showed, never back up, and the clock put right again moves them no further than the time gone by.
TEST(ShopDisplayClock, AnEstimateGoesOnEverySecondWhenTheDevicesClockGoesBack) {
    constexpr std::int64_t saved = kEnd - 3600000;
    constexpr std::int64_t atSave = kEnd - 7200000;  // the device's clock at the save
    // A year is 31,536,000,000 ms, more than 32 bits hold, so the product has to be taken in 64
    // bits.
    for (const std::int64_t back : {std::int64_t{86400000}, std::int64_t{365} * 86400000}) {
        SCOPED_TRACE(back);
        ShopDisplayClock clock;
        // Between launches: the game starts with the device's clock before the save.
        clock.UseSaved(saved, atSave);
        // The device's clock is before the save, so the estimate starts at the saved time. From
        // here it moves with the running time in the first argument.
        EXPECT_EQ(clock.TryNow(100, atSave - back), saved);
        EXPECT_EQ(clock.TryNow(101, atSave - back + 1000), saved + 1000);
        // The device's clock stands still for 120 frames of 8.33 ms. Rounding each frame to 8 ms
        // would add up to 960 ms and lose 40 of the second.
        for (int frame = 1; frame <= 120; ++frame) clock.TryNow(101 + frame / 120.0, atSave - back + 1000);
        EXPECT_EQ(clock.TryNow(102, atSave - back + 2000), saved + 2000);  // the frames between lose nothing
        // The device's clock now gives saved + 3000, the same as the running time has counted, so
        // putting it right causes no jump.
        EXPECT_EQ(clock.TryNow(103, atSave + 3000), saved + 3000);         // put right
        EXPECT_EQ(clock.TryNow(104, atSave + 4000), saved + 4000);

        // During play: set back, then moved ahead and put right.
        clock.UseSaved(saved, atSave);
        EXPECT_EQ(clock.TryNow(0, atSave + 600000), saved + 600000);
        // The device's clock drops by a day or a year, but one second of running time has passed,
        // so the estimate goes from 600000 to 601000.
        EXPECT_EQ(clock.TryNow(1, atSave + 601000 - back), saved + 601000);
        EXPECT_EQ(clock.TryNow(5, atSave + 605000 - back), saved + 605000);
        EXPECT_EQ(clock.TryNow(6, atSave + 606000 + back), saved + 606000 + back);  // ahead: the estimate follows
        // The device now says 607000, far behind the estimate already given. The estimate keeps
        // its lead and adds the one second gone by.
        EXPECT_EQ(clock.TryNow(7, atSave + 607000), saved + 607000 + back);         // and never goes back
        EXPECT_EQ(clock.TryNow(9, atSave + 609000), saved + 609000 + back);
        // Another login's saved copy starts from its own save.
        clock.UseSaved(saved, atSave);
        // UseSaved has to drop the lead gained above; otherwise this login would begin a day or a
        // year ahead.
        EXPECT_EQ(clock.TryNow(10, atSave - back), saved);
    }
}

TEST(ShopConfigSession, AnOfferChecksBonusWinsOnlyWhenItIsNewer) {
    ShopConfigSession session(std::make_shared<MemoryPersistence>());
    auto config = std::make_shared<ShopConfigDto>(Config());
    config->firstPurchase = FirstPurchaseDto{true, 2, true};
    session.TakeIn(config, std::nullopt, 0, 0);
    const std::int64_t server = kEnd - 3600000;
    // The check carries the same server time as the config, and on a tie the config wins. One
    // millisecond later the check does.
    session.RecordCheckBonus(OfferCheckFirstPurchaseDto{false, 2}, server);
    EXPECT_TRUE(session.EffectiveFirstPurchase()->eligible);
    session.RecordCheckBonus(OfferCheckFirstPurchaseDto{false, 2}, server + 1);
    EXPECT_FALSE(session.EffectiveFirstPurchase()->eligible);
    // The check's answer has no such field, so the popup flag is carried over from the config.
    EXPECT_TRUE(session.EffectiveFirstPurchase()->showLoginPopup);
    // A newer check without a bonus is an answer too: it removes the bonus instead of falling back
    // to the config's.
    session.RecordCheckBonus(std::nullopt, server + 2);
    EXPECT_EQ(session.EffectiveFirstPurchase(), std::nullopt);
}

TEST(ShopConfigRefreshPolicy, FreshForItsTimeToLiveAndForcedNoSoonerThanTenSeconds) {
    // No value and 0 both mean the default of 300 s. Other values are held between 60 and 86400,
    // so 30 and -5 both give 60.
    for (const auto& [ttl, seconds] :
         {std::pair<std::optional<int>, int>{std::nullopt, 300}, {0, 300}, {30, 60}, {-5, 60}, {100000, 86400}})
        EXPECT_EQ(ShopConfigRefreshPolicy::SanitizeTtlSeconds(ttl), seconds);
    ShopConfigRefreshPolicy policy;
    const ShopRefreshContext online{true, true, false, 1000, std::nullopt};
    EXPECT_EQ(policy.Decide(ShopRefreshRequest::ShopOpen(), online).Kind, ShopRefreshActionKind::Fetch);
    const int attempt = policy.RecordAttemptStart();
    // A fetch is under way, so forced requests join it instead of starting another. The later of
    // their times is kept: 5000, then 7000.
    EXPECT_EQ(policy.Decide(ShopRefreshRequest::Forced(5000), online).Kind, ShopRefreshActionKind::Join);
    EXPECT_EQ(policy.Decide(ShopRefreshRequest::Forced(7000), online).Kind, ShopRefreshActionKind::Join);
    EXPECT_EQ(policy.PendingForcedNotBeforeMs(), 7000);
    policy.RecordSuccess(1000, 6000);
    // Success ends the attempt, so its number no longer counts as current.
    EXPECT_FALSE(policy.IsCurrentAttempt(attempt));
    // At 1300 the copy is exactly 300 s old and still counts as fresh.
    EXPECT_EQ(policy.Decide(ShopRefreshRequest::ShopOpen(), {true, true, false, 1300, std::nullopt}).Kind,
              ShopRefreshActionKind::None);
    // The copy of 6000 is too old for a request that needs 7000, so a fetch is due, but not within
    // ten seconds of the last one: 1000 + 10 = 1010.
    EXPECT_EQ(policy.Decide(ShopRefreshRequest::Forced(7000), {true, true, false, 1004, std::nullopt}),
              ShopRefreshAction::DeferUntil(1010));
    EXPECT_EQ(policy.Decide(ShopRefreshRequest::Forced(7000), {false, true, false, 1020, std::nullopt}).Kind,
              ShopRefreshActionKind::None);
    EXPECT_EQ(policy.PendingForcedNotBeforeMs(), std::nullopt);
    // Without a token a forced fetch has to wait, unless the third flag allows a guest token to be
    // made.
    EXPECT_EQ(policy.Decide(ShopRefreshRequest::Forced(8000), {true, false, false, 1020, std::nullopt}).Kind,
              ShopRefreshActionKind::WaitForToken);
    EXPECT_EQ(policy.Decide(ShopRefreshRequest::Forced(8000), {true, false, true, 1020, std::nullopt}).Kind,
              ShopRefreshActionKind::MintGuestToken);
}

TEST(ShopOfferEndSchedule, MergesEndsWithinTenSecondsIntoOneRefresh) {
    const std::vector<std::int64_t> ends = {100000, 105000, 112000};
    const auto first = ShopOfferEndSchedule::TryNextRefresh(ends, 90000, std::nullopt);
    ASSERT_TRUE(first);
    // Ten seconds from the first end reach to 110000, so 105000 joins the group and 112000
    // doesn't. The refresh needs data from the group's last end, and fires one second after it.
    EXPECT_EQ(first->NotBeforeMs, 105000);
    EXPECT_EQ(first->FireAtMs, 106000);
    // Passing the last NotBeforeMs back in leaves out the ends already covered, so 112000 is next.
    const auto second = ShopOfferEndSchedule::TryNextRefresh(ends, 106000, first->NotBeforeMs);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->FireAtMs, 113000);
    // An end that falls exactly on the present time counts as past.
    EXPECT_FALSE(ShopOfferEndSchedule::TryNextRefresh(ends, 112000, std::nullopt));
}

}  // namespace
}  // namespace game
