/*
 * Passes four kinds of vibration to the device's motor. The public methods differ only in the kind
 * they pass on, and one helper decides whether anything happens.
 */
#include "core/audio/haptic_feedback_controller.h"

#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"
#include "platform/haptics_port.h"
#include "platform/ports.h"

namespace game {
namespace {

void Play(platform::Vibration vibration) {
    auto* motor = platform::TryUse<platform::HapticsPort>();
    // TryUse may give no port, so it is tested before use. The saved switch is looked up on each
    // call, and zero means off.
    if (motor && BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE) != 0) motor->Play(vibration);
}

}  // namespace

REGISTER_COMPONENT(HapticFeedbackController);

HapticFeedbackController* HapticFeedbackController::Instance() {
    return InstanceOrNew();
}

void HapticFeedbackController::PlayLightVibration() {
    Play(platform::Vibration::Light);
}

void HapticFeedbackController::PlayMediumVibration() {
    Play(platform::Vibration::Medium);
}

void HapticFeedbackController::PlayStrongVibration() {
    Play(platform::Vibration::Heavy);
}

void HapticFeedbackController::PlayStrongVibrationContinuous() {
    Play(platform::Vibration::HeavyContinuous);
}

}  // namespace game
