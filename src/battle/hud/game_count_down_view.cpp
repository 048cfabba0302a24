// The count-down before a battle: three beats, the word to go, and then the battle itself. A tap skips ahead.
#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kStartSeconds = 2.67f;  // game time
constexpr float kMusicSeconds = 2;      // real time
constexpr float kPopFrom = 1.8f;
constexpr float kPopSeconds = 0.35f;

// Two things can end each stage: a tap or the rig's last beat ends the count, and a tap or a timer
// ends the word. Every transition checks countDownState first, so whichever comes second finds the
// state moved on and does nothing.
class GameCountDownView : public engine::Component {
public:
    FIELDS(_countdown, _start, _number, _startWord);

    void Start() override {
        BrekGamePlayManager::Instance()->UpdateWaveDataOnly();
        Audio().StopMusic();
        countDownState = CountDownState::CountDown;
        Audio().PlaySfx(AudioName::CountDown1);
        ShowNumber(3);
        _countdown->onEvent.Subscribe(
            this, [this](const engine::TrackEntry&, const engine::RigEvent& event) { HandleStateOnEvent(event.name); });
    }

    void Update() override {
        if (!engine::Input::PointerPressed() || engine::TimeScale() == 0)
            return;  // a tap on the pause popup is not ours
        // The first tap cuts the count short and the next one starts the battle. Once the state is
        // None, EnterStartState returns at its own check, so taps during the battle have no effect
        // here.
        if (countDownState == CountDownState::Start) return StartGamePlay();
        EnterStartState();
    }

private:
    enum class CountDownState { None, CountDown, Start };

    static BrekAudioManager& Audio() { return *BrekAudioManager::Instance(); }

    static void Pop(Node* words) {
        words->SetScale(kPopFrom);
        engine::TweenScale(words, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
    }

    void ShowNumber(int number) {
        _number->SetNumber(number);
        Pop(_number->GetNode());
    }

    // The events are named for the beats that have passed.
    void HandleStateOnEvent(std::string_view beat) {
        // A beat that arrives after a tap has ended the count must not play its sound or change
        // the number.
        if (countDownState != CountDownState::CountDown) return;
        if (beat == "THREE") {
            base::Guarded("GameCountDownView/HandleStateOnEvent", [this] { EnterStartState(); });
            return;
        }
        Audio().PlaySfx(AudioName::CountDown2_3);
        // Start shows 3 itself, so the event ONE brings up 2 and the one after it brings up 1.
        ShowNumber(beat == "ONE" ? 2 : 1);
    }

    void EnterStartState() {
        if (countDownState != CountDownState::CountDown) return;
        countDownState = CountDownState::Start;
        Audio().PlaySfx(AudioName::CountDownStart);
        // The two timers run on different clocks. At double game speed the 2.67 game seconds pass
        // in about 1.3 real ones, so the battle can begin before this timer fires; StartGamePlay
        // then starts the music itself.
        After(kMusicSeconds, [this] { StartMusic(); });
        _countdown->GetNode()->SetActive(false);
        _start->GetNode()->SetActive(true);
        Pop(_startWord.Get());
        After(kStartSeconds, [this] { StartGamePlay(); }, engine::Clock::Game);
    }

    void StartGamePlay() {
        // The exchange writes None even when the call is refused, so call this only once the state
        // is Start. After a tap has started the battle, the pending timer finds None and returns.
        if (std::exchange(countDownState, CountDownState::None) != CountDownState::Start) return;
        _start->GetNode()->SetActive(false);
        StartMusic();
        BrekGamePlayManager::Instance()->StartGamePlay();
    }

    void StartMusic() {
        // Reached from both the timer and StartGamePlay; the flag keeps the second call from
        // starting the track again.
        if (std::exchange(_isMusicStarted, true)) return;
        BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
        battle.IsBossLevel() ? Audio().PlayMusic(AudioName::GamePlayBoss) : Audio().PlayMusic(battle.GetCurrentBGM());
    }

    Ref<engine::Rig> _countdown;
    Ref<engine::Rig> _start;
    Ref<engine::Label> _number;
    Ref<Node> _startWord;
    CountDownState countDownState = CountDownState::None;
    bool _isMusicStarted = false;
};

REGISTER_COMPONENT(GameCountDownView);

}  // namespace

}  // namespace game
