/*
 * Dresses the popup for one unlocked feature, then plays its emblem's entrance as a coroutine.
 * OnSetProperties fills in the texts and skin and restarts Animate, which passes on to
 * DoMoveToTarget if the emblem is to fly to the main menu. A click on the button, the end of the
 * flight or a "MainMenuSkipTutorial" message closes it, and all three call AnnounceClosed before
 * they hide the popup.
 */
#include "menus/popups/popup_unlock_minigame.h"

#include "base/progress_log.h"
#include "battle/prep_results/results/result_panel.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/tween/tweens.h"
#include "menus/main_menu/main_menu_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

// The skin belongs to the rig; the three others are text keys, not words to show.
struct Feature {
    const char* skin;
    const char* titleKey;
    const char* descriptionKey;
    const char* nameKey;
};

// By UnlockType.
constexpr std::array<Feature, 4> kFeatures = {{
    {"Reward Portal", "NEW_REWARD_PORTAL", "NEW_CHALLENGES_FOR_MORE_REWARDS", "UNLOCKED_NECTAR_PORTAL"},
    {"Reward Portal_02", "NEW_REWARD_PORTAL", "NEW_CHALLENGES_FOR_MORE_REWARDS", "UNLOCKED_GENE_PORTAL"},
    {"Reward Portal_03", "NEW_REWARD_PORTAL", "NEW_CHALLENGES_FOR_MORE_REWARDS", "UNLOCKED_AMBER_PORTAL"},
    {"Alchemist", "ALCHEMIST", "BREW_AND_RECEIVE_MORE_REWARDS", "UNLOCKED_ALCHEMIST"},
}};

constexpr Vec2 kAlchemistOffset{20, 0};
constexpr float kBeatSeconds = 1;
constexpr float kSwellScale = 1.45f;
// The emblem overshoots to 1.45 and then settles here; the flight later takes it down to 1.
constexpr float kRestScale = 1.3f;
constexpr float kDissolveSeconds = 0.5f;
constexpr float kFlightSeconds = 2;
constexpr float kLandingFadeSeconds = 0.75f;
// Counted from the landing, as the fade is: the emblem is gone after 0.75 s, which leaves 0.9 s
// for the effect alone.
constexpr float kLingerSeconds = 1.65f;

// The enum's value is the row's index, so kFeatures must keep the order of UnlockType. A value
// beyond the table makes at() throw instead of reading past the end.
const Feature& FeatureOf(UnlockType type) {
    return kFeatures.at(static_cast<std::size_t>(type));
}

}  // namespace

REGISTER_COMPONENT(BrekPopupUnlockMinigame);

void BrekPopupUnlockMinigame::OnCreate() {
    ButtonGo->onClick.Subscribe(this, &BrekPopupUnlockMinigame::OnClickedClose);
    engine::MessageStream("MainMenuSkipTutorial").Subscribe(this, [this] {
        AnnounceClosed();
        Popup()->Hide();
    });
}

void BrekPopupUnlockMinigame::OnSetProperties() {
    const Feature& feature = FeatureOf(_properties.unlockType);
    skeleton->SetSkin(feature.skin);
    txtUnlockTitle->SetKey(feature.titleKey);
    txtUnlockDesc->SetKey(feature.descriptionKey);
    txtUnlock1->SetKey(feature.nameKey);
    // A deadline, not a countdown: shown at 100 with a block of 3, the popup takes clicks from 103
    // on. A block of 0 lets the first click through.
    _blockedUntil = engine::RealTime() + _properties.timeBlockClicked;
    // Otherwise an earlier showing's routine would go on moving the same emblem beside the new
    // one.
    StopRoutines();
    Run(Animate());
}

// Four beats of a second: appear, swell, settle, rest. The flight thus begins about four seconds
// in; without one the routine ends here and the popup stays until it is closed.
engine::Routine BrekPopupUnlockMinigame::Animate() {
    skeleton->Play("Appear");
    co_await engine::RealSeconds(kBeatSeconds);
    co_await engine::TweenScale(skeleton->GetNode(), kSwellScale, kBeatSeconds).OnRealTime().Ended();
    skeleton->Play("Idle", true);
    co_await engine::TweenScale(skeleton->GetNode(), kRestScale, kBeatSeconds).OnRealTime().Ended();
    if (_properties.unlockType == UnlockType::MINI_STINGFALL) {
        // Not awaited, so it overlaps the last beat: it starts half a second in, and its
        // half-second fade ends about when the beat does.
        After(kDissolveSeconds, [this] {
            particleEffectRewardPortal->Play();
            engine::TweenFade(skeleton, 0, kDissolveSeconds).OnRealTime();
        });
    }
    co_await engine::RealSeconds(kBeatSeconds);
    if (_properties.isMoveToTarget) co_await DoMoveToTarget();
}

engine::Routine BrekPopupUnlockMinigame::DoMoveToTarget() {
    base::LogProgressAtErrorLevel("DO MOVE TARGET");
    const MainMenuView* menu = MainMenuView::Find();
    // With no menu there is no button to fly to, and the popup stays up for Close.
    if (!menu) co_return;
    const bool isAlchemist = _properties.unlockType == UnlockType::ALCHEMIST;
    const Node* button = (isAlchemist ? menu->ButtonAlchemist() : menu->ButtonMiniGame())->GetNode();
    // The move is in the local space of content's parent, so the button's centre has to be brought
    // over from world space first.
    const Vec2 target =
        content->Parent()->ToLocal(button->WorldRect().Center()) + (isAlchemist ? kAlchemistOffset : Vec2());
    words->SetActive(false);
    // Not awaited: the emblem shrinks during the same two seconds in which it travels.
    engine::TweenScale(skeleton->GetNode(), 1, kFlightSeconds).OnRealTime();
    co_await engine::TweenLocalMove(content, target, kFlightSeconds).OnRealTime().Ended();
    CelebrateReward();
    effect->SetActive(true);
    engine::TweenFade(skeleton, 0, kLandingFadeSeconds).OnRealTime();
    co_await engine::RealSeconds(kLingerSeconds);
    AnnounceClosed();
    Popup()->InstantHide();
}

bool BrekPopupUnlockMinigame::IsBlockingClicks() const {
    return engine::RealTime() < _blockedUntil;
}

float BrekPopupUnlockMinigame::BlockedSecondsLeft() const {
    return IsBlockingClicks() ? static_cast<float>(_blockedUntil - engine::RealTime()) : 0;
}

void BrekPopupUnlockMinigame::OnClickedClose() {
    if (IsBlockingClicks()) return;
    PlayButtonSound();
    AnnounceClosed();
    Popup()->InstantHide();
}

// The victory panel waits for this, whichever way the popup goes.
void BrekPopupUnlockMinigame::AnnounceClosed() {
    // The exchange returns the old value, so the first call goes on and later ones stop here. A
    // click during the flight therefore cannot raise the event twice.
    if (std::exchange(_announced, true)) return;
    if (auto* popups = BrekPopupManager::Instance()) popups->OnPopupUnlockMiniGameClose.Raise();
}

}  // namespace game
