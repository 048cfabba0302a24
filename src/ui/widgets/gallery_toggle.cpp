/*
 * Reports clicks through OnClickedAction and changes nothing by itself; the look changes when
 * Toggle is called. Choosing runs Slide over several frames, while letting go undoes it at once.
 */
#include "ui/widgets/gallery_toggle.h"

#include "engine/scene/register.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(GalleryToggle);

void GalleryToggle::OnCreate() {
    if (auto* button = Get<engine::Button>()) button->onClick.Subscribe(this, [this] { OnClicked(); });
}

void GalleryToggle::OnClicked(bool playSound) {
    if (OnClickedAction) OnClickedAction(*this);
    if (playSound) PlayButtonSound();
}

void GalleryToggle::Toggle(bool on) {
    isActive = on;
    if (on) {
        Run(Slide());
        return;
    }
    // A slide still under way would go on moving the content after it is put back.
    StopRoutines();
    content->SetLocalPosition({0, 0});
    imgActive->color = transparent;
}

// Each frame counts as one fixed step, so the tab always comes out equally far.
engine::Routine GalleryToggle::Slide() {
    // About 2.5 * 0.15 = 0.375 world units in all, turned into art units for Translate.
    constexpr float kStep = UI_MOVE_SPEED * engine::kFixedStepSeconds * engine::kArtUnitsPerWorldUnit;
    for (float left = kSlideSeconds; left > 0; left -= engine::kFixedStepSeconds) {
        co_await engine::NextFrame();
        content->Translate({-kStep, 0});
    }
    imgActive->color = base::kWhite;
}

}  // namespace game
