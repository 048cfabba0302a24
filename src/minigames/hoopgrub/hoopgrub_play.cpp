/*
 * Drives one run's rules and draws what they answer. Start loads the lap table, builds the round
 * and ties its callbacks to pictures, sounds and animations. Each Update then waits for the shared
 * run to be running, hands the round the frame time and a single tap flag, and afterwards polls it
 * for the ring, the markers and the break panel. The callbacks fire inside the round's own step,
 * so a countdown set by one is first reduced later in that same frame. After the result, Update
 * only refreshes the play-again button.
 */
#include "minigames/hoopgrub/hoopgrub_play.h"

#include <algorithm>
#include <cmath>

#include "core/player/data_manager.h"
#include "engine/assets/content.h"
#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/physics2d/queries2d.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "minigames/hoopgrub/run_summary.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/hub/framework/mini_game_flow.h"

namespace game::hoopgrub {

REGISTER_COMPONENT(HoopgrubPlay);

namespace {

constexpr float kPopSeconds = 0.1f;  // a marker grows to 1.3 and back, twice
constexpr float kFaceSeconds = 1.7f;

// A hit marker shows the grade of the lap before. In a run's first lap that grade is still Normal,
// so a hit falls to the default and looks like an untouched marker.
const char* MarkerPicture(Score score) {
    switch (score) {
        case Score::Miss: return "img_Hit_Miss";
        case Score::Unstoppable: return "img_Hit_Unstoppable";
        case Score::Good: return "img_Hit_Good";
        case Score::Great: return "img_Hit_Great";
        case Score::Perfect: return "img_Hit_Perfect";
        default: return "img_Normal";
    }
}

const char* FacePicture(Score score) {
    switch (score) {
        case Score::Unstoppable: return "img_emoji_UNSTOPPABLE";
        case Score::Good: return "img_emoji_GOOD";
        case Score::Great: return "img_emoji_GREAT";
        case Score::Perfect: return "img_emoji_PERFECT";
        default: return "img_emoji_SAD";
    }
}

constexpr float kWordSeconds = 0.9f;  // the banner's word, while its ribbon shows

struct Banner {
    const char* clip;
    int sound;
    const char* word;
};
// Normal shares the Miss banner, but a graded lap never carries Normal.
Banner BannerOf(Score score) {
    switch (score) {
        case Score::Unstoppable: return {"UNSTOPPABLE", HGAudio::Unstoppable, "HG_UNSTOPPABLE"};
        case Score::Good: return {"GOOD_VFX", HGAudio::Good, "HG_GOOD"};
        case Score::Great: return {"GREAT_VFX", HGAudio::Great, "HG_GREAT"};
        case Score::Perfect: return {"PERFECT_VFX", HGAudio::Perfect, "HG_PERFECT"};
        default: return {"MISS_VFX", HGAudio::Miss, "HG_MISS"};
    }
}

// Looked up afresh on each use and null while there is no service instance, so callers have to
// check the result.
minigame::MiniGameFlow* Flow() {
    auto* services = minigame::GlobalService::Instance();
    return services ? services->GetService<minigame::MiniGameFlow>() : nullptr;
}

}  // namespace

void HoopgrubPlay::Start() {
    // The round has to exist before Wire assigns its callbacks. It stays Idle until Update starts
    // it.
    _round = std::make_unique<Round>(engine::LoadContent<LapTable>("Configs", "HoopgrubLaps"));
    // Update indexes _pop by marker position, so the two sizes must match.
    _pop.assign(markers.size(), 0);
    Wire();
    for (Node* hidden : {breakPanel.Get(), btnSkip->GetNode(), keepTheBeat.Get(), face->GetNode(), banner->GetNode()}) {
        hidden->SetActive(false);
    }
    btnSkip->onClick.Subscribe(this, [this] { _round->Skip(); });
    btnPlayAgain->GetNode()->SetActive(false);
    btnPlayAgain->onClick.Subscribe(this, &HoopgrubPlay::OnClickedPlayAgain);
    txtScore->SetNumber(0);
}

void HoopgrubPlay::Wire() {
    _round->onPoint = [this](int index, bool hit, Score cached) { ShowPoint(index, hit, cached); };
    _round->onLap = [this](Score score) { ShowLap(score); };
    // The round adds the grade to its counts before it raises this, so Points() already includes
    // the lap. A missed lap raises onFailed instead.
    _round->onScore = [this](Score) {
        txtScore->SetNumber(_round->Points());
        Agents(true);
    };
    _round->onIndexChange = [this] { ApplyVisible(); };
    _round->onBreakLapOpen = [this](const BreakLapData&) {
        breakPanel->SetActive(true);
        breakFill->fillAmount = 0;
        breakFace->picture = engine::Picture("img_Normal");
    };
    _round->onBreakLapOutcome = [this](bool passed) {
        // Cached() is still the grade of the lap that led into the break, as no lap is graded
        // while the break runs.
        breakFace->picture = engine::Picture(passed ? MarkerPicture(_round->Circle().Cached()) : "img_Hit_Miss");
        breakFace->GetNode()->SetScale(1.3f);
        Play(passed ? HGAudio::Hit : HGAudio::Miss);
    };
    _round->onFailed = [this] {
        // Needed when a break lap was lost, because its panel is still open then. After an
        // ordinary missed lap it changes nothing.
        breakPanel->SetActive(false);
        if (auto* flow = Flow()) flow->btnPause->GetNode()->SetActive(false);  // nothing may stop the run's end now
        Agents(false);
    };
    _round->onSkipOffered = [this] {
        btnSkip->GetNode()->SetActive(true);
        // The music is started first because the length read next is that of the current music.
        // Without a Skip the result comes 2 seconds before that length is over: 10 seconds of
        // music give 8. With no audio manager the length is 0 and the round's next step brings the
        // result.
        auto* audio = minigame::AudioManager::Instance();
        if (audio) audio->PlayMusic(HGAudio::GameLose, false);
        _round->SetEndMusicSeconds(audio ? audio->GetCurrentMusicLenght() : 0);
    };
    _round->onResult = [this] { Finish(); };
}

bool HoopgrubPlay::Tapped() const {
    // Keys and the pad button are read only while there is no touch, so a finger resting outside
    // the play layer hides a key press.
    if (engine::Input::TouchCount() == 0) {
        return engine::GetButtonDown("joystick button 14") || engine::Input::KeyPressed(engine::Key::Enter) ||
               engine::GetButtonDown("Submit");
    }
    static const engine::LayerMask kPlay = engine::LayerMask::Of({"HGGamePlay"});
    const engine::Camera* camera = engine::Camera::Main();
    // Only the frame in which a finger lands counts, so holding does not repeat the tap, and
    // several fingers landing together make one tap.
    for (const engine::FingerPtr& finger : engine::Input::Touches()) {
        if (finger->phase != engine::TouchPhase::Began) continue;
        const Vec2 world = camera ? camera->ScreenToWorld(finger->position) : finger->position;
        if (engine::OverlapPoint2D(world, kPlay)) return true;
    }
    return false;
}

void HoopgrubPlay::Update() {
    auto* flow = Flow();
    if (!flow || !_round) return;
    if (_finished) {
        // Asked again each frame, because the report and the stored free plays can change after
        // the run has ended.
        btnPlayAgain->GetNode()->SetActive(CanPlayAgain());
        return;
    }
    const float dt = engine::DeltaTime();
    // Passed once, on the first frame the shared run is Running. The round's first step follows in
    // the same frame.
    if (!_started) {
        if (flow->State() != minigame::RunState::Running) return;
        _started = true;
        _round->Start(flow->HasStartBonus());
        for (const Ref<engine::Image>& marker : markers) marker->picture = engine::Picture("img_Normal");
    }
    // The pause and the resume count-down stop the shared run; the ring waits where it stood.
    if (flow->State() == minigame::RunState::Running) _round->Update(dt, Tapped());
    // Asked after the round's step, so a lap that has just led into a break or the ending blocks
    // the pause at once.
    flow->SetPauseAllowed(_round->CanPause());

    ring->SetRotation(_round->Circle().Angle());
    // The ring appears at once but takes a second to fade: 0.25 s after a hidden lap begins,
    // _alpha is 0.75. The circle turns on unseen and taps are judged as before.
    const float target = _round->Visible() ? 1 : 0;
    _alpha = target > _alpha ? 1 : std::max(target, _alpha - dt);
    circleImage->SetAlpha(_alpha);
    knob->SetAlpha(_alpha);
    // The current point's match ring closes in on it as the knob comes.
    const TurningCircle& circle = _round->Circle();
    for (size_t i = 0; i < markers.size(); ++i) {
        _pop[i] = std::max(0.0f, _pop[i] - dt);
        markers[i]->GetNode()->SetScale(_pop[i] > 0 ? 1.3f : 1.0f);
        const int index = int(i);
        // Index 0 is also the circle's value at the start of a lap, before point 1 comes up, so
        // marker 0 needs IsLastPoint as well. Once a point is decided its match ring goes.
        const bool current = _round->Current() == State::Running && !circle.Stopped() && !circle.Clicked() &&
                             index == circle.CurrentIndex() && (index != 0 || circle.IsLastPoint());
        Node* match = markers[i]->GetNode()->Find("Ring");
        if (!match) continue;
        match->SetActive(current);
        // With the default lead of 45 degrees this falls from 1, as a point becomes current, to 0
        // on its target. For point 1 (target 270) a reading of 292.5 gives 0.5 and a scale of 1.1.
        // Past the target the clamp holds the scale at 1.
        const float ahead = (circle.Reading() - TurningCircle::Target(index)) / 45;
        if (current) match->SetScale(1 + 0.2f * std::clamp(ahead, 0.0f, 1.0f));
    }
    if (keepTheBeat->IsActiveSelf() && _round->Visible()) keepTheBeat->SetActive(false);
    // Testing for a timer above 0 first limits the switch-off to the one frame in which it runs
    // out.
    if (_wordSeconds > 0 && (_wordSeconds -= dt) <= 0 && bannerWord) bannerWord->GetNode()->SetActive(false);
    if (_faceSeconds > 0 && (_faceSeconds -= dt) <= 0) face->GetNode()->SetActive(false);
    // After a passed break the round stays in BreakLap until the repeated banner ends, so the
    // panel shows until then; the branch below closes it.
    if (_round->Current() == State::BreakLap && breakPanel->IsActiveSelf()) {
        breakFill->fillAmount = _round->Break().Fill();
        // The number freezes at the outcome. Until then it is rounded up, so 3.2 seconds left
        // reads 4.
        if (!_round->Break().Finished()) {
            breakTime->SetPlainText(std::to_string(int(std::ceil(std::max(0.0f, _round->Break().TimeLeft())))));
        }
    } else if (breakPanel->IsActiveSelf()) {
        breakPanel->SetActive(false);
    }
}

void HoopgrubPlay::ShowPoint(int index, bool hit, Score cached) {
    // A new lap's first point clears what the last point showed.
    if (index == 1) markers[0]->picture = engine::Picture("img_Normal");
    // Point 1 is the first a lap can decide. Its own marker is left out here because it gets a new
    // picture below.
    if (index == 1) {
        for (int i = 2; i < int(markers.size()); ++i) markers[i]->picture = engine::Picture("img_Normal");
    }
    markers[index]->picture = engine::Picture(hit ? MarkerPicture(cached) : "img_Hit_Miss");
    _pop[index] = kPopSeconds;
    Play(hit ? HGAudio::Hit : HGAudio::Miss);
}

// Runs for a missed lap too, and again with the old grade after a passed break lap. The timers are
// set anew each time.
void HoopgrubPlay::ShowLap(Score score) {
    const Banner shown = BannerOf(score);
    banner->GetNode()->SetActive(true);
    banner->PlayAnimation(shown.clip, false, 0);
    if (bannerWord) {
        bannerWord->SetKey(shown.word);
        bannerWord->GetNode()->SetActive(true);
        _wordSeconds = kWordSeconds;
    }
    Play(shown.sound);
    face->picture = engine::Picture(FacePicture(score));
    face->GetNode()->SetActive(true);
    _faceSeconds = kFaceSeconds;
}

void HoopgrubPlay::ApplyVisible() {
    if (_round->Visible() || _hintShown) return;
    // The first lap without the ring shows, once a run, to keep to the beat.
    _hintShown = true;
    keepTheBeat->SetActive(true);
}

void HoopgrubPlay::Agents(bool scored) {
    const char* throwClip = scored ? "ThrowScore" : "ThrowFail";
    for (const Ref<minigame::AgentAnimation>& agent : {ball, hoopBack, hoopFront}) {
        agent->PlayAnimation(throwClip);
        agent->QueueAnimation(scored ? "Idle" : throwClip, !scored);
    }
    // Only the thrower changes to another clip after a fail; the ball and the hoop parts queue
    // ThrowFail again.
    thrower->PlayAnimation(throwClip);
    thrower->QueueAnimation(scored ? "Idle" : "Cry", true);
}

void HoopgrubPlay::Play(int sound) {
    if (auto* audio = minigame::AudioManager::Instance()) audio->PlaySound(sound);
}

void HoopgrubPlay::Finish() {
    if (std::exchange(_finished, true)) return;
    btnSkip->GetNode()->SetActive(false);
    auto* flow = Flow();
    // Stored before EndRun, so the summary is in place for whatever the end sets off. Without a
    // flow it is still stored, with a survive time of 0.
    StoreRun({.surviveTime = flow ? flow->PlaySeconds() : 0,
              .good = _round->Count(Score::Good),
              .great = _round->Count(Score::Great),
              .perfect = _round->Count(Score::Perfect),
              .unstoppable = _round->Count(Score::Unstoppable),
              .lastScore = _round->Points()});
    if (flow) {
        flow->SetPauseAllowed(true);
        flow->EndRun(_round->Points());
    }
}

// Only once this run's report has refreshed the stored free plays, and while one is left: a run started here is
// reported as free, so it must not run on a ticket that was never bought.
bool HoopgrubPlay::CanPlayAgain() const {
    auto* flow = Flow();
    if (!flow || flow->State() != minigame::RunState::End || !flow->Reported()) return false;
    return BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_HOOPGRUB) >= 1;
}

void HoopgrubPlay::OnClickedPlayAgain() {
    // The check is repeated because things may have changed since the button was shown. It stands
    // first so that a refused click leaves _restarting unset; a second accepted click loads
    // nothing.
    if (!CanPlayAgain() || std::exchange(_restarting, true)) return;
    Play(HGAudio::ButtonClick);
    engine::LoadScene(GetNode()->SceneName());
}

}  // namespace game::hoopgrub
