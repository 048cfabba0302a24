// Covers the screen from the end of the logo scene until the login scene has loaded what it needs. BootOverlayFlow
// makes the decisions; this gives it the facts and shows what it says. It installs itself with every logo.
#pragma once

#include "boot/logic/boot_overlay_flow.h"
#include "engine/scene/component.h"

namespace game {

class BootLoadingScreen;

class BootOverlay : public engine::Component {
public:
    FIELDS(_raycaster, _logoFace, _loadingFace);

    static bool IsShowing();  // one exists, with a face or not
    static Event<>& Gone();   // raised once for each

    static void Spawn(bool firstBoot);
    static void RemoveCurrent();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override { Close(); }

private:
    void HandOff(std::string_view trigger);
    void OnLoginSceneLoaded();
    void OnLoadingSuccess();
    void Step(const Action& change);
    void Apply();
    void ShowFace(BootOverlayFace face);
    void Close();

    Ref<Node> _raycaster;  // takes every touch
    Ref<Node> _logoFace;
    Ref<BootLoadingScreen> _loadingFace;

    BootOverlayFlow _flow;
    std::optional<BootOverlayFace> _shownFace;
    bool _firstBoot = false;
    bool _closed = false;
};

}  // namespace game
