/*
 * Finds picture names by using an enumeration value directly as an index into a fixed table. The
 * three public functions share PictureOf, which logs and returns an empty string when there is no
 * picture. They differ in what follows: currency and rarity log an error and pass the empty name
 * on, while a reward falls back to the heal picture.
 */
#include "core/reward_icons.h"

#include <string_view>

#include "base/log.h"

namespace game::BrekUtils {

namespace {

// Each in the order of its enumeration.
constexpr std::string_view kCurrencyIcons[] = {"ic_Daily_Flower", "ic_Daily_Nectar", "ic_Daily_Gene", "ic_Daily_Energy",
                                               "ic_Daily_Amber"};
// Uncommon comes before common here; putting them in order of rank would swap the two pictures.
constexpr std::string_view kRarityHolders[] = {"item_holder_uncommon", "item_holder_common", "item_holder_rare",
                                               "item_holder_super_rare"};
// The position is the value, so inserting or dropping an entry shifts the picture of each reward
// after it.
constexpr std::string_view kRewardIcons[] = {"ic_Daily_Nectar",     "ic_Daily_Gene",
                                             "ic_Daily_Amber",      "",
                                             "ic_Daily_Energy",     "ic_Daily_Flower",
                                             "img_Item_Result",     "ic_Item_3_Result",
                                             "img_lighting_strike", "img_heal",
                                             "img_freeze_machine",  "img_wind",
                                             "img_linking_chain",   "img_lemon_grass_smoke",
                                             "img_item_2_Result",   "ic_BOOST_Result"};

// N is deduced from the array, so the bounds check follows when a table grows.
template <class E, size_t N>
std::string PictureOf(E value, const std::string_view (&pictures)[N], std::string_view what) {
    // A negative value turns into a huge size_t, so the single test against N covers both ends.
    const auto index = static_cast<size_t>(value);
    if (index < N && !pictures[index].empty()) return std::string(pictures[index]);
    base::Log("No UI Sprite for this {}", what);
    return {};
}

}  // namespace

std::string GetIconByType(BrekConstant::CurrencyType currency) {
    std::string icon = PictureOf(currency, kCurrencyIcons, "currency type");
    if (icon.empty()) base::LogError("Invalid currency type {}", base::EnumName(currency));
    return icon;
}

std::string GetRewardRarity(BrekConstant::ItemRarity rarity) {
    std::string holder = PictureOf(rarity, kRarityHolders, "rarity");
    // Logs the number, which still tells something when the value lies outside the enumeration.
    if (holder.empty()) base::LogError("Invalid rarity {}", static_cast<int>(rarity));
    return holder;
}

std::string GetIconFromRewardList(RewardList reward) {
    const std::string icon = PictureOf(reward, kRewardIcons, "currency type");
    return icon.empty() ? "img_heal" : icon;
}

}  // namespace game::BrekUtils
