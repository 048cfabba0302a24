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

// Whether a blocking popup (a purchase being answered, the login promotion opening) makes the stage wait.
constexpr bool HeldBackByAPopup(MenuStage stage) {
    switch (stage) {
        case MenuStage::TreeTutorial:
        case MenuStage::StartTutorial:
        case MenuStage::MissionTutorial:
        case MenuStage::PromotionPopup:
        case MenuStage::LevelMap: return true;
        default: return false;
    }
}

constexpr bool IsBlocked(MenuStage stage, const MenuStageScreen& screen) {
    if (screen.BlockingPopupOnScreen && HeldBackByAPopup(stage)) return true;
    const std::optional<MenuStage> highest = HighestOnScreen(screen);
    return highest && *highest < stage;
}

}  // namespace MenuStagePriorityRule
}  // namespace game
