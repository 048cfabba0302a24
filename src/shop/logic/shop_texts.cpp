/*
 * Computes the texts, sizes and swing angles that shop cards show, each from its arguments alone.
 * Bonus lines, offer badges and long countdowns are written by filling a caller's form through
 * TryFormatForm; when the form cannot be used, a built-in text takes its place, so a broken form
 * never reaches the card. The hang tag functions all derive from one folded cosine wave and differ
 * in period and amplitude.
 */
#include "shop/logic/shop_texts.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "backend/records/shop_config_dto.h"
#include "shop/logic/shop_offer_resolver.h"

namespace game {

// Fills numbered placeholders: "{0}d {1}h" with "2" and "05" gives "2d 05h". Doubled braces stand
// for a single one. Any malformed placeholder or index out of range refuses the whole form, so no
// half-filled text comes back. Arguments that the form does not use are ignored.
std::optional<std::string> TryFormatForm(std::string_view form, std::initializer_list<std::string_view> arguments) {
    if (form.empty()) return std::nullopt;
    const std::vector<std::string_view> args(arguments);
    std::string text;
    for (size_t at = 0; at < form.size(); ++at) {
        const char c = form[at];
        if (c == '}') {
            if (at + 1 < form.size() && form[at + 1] == '}') {
                text += '}';
                ++at;
                continue;
            }
            // A closing brace that is neither doubled nor the end of a placeholder makes the form
            // invalid.
            return std::nullopt;
        }
        if (c != '{') {
            text += c;
            continue;
        }
        if (at + 1 < form.size() && form[at + 1] == '{') {
            text += '{';
            ++at;
            continue;
        }
        const size_t close = form.find('}', at);
        if (close == std::string_view::npos || close == at + 1) return std::nullopt;
        size_t index = 0;
        for (const char digit : form.substr(at + 1, close - at - 1)) {
            if (digit < '0' || digit > '9') return std::nullopt;
            index = index * 10 + static_cast<size_t>(digit - '0');
            // Testing after each digit stops a long number before it can overflow. An index equal
            // to the argument count passes here and is refused after the loop.
            if (index > args.size()) return std::nullopt;
        }
        if (index >= args.size()) return std::nullopt;
        text += args[index];
        // Stops on the closing brace; the loop's own step then moves past it.
        at = close;
    }
    return text;
}

std::string FirstPurchaseBonus::ToString() const {
    if (Multiplier < 2) return "None";
    return fmt::format("x{} (+{} of {})", Multiplier, Extra, Total);
}

std::string ShopBonusTitle::ToString() const {
    if (!Shows) return "None";
    return fmt::format("{} -> {} (x{})", OldAmount, NewAmount, Multiplier);
}

// The total must be a whole multiple of the pack: 300 for a pack of 100 gives multiplier 3 and
// extra 200, while 250 gives no bonus.
FirstPurchaseBonus FirstPurchaseBonusText::Of(std::int64_t total, std::int64_t packQuantity) {
    if (total < 1 || packQuantity < 1 || total % packQuantity != 0) return FirstPurchaseBonus::None();
    const std::int64_t multiplier = total / packQuantity;
    // The upper limit has to be tested before the cast to int, which would otherwise cut the
    // value.
    if (multiplier < MinMultiplier || multiplier > std::numeric_limits<int>::max()) return FirstPurchaseBonus::None();
    return {total, packQuantity, static_cast<int>(multiplier), total - packQuantity};
}

std::string FirstPurchaseBonusText::Multiplier(std::string_view form, int multiplier) {
    const std::string digits = std::to_string(multiplier);
    return TryFormatForm(form, {digits}).value_or("x" + digits);
}

std::string FirstPurchaseBonusText::ExtraLine(std::string_view form, std::int64_t extra) {
    const std::string amount = ShopAmountText::Of(extra);
    // The default is formatted on every call, even when the form works, and is dereferenced
    // without a test. DefaultLineForm must therefore stay valid for one argument; the same holds
    // for the other default forms below.
    return TryFormatForm(form, {amount}).value_or(*TryFormatForm(DefaultLineForm, {amount}));
}

// Returns 0 for no bonus, which the title rule below accepts as it is and turns into no title.
int ShopBonusTitleRule::ActiveMultiplier(const std::optional<FirstPurchaseDto>& firstPurchase, bool bonusUsed) {
    if (!firstPurchase || bonusUsed || !firstPurchase->eligible || firstPurchase->multiplier < 2) return 0;
    return firstPurchase->multiplier;
}

ShopBonusTitle ShopBonusTitleRule::For(const ShopSlotView* slot, int multiplier) {
    if (!slot || multiplier <= 1 || slot->Kind == ShopSlotKind::OwnedNoAds) return ShopBonusTitle::None();
    if (slot->BasePack.shopCategory != ShopPromotionCodes::CategoryFlower) return ShopBonusTitle::None();
    const std::int64_t quantity = slot->BasePack.quantity;
    if (quantity < 1) return ShopBonusTitle::None();
    // The product is computed in 64 bits. A quantity of 50 with multiplier 3 shows 50 turning into
    // 150.
    return ShopBonusTitle::Of(quantity, quantity * multiplier, multiplier);
}

// Takes the smaller of the two ratios, so the shape is kept and both sides fit: 200 by 100 in a
// box of 100 by 100 becomes 100 by 50. Smaller sizes are enlarged. A size that is not positive
// gets the whole box, which also avoids dividing by zero.
ShopCardLayout::Size ShopCardLayout::FitInside(float width, float height, float maxWidth, float maxHeight) {
    if (width <= 0 || height <= 0) return {maxWidth, maxHeight};
    const float scale = std::min(maxWidth / width, maxHeight / height);
    return {width * scale, height * scale};
}

std::string OfferBadgeText::Format(std::string_view badgeFormat, int discountPercent) {
    const std::string digits = std::to_string(discountPercent);
    return TryFormatForm(badgeFormat, {digits}).value_or(*TryFormatForm(DefaultFormat, {digits}));
}

// Rounds up, so that 0 appears only when the time is over: 1 ms and 1000 ms both give 1, and 1001
// ms gives 2.
std::int64_t OfferCountdownText::SecondsLeft(std::int64_t remainingMs) {
    if (remainingMs < 1) return 0;
    return (remainingMs - 1) / 1000 + 1;
}

std::string OfferCountdownText::TwoDigits(std::int64_t value) {
    return fmt::format("{:02}", value);
}

// 3725 seconds become "01:02:05". Hours are not wrapped at a day; the callers below pass less than
// one.
std::string OfferCountdownText::HoursMinutesSeconds(std::int64_t seconds) {
    return TwoDigits(seconds / SecondsPerHour) + ":" + TwoDigits(seconds % SecondsPerHour / SecondsPerMinute) + ":" +
           TwoDigits(seconds % SecondsPerMinute);
}

// Below one day the form is not used and a clock is shown, up to "23:59:59". From one day on
// seconds and minutes are dropped: 93784 seconds give 1 day and "02" hours.
std::optional<std::string> OfferCountdownText::Format(std::int64_t secondsLeft, std::string_view daysHoursFormat) {
    if (secondsLeft < 1) return std::nullopt;
    if (secondsLeft < SecondsPerDay) return HoursMinutesSeconds(secondsLeft);
    const std::string days = std::to_string(secondsLeft / SecondsPerDay);
    const std::string hours = TwoDigits(secondsLeft % SecondsPerDay / SecondsPerHour);
    return TryFormatForm(daysHoursFormat, {days, hours})
        .value_or(*TryFormatForm(DefaultDaysHoursFormat, {days, hours}));
}

std::optional<std::string> OfferCountdownText::FormatWithMinutes(std::int64_t secondsLeft,
                                                                 std::string_view daysHoursMinutesFormat) {
    if (secondsLeft < 1) return std::nullopt;
    if (secondsLeft < SecondsPerDay) return HoursMinutesSeconds(secondsLeft);
    const std::string days = std::to_string(secondsLeft / SecondsPerDay);
    const std::string hours = TwoDigits(secondsLeft % SecondsPerDay / SecondsPerHour);
    // Minutes are what is left after whole hours: 93784 seconds give "03".
    const std::string minutes = TwoDigits(secondsLeft % SecondsPerHour / SecondsPerMinute);
    return TryFormatForm(daysHoursMinutesFormat, {days, hours, minutes})
        .value_or(*TryFormatForm(DefaultDaysHoursMinutesFormat, {days, hours, minutes}));
}

// Brings any time into one period. std::fmod keeps the sign, so -1 with period 4 gives -1 and is
// lifted to 3. The negated comparison also catches a period that is not a number.
double HangTagSwing::Fold(double seconds, double period) {
    if (!std::isfinite(seconds) || !(period > 0)) return 0;
    const double folded = std::fmod(seconds, period);
    return folded < 0 ? folded + period : folded;
}

// Starts at -1, passes 0 after a quarter of the period and reaches 1 at half.
double HangTagSwing::Wave(double seconds, double period) {
    return -std::cos(2 * std::numbers::pi * Fold(seconds, period) / period);
}

float HangTagSwing::SwingAt(double seconds) {
    return static_cast<float>(RestDegrees + SwingDegrees * Wave(seconds, SwingPeriodSeconds));
}

float HangTagSwing::FlutterAt(double seconds) {
    return static_cast<float>(FlutterDegrees * Wave(seconds, FlutterPeriodSeconds));
}

float HangTagSwing::WidthScaleAt(double seconds) {
    // Maps the wave from -1..1 to a width from 1 down to SqueezedWidthScale. It shares its period
    // with FlutterAt, so the tag is narrowest just when the flutter angle is at its positive end.
    return static_cast<float>(1 + (SqueezedWidthScale - 1.0) * (Wave(seconds, FlutterPeriodSeconds) + 1) / 2);
}

// Shifts each card by a fixed step from the one before, so that neighbours do not swing in unison;
// the result wraps within one swing period.
double HangTagSwing::PhaseSeconds(int cardIndex) {
    return Fold(cardIndex * PhaseStepSeconds, SwingPeriodSeconds);
}

}  // namespace game
