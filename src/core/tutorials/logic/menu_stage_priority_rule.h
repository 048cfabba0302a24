// Who may take the main menu's screen when several want it.
#pragma once

#include <optional>

namespace game {

// The earlier goes first.
enum class MenuStage {
    TreeTutorial = 1,
    StartTutorial,
    RewardPopups,
    MissionTutorial,
    ReferralFtue,
    PromotionPopup,
    LevelMap
};

struct MenuStageScreen {
    bool TutorialStepOnScreen = false;
    bool RewardPopupOnScreen = false;
    bool ReferralPromptOnScreen = false;
    bool BlockingPopupOnScreen = false;
};

namespace MenuStagePriorityRule {

constexpr std::optional<MenuStage> HighestOnScreen(const MenuStageScreen& screen) {
    if (screen.TutorialStepOnScreen) return MenuStage::TreeTutorial;
    if (screen.RewardPopupOnScreen) return MenuStage::RewardPopups;
    if (screen.ReferralPromptOnScreen) return MenuStage::ReferralFtue;
    return std::nullopt;
}

constexpr bool IsBlocked(MenuStage stage, const MenuStageScreen& screen) {
    const bool waitsForPopups = stage != MenuStage::RewardPopups && stage != MenuStage::ReferralFtue;
    if (screen.BlockingPopupOnScreen && waitsForPopups) return true;
    const std::optional<MenuStage> highest = HighestOnScreen(screen);
    return highest && *highest < stage;
}

}  // namespace MenuStagePriorityRule
}  // namespace game
