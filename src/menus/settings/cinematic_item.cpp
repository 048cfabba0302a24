/*
 * Sets up one card, turns it over when pressed and hands it to a callback, through which the owner
 * learns of the choice. Press turns the card with a tween, while DefaultSelected and ResetStatus
 * put a side in place at once through ShowSide. Undoing the previous choice is left to the owner,
 * which calls ResetStatus.
 */
#include "menus/settings/cinematic_item.h"

#include "core/audio/audio_manager.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

// Outlasts the whole flip, which takes 0.15 + 0.15 = 0.3 seconds.
constexpr float kGuardSeconds = 0.4f;
constexpr float kHalfFlipSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(CinematicItem);

void CinematicItem::SetUp(const ConfigCinematicInfo& row, bool isUnlocked, Callback callBack,
                          std::shared_ptr<PreventMultipleClicks> prevent) {
    _type = row.cinematicType;
    _face->picture = isUnlocked ? row.imgButton : row.imgButtonLock;
    _pressedFace->picture = row.imgButton;
    _lockIcon->SetActive(!isUnlocked);
    _prevent = std::move(prevent);
    _callBack = std::move(callBack);
    // A locked card gets no handler, so a click on it does nothing.
    if (isUnlocked) _button->onClick.Subscribe(this, &CinematicItem::Press);
}

void CinematicItem::OnDisable() {
    _button->onClick.Unsubscribe(this);
    _callBack = nullptr;
}

void CinematicItem::DefaultSelected() {
    _callBack(*this);
    ShowSide(true);
}

void CinematicItem::ResetStatus() {
    // Clears the mark and tests it in one step; a card already turned back is left alone.
    if (std::exchange(_isClicked, false)) ShowSide(false);
}

void CinematicItem::Press() {
    if (_prevent->IsLocked()) return;
    _prevent->Lock(kGuardSeconds);
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    _isClicked = true;
    _flip = engine::Sequence(this)
                .Append(engine::TweenScaleX(_face->GetNode(), 0, kHalfFlipSeconds))
                .Append(engine::TweenScaleX(_pressedFace->GetNode(), 1, kHalfFlipSeconds));
    _callBack(*this);
}

// A face that is turned edge on has no width.
void CinematicItem::ShowSide(bool pressed) {
    // A flip still running would go on changing the widths set below.
    _flip.Kill();
    _face->GetNode()->SetScale({pressed ? 0 : 1, 1});
    _pressedFace->GetNode()->SetScale({pressed ? 1 : 0, 1});
}

}  // namespace game
