// The game itself: the play screen "GamePlay" with the circle that turns clockwise past four hit points, read by its
// angle as the player taps on the "HGGamePlay" zone or presses the confirm key, and the grade of every full turn;
// the lap chain that sets speed, window and visibility; the faces and banners that show each point and lap; the
// break lap's tapping panel; and the ring a touch leaves on the screen.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "minigames/hoopgrub/framework.h"
#include "minigames/hoopgrub/logic/circle.h"
#include "minigames/hoopgrub/logic/scoring.h"
#include "minigames/hoopgrub/screen_ids.h"
#include "minigames/hub/framework/agent_animation.h"

namespace game::hoopgrub {

class GamePlayController;

// Walks the chain of lap settings from its default one, one step a "OnGameUpdateLap"; a new run starts over.
// A table that cannot be read leaves it one plain lap, over and over.
class LapManager final : public BaseService {
public:
    std::string table = "HoopgrubLaps";  // Configs/<table>.json
    Ref<GamePlayController> controller;
    FIELDS(table, controller);

    const LapData& CurrentLap() const { return _chain->Current(); }
    const IndexDeviationData& DataIndex() const { return _chain->DataIndex(); }

    void OnCreate() override;
    void Start() override;

private:
    void Apply();

    std::unique_ptr<LapChain> _chain;
    State _gameState = State::None;
};

// One hit-point marker: its face shows how the point went, with a pop and stars on a hit.
class HitPointEmoji final : public engine::Component {
public:
    Ref<engine::Image> face;
    Ref<engine::Image> ring, fullRing;  // the match ring that closes in, and its full fill
    Ref<minigame::AgentAnimation> starEffect;
    FIELDS(face, ring, fullRing, starEffect);

    void HitPoint(bool isHit, Score cached);
    void ResetData();
    void ResetUI();

private:
    bool _pressed = false, _started = false;
};

// The lap's face below the circle's middle.
class EmojiController final : public engine::Component {
public:
    Ref<engine::Image> face;
    FIELDS(face);

    void ShowEmoji(Score score);
    void ResetData();

private:
    engine::Job _show;
};

// The lap's banner with the grade's word and sound.
class ScoreEffectController final : public engine::Component {
public:
    Ref<minigame::AgentAnimation> banner;
    Ref<engine::Label> word;
    FIELDS(banner, word);

    void ShowScoreEffect(Score score, Action callBack);
    void ResetData();

private:
    engine::Job _timer, _word;
};

class GamePlayScreen final : public MiniGamePanel {
public:
    Ref<EmojiController> emojiController;
    Ref<ScoreEffectController> scoreEffectController;
    std::vector<Ref<HitPointEmoji>> hitPoint;  // by point index: 0 at the top, then clockwise 1, 2, 3
    Ref<Node> circleRotate;                    // turns; the knob and its trail ride on it
    Ref<engine::Image> circlePanel, knob, trail;
    Ref<Node> animKeepTheBeat;
    std::vector<Color> colorGradient;  // neutral, Good, Great, Perfect, Unstoppable
    FIELDS(emojiController, scoreEffectController, hitPoint, circleRotate, circlePanel, knob, trail, animKeepTheBeat,
           colorGradient);

    static constexpr int MaxIndex = 4;

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // What a tap does; `force` for a point that the circle has passed.
    void OnHitToCheckDegree(bool force);
    const TurningCircle* Circle() const { return _circle.get(); }

private:
    void Wire();
    TurningCircle::Window Window() const;
    static bool Tapped();
    void OnLapGraded(Score score);
    void OnBannerDone();
    void OnFinishBreakLap(bool isValid);
    void HandleVisible();
    void ApplyAlpha(float alpha);
    void SetTrailColor(Score score);
    void Vibrate();

    GamePlayController* _controller = nullptr;
    std::unique_ptr<TurningCircle> _circle;
    float _currentAlpha = 1, _targetAlpha = 1, _trailFrom = 0;
    bool _fading = false;
    Color _trailColor;
};

// The break lap: taps as fast as the player can, counted at most one each 0.15 s, before the time runs out.
class PanelBreakLap final : public MiniGamePanel {
public:
    Ref<engine::Image> circleValid, imgFace;
    Ref<Node> hitEffect;
    Ref<engine::Label> txtTime;
    FIELDS(circleValid, imgFace, hitEffect, txtTime);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void Update() override;

    const BreakLap& Lap() const { return _lap; }

private:
    void Outcome(bool passed);

    PanelBreakLapProperties _properties;
    BreakLap _lap;
    bool _isFinishLap = true;
};

// A ring where a touch began, off a TV.
class EffectOnTap final : public engine::Component {
public:
    std::string effect;  // the template
    FIELDS(effect);

    void OnCreate() override;
    void Update() override;

private:
    std::vector<Ref<Node>> _cache;
};

// Sprite names of the markers and faces, by grade.
const char* MarkerSprite(Score score);
const char* EmojiSprite(Score score);

}  // namespace game::hoopgrub
