/*
 * Small helpers that put questions to the player's data and the configuration, or open popups for
 * the menu screens. They keep no state of their own and fetch the managers afresh on each call.
 */
#include "menus/menu_common.h"

#include "battle/prep_results/level_detail/popup_level_detail.h"
#include "core/config/config_events.h"
#include "core/config/config_manager.h"
#include "core/menu_destination.h"
#include "core/player/data_manager.h"
#include "core/player/level_map_info.h"
#include "core/util/lists.h"
#include "menus/logic/tree_stages.h"
#include "ui/popups/popup_manager.h"

namespace game::Menus {
namespace {

constexpr int kLastLevel = 100;

}  // namespace

std::shared_ptr<BrekUserData> Player() {
    return BrekDataManager::Instance()->GetUserData();
}

// Flags that are not there count as a leaderboard switched off.
bool IsLeaderboardEnabled() {
    const auto flags = BrekDataManager::Instance()->GetFeatureFlags();
    return flags && flags->enableLeaderboard;
}

bool IsGameFinished() {
    const auto last = FindBy(BrekDataManager::Instance()->GetBrekLevelMapInfo()->levelInfo, &LevelDetail::levelId,
                             TreeStages::kLastLevel);
    // Looks at the second mission of the last level, which must have nothing left in
    // taskToComplete. A missing level, or one with fewer than two missions, counts as not
    // finished.
    return last && last->missions.size() >= 2 && !last->missions[1].taskToComplete;
}

bool IsChristmas() {
    return ConfigManager::Instance()->ConfigEvents().IsEventActive(EventType::CHRISTMAS);
}

void ShowMessage(std::string title, std::string text) {
    BrekPopupManager::Instance()->ShowMessage(std::move(title), std::move(text));
}

void OpenShop(int tab) {
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupShop);
    Signals::OpenShop.Send(tab);
}

void ShowLevelDetail(int level, bool isLocked) {
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupLevelDetail,
                                            PopupLevelProperties{level, isLocked});
}

void ShowRequestedLevelDetail() {
    if (BrekUtils::IsShowLevelDetail()) {
        const int current = Player()->CurrentLevel();
        // With current level 12, having played 12 offers 13, while having played 9 offers 12. At
        // level 100 the sum is 101 and the cap brings it back to 100.
        const int next = Player()->CurrentPlayLevel() >= current ? current + 1 : current;
        ShowLevelDetail(std::min(next, kLastLevel), false);
    }
    BrekUtils::SetShowLevelMap(false, false);
}

}  // namespace game::Menus
