// What the spawner's source files all reach for.
#pragma once

#include "battle/core/game_play_manager.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/toast_gameplay_view.h"
#include "engine/input/finger.h"
#include "engine/render/camera.h"

namespace game::spawning {

inline constexpr float kLawnRightEdge = 8.5f;

// Dereferences the instance unchecked, so this and the helpers built on it may be called only
// while a battle exists.
inline BrekGamePlayManager& Battle() {
    return *BrekGamePlayManager::Instance();
}

inline GamePlayTopView& TopBar() {
    return *Battle().GamePlayTopUI();
}

inline FingerHold& Hold() {
    return TopBar().Hold();
}

// Needs a main camera.
inline Vec2 WorldPointOf(const engine::Finger& finger) {
    return engine::Camera::Main()->ScreenToWorld(finger.position);
}

// What is carried rides a little above the fingertip.
inline Vec2 CarryPointOf(const engine::Finger& finger) {
    // In world units: a finger at (2, 3) carries its item at (2, 3.15).
    constexpr Vec2 kLift{0, 0.15f};
    return WorldPointOf(finger) + kLift;
}

inline void FreeInput() {
    Hold().Free();
}

// Does nothing without a toast view; a missing kind is shown as None.
inline void ShowDeployToast(std::optional<TowerKind> kind) {
    if (auto* toast = ToastGameplayView::Instance()) toast->ShowTowerDeployToastMessage(kind.value_or(TowerKind::None));
}

}  // namespace game::spawning
