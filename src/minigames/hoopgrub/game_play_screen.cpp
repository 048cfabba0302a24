/*
 * Each frame turns a circle model while the run is in play, feeds it the player's taps and draws
 * its angle, fade, trail and match rings. The model answers through callbacks wired when the
 * screen is enabled, which mark the points, show a lap's grade and pass it to the controller. A
 * lap-chain service listens for state and lap messages and hands the controller the settings that
 * the screen reads back as speed, window and visibility. A short banner timer releases the circle
 * for the next lap, so the timer's callback must do nothing after a miss. The break-lap panel runs
 * a tapping model of its own, and its outcome either fails the run or repeats the last grade.
 */
#include "minigames/hoopgrub/game_play_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "base/log.h"
#include "core/audio/haptic_feedback_controller.h"
#include "engine/assets/content.h"
#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/physics2d/queries2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "minigames/hoopgrub/game_play_controller.h"
#include "minigames/hoopgrub/top_bar.h"

namespace game::hoopgrub {

REGISTER_COMPONENT(LapManager);
REGISTER_COMPONENT(HitPointEmoji);
REGISTER_COMPONENT(EmojiController);
REGISTER_COMPONENT(ScoreEffectController);
REGISTER_COMPONENT(GamePlayScreen);
REGISTER_COMPONENT(PanelBreakLap);
REGISTER_COMPONENT(EffectOnTap);

namespace {

constexpr float kPop = 0.05f;           // a face grows to 1.3 and back in this, twice
constexpr float kBannerSeconds = 0.2f;  // after a lap's banner the next lap starts
constexpr float kWordSeconds = 0.9f;    // the grade's word on its ribbon
constexpr float kTrailDegrees = 70;     // the knob's trail at its longest
constexpr float kOutcomeDelay = 0.1f;   // a break lap's outcome shows this long before it counts

void Pop(Ref<Node> node) {
    // A pop cut short would leave the node between 1 and 1.3, so the old tween goes and the scale
    // returns to 1 first. Four yoyo loops go up, down, up, down in 0.2 s; an odd number would
    // leave the face enlarged.
    engine::KillTweens(node);
    node->SetScale(1);
    engine::TweenScale(node, 1.3f, kPop).SetLoops(4, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
}

// Degrees turned in this lap, read the way the last point is read.
float Progress(const TurningCircle& circle) {
    // The reading falls from 360 as the knob turns clockwise, so 270 means 90 degrees turned. Zero
    // is both ends of a lap: it counts as 360 when the last point is due, and as 0 otherwise.
    const float angle = circle.Reading();
    if (circle.IsLastPoint()) return 360 - angle;
    return angle == 0 ? 0 : 360 - angle;
}

bool ConfirmPressed() {
    return engine::GetButtonDown("joystick button 14") || engine::Input::KeyPressed(engine::Key::Enter) ||
           engine::GetButtonDown("Submit");
}

// A touch that began this frame over the play zone.
bool TouchOnPlayZone() {
    // Built on the first call and kept, so the layer name is not looked up for each touch. Held or
    // lifted fingers do not count, and without a main camera the finger's own position is tested
    // as it is.
    static const engine::LayerMask kPlay = engine::LayerMask::Of({"HGGamePlay"});
    const engine::Camera* camera = engine::Camera::Main();
    for (const engine::FingerPtr& finger : engine::Input::Touches()) {
        if (finger->phase != engine::TouchPhase::Began) continue;
        const Vec2 world = camera ? camera->ScreenToWorld(finger->position) : finger->position;
        if (engine::OverlapPoint2D(world, kPlay)) return true;
    }
    return false;
}

}  // namespace

// Miss has a picture of its own here, and an ungraded score gives the neutral face that a cleared
// marker also wears.
const char* MarkerSprite(Score score) {
    switch (score) {
        case Score::Miss: return "img_Hit_Miss";
        case Score::Unstoppable: return "img_Hit_Unstoppable";
        case Score::Good: return "img_Hit_Good";
        case Score::Great: return "img_Hit_Great";
        case Score::Perfect: return "img_Hit_Perfect";
        default: return "img_Normal";
    }
}

// Miss and Normal both fall to the sad face, unlike the markers, which tell the two apart.
const char* EmojiSprite(Score score) {
    switch (score) {
        case Score::Unstoppable: return "img_emoji_UNSTOPPABLE";
        case Score::Good: return "img_emoji_GOOD";
        case Score::Great: return "img_emoji_GREAT";
        case Score::Perfect: return "img_emoji_PERFECT";
        default: return "img_emoji_SAD";
    }
}

// ---- The lap chain ----

void LapManager::OnCreate() {
    // A table that cannot be read, or whose chain does not close, is logged, and the run turns at one plain lap over
    // and over: the manager must still start, or the controller would turn with no lap at all.
    try {
        // The try covers both the read and the building of the chain, as either may reject the
        // table. An empty result throws nothing and drops to the plain lap below without a log
        // line.
        if (std::optional<LapTable> read = engine::LoadOptionalContent<LapTable>("Configs", table)) {
            _chain = std::make_unique<LapChain>(std::move(*read));
            return;
        }
    } catch (const std::invalid_argument& error) {
        base::LogError("Configs/{}: {}; turning at a plain lap", table, error.what());
    }
    // The one lap names itself as the next, so the chain closes and advancing stays on it.
    _chain =
        std::make_unique<LapChain>(LapTable{.defaultLap = "Plain", .laps = {{.name = "Plain", .nextLap = "Plain"}}});
}

void LapManager::Start() {
    // A new run is known by its Prepare state: the chain goes back to its start and the controller
    // gets that lap before play. A signal that carries no State leaves the last known one in
    // place.
    engine::MessageStream(MessageType::OnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        _gameState = signal.As<State>(_gameState);
        if (_gameState != State::Prepare) return;
        _chain->Restart();
        Apply();
    });
    engine::MessageStream(MessageType::OnGameUpdateLap).Subscribe(this, [this](const engine::Signal&) {
        _chain->Advance();
        Apply();
    });
    // Applied once now as well, so the controller has a lap without waiting for the first message.
    Apply();
}

void LapManager::Apply() {
    if (controller) controller->UpdateCurrentLap(_chain->Current(), _chain->Next());
}

// ---- Feedback ----

void HitPointEmoji::HitPoint(bool isHit, Score cached) {
    // The first result stands until ResetData clears the flag; a later call for the same point
    // changes nothing and plays no second sound.
    if (std::exchange(_pressed, true)) return;
    face->picture = Sprite(isHit ? MarkerSprite(cached) : MarkerSprite(Score::Miss));
    Pop(face->GetNode());
    if (ring) ring->GetNode()->SetActive(false);
    if (isHit && starEffect) {
        starEffect->GetNode()->SetActive(true);
        starEffect->PlayAnimation("STARS_EFFECT", false, 0);
    }
    PlaySound(isHit ? AudioName::Hit : AudioName::Miss);
}

void HitPointEmoji::ResetData() {
    face->picture = Sprite("img_Normal");
    if (ring) {
        ring->GetNode()->SetActive(false);
        // The same 1.2 at which the play screen draws a ring whose point is still 45 degrees or
        // more away.
        ring->GetNode()->SetScale(1.2f);
    }
    if (fullRing) fullRing->fillAmount = 0;
    _pressed = _started = false;
}

// Restores what ResetData leaves alone, the face's opacity and the stars. The play screen calls
// both when it is enabled or disabled, but just ResetData between laps.
void HitPointEmoji::ResetUI() {
    face->SetAlpha(1);
    if (starEffect) starEffect->GetNode()->SetActive(false);
}

void EmojiController::ShowEmoji(Score score) {
    // The last face's tweens must end before the position and alpha are set, or they would go on
    // writing over the new values.
    ResetData();
    Node* node = face->GetNode();
    node->SetAnchoredPosition({0, -100});
    face->SetAlpha(0);
    face->picture = Sprite(EmojiSprite(score));
    // The play screen switches this node off when a break lap begins, so it has to be switched on
    // again here.
    node->SetActive(true);
    engine::TweenFade(face, 1, 0.5f).SetEase(engine::Ease::Linear);
    engine::TweenAnchoredMoveY(node, 0, 0.2f).SetEase(engine::Ease::Linear);
    const Ref<EmojiController> owner = this;
    // The fade out waits 1.2 s from the call, not from the end of the fade in: in by 0.5 s, held
    // until 1.2 s, gone at 1.7 s. The Ref is tested first because the component may be gone by
    // then.
    engine::TweenFade(face, 0, 0.5f).SetDelay(1.2f).SetEase(engine::Ease::Linear).OnComplete(this, [owner] {
        if (owner) owner->face->GetNode()->SetAnchoredPosition({0, -100});
    });
}

void EmojiController::ResetData() {
    // The fade runs on the image and the move on its node, so both are looked at. Running tweens
    // are brought to their end values before the kill, which leaves nothing halfway.
    if (engine::IsTweening(face) || engine::IsTweening(face->GetNode())) {
        engine::CompleteTweens(face);
        engine::CompleteTweens(face->GetNode());
    }
    engine::KillTweens(face);
    engine::KillTweens(face->GetNode());
}

// What a grade's banner needs: the animation clip, the sound, and a key for the label's SetKey
// rather than the text itself.
struct BannerLook {
    const char* clip;
    AudioName sound;
    const char* word;
};

static BannerLook BannerOf(Score score) {
    switch (score) {
        case Score::Unstoppable: return {"UNSTOPPABLE", AudioName::Unstoppable, "HG_UNSTOPPABLE"};
        case Score::Good: return {"GOOD_VFX", AudioName::Good, "HG_GOOD"};
        case Score::Great: return {"GREAT_VFX", AudioName::Great, "HG_GREAT"};
        case Score::Perfect: return {"PERFECT_VFX", AudioName::Perfect, "HG_PERFECT"};
        default: return {"MISS_VFX", AudioName::Miss, "HG_MISS"};
    }
}

void ScoreEffectController::ShowScoreEffect(Score score, Action callBack) {
    // A banner shown while another is waiting takes its place: the older callback is dropped, so
    // one lap cannot be released by the timer of another.
    _timer.Stop();
    _timer = After(kBannerSeconds, std::move(callBack), engine::Clock::Game);
    const BannerLook look = BannerOf(score);
    banner->GetNode()->SetActive(true);
    banner->PlayAnimation(look.clip, false, 0);
    if (word) {
        word->SetKey(look.word);
        word->GetNode()->SetActive(true);
        _word.Stop();
        // The word has its own timer since it stays 0.9 s, well past the 0.2 s after which the
        // next lap starts. Stopping the old timer keeps it from hiding the new word early.
        _word = After(kWordSeconds, [this] { word->GetNode()->SetActive(false); }, engine::Clock::Game);
    }
    PlaySound(look.sound);
}

void ScoreEffectController::ResetData() {
    banner->GetNode()->SetActive(false);
    if (word) word->GetNode()->SetActive(false);
    // Stopping the timer also drops its callback, so a screen that was disabled under a banner
    // does not release the circle later.
    _timer.Stop();
    _word.Stop();
}

// ---- The play screen ----

void GamePlayScreen::OnProperties(const std::any& properties) {
    // Properties of another type give a null pointer here and leave the controller as it was;
    // OnEnable then takes the scene's own if there is none.
    if (const auto* given = std::any_cast<GamePlayProperties>(&properties)) _controller = given->controller;
}

void GamePlayScreen::Wire() {
    auto* services = GlobalService::Instance();
    const LapManager* laps = services ? services->GetService<LapManager>() : nullptr;
    // A new circle for each enabling, so no angle, point or grade is carried over. Without a lap
    // manager it works with default deviation data.
    _circle = std::make_unique<TurningCircle>(laps ? laps->DataIndex() : IndexDeviationData{});
    _circle->onPoint = [this](int index, bool hit, Score cached) {
        // A new lap's first point clears what the last point of the lap before showed.
        if (index == 1) hitPoint[0]->ResetData();
        hitPoint[size_t(index)]->HitPoint(hit, cached);
        if (hit) {
            Vibrate();
            // The trail grows from the place of the latest hit; a miss does not move its start.
            _trailFrom = Progress(*_circle);
        }
    };
    _circle->onLap = [this](Score score) { OnLapGraded(score); };
    _circle->onIndexChange = [this] { HandleVisible(); };
    // Reads and clears the flag in one step, so the bonus is handed out once however often the
    // circle asks. Without a controller there is none.
    _circle->takeBonus = [this] { return _controller && std::exchange(_controller->DoSetScoreToUnstopppable, false); };
}

void GamePlayScreen::OnEnable() {
    if (!_controller) _controller = GamePlayController::Instance();
    // Comes before the rest because the circle's callbacks, and the controller's break-lap event
    // subscribed below, work on the circle made here.
    Wire();
    _currentAlpha = _targetAlpha = 1;
    _fading = false;
    _trailFrom = 0;
    circleRotate->SetRotation(0);
    ApplyAlpha(1);
    SetTrailColor(Score::Normal);
    for (const Ref<HitPointEmoji>& point : hitPoint) {
        point->ResetUI();
        point->ResetData();
    }
    if (animKeepTheBeat) animKeepTheBeat->SetActive(false);
    // Clears the mark that HandleVisible sets, so the hint can show once more after this enabling.
    PlayerPrefKey::SetCachedIntData(PrefKey::KeepTheBeat, 0);
    if (_controller) _controller->OnFinishBreakLap.Subscribe(this, &GamePlayScreen::OnFinishBreakLap);
    // The break lap has the screen to itself: the last lap's face and ribbon step aside (their timers go on).
    engine::MessageStream(MessageType::OnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        if (signal.As<State>(State::None) != State::BreakLap) return;
        if (emojiController) emojiController->face->GetNode()->SetActive(false);
        if (scoreEffectController) scoreEffectController->banner->GetNode()->SetActive(false);
    });
}

void GamePlayScreen::OnDisable() {
    // Undoes the subscriptions of OnEnable; left in place, a second enabling would add them again.
    if (_controller) _controller->OnFinishBreakLap.Unsubscribe(this);
    engine::MessageStream(MessageType::OnGameStateChange).Unsubscribe(this);
    _fading = false;
    ApplyAlpha(1);
    SetTrailColor(Score::Normal);
    for (const Ref<HitPointEmoji>& point : hitPoint) {
        point->ResetUI();
        point->ResetData();
    }
    if (emojiController) emojiController->ResetData();
    if (scoreEffectController) scoreEffectController->ResetData();
}

// Read from the controller at each use and not stored, so a lap change counts from the next turn
// or tap.
TurningCircle::Window GamePlayScreen::Window() const {
    return {GamePlayController::TimeScale(), GamePlayController::MinDeviation(), GamePlayController::MaxDeviation()};
}

bool GamePlayScreen::Tapped() {
    // While a finger is on the screen the confirm key is not read, even if that finger is only
    // being held.
    if (engine::Input::TouchCount() == 0) return ConfirmPressed();
    return TouchOnPlayZone();
}

void GamePlayScreen::Update() {
    if (!_controller || !_circle) return;
    const float dt = engine::DeltaTime();
    if (_controller->CurrentValue() == State::Running) {
        // The turn comes before the tap, so a tap is judged at the angle the knob has reached in
        // this frame. Outside Running neither happens and the circle holds its place.
        _circle->Turn(dt, Window());
        if (Tapped()) OnHitToCheckDegree(false);
    }
    circleRotate->SetRotation(_circle->Angle());

    // The fade of a lap without the circle: down over a second, straight back up when it shows again.
    if (_fading && _currentAlpha != _targetAlpha) {
        _currentAlpha = _currentAlpha > _targetAlpha ? _currentAlpha - dt : 1;
        // The clamp lets the fade land exactly on its target of 0 and stop. From 0.01 with a step
        // of 0.016 the alpha would become -0.006, and the next frame would take the other branch
        // and jump to full.
        _currentAlpha = std::clamp(_currentAlpha, 0.0f, 1.0f);
        ApplyAlpha(_currentAlpha);
    }

    // The trail follows the knob since the last hit; the current point's match ring closes in as the knob comes.
    const TurningCircle& circle = *_circle;
    if (trail) {
        // With a hit at 90 and the knob at 120 degrees the trail spans 30, a fill of about 0.083.
        // Past 70 degrees it stops growing, and a knob behind the start of the trail gives 0.
        const float since = std::clamp(Progress(circle) - _trailFrom, 0.0f, kTrailDegrees);
        trail->fillAmount = circle.Stopped() ? 0 : since / 360;
    }
    for (size_t i = 0; i < hitPoint.size(); ++i) {
        const int index = int(i);
        // Index 0 is the top, where a lap both starts and ends, so its ring shows only when it is
        // due as the last point.
        const bool current = _controller->CurrentValue() == State::Running && !circle.Stopped() && !circle.Clicked() &&
                             index == circle.CurrentIndex() && (index != 0 || circle.IsLastPoint());
        Ref<engine::Image> ring = hitPoint[i]->ring;
        if (!ring) continue;
        ring->GetNode()->SetActive(current);
        // The distance to the point in units of 45 degrees: 45 before it the ring is at 1.2, 22.5
        // before it at 1.1, and on it at 1.
        const float ahead = (circle.Reading() - TurningCircle::Target(index)) / 45;
        if (current) ring->GetNode()->SetScale(1 + 0.2f * std::clamp(ahead, 0.0f, 1.0f));
    }
}

void GamePlayScreen::OnHitToCheckDegree(bool force) {
    if (!_circle) return;
    // A forced call records a miss without judging the angle; both ways use the window of the
    // moment.
    if (force) return _circle->Miss(Window());
    _circle->Tap(Window());
}

void GamePlayScreen::OnLapGraded(Score score) {
    SetTrailColor(score);
    _trailFrom = 0;
    if (scoreEffectController) {
        const Ref<GamePlayScreen> owner = this;
        const bool missed = score == Score::Miss;
        // After a miss the banner still runs, but its callback does nothing, so the circle is not
        // released while the run ends.
        scoreEffectController->ShowScoreEffect(score, [owner, missed] {
            if (owner && !missed) owner->OnBannerDone();
        });
    }
    if (emojiController) emojiController->ShowEmoji(score);
    if (!_controller) return;
    // The lap update is asked for after a miss too. Only then do the ways part: a miss fails the
    // run uncounted, any other grade is reported and added to the score.
    _controller->CheckUpdateLap(false);
    if (score == Score::Miss) return _controller->OnPlayerFailed();  // the circle stays stopped
    _controller->OnPlayerScore();
    _controller->UpdateScore(score);
}

// The next lap starts.
void GamePlayScreen::OnBannerDone() {
    // Starts at 1 so that marker 0 keeps the face of the lap's last point; the next lap's first
    // point clears it.
    for (size_t i = 1; i < hitPoint.size(); ++i) hitPoint[i]->ResetData();
    _circle->Release();
}

void GamePlayScreen::OnFinishBreakLap(bool isValid) {
    for (const Ref<HitPointEmoji>& point : hitPoint) point->ResetData();
    if (!isValid) {
        // The run ends here: the circle is held and the banner gets an empty callback, so nothing
        // starts it again from this path.
        _circle->Stop(true);
        if (scoreEffectController) scoreEffectController->ShowScoreEffect(Score::Miss, {});
        if (_controller) _controller->OnPlayerFailed();
        return;
    }
    // Passed: the next lap setting, and the last lap's grade counted once more.
    const Score repeated = _circle->Cached();
    if (_controller) {
        // The old break data is cleared before the forced update, so whatever that update leaves
        // in the controller stands.
        _controller->ResetBreakLap();
        _controller->CheckUpdateLap(true);
    }
    // Must follow the lap update, as the new setting may show or hide the circle.
    HandleVisible();
    circleRotate->SetRotation(-(TurningCircle::kRotationSpeed * float(_circle->CurrentIndex())));
    // Held while the repeated grade's banner shows. Its callback, 0.2 s later, first tells the
    // controller that the break lap is over and then lets the circle turn.
    _circle->Stop(true);
    if (emojiController) emojiController->ShowEmoji(repeated);
    const Ref<GamePlayScreen> owner = this;
    if (scoreEffectController) {
        scoreEffectController->ShowScoreEffect(repeated, [owner] {
            if (!owner) return;
            if (owner->_controller) owner->_controller->HandleFinishBreakLap();
            owner->_circle->Stop(false);
        });
    }
    if (_controller) {
        _controller->OnPlayerScore();
        _controller->UpdateScore(repeated);
    }
    Vibrate();
}

void GamePlayScreen::HandleVisible() {
    if (GamePlayController::Visible()) {
        // Showing the circle is immediate: the fade is dropped and the full alpha also takes the
        // hint away.
        _fading = false;
        _currentAlpha = _targetAlpha = 1;
        return ApplyAlpha(1);
    }
    // The first lap without the circle shows, once a run, to keep to the beat.
    if (PlayerPrefKey::GetCachedIntData(PrefKey::KeepTheBeat) != 1 && animKeepTheBeat) {
        animKeepTheBeat->SetActive(true);
        PlayerPrefKey::SetCachedIntData(PrefKey::KeepTheBeat, 1);
    }
    // Calling this again once the circle has faded changes nothing, since the alpha already equals
    // its target.
    _targetAlpha = 0;
    _fading = true;
}

void GamePlayScreen::ApplyAlpha(float alpha) {
    circlePanel->SetAlpha(alpha);
    knob->SetAlpha(alpha);
    if (trail) trail->SetAlpha(alpha);
    // The hint goes as soon as the circle is fully shown; the lower alphas of a fade leave it up.
    if (animKeepTheBeat && alpha >= 1) animKeepTheBeat->SetActive(false);
}

void GamePlayScreen::SetTrailColor(Score score) {
    // The places follow the order of colorGradient, and a list too short for the grade leaves the
    // colour as it is.
    size_t at = 0;
    switch (score) {
        case Score::Good: at = 1; break;
        case Score::Great: at = 2; break;
        case Score::Perfect: at = 3; break;
        case Score::Unstoppable: at = 4; break;
        case Score::Normal: at = 0; break;
        default: return;  // other grades leave it
    }
    if (trail && at < colorGradient.size()) {
        // The gradient colour brings its own alpha, so the current one is kept; otherwise grading
        // a lap with the circle hidden could make the trail show again.
        const float alpha = trail->color.a;
        trail->color = colorGradient[at];
        trail->color.a = alpha;
    }
}

void GamePlayScreen::Vibrate() {
    if (PlatformUtils::IsTV()) return;
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->PlayMediumVibration();
}

// ---- The break lap ----

void PanelBreakLap::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<PanelBreakLapProperties>(&properties)) _properties = *given;
}

void PanelBreakLap::OnEnable() {
    // The required taps and time come from the properties, which must be given before the panel is
    // enabled.
    _lap.Open({_properties.requiredTap, _properties.validTime});
    // The flag starts true, so Update does nothing until this line opens a lap.
    _isFinishLap = false;
    circleValid->fillAmount = 0;
    if (hitEffect) hitEffect->SetActive(false);
    imgFace->picture = Sprite("img_Normal");
    imgFace->GetNode()->SetScale(1);
}

void PanelBreakLap::Update() {
    auto* controller = _properties.controller;
    // Any state other than BreakLap, such as Pause, freezes both the time and the taps.
    if (_isFinishLap || !controller || controller->CurrentValue() != State::BreakLap) return;
    bool tapped = false;
    if (engine::Input::TouchCount() > 0) {
        tapped = TouchOnPlayZone();
    } else {
        tapped = ConfirmPressed();
    }
    const std::optional<bool> outcome = _lap.Update(engine::DeltaTime(), tapped);
    circleValid->fillAmount = _lap.Fill();
    // Rounded up, so 2.3 s left reads 3, and 0 appears only once the time is out; a slight overrun
    // is held at 0.
    if (txtTime) txtTime->SetNumber(std::lround(std::ceil(std::max(0.0f, _lap.TimeLeft()))));
    if (outcome) Outcome(*outcome);
}

void PanelBreakLap::Outcome(bool passed) {
    // Set first so that later frames return early and the outcome is reported once.
    _isFinishLap = true;
    Pop(imgFace->GetNode());
    imgFace->picture = Sprite(passed ? MarkerSprite(GamePlayController::GetCachedScore()) : MarkerSprite(Score::Miss));
    PlaySound(passed ? AudioName::Hit : AudioName::Miss);
    if (hitEffect) hitEffect->SetActive(passed);
    // The callback is copied, so the delayed report does not depend on the panel's properties
    // still being the same after 0.1 s.
    auto report = _properties.callBack;
    After(
        kOutcomeDelay,
        [report, passed] {
            if (report) report(passed);
        },
        engine::Clock::Game);
}

// ---- Tap rings ----

void EffectOnTap::OnCreate() {
    static Ref<EffectOnTap> instance;
    // One tap effect serves the game: a second one destroys its own node and leaves the first in
    // charge.
    if (instance && instance.Get() != this) return GetNode()->Destroy();
    instance = this;
}

void EffectOnTap::Update() {
    if (PlatformUtils::IsTV() || effect.empty()) return;
    for (const engine::FingerPtr& finger : engine::Input::Touches()) {
        if (finger->phase != engine::TouchPhase::Began) continue;
        // On a 1080 by 1920 canvas a touch at (540, 960) becomes (0, 0), the origin the ring's
        // anchored position is measured from.
        const Vec2 at = finger->position - engine::Screen::CanvasSize() / 2.0f;  // from the middle of the screen
        Node* ring = nullptr;
        for (const Ref<Node>& cached : _cache) {
            // An inactive ring is free to use again, so the cache grows only when all the rings in
            // it are still showing.
            if (cached && !cached->IsActiveSelf()) {
                ring = cached.Get();
                break;
            }
        }
        if (!ring) {
            ring = engine::Instantiate(effect, GetNode());
            if (!ring) return;
            _cache.emplace_back(ring);
        }
        ring->SetAnchoredPosition(at);
        // Switched off and on so that a ring is enabled anew at its place, even one that was
        // created active.
        ring->SetActive(false);
        ring->SetActive(true);
    }
}

}  // namespace game::hoopgrub
