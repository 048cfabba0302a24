// The few texts that the shop's cards, its confirmation popup and its offers share: amounts, the discount badge, the
// offer's countdown, the first-purchase bonus, and the swing of a card's hanging price tag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "offline/logic/iap_purchase_outcome.h"

namespace game {

struct FirstPurchaseDto;
struct ShopSlotView;

// What the bonus added to a store purchase: Total granted, of which PackQuantity is the pack's own amount.
struct FirstPurchaseBonus {
    std::int64_t Total = 0;
    std::int64_t PackQuantity = 0;
    int Multiplier = 0;
    std::int64_t Extra = 0;

    bool Shows() const { return Multiplier > 1; }
    static FirstPurchaseBonus None() { return {}; }
    std::string ToString() const;  // "x2 (+500 of 1000)"
    bool operator==(const FirstPurchaseBonus&) const = default;
};

// A flower pack's normal amount struck out, and what the bonus makes of it.
struct ShopBonusTitle {
    bool Shows = false;
    std::int64_t OldAmount = 0;
    std::int64_t NewAmount = 0;
    int Multiplier = 0;

    static ShopBonusTitle Of(std::int64_t oldAmount, std::int64_t newAmount, int multiplier) {
        return {true, oldAmount, newAmount, multiplier};
    }
    static ShopBonusTitle None() { return {}; }
    std::string ToString() const;  // "500 -> 1000 (x2)"
    bool operator==(const ShopBonusTitle&) const = default;
};

// Each form that a caller passes is a translated text; an empty or broken one falls back to the built-in form.
namespace FirstPurchaseBonusText {
inline constexpr int MinMultiplier = 2;
inline constexpr std::string_view DefaultLineForm = "+{0}";
FirstPurchaseBonus Of(std::int64_t total, std::int64_t packQuantity);
std::string Multiplier(std::string_view form, int multiplier);     // "x2"
std::string ExtraLine(std::string_view form, std::int64_t extra);  // "+500"
}  // namespace FirstPurchaseBonusText

namespace ShopBonusTitleRule {
// 0 when the shop shows no bonus.
int ActiveMultiplier(const std::optional<FirstPurchaseDto>& firstPurchase, bool bonusUsed);
// Only flower packs carry a bonus title, offers included.
ShopBonusTitle For(const ShopSlotView* slot, int multiplier);
}  // namespace ShopBonusTitleRule

namespace ShopCardLayout {
struct Size {
    float width = 0, height = 0;
};
// The picture keeps its shape and fills the box one way.
Size FitInside(float width, float height, float maxWidth, float maxHeight);
}  // namespace ShopCardLayout

namespace OfferBadgeText {
inline constexpr std::string_view DefaultFormat = "-{0}%";
std::string Format(std::string_view badgeFormat, int discountPercent);
}  // namespace OfferBadgeText

namespace OfferCountdownText {
inline constexpr std::string_view DefaultDaysHoursFormat = "{0}d {1}h";
inline constexpr std::string_view DefaultDaysHoursMinutesFormat = "{0}d {1}h {2}m";
inline constexpr std::int64_t SecondsPerDay = 86400;
inline constexpr std::int64_t SecondsPerHour = 3600;
inline constexpr std::int64_t SecondsPerMinute = 60;

std::int64_t SecondsLeft(std::int64_t remainingMs);  // rounded up
// None when nothing is left: the caller hides its countdown then.
std::optional<std::string> Format(std::int64_t secondsLeft, std::string_view daysHoursFormat);
std::optional<std::string> FormatWithMinutes(std::int64_t secondsLeft, std::string_view daysHoursMinutesFormat);
std::string HoursMinutesSeconds(std::int64_t seconds);  // "01:02:03"
std::string TwoDigits(std::int64_t value);
}  // namespace OfferCountdownText

// A price tag that hangs from a pin: it swings slowly while its plate flutters fast and narrows with the flutter.
namespace HangTagSwing {
inline constexpr float RestDegrees = 38;
inline constexpr float SwingDegrees = 8;
inline constexpr double SwingPeriodSeconds = 2.4;
inline constexpr float FlutterDegrees = 4;
inline constexpr double FlutterPeriodSeconds = 0.64;
inline constexpr float SqueezedWidthScale = 0.95f;
inline constexpr double PhaseStepSeconds = 0.17;

float SwingAt(double seconds);
float FlutterAt(double seconds);
float WidthScaleAt(double seconds);
double PhaseSeconds(int cardIndex);          // so that neighbouring cards swing out of step
double Wave(double seconds, double period);  // -1 at the start of each period, +1 half-way
double Fold(double seconds, double period);
}  // namespace HangTagSwing

// Fills "{0}", "{1}" ... of a form; none when the form is empty or names a place beyond the arguments, or a brace
// stands without its pair.
std::optional<std::string> TryFormatForm(std::string_view form, std::initializer_list<std::string_view> arguments);

}  // namespace game
