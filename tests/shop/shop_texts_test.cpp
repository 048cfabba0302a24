/*
 * Pins down the shop's rules for text and numbers by calling them directly, with no stage, store
 * or session behind them. A price is parsed to an exact decimal, formatted and then trimmed for
 * display, while countdowns, amounts and badges turn a number and a language or a translated
 * format into text. The bonus rules decide from a pack and a multiplier whether a title shows at
 * all, and the last test covers the motion and fitting of a card's parts. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include "backend/records/usd_decimal.h"
#include "core/text/language.h"
#include "shop/logic/shop_offer_resolver.h"
#include "shop/logic/shop_texts.h"

namespace game {
namespace {

// The third decimal is rounded half to even: 0.005 falls to 0.00 and 0.015 rises to 0.02, while
// 99.995 carries through to 100.00.
TEST(UsdDecimal, KeepsCentsExactlyAndRefusesWhatIsNoPlainPrice) {
    for (const auto& [text, shown] : {std::pair{"4.99", "4.99"},
                                      {" 5 ", "5.00"},
                                      {"0.5", "0.50"},
                                      {"99.995", "100.00"},
                                      {"0.005", "0.00"},
                                      {"0.015", "0.02"}}) {
        // An assertion that stops the test here keeps the next line from reaching into an empty
        // optional.
        ASSERT_TRUE(UsdDecimal::Parse(text)) << text;
        EXPECT_EQ(UsdDecimal::Parse(text)->ToFixed2(), shown) << text;
    }
    // Spaces around a number are accepted above, but a thousands separator, a sign, an exponent, a
    // second point or a currency sign makes the whole text no price.
    for (const char* text : {"", "1,000", "-1", "1e3", "4.9.9", "$4"}) EXPECT_FALSE(UsdDecimal::Parse(text)) << text;
    // A price read from JSON keeps the digits that were sent, not those of its double.
    EXPECT_EQ(base::FromJsonText<UsdDecimal>("4.99"), *UsdDecimal::Parse("4.99"));
    // A price sent as a JSON string is read too. One unit is a ten-thousandth of a dollar, so 0.1
    // is 1000 units.
    EXPECT_EQ(base::FromJsonText<UsdDecimal>("\"0.1\"").Units(), 1000);
}

TEST(ShopPrice, PrintsDollarsAndDropsOnlyZeroCents) {
    EXPECT_EQ(ShopPrice::FormatUsd(*UsdDecimal::Parse("4.5")), "$4.50");
    EXPECT_EQ(ShopPrice::DisplayText(ShopPrice::FormatUsd(*UsdDecimal::Parse("5"))), "$5");
    // Zero cents are two zeros after the last separator. The three in "1.000" are a group of
    // thousands and stay, while "1 234,00 ₽" loses its ",00" and has its narrow no-break space
    // turned into the ordinary no-break one.
    for (const auto& [text, shown] : {std::pair{"1.000", "1.000"},
                                      {"12,00 €", "12 €"},
                                      {"1\u202F234,00\u00A0₽", "1\u00A0234\u00A0₽"},
                                      {"$0.00", "$0"},
                                      {"", ""}}) {
        EXPECT_EQ(ShopPrice::DisplayText(text), shown) << text;
    }
    // The currency goes, before or after the number, and the decimal sign stays as written; a text
    // without digits comes back whole.
    EXPECT_EQ(ShopPrice::StruckNumber("US$ 9.99"), "9.99");
    EXPECT_EQ(ShopPrice::StruckNumber("9,99 €"), "9,99");
    EXPECT_EQ(ShopPrice::StruckNumber("free"), "free");
}

TEST(ShopTexts, CountdownsAmountsAndBadges) {
    // Milliseconds are rounded up, so 1 still reads as a second and 1001 as two; a time already
    // past counts as 0.
    for (const auto& [ms, seconds] :
         {std::pair<std::int64_t, std::int64_t>{0, 0}, {-5000, 0}, {1, 1}, {1000, 1}, {1001, 2}, {59999, 60}})
        EXPECT_EQ(OfferCountdownText::SecondsLeft(ms), seconds) << ms;
    // Nothing left gives no text at all, not "00:00:00".
    EXPECT_EQ(OfferCountdownText::FormatWithMinutes(0, ""), std::nullopt);
    EXPECT_EQ(OfferCountdownText::FormatWithMinutes(59, ""), "00:00:59");
    EXPECT_EQ(OfferCountdownText::FormatWithMinutes(86399, ""), "23:59:59");
    // From a full day on, the clock form gives way to days, hours and minutes.
    EXPECT_EQ(OfferCountdownText::FormatWithMinutes(86400, ""), "1d 00h 00m");
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. A format may leave places out, but
    // one it cannot fill gives way to the built-in form.
    EXPECT_EQ(OfferCountdownText::FormatWithMinutes(90061, "{0} days"), "1 days");
    EXPECT_EQ(OfferCountdownText::FormatWithMinutes(90061, "{0}d {3}"), "1d 01h 01m");  // a place beyond the arguments
    EXPECT_EQ(OfferCountdownText::Format(90061, "{0}j {1}h"), "1j 01h");
    for (const auto& [amount, text] : {std::pair<std::int64_t, const char*>{0, "00"},
                                       {1, "01"},
                                       {100, "100"},
                                       {3900, "3,900"},
                                       {1300000, "1,300,000"}})
        EXPECT_EQ(ShopAmountText::Of(amount, Language::English), text);
    // Each language groups the thousands as its own texts do.
    for (const auto& [language, text] : {std::pair<Language, const char*>{Language::Portuguese, "1.300.000"},
                                         {Language::Vietnamese, "1.300.000"},
                                         {Language::TraditionalChinese, "1,300,000"},
                                         {Language::Russian, "1\u00a0300\u00a0000"}})
        EXPECT_EQ(ShopAmountText::Of(1300000, language), text) << base::EnumName(language);
    // Russian leaves four digits whole, as Portuguese does not.
    EXPECT_EQ(ShopAmountText::Of(5000, Language::Russian), "5000");
    EXPECT_EQ(ShopAmountText::Of(10000, Language::Russian), "10\u00a0000");
    EXPECT_EQ(ShopAmountText::Of(5000, Language::Portuguese), "5.000");
    EXPECT_EQ(OfferBadgeText::Format("", 25), "-25%");
    EXPECT_EQ(OfferBadgeText::Format("{0}% off", 25), "25% off");
    // A broken format falls back just as an empty one does.
    EXPECT_EQ(OfferBadgeText::Format("{0", 25), "-25%");
    EXPECT_EQ(FirstPurchaseBonusText::Multiplier("", 3), "x3");
    EXPECT_EQ(FirstPurchaseBonusText::ExtraLine("{1} more", 500), "+500");
}

// 1000 for a pack of 500 is twice the pack, 500 of it extra. 1500 for 1000 is no whole multiple
// and 500 for 500 adds nothing; -1000 for -500 would divide to 2, yet is refused for its sign.
TEST(FirstPurchaseBonus, OnlyWholeMultiplesOfThePackFromTwoUp) {
    EXPECT_EQ(FirstPurchaseBonusText::Of(1000, 500), (FirstPurchaseBonus{1000, 500, 2, 500}));
    for (const auto& [total, pack] : {std::pair{1500, 1000}, {500, 500}, {0, 500}, {500, 0}, {-1000, -500}})
        EXPECT_FALSE(FirstPurchaseBonusText::Of(total, pack).Shows()) << total << "/" << pack;
}

TEST(ShopBonusTitleRule, OnlyFlowerPacksOfAnUnusedEligibleBonus) {
    EXPECT_EQ(ShopBonusTitleRule::ActiveMultiplier(FirstPurchaseDto{true, 2, false}, false), 2);
    EXPECT_EQ(ShopBonusTitleRule::ActiveMultiplier(FirstPurchaseDto{true, 2, false}, true), 0);
    EXPECT_EQ(ShopBonusTitleRule::ActiveMultiplier(FirstPurchaseDto{true, 1, false}, false), 0);
    EXPECT_EQ(ShopBonusTitleRule::ActiveMultiplier(std::nullopt, false), 0);
    BasePackDto pack{3, "flower.pack.800", "FLOWER", 500};
    const ShopSlotView flower = ShopSlotView::ForBase(pack, "$4.99");
    // Both conditions must hold: a flower pack and a multiplier of at least 2. Then 500 is shown
    // growing to 1000.
    EXPECT_EQ(ShopBonusTitleRule::For(&flower, 2), ShopBonusTitle::Of(500, 1000, 2));
    EXPECT_FALSE(ShopBonusTitleRule::For(&flower, 1).Shows);
    pack.shopCategory = "REMOVE_ADS";
    const ShopSlotView noAds = ShopSlotView::ForBase(pack, "$0.99");
    EXPECT_FALSE(ShopBonusTitleRule::For(&noAds, 2).Shows);
    EXPECT_FALSE(ShopBonusTitleRule::For(nullptr, 2).Shows);
}

TEST(HangTagSwing, SwingsBetweenItsRestsOutOfStepWithItsNeighbours) {
    EXPECT_FLOAT_EQ(HangTagSwing::SwingAt(0), 30);
    EXPECT_FLOAT_EQ(HangTagSwing::SwingAt(1.2), 46);
    EXPECT_FLOAT_EQ(HangTagSwing::FlutterAt(0.32), 4);
    EXPECT_FLOAT_EQ(HangTagSwing::WidthScaleAt(0.32), 0.95f);
    // Neighbours start 0.17 s apart, wrapped at 2.4 s: card 3 gives 0.51, and card 15 gives 2.55
    // less 2.4, which is 0.15.
    EXPECT_NEAR(HangTagSwing::PhaseSeconds(3), 0.51, 1e-9);
    EXPECT_NEAR(HangTagSwing::PhaseSeconds(15), 0.15, 1e-9);
    // An endless time rests at the wave's low end instead of yielding a NaN.
    EXPECT_EQ(HangTagSwing::Wave(INFINITY, 2.4), -1);
    // The smaller ratio wins, 80/100 over 80/50, so both sides shrink by 0.8 and the proportions
    // hold.
    const ShopCardLayout::Size fit = ShopCardLayout::FitInside(100, 50, 80, 80);
    EXPECT_FLOAT_EQ(fit.width, 80);
    EXPECT_FLOAT_EQ(fit.height, 40);
}

}  // namespace
}  // namespace game
