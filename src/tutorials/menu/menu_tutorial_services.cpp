// Gives the menu tutorials' overlay what it needs of the screens and services above it.
#include "core/tutorials/menu/tutorial_menu.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/main_menu/menu_tutorial_handoff.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/remote_config_manager.h"

namespace game {
namespace {

// The variable exists so that its initializer runs: the services are installed during static
// initialization, without any call from elsewhere. Managers may not exist yet at that time, so
// each callback looks its manager up when it is called.
[[maybe_unused]] const bool kInstalled = [] {
    TutorialMenu::SetServices({
        .tutorialsEnabled =
            [] {
                const BrekRemoteConfigManager* config = BrekRemoteConfigManager::Instance();
                // Tutorials count as enabled while there is no config manager; just a config that
                // says no turns them off.
                return !config || config->IsTutorialEnabled();
            },
        .requestCheckAfterChainEnded = [] { MenuTutorialHandoff::RequestAfterMenuTutorialEnded(); },
        .logFinished =
            [](int level) {
                if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance())
                    analytics->LogFinishTutorialEvent(level, false);
            },
        .logSkipped =
            [](int level) {
                if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance())
                    analytics->LogSkipTutorial(level, false);
            },
        .onChainSkipped =
            [] {
                // With no main menu to be found, a skip resolves no reward here.
                if (MainMenuView* menu = MainMenuView::Find())
                    menu->ResolvePendingCheckinReward(PendingCheckinTrigger::MenuTutorialSkipped);
            },
    });
    return true;
}();

}  // namespace
}  // namespace game
