/*
 * Lets one guarded action through at a time by a flag in global storage that all guards share.
 * Each guard holds only its own release timer.
 */
#include "minigames/hub/framework/prevent_multi_click.h"

#include "base/global.h"
#include "engine/scene/register.h"

namespace game::minigame {

REGISTER_COMPONENT(PreventMultiClick);

namespace {

struct PressLock {
    bool isPress = false;
};

bool& Lock() {
    return base::Global<PressLock>().isPress;
}

}  // namespace

bool PreventMultiClick::IsPress() {
    return Lock();
}

void PreventMultiClick::OnClickedButton(bool hasReleaseTime, const Action& callBack) {
    if (Lock()) return;
    // Taken before the action runs, so a click raised from inside it is ignored and the action can
    // release the lock itself.
    Lock() = true;
    if (callBack) callBack();
    if (hasReleaseTime) _release = After(RelaseTime, [this] { OnManualReleaseButton(); });
}

void PreventMultiClick::OnManualReleaseButton() {
    // A timer left running could free the lock of a later click.
    _release.Stop();
    Lock() = false;
}

void PreventMultiClick::OnEnable() {
    _release.Stop();
}

void PreventMultiClick::OnDisable() {
    OnManualReleaseButton();
}

}  // namespace game::minigame
