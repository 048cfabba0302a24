// The login promotion popup wears one of four looks: the bonus crate, the plain gift, or one of the seasonal themes.
// Motion tracks name the looks they play in as a set of bits, one per look.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class LoginPromotionLook : std::int32_t { Bonus = 0, Generic = 1, Christmas = 2, LunarNewYear = 3 };
// Its members by name, for the popup's template.
[[maybe_unused]] constexpr std::string_view EnumDeclaration(LoginPromotionLook) {
    return "Bonus, Generic, Christmas, LunarNewYear";
}

enum class LoginPromotionLookMask : std::int32_t {
    None = 0,
    Bonus = 1,
    Generic = 2,
    Christmas = 4,
    LunarNewYear = 8,
    Seasonal = 14,
    All = 15,
};

// Whether a look (0..3) is in a set; any other look value is in none.
constexpr bool LookIn(LoginPromotionLookMask mask, LoginPromotionLook look) {
    const auto value = static_cast<std::int32_t>(look);
    if (value < 0 || value > 3) return false;
    return (static_cast<std::int32_t>(mask) & (1 << value)) != 0;
}

}  // namespace game
