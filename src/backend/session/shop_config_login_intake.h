// Where a sign-in hands the shop its configuration. It also numbers the sign-ins (the login generation), so that an
// answer which was asked for under an earlier one can be told apart. None of it throws.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace game {

struct ShopConfigDto;

namespace ShopConfigLoginIntake {

std::int64_t LoginGeneration();
// The shop's busy flag: set while a card starts a purchase. A new login clears it.
bool& ShopClickLock();
void BeginLoginSession();
void EndLoginSession();  // at logout and account deletion
bool IsFromEarlierLogin(std::int64_t generation, std::string_view site);
void TakeIn(const std::shared_ptr<ShopConfigDto>& config, std::optional<std::int64_t> expectedGeneration);
void CaptureLoginSnapshot();  // at the very end of a sign-in

}  // namespace ShopConfigLoginIntake
}  // namespace game
