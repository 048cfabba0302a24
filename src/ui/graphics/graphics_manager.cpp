/*
 * Keeps three things in step: the manager's current quality, the engine's render scale and the
 * saved number. The static functions fall back on the saved number while no manager exists, and
 * Start applies that number without writing it again.
 */
#include "ui/graphics/graphics_manager.h"

#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/render/render_scale.h"
#include "engine/scene/register.h"

namespace game {
namespace {

using Quality = BrekGraphicsManager::Quality;

constexpr float kLowRenderScale = 0.75f;

void ApplyToEngine(Quality quality) {
    engine::RenderScale::Current().value = quality == Quality::High ? 1 : kLowRenderScale;
}

}  // namespace

REGISTER_COMPONENT(BrekGraphicsManager);

bool BrekGraphicsManager::IsCurrentOrSavedHigh() {
    return Instance() ? Instance()->IsHigh() : LoadSavedQuality() == Quality::High;
}

void BrekGraphicsManager::SetQualityOrSave(Quality quality) {
    // Only the manager's copy depends on an instance; the render scale and the save are updated
    // either way.
    if (Instance()) Instance()->_current = quality;
    ApplyToEngine(quality);
    SaveQuality(quality);
}

Quality BrekGraphicsManager::LoadSavedQuality() {
    // Writing the default first lets the next line read a real value. Exactly 1 means High, and
    // any other number Low.
    if (BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_GRAPHICS) == BrekUtils::kUnset) SaveQuality(Quality::High);
    return BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_GRAPHICS) == 1 ? Quality::High : Quality::Low;
}

void BrekGraphicsManager::SaveQuality(Quality quality) {
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_GRAPHICS, quality == Quality::High ? 1 : 0);
}

void BrekGraphicsManager::Apply(Quality quality, bool persist) {
    _current = quality;
    ApplyToEngine(quality);
    if (persist) SaveQuality(quality);
}

}  // namespace game
