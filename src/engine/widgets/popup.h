// A dialog over the screens, made from its template when it is needed and destroyed once it has hidden. The one shown
// last is on top.
#pragma once

#include <string_view>

#include "engine/widgets/container.h"

namespace engine {

class Popup : public Container {
public:
    // Above every screen's canvas. Each popup that is open takes a step, leaving room for canvases inside it.
    static constexpr int kFirstOrder = 1000;
    static constexpr int kOrderStep = 10;

    FIELDS_WITH_BASE(Container, keepAcrossScenes, order, waitsForDrawings);

    // The longest that a veil waits for the drawings under it, in real seconds.
    static constexpr float kMostWaitForDrawings = 1;

    Popup() { transition = Transition::Spring; }

    bool keepAcrossScenes = false;
    int order = 0;  // a fixed sorting order, outside the stack: the loading veil's
    // A veil: asked to hide, it stays until what it covers has been rasterised, so that nothing pops in under it.
    bool waitsForDrawings = false;

    // A new, hidden popup on an active node named "<template>(Clone)"; null when there is no such template.
    static Popup* Create(std::string_view templateName);
    // The one that is uppermost in the stack and not hidden; null when none is open.
    static Popup* Topmost();

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BeforeShow() override;
    void AfterHidden() override;
    static bool DrawingsPendingUnder();

    float _waitedForDrawings = 0;  // real seconds, while hiding
};

}  // namespace engine
