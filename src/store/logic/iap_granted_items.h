// What a store purchase grants, as the back end confirms it, and how that is added to the player's property.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct UserPropertyLocal;

using IapGrantedItems = std::vector<std::pair<std::string, std::int64_t>>;

struct IapGrantApplyResult {
    int AppliedKeys = 0;
    std::int64_t FlowerCredited = 0;
    std::int64_t NectarCredited = 0;
    std::int64_t GenesCredited = 0;
    std::int64_t AmberCredited = 0;
    std::int64_t EnergyCredited = 0;
    bool RemoveAdsGranted = false;  // newly: the player did not have it before
    std::vector<std::string> UnknownKeys;

    bool AnyUnknown() const { return !UnknownKeys.empty(); }
};

struct IapGrantOnceResult {
    bool Fresh = false;  // this call paid the purchase
    IapGrantApplyResult Apply;

    static IapGrantOnceResult AlreadyApplied() { return {}; }
};

namespace IapGrantedItemsMapper {

inline constexpr std::string_view KeyIsRemoveAds = "is_remove_ads";

// Changes the row in place; the caller writes it. Amounts below 1 are skipped, and energy passes the cap.
IapGrantApplyResult Apply(const IapGrantedItems& grantedItems, UserPropertyLocal& row);
bool Matches(std::string_view key, std::string_view expected);

}  // namespace IapGrantedItemsMapper

}  // namespace game
