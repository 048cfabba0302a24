// One Meta app event, and the rules of the outbox in which it waits to be sent.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(MetaEventKind, ActivateApp, AppEvent, Purchase);

using MetaEventParameters = std::map<std::string, std::string>;

struct MetaEvent {
    MetaEventKind Kind = MetaEventKind::ActivateApp;
    std::string Name;
    std::optional<double> ValueToSum;
    double Amount = 0;
    std::string Currency;
    MetaEventParameters Parameters;
    std::string OneTimeKey;  // empty for an event that may repeat

    static constexpr char ActivateAppName[] = "fb_mobile_activate_app";
    static constexpr char PurchaseName[] = "fb_mobile_purchase";

    static MetaEvent ActivateApp(const std::string& oneTimeKey = {});
    // These throw std::invalid_argument for a blank name or currency.
    static MetaEvent AppEvent(const std::string& name, std::optional<double> valueToSum = {},
                              MetaEventParameters parameters = {}, const std::string& oneTimeKey = {});
    static MetaEvent Purchase(double amount, const std::string& currency, MetaEventParameters parameters = {},
                              const std::string& oneTimeKey = {});

    bool operator==(const MetaEvent&) const = default;
};

// Names an event that is sent only once for an account.
namespace MetaOneTimeKey {

inline constexpr const char* Separator = ":";

struct Parts {
    std::string eventName;
    std::string accountDbName;
};

// Empty when a part is blank or the event's name holds the separator.
std::string Build(const std::string& eventName, const std::string& accountDbName);
std::optional<Parts> TryParse(const std::string& key);

}  // namespace MetaOneTimeKey

namespace MetaOutboxPolicy {

// From 90 days of age on.
bool IsExpired(std::int64_t createdAtMs, std::int64_t nowMs);

}  // namespace MetaOutboxPolicy

}  // namespace game
