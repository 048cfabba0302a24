/*
 * Turns the status text of power-up replies into enum values, reading it first as a number and
 * then as a member's name.
 */
#include "backend/records/power_up_records.h"

#include <stdexcept>

#include "base/strings.h"

namespace game {
namespace {

// Empty when neither reading fits, which leaves the fallback to the caller: buying assumes
// SUCCESS, upgrading throws.
template <class Status>
std::optional<Status> ParseStatus(std::string_view text) {
    if (const auto number = base::ParseInt(text)) return static_cast<Status>(*number);
    return base::ParseEnum<Status>(text);
}

}  // namespace

BuyPowerUpStatus BuyPowerUpResponse::Status() const {
    return ParseStatus<BuyPowerUpStatus>(status).value_or(BuyPowerUpStatus::SUCCESS);
}

UpgradePowerUpStatus UpgradePowerUpResponse::Status() const {
    if (const auto parsed = ParseStatus<UpgradePowerUpStatus>(status)) return *parsed;
    throw std::invalid_argument("unknown power-up upgrade status '" + status + "'");
}

}  // namespace game
