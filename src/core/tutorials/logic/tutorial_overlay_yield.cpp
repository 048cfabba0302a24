/*
 * Matches the names of visible popups against a fixed list and turns the answer into a change for
 * the overlay. A name is cleaned first, one match among the visible popups is enough, and
 * Reconcile compares that answer with the caller's previous state, since nothing is stored here.
 */
#include "core/tutorials/logic/tutorial_overlay_yield.h"

#include <algorithm>

namespace game::TutorialOverlayYield {
namespace {

constexpr std::string_view kYieldSet[] = {
    "PopupMessage",        "PopupPauseGame",    "PopupHelp",           "PopupResult",           "PopupShare",
    "PopupRevivePredator", "PopupShop",         "PopupShopConfirm",    "PopupShopTowerConfirm", "PopupBuyPowerUpUsage",
    "PopupRentTower",      "PopupPurchaseSlot", "PopupTowerSkillTree", "PopupViewEnemies"};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

bool YieldsFor(std::string_view popupName) {
    std::string_view name = Trimmed(popupName);
    if (name.empty()) return false;
    // The outer trim comes first so that trailing spaces don't hide the suffix; the second removes
    // a space left before it, so "PopupShop (Clone) " becomes "PopupShop". The comparison is exact
    // and case-sensitive.
    if (name.ends_with(CloneSuffix)) name = Trimmed(name.substr(0, name.size() - std::string_view(CloneSuffix).size()));
    return std::ranges::find(kYieldSet, name) != std::end(kYieldSet);
}

bool ShouldYield(std::span<const std::string> visiblePopupNames) {
    return std::ranges::any_of(visiblePopupNames, [](const std::string& name) { return YieldsFor(name); });
}

// The caller keeps the yielding state and passes it in; an unchanged state gives None, so hiding
// and restoring are not repeated.
Transition Reconcile(bool wasYielding, bool shouldYield) {
    if (wasYielding == shouldYield) return Transition::None;
    return shouldYield ? Transition::Hide : Transition::Restore;
}

std::vector<std::string> YieldPopupNames() {
    return {std::begin(kYieldSet), std::end(kYieldSet)};
}

}  // namespace game::TutorialOverlayYield
