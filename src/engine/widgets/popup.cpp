/*
 * Keeps the open popups in one global stack and gives each a canvas order above the one before.
 * Create makes a hidden popup from a template, BeforeShow puts it on the stack, and AfterHidden
 * destroys its node. Update can hold back the hiding of a veil while drawings are still pending.
 */
#include "engine/widgets/popup.h"

#include "base/global.h"
#include "engine/assets/content.h"
#include "engine/assets/raster_workers.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/repeatable_frames.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

struct PopupStack {
    std::vector<Ref<Popup>> popups;  // bottom first
};

std::vector<Ref<Popup>>& OpenPopups() {
    auto& popups = base::Global<PopupStack>().popups;
    // Popups that were destroyed or have hidden are dropped here, on access, so nothing has to
    // remove them when they close.
    std::erase_if(popups, [](const Ref<Popup>& popup) { return !popup || popup->IsHidden(); });
    return popups;
}

}  // namespace

REGISTER_COMPONENT(Popup);

Popup* Popup::Create(std::string_view templateName) {
    if (!HasTemplate(templateName)) return nullptr;
    Node* node = Instantiate(templateName);
    auto* popup = node->Get<Popup>();
    // A missing template gives null, but one without a Popup at its root throws. The instance is
    // destroyed first, so that it does not stay in the scene.
    if (!popup) {
        node->Destroy();
        throw ContentError("templates/" + std::string(templateName) + ": the root has no Popup");
    }
    return popup;
}

Popup* Popup::Topmost() {
    const auto& open = OpenPopups();
    return open.empty() ? nullptr : open.back().Get();
}

void Popup::OnCreate() {
    if (!Get<Canvas>()) GetNode()->Add<Canvas>();
    if (keepAcrossScenes) GetNode()->KeepAcrossScenes();
    if (!IsHidden()) return;
    Pose(0);
    Get<CanvasGroup>()->blocksRaycasts = false;
}

void Popup::Update() {
    if (waitsForDrawings && !IsHidden()) SetVeil(this, true, IsVisible());
    // While a veil waits, Container::Update is skipped, which holds the hiding where it is. The
    // wait is counted afresh for the next hiding.
    if (!IsHiding()) {
        _waitedForDrawings = 0;
    } else if (waitsForDrawings && _waitedForDrawings < kMostWaitForDrawings && DrawingsPendingUnder()) {
        _waitedForDrawings += RealDeltaTime();
        return;
    }
    Container::Update();
}

// Where runs must repeat, what is still being made is made now, off the clock, so that the veil lifts as it would with
// no display, where everything is made as it is asked for.
bool Popup::DrawingsPendingUnder() {
    RasterWorkers& workers = RasterWorkers::Instance();
    if (AreFramesRepeatable() && workers.Pending() > 0) {
        const OffTheClock off;
        workers.FinishAll();
    }
    return workers.Pending() > 0;
}

void Popup::OnDisable() {
    Container::OnDisable();
    SetVeil(this, false);
}

void Popup::OnDestroy() {
    SetVeil(this, false);
}

void Popup::BeforeShow() {
    SetVeil(this, waitsForDrawings);
    auto* canvas = Get<Canvas>() ? Get<Canvas>() : GetNode()->Add<Canvas>();
    canvas->overrideSorting = true;
    // Undoes what OnCreate set while the popup was hidden.
    if (auto* group = Get<CanvasGroup>()) group->blocksRaycasts = true;
    if (order != 0) {
        canvas->sortingOrder = order;
        return;
    }
    auto& open = OpenPopups();
    // Removed before the order is worked out, so a popup shown again does not step above itself.
    // The first gets 1000, the next 1010.
    std::erase(open, Ref<Popup>(this));
    canvas->sortingOrder = open.empty() ? kFirstOrder : open.back()->Get<Canvas>()->sortingOrder + kOrderStep;
    open.emplace_back(this);
}

void Popup::AfterHidden() {
    SetVeil(this, false);
    GetNode()->Destroy();
}

}  // namespace engine
