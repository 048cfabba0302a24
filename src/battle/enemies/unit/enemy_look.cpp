/*
 * Drives the main rig and, for kinds that have one, the back rig as a single figure. Dress comes
 * first: it decides whether the back rig is active, and ForEachRig and Play go by that from then
 * on. Questions about the current clip and its length are answered by the main rig alone. Flash
 * and Glow share one tween, so the later of them replaces the earlier, while Reset returns
 * brightness and scale to normal.
 */
#include "battle/enemies/unit/enemy_look.h"

#include "battle/enemies/battlefield.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {
namespace {

constexpr float kHitFlashSeconds = 0.35f;
constexpr float kHitFlashBrightnessRange = 1.5f;
constexpr Vec2 kFlinch{0.08f, -0.08f};
constexpr float kFlinchSeconds = 0.18f;

constexpr const char* kLaneLayers[] = {"Row5", "Row4", "Row3", "Row2", "Row1"};
constexpr int kMainOrder = 20;
constexpr int kBackOrder = 26;
constexpr int kCanvasOrder = 5000;

}  // namespace

REGISTER_COMPONENT(EnemyLook);

template <class Change>
void EnemyLook::ForEachRig(Change change) {
    change(*_main);
    if (_back->GetNode()->IsActiveSelf()) change(*_back);
}

void EnemyLook::Dress(const BrekEnemy& data, float bodyScale, float clipSpeed, Color tint) {
    // Must precede ForEachRig, which skips the back rig while its node is inactive.
    _back->GetNode()->SetActive(!data.backSkeletonDataAsset.empty());
    ForEachRig([&](BrekDynamicAnimation& animation) {
        engine::Rig& rig = *animation.skeletonComponent;
        rig.SetRig(&animation == _main.Get() ? data.skeletonDataAsset : data.backSkeletonDataAsset);
        rig.color = tint;
        rig.GetNode()->SetScale(data.skeletonScale * bodyScale);
        // The offset grows with the body to keep its proportion to the figure: an offset of 0.2 at
        // a body scale of 1.5 becomes 0.3.
        rig.GetNode()->SetLocalPosition({0, data.skeletonOffsetY * bodyScale});
        animation.ResetAnimationLatch();
        animation.RefreshAfterSkeletonInit();
        animation.SpeedMultiplier = clipSpeed;
    });
}

void EnemyLook::SetSkin(std::string_view skin) {
    _main->skeletonComponent->SetSkin(skin);
}

void EnemyLook::Reset() {
    StopFlash();
    _flinch.Kill();
    // A punch killed halfway leaves the figure stretched, so the scale is set back by hand.
    _figure->SetScale(1);
}

void EnemyLook::Play(State state, bool loop, Action onComplete, Action onAttack, float timeScale) {
    // The back rig gets no callbacks; otherwise one attack clip could strike twice.
    if (_back->GetNode()->IsActiveSelf()) _back->SetAnimation(state, loop, {}, {}, {}, {}, timeScale);
    _main->SetAnimation(state, loop, std::move(onComplete), std::move(onAttack), {}, {}, timeScale);
}

void EnemyLook::TakeFirstPose() {
    ForEachRig([](BrekDynamicAnimation& animation) { animation.SetAnimationNoCallback(State::Idle, true); });
}

void EnemyLook::ShowIdle() {
    const EffectManager& effects = *Unit().Effects();
    const bool dances = effects.HasActiveEffect(EffectType::Stun) || effects.HasActiveEffect(EffectType::Dance);
    // Frozen wins over the other two, and a stunned pest uses the dance clip.
    Play(effects.HasActiveEffect(EffectType::Frozen) ? State::Freezed : dances ? State::Dance : State::Idle, true);
}

void EnemyLook::ShowMove() {
    // The oil beetle works its magnet without breaking step.
    if (!IsPlaying(State::Move) && !IsPlaying(State::Absord))
        Play(State::Move, true, {}, {}, Unit().Rules().moveClipSpeed);
}

float EnemyLook::PlayDead() {
    ForEachRig([](BrekDynamicAnimation& animation) {
        // An elite's clip speed must not carry over into the death clip.
        animation.SpeedMultiplier = 1;
        animation.SetAnimation(State::Dead, false, {}, {}, {}, {}, 1, 0);
    });
    return RealSecondsOf(State::Dead);
}

bool EnemyLook::IsPlaying(State state) const {
    // Compares names, so an enumerator must be spelled exactly like its clip.
    return _main->currentAnimationName == base::EnumName(state);
}

float EnemyLook::RealSecondsOf(State state) const {
    return _main->GetDurationAnimation(state);
}

void EnemyLook::Flinch() {
    // Hits during a running punch are ignored, since a new one would start from a stretched scale.
    if (!_flinch) _flinch = engine::PunchScale(_figure, kFlinch, kFlinchSeconds);
}

void EnemyLook::Flash() {
    if (!AllowsCosmeticVfx()) return;
    _flash.Kill();
    _flash = engine::TweenFloat(this, 0, 1, kHitFlashSeconds, [this](float progress) {
                 // Rises and falls in a straight line: progress 0 gives 1, 0.5 gives 1 + 2 * 1.5 *
                 // 0.5 = 2.5, and 1 gives 1 again.
                 SetBrightness(1 + 2 * kHitFlashBrightnessRange * std::min(progress, 1 - progress));
             }).SetEase(engine::Ease::Linear);
}

void EnemyLook::Glow(float brightness, float seconds) {
    _flash.Kill();
    SetBrightness(brightness);
    _flash = engine::Sequence(this).AppendInterval(seconds).AppendCallback([this] { SetBrightness(1); });
}

void EnemyLook::StopFlash() {
    _flash.Kill();
    SetBrightness(1);
}

void EnemyLook::SetBrightness(float brightness) {
    ForEachRig([=](BrekDynamicAnimation& animation) { animation.skeletonComponent->brightness = brightness; });
}

void EnemyLook::SortIntoLane(int order, int lane, int boost) {
    // Leaves the boost out. With order 100 and boost 10, Order() gives 120 while the main rig
    // sorts at 130.
    _order = order + kMainOrder;
    _lane = lane;
    // Lane 0 is Row5 and lane 4 is Row1; a lane outside the table also falls back to Row1.
    const engine::SortingLayer layer = lane >= 0 && lane < std::ssize(kLaneLayers) ? kLaneLayers[lane] : "Row1";
    _main->skeletonComponent->SetSorting(layer, order + boost + kMainOrder);
    _back->skeletonComponent->SetSorting(layer, order + boost + kBackOrder);
    _canvas->sortingLayer = layer;
    _canvas->sortingOrder = order + boost + kCanvasOrder;
}

void EnemyLook::SortForPreview() {
    _main->skeletonComponent->SetSorting("Default", 0);
    _back->skeletonComponent->SetSorting("Default", -1);
}

const std::string& EnemyLook::LayerName() const {
    return _main->skeletonComponent->sortingLayer.Name();
}

}  // namespace game
