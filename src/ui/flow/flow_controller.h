// Leads the player from screen to screen. Each scene lists which signal brings up which view, or loads which scene:
//
//     "FlowController": {
//       "screens": ["MainMenu", "Gallery"],
//       "routes": [{ "signal": "MainMenu/PortalGallery", "show": "Gallery" },
//                  { "signal": "MainMenu/LoadGamePlay", "load": "5-GamePlay" }]
//     }
//
// The `screens` take turns: when one has come up the others go, and when it is closed the first comes back. Any other
// view simply shows over them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/view.h"

namespace game {

struct FlowRoute {
    std::string signal;          // "Category/Name"
    std::optional<float> after;  // or real seconds from the start
    Ref<engine::View> hide;
    Ref<engine::View> show;
    std::string load;
    FIELDS(signal, after, hide, show, load);
};

class FlowController : public engine::Component {
public:
    FIELDS(_screens, _routes);

    Event<> onStarted;
    bool timersHeld = false;  // a route whose time has come waits while this is set

    const std::vector<FlowRoute>& Routes() const { return _routes; }

    void OnCreate() override;
    void Start() override;

private:
    engine::Routine FollowInTime(FlowRoute route);
    void Follow(const FlowRoute& route);
    void Show(engine::View& view);
    void HideScreensBut(const engine::View* screen);
    void FallBackToFirstScreen(const engine::View* closed);

    std::vector<Ref<engine::View>> _screens;  // in drawing order
    std::vector<FlowRoute> _routes;
    Ref<engine::View> _wanted;  // the screen that began to show last: one still coming in gives way to it
    bool _isLeaving = false;
};

}  // namespace game
