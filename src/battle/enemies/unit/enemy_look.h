// A pest's figure: its one or two rigs, the clips that they play, their place in the lane and their answer to a hit.
#pragma once

#include "battle/enemies/unit/enemy_part.h"
#include "core/constants.h"
#include "engine/tween/tween.h"

namespace engine {
class Canvas;
}

namespace game {

class EnemyLook : public EnemyPart {
public:
    using State = BrekConstant::AnimationState;

    FIELDS(_figure, _main, _back, _canvas);

    BrekDynamicAnimation& Main() const { return *_main; }
    BrekDynamicAnimation& Back() const { return *_back; }

    void Dress(const BrekEnemy& data, float bodyScale, float clipSpeed, Color tint);
    void SetSkin(std::string_view skin);
    void Reset();

    // ---- Clips, on both rigs. The callbacks come from the main one. ----
    void Play(State state, bool loop, Action onComplete = {}, Action onAttack = {}, float timeScale = 1);
    void TakeFirstPose();
    void ShowIdle();  // or frozen, or dancing
    void ShowMove();
    float PlayDead();  // gives its length in real seconds
    bool IsPlaying(State state) const;
    float RealSecondsOf(State state) const;

    // ---- Hits ----
    void Flinch();
    void Flash();
    void Glow(float brightness, float seconds);
    void StopFlash();

    // ---- Sorting ----
    void SortIntoLane(int order, int lane, int boost);
    void SortForPreview();
    int Order() const { return _order; }
    int Lane() const { return _lane; }
    const std::string& LayerName() const;

private:
    template <class Change>
    void ForEachRig(Change change);
    void SetBrightness(float brightness);

    Ref<Node> _figure;  // stands at the pest's feet
    Ref<BrekDynamicAnimation> _main;
    Ref<BrekDynamicAnimation> _back;
    Ref<engine::Canvas> _canvas;

    engine::Tween _flash;
    engine::Tween _flinch;
    int _order = 0;
    int _lane = 0;
};

}  // namespace game
