/*
 * Keeps one day key for each face in the engine's preferences. Both functions get today's key from
 * the same helper, so the key that is read is compared in the form in which it was written.
 * Failures of the preferences end here as a log line, and callers get no std::exception from them.
 */
#include "shop/promotions/promotion_popup_suppression_store.h"

#include <chrono>

#include "backend/session/shop_promotion_runtime.h"
#include "base/calendar.h"
#include "base/log.h"
#include "engine/preferences/preferences.h"

namespace game::PromotionPopupSuppressionStore {
namespace {

std::string TodayKey() {
    // The day is taken from local time, so the key changes at the player's own midnight.
    const std::chrono::year_month_day today(base::DateOf(base::LocalNow()));
    return PromotionPopupSuppression::TodayKey(static_cast<int>(today.year()),
                                               static_cast<int>(unsigned(today.month())),
                                               static_cast<int>(unsigned(today.day())));
}

}  // namespace

bool IsSuppressedToday(LoginPromotionKind face) {
    try {
        const std::string stored = engine::Preferences::GetString(PromotionPopupSuppression::PrefsKeyFor(face));
        return PromotionPopupSuppression::IsSuppressed(stored, TodayKey());
    } catch (const std::exception& error) {
        base::LogWarning("{}Could not read the do-not-show-today choice for {}, the face is allowed: {}",
                         ShopPromotionRuntime::Tag, base::EnumName(face), error.what());
        return false;
    }
}

void MarkToday(LoginPromotionKind face) {
    try {
        engine::Preferences::SetString(PromotionPopupSuppression::PrefsKeyFor(face), TodayKey());
        // SetString is followed by Save within the same try, so a failure of either is logged
        // alike.
        engine::Preferences::Save();
    } catch (const std::exception& error) {
        base::LogWarning("{}Could not save the do-not-show-today choice for {}: {}", ShopPromotionRuntime::Tag,
                         base::EnumName(face), error.what());
    }
}

}  // namespace game::PromotionPopupSuppressionStore
