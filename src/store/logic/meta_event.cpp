/*
 * Builds the Meta events, with their blank one-time keys turned to empty ones, and holds the rules
 * for composing and splitting those keys and for when a waiting event is too old. A purchase is
 * built as an app event first, so both treat parameters and keys alike.
 */
#include "store/logic/meta_event.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "base/strings.h"

namespace game {

MetaEvent MetaEvent::ActivateApp(const std::string& oneTimeKey) {
    return {.Kind = MetaEventKind::ActivateApp,
            .Name = ActivateAppName,
            .OneTimeKey = base::IsBlank(oneTimeKey) ? std::string() : oneTimeKey};
}

MetaEvent MetaEvent::AppEvent(const std::string& name, std::optional<double> valueToSum, MetaEventParameters parameters,
                              const std::string& oneTimeKey) {
    if (base::IsBlank(name)) throw std::invalid_argument("An app event needs a name.");
    // A NaN or infinite value is dropped and the event is kept without it.
    if (valueToSum && !std::isfinite(*valueToSum)) valueToSum.reset();
    return {.Kind = MetaEventKind::AppEvent,
            .Name = name,
            .ValueToSum = valueToSum,
            .Parameters = std::move(parameters),
            .OneTimeKey = base::IsBlank(oneTimeKey) ? std::string() : oneTimeKey};
}

MetaEvent MetaEvent::Purchase(double amount, const std::string& currency, MetaEventParameters parameters,
                              const std::string& oneTimeKey) {
    if (base::IsBlank(currency)) throw std::invalid_argument("A purchase needs a currency.");
    // The sum stays unset, as a purchase carries its money in Amount and Currency. PurchaseName is
    // not blank, so this call does not throw for the name.
    MetaEvent purchase = AppEvent(PurchaseName, std::nullopt, std::move(parameters), oneTimeKey);
    purchase.Kind = MetaEventKind::Purchase;
    purchase.Amount = amount;
    purchase.Currency = currency;
    return purchase;
}

std::string MetaOneTimeKey::Build(const std::string& eventName, const std::string& accountDbName) {
    // The event's name may not hold the separator because TryParse splits at the first one. The
    // account's part may: "level_up:a:b" splits into "level_up" and "a:b".
    if (base::IsBlank(eventName) || base::IsBlank(accountDbName) || base::Contains(eventName, Separator)) return {};
    return eventName + Separator + accountDbName;
}

std::optional<MetaOneTimeKey::Parts> MetaOneTimeKey::TryParse(const std::string& key) {
    const size_t separator = key.find(Separator);
    if (separator == std::string::npos) return std::nullopt;
    Parts parts = {key.substr(0, separator), key.substr(separator + 1)};
    // A key such as ":abc" or "level_up:" has a separator but lacks a part, and is refused as
    // Build would refuse it.
    if (base::IsBlank(parts.eventName) || base::IsBlank(parts.accountDbName)) return std::nullopt;
    return parts;
}

bool MetaOutboxPolicy::IsExpired(std::int64_t createdAtMs, std::int64_t nowMs) {
    constexpr std::chrono::milliseconds kLifetime = std::chrono::days(90);
    // The limit itself counts as expired: an event made exactly 7,776,000,000 ms ago is out. One
    // dated after `nowMs` is not.
    return createdAtMs <= nowMs - kLifetime.count();
}

}  // namespace game
