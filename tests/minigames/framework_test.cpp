/*
 * Drives the framework the minigames share through small scenes built in code: time is moved on
 * with Frames or Wait, and the effects are read back from components or from strings and counters
 * that callbacks fill. The state machine and weighted choice are tested without a scene, the rest
 * on a fixture derived from the engine's test support. Much of the framework is reached through a
 * static Instance, so several tests destroy a node, run a frame and look again. Tests that switch
 * the device to a TV set it back to a phone as their last step, since that setting does not belong
 * to any node.
 */
#include "base/calendar.h"
#include "base/weighted_choice.h"
#include "core/config/config_events.h"
#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_feed.h"
#include "engine/preferences/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "engine/widgets/image.h"
#include "minigames/hub/framework/agent_animation.h"
#include "minigames/hub/framework/agent_state_machine.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/controller_manager.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/hub/framework/panel_flash.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/hub/framework/panel_transition.h"
#include "minigames/hub/framework/player_pref_key.h"
#include "minigames/hub/framework/pool.h"
#include "minigames/hub/framework/prevent_multi_click.h"
#include "minigames/hub/framework/reward_flight.h"
#include "minigames/hub/framework/singletons.h"
#include "minigames/hub/framework/status_manager.h"
#include "minigames/hub/framework/tv_back_navigation.h"
#include "minigames/hub/framework/tv_focus.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace game::minigame {
namespace {

NAMED_ENUM(Step, None, Prepare, Running, Pause, Ending, End);

// Writes down its entries and exits, and asks for what it is told to.
struct Noted : GameState<Step> {
    explicit Noted(std::string& diary) : diary(diary) {}
    void OnEnter() override {
        // The base runs first so that its own entry work is kept; the diary then gets the value
        // this state was added under.
        GameState::OnEnter();
        diary += "+" + std::string(base::EnumName(Current));
    }
    void OnExit() override {
        GameState::OnExit();
        diary += "-" + std::string(base::EnumName(Current));
    }
    // Held by reference, so the string must outlive every state that writes to it.
    std::string& diary;
};

struct Machine {
    // Declared before the machine, so it is built first and destroyed last, while the states refer
    // to it.
    std::string diary;
    GameStateMachine<Step> machine;
    Machine() {
        // Ending gets no state object, which the test of a missing state relies on.
        for (Step step : {Step::Prepare, Step::Running, Step::Pause, Step::End}) machine.Add<Noted>(step, diary);
        machine.Start(Step::Prepare);
    }
    // Dereferences the pointer, so it is valid only once Start has given the machine a current
    // state.
    GameState<Step>& Current() { return *machine.CurrentState(); }
};

TEST(GameStateMachineTest, ChangesAtMostOnceATickOnlyForTheCurrentStatesLastRequest) {
    Machine m;
    m.Current().ForceNextState(Step::Prepare);  // its own value: no exit, no entry
    m.machine.Tick();
    EXPECT_EQ(m.diary, "+Prepare");

    // Both requests come before a single Tick, so Pause is replaced by Running and is never
    // entered or left.
    m.Current().ForceNextState(Step::Pause);
    m.Current().ForceNextState(Step::Running);  // the last before the check wins
    // Taken before the Tick, because afterwards Current() refers to the Running state and the one
    // that was left could no longer be named.
    GameState<Step>& prepare = m.Current();
    m.machine.Tick();
    EXPECT_EQ(m.diary, "+Prepare-Prepare+Running");
    EXPECT_EQ(m.machine.PrevState(), &prepare);

    m.machine.RequestState(prepare, Step::End);  // from a state already left: dropped
    m.machine.Tick();
    EXPECT_EQ(m.machine.CurrentValue(), Step::Running);

    m.machine.RequestState(m.Current(), Step::Pause);
    m.machine.Tick();
    m.machine.OnResume();  // a paused state asks for Running
    m.machine.Tick();
    EXPECT_EQ(m.diary, "+Prepare-Prepare+Running-Running+Pause-Pause+Running");
}

TEST(GameStateMachineTest, AStateWithNoObjectIsAnErrorRatherThanAGuess) {
    Machine m;
    m.Current().ForceNextState(Step::Ending);
    // The error is raised before the current value is replaced, so the machine still stands in
    // Prepare afterwards.
    EXPECT_THROW(m.machine.Tick(), std::logic_error);
    EXPECT_EQ(m.machine.CurrentValue(), Step::Prepare);
}

class FrameworkTest : public support::EngineTest {
protected:
    // Content is added in the constructor, so it is there before a test body builds its first
    // node.
    FrameworkTest() { AddContent("tests/minigames/content"); }

    static Pool& MakePool(int initNum, bool gradual) {
        Node* node = Node::Create("Pool");
        auto* pool = node->Add<Pool>();
        // The settings go in right after Add, before any frame has run. Callers let frames pass
        // before their first Spawn.
        pool->prefabs = {"Creep"};
        pool->initNum = initNum;
        pool->gradualFill = gradual;
        return *pool;
    }
};

TEST_F(FrameworkTest, EnteringAStatePublishesItOnTheMessageBus) {
    std::vector<Step> heard;
    // Subscribed before the Machine is built, since its constructor already starts it in Prepare
    // and that entry has to be heard as well.
    engine::MessageStream(kOnGameStateChange).Subscribe(this, [&](const engine::Signal& message) {
        heard.push_back(message.As<Step>());
    });
    Machine m;
    m.Current().ForceNextState(Step::Running);
    m.machine.Tick();
    EXPECT_EQ(heard, (std::vector{Step::Prepare, Step::Running}));
}

// A creature with a rig, and a machine of two poses that notes what the rig tells the current one.
struct Creature final : engine::Component {
    Ref<AgentAnimation> anim;
};
NAMED_ENUM(Pose, None, Rest, Leap);
struct Listening final : BaseState<Creature, Pose> {
    void OnEnter() override {}
    void OnAnimationEvent(const std::string& name) override { heard += name + ";"; }
    void OnAnimationComplete() override { heard += "end;"; }
    std::string heard;
};
struct CreatureMachine final : BaseFSM<Creature, Pose> {
    // The agent is looked up on the machine's own node, so the Creature must be there first. The
    // addresses of both states are kept so that a test can read what each heard, and the first
    // state is chosen only after both exist.
    void OnStart() override {
        agent = Get<Creature>();
        rest = &AddState<Listening>(Pose::Rest);
        leap = &AddState<Listening>(Pose::Leap);
        SetFirstState(Pose::Rest);
    }
    Listening *rest = nullptr, *leap = nullptr;
};

TEST_F(FrameworkTest, ACreaturesClipEventsAndEndsGoToItsCurrentStateWithoutTheGameWiringThem) {
    Node* bug = Node::Create("Bug");
    auto* creature = bug->Add<Creature>();
    // The rig is in place before the machine is added and before a frame runs, so the machine can
    // find it when it starts.
    creature->anim = bug->Add<AgentAnimation>();
    auto* machine = bug->Add<CreatureMachine>();
    // Lets OnStart run; until then rest and leap are null and there is no current state to hear
    // the events.
    Frames();
    creature->anim->OnAnimationEvent.Raise("step");
    creature->anim->OnAnimationComplete.Raise();
    // The frames that follow let the change take effect, so the next end of a clip goes to Leap
    // and leaves what Rest heard as it was.
    machine->CurrentState()->SetForceState(Pose::Leap);
    Frames();
    creature->anim->OnAnimationComplete.Raise();
    EXPECT_EQ(machine->rest->heard, "step;end;");  // once each: forwarded by the machine alone
    EXPECT_EQ(machine->leap->heard, "end;");
}

TEST_F(FrameworkTest, APoolReusesWhatWasDeactivatedAndGrowsWhenAllAreOut) {
    Pool& pool = MakePool(0, false);
    Frames(1);
    Node* first = pool.Spawn("Creep", {1, 2});
    ASSERT_TRUE(first);  // a template with no copies made at the start still spawns
    EXPECT_EQ(first->Position(), Vec2(1, 2));
    Node* second = pool.Spawn("Creep", {0, 0});
    EXPECT_NE(second, first);
    // Switching the node off is all it takes to hand it back: the next Spawn returns the same
    // node, moved and active again.
    first->SetActive(false);
    EXPECT_EQ(pool.Spawn("Creep", {3, 3}), first);
    EXPECT_TRUE(first->IsActive());

    // A name that is not among the prefabs gives null instead of an exception, so callers have to
    // test the result.
    EXPECT_EQ(pool.Spawn("Beetle", {}), nullptr);
    EXPECT_EQ(pool.Spawn("", {}), nullptr);
    EXPECT_EQ(pool.GetPrefab("Beetle"), nullptr);
    pool.DespawnAll();
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
}

TEST_F(FrameworkTest, AGraduallyFilledPoolHasNothingAtFirstAndSpawnsAsyncOnALaterFrame) {
    Pool& pool = MakePool(2, true);
    Frames(2);
    EXPECT_EQ(pool.Spawn("Creep", {}), nullptr);  // before its 0.2 s
    Wait(0.5f);
    Node* a = pool.Spawn("Creep", {});
    Node* b = pool.Spawn("Creep", {});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);

    Node* third = nullptr;
    // Kept apart from the node, as a null node alone could not tell a callback that has not run
    // from one that was given nothing.
    bool done = false;
    pool.SpawnAsync("Creep", {5, 5}, 0, [&](Node* made) {
        third = made;
        done = true;
    });
    EXPECT_FALSE(done);  // all were out: a new copy comes on a later frame
    Frames(3);
    ASSERT_TRUE(done && third);
    EXPECT_EQ(third->Position(), Vec2(5, 5));
    third->SetActive(false);
    Node* again = nullptr;
    pool.SpawnAsync("Creep", {}, 0, [&](Node* made) { again = made; });
    // With a free copy the callback runs inside SpawnAsync, before any frame. A caller must have
    // everything the callback touches ready before the call.
    EXPECT_EQ(again, third);  // reused at once
}

TEST_F(FrameworkTest, AutoReturnToPoolSendsBackOnGameTime) {
    Node* shot = Node::Create("Shot");
    // After 0.4 s the 0.5 s are not yet up, after 0.6 s they are. The node is switched off and not
    // destroyed, which is the same sign by which a pool knows a free copy.
    shot->Add<AutoReturnToPool>()->liveTime = 0.5f;
    Wait(0.4f);
    EXPECT_TRUE(shot->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(shot->IsActive());
}

// The two differ only in their type, which is what GetService looks them up by.
struct Spawner final : BaseService {};
struct Waves final : BaseService {};

TEST_F(FrameworkTest, TheServiceLocatorFindsWhatWasThereWhenItWokeAndGoesWithItsScene) {
    Node* root = Node::Create("Game");
    Node::Create("Spawners", root)->Add<Spawner>();
    // The order is the point: the locator is added after Spawner and before Waves, so it can have
    // gathered only the first.
    auto* locator = root->Add<GlobalService>();
    Node::Create("Late", root)->Add<Waves>();
    ASSERT_EQ(GlobalService::Instance(), locator);
    EXPECT_NE(locator->GetService<Spawner>(), nullptr);
    EXPECT_EQ(locator->GetService<Waves>(), nullptr);  // came after it woke
    root->Destroy();
    Frames(1);
    EXPECT_EQ(GlobalService::Instance(), nullptr);
}

TEST_F(FrameworkTest, PreferenceBoolsAreOnlyTheIntOneAndBestsRiseOnlyWhenBeaten) {
    // A value of 2 is not zero and still reads as false, unlike the usual conversion from int to
    // bool.
    PlayerPrefKey::SetCachedIntData("TutorialFirstTime", 2);
    EXPECT_FALSE(PlayerPrefKey::GetCachedBoolData("TutorialFirstTime"));
    PlayerPrefKey::SetCachedBoolData("TutorialFirstTime", true);
    EXPECT_TRUE(PlayerPrefKey::GetCachedBoolData("TutorialFirstTime"));

    EXPECT_EQ(PlayerPrefKey::GetCachedIntData("BestScore"), 0);
    // 40 beats the default of 0 and is stored; the same 40 again does not count as beaten, so the
    // return value can serve as the sign of a new best.
    EXPECT_TRUE(PlayerPrefKey::RaiseCachedIntData("BestScore", 40));
    EXPECT_FALSE(PlayerPrefKey::RaiseCachedIntData("BestScore", 40));
    EXPECT_EQ(PlayerPrefKey::GetCachedIntData("BestScore"), 40);
    // Stingfall keeps a float under the same key; read as an int it is the default.
    PlayerPrefKey::SetCachedFloatData("BestScore", 12.5f);
    // The float took the place of the 40 under this one key, so neither the old best nor a
    // converted 12 comes back.
    EXPECT_EQ(PlayerPrefKey::GetCachedIntData("BestScore"), 0);
}

TEST(WeightedChoiceTest, DrawsInProportionToTheWeights) {
    struct Entry {
        char name;
        float weight;
    };
    const std::vector<Entry> entries{{'a', 1}, {'b', 3}, {'c', 0}};
    // A fixed seed makes the run repeatable. The weights add up to 4, so 'b' should get 3 / 4 of
    // the draws, about 3000 of 4000, and the tolerance of 0.03 allows for 120 either way.
    base::RandomGenerator random(5);
    std::map<char, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        ++drawn[entries[*base::PickWeightedIndex(entries, [](const Entry& e) { return e.weight; }, random)].name];
    }
    EXPECT_NEAR(drawn['b'] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(drawn['c'], 0);
    // An empty list has nothing to draw, so the result holds no index. The loop above may
    // dereference without a check because its list has positive weights.
    EXPECT_FALSE(base::PickWeightedIndex(std::vector<Entry>{}, [](const Entry& e) { return e.weight; }));
}

TEST_F(FrameworkTest, OneClickGuardHoldsForEveryButtonOfTheGameUntilItsTimeIsUp) {
    auto* home = Node::Create("Home")->Add<PreventMultiClick>();
    auto* resume = Node::Create("Resume")->Add<PreventMultiClick>();
    int runs = 0;
    home->OnClickedButton(true, [&] { ++runs; });
    // The lock is shared by all guards, so this action is dropped, not put off: runs is still 1
    // after the wait and rises only with the next click.
    resume->OnClickedButton(true, [&] { ++runs; });  // another guard's lock is still held
    EXPECT_EQ(runs, 1);
    Wait(0.3f);
    resume->OnClickedButton(false, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(PreventMultiClick::IsPress());  // no timer: until released
    resume->GetNode()->SetActive(false);        // a hidden panel lets go
    EXPECT_FALSE(PreventMultiClick::IsPress());
}

TEST_F(FrameworkTest, ADestroyedPanelHostStopsBeingTheOneSoTheNextLaunchFindsItsOwn) {
    Node* first = Node::Create("UI");
    first->Add<UIManager>();
    // ShowPanel goes by the name of a node under the host. The panel needs no component of its own
    // for that, and an unknown name gives null.
    Node::Create("PanelPause", first)->SetActive(false);
    ASSERT_EQ(UIManager::Instance()->GetNode(), first);
    EXPECT_TRUE(UIManager::Instance()->ShowPanel("PanelPause"));
    EXPECT_TRUE(UIManager::Instance()->IsShown("PanelPause"));
    EXPECT_EQ(UIManager::Instance()->ShowPanel("PanelNone"), nullptr);
    first->Destroy();
    // Destroy is followed by a frame before Instance is read, so that the node is really gone. If
    // the old host stayed registered, the second one below could not take its place.
    Frames(1);
    EXPECT_EQ(UIManager::Instance(), nullptr);
    Node* second = Node::Create("UI");
    second->Add<UIManager>();
    EXPECT_EQ(UIManager::Instance()->GetNode(), second);
}

TEST_F(FrameworkTest, ThePanelHostsUICameraIsStackedOnTheGamesCameraWhichStaysTheMainOne) {
    // The game's camera exists before the host, so there is one for the host to stack its own
    // camera on.
    auto* game = Node::Create("Main Camera")->Add<engine::Camera>();
    auto* host = Node::Create("UI")->Add<UIManager>();
    Frames(1);
    ASSERT_TRUE(host->UICamera());
    EXPECT_EQ(engine::Camera::Main(), game);
    EXPECT_EQ(game->Stack(), std::vector<engine::Camera*>{host->UICamera()});
    EXPECT_THROW(host->UICamera()->AddToStack(*game), std::invalid_argument);  // a base camera stacks on nothing
    host->GetNode()->Destroy();
    Frames(1);
    // The host's camera must leave the stack as it goes, or the game's camera would keep a pointer
    // to a destroyed one.
    EXPECT_TRUE(game->Stack().empty());
}

// The floating message panel of a game: it keeps the texts it is shown with.
struct FloatingMessage : MiniGamePanel {
    // The cast needs exactly a std::string in the any; a string literal would be held as const
    // char* and make it throw std::bad_any_cast.
    void OnProperties(const std::any& properties) override { shown.push_back(std::any_cast<std::string>(properties)); }
    std::vector<std::string> shown;
};

TEST_F(FrameworkTest, AControllerThatComesOrTheLastOneThatGoesIsToldAndItsBackCountsOnlyWhileConnected) {
    platform::Device().kind = platform::DeviceKind::Tv;
    Node* ui = Node::Create("UI");
    ui->Add<UIManager>();
    Node* panel = Node::Create(std::string(ControllerManager::kMessagePanel), ui);
    auto* messages = panel->Add<FloatingMessage>();
    auto* controllers = Node::Create("Controllers")->Add<ControllerManager>();
    Node::Create("Controllers")->Add<ControllerManager>();  // a second one goes
    auto* back = Node::Create("Back")->Add<TvBackNavigationManager>();
    back->EnterGame(engine::ActiveScene());
    int pauses = 0;
    const auto press = [&](engine::Key key) {
        // Each press brings its own state, as a back that is acted on uses one up. The lock is
        // released afterwards so that the next press is not held off by this one.
        back->AddState([&] { ++pauses; });
        engine::InputFeed::KeyDown(key);
        Frames(2);
        engine::InputFeed::KeyUp(key);
        back->ReleaseBackLock();
        Frames(1);
    };
    Frames(3);
    EXPECT_EQ(ControllerManager::Instance(), controllers);
    EXPECT_TRUE(messages->shown.empty());  // none at the start, and none has gone
    press(engine::Key::PadEast);
    EXPECT_EQ(pauses, 0);  // a controller's back is deaf while none is connected

    // The entry with an empty name is not announced, so three entries make two messages.
    engine::InputFeed::GamepadsConnected({"Pad One", "", "Pad Two"});
    Frames(2);
    EXPECT_TRUE(controllers->HasController());
    press(engine::Key::PadEast);
    EXPECT_EQ(pauses, 1);
    // One pad is left, so its companion's going is not reported; the message comes only when the
    // list becomes empty.
    engine::InputFeed::GamepadsConnected({"Pad Two"});
    Frames(2);
    engine::InputFeed::GamepadsConnected({});
    Frames(2);
    EXPECT_EQ(messages->shown,
              (std::vector<std::string>{"Controller connected: Pad One.", "Controller connected: Pad Two.",
                                        "Controller disconnected."}));
    // The first press was ignored and left its state in the chain. This takes it off without
    // running it, so pauses stays at 1.
    back->PopState();
    press(engine::Key::PadEast);
    EXPECT_EQ(pauses, 1);
    platform::Device().kind = platform::DeviceKind::Phone;
}

struct Manual final : ManualSingleton<Manual> {};
struct Lasting final : MonoSingleton<Lasting> {
    // Counted to show that asking for the instance repeatedly initialises it only once.
    void Init() override { ++inits; }
    int inits = 0;
};
struct Scenic final : DestroyOnLoadSingleton<Scenic> {
    void Destroy() override { ++destroyed; }
    // Static, because the count is read after the object that raised it has been destroyed.
    static inline int destroyed = 0;
};

TEST_F(FrameworkTest, TheSingletonBasesKeepTheirOneAndADestroyedOneCountsAsNone) {
    Node* firstManual = Node::Create("Manual");
    firstManual->Add<Manual>();
    Node::Create("Manual")->Add<Manual>();
    EXPECT_EQ(Manual::Instance()->GetNode(), firstManual);  // the newcomer goes
    firstManual->Destroy();
    Frames(1);
    // A destroyed instance must read as null and not as a stale pointer, so that the next node to
    // come can become the one.
    EXPECT_EQ(Manual::Instance(), nullptr);
    Node* nextManual = Node::Create("Manual");
    nextManual->Add<Manual>();
    EXPECT_EQ(Manual::Instance()->GetNode(), nextManual);

    // Has to be asked before Instance(), which makes a temporary object when there is none;
    // HasInstance() only looks.
    EXPECT_FALSE(Lasting::HasInstance());
    Lasting* made = Lasting::Instance();
    EXPECT_TRUE(made->IsTemporaryInstance());
    EXPECT_EQ(made->GetNode()->Name(), "Temp Instance of Lasting");
    EXPECT_EQ(Lasting::Instance(), made);
    EXPECT_EQ(made->inits, 1);
    // The existing object wins even though it is only a temporary one, and after a frame the
    // newcomer is no longer found.
    Node::Create("Lasting")->Add<Lasting>();
    Frames(1);
    EXPECT_EQ(Lasting::Instance(), made);
    EXPECT_EQ(engine::FindComponents<Lasting>().size(), 1u);

    Scenic* firstScenic = Node::Create("Scenic")->Add<Scenic>();
    Scenic* lastScenic = Node::Create("Scenic")->Add<Scenic>();
    EXPECT_EQ(Scenic::Instance(), lastScenic);  // the last one woken
    firstScenic->GetNode()->Destroy();
    Frames(1);
    // Destroying the earlier one must not clear an Instance that already points to the later. Its
    // Destroy hook still runs, hence the count of 1.
    EXPECT_EQ(Scenic::Instance(), lastScenic);
    EXPECT_EQ(Scenic::destroyed, 1);
}

TEST_F(FrameworkTest, TheLaterTrackOfANamePlaysACrossFadeReachesFullVolumeAndAMissingClipHasNoLength) {
    // Saved before the manager exists; this is the volume a finished fade must reach, not 1.
    engine::Preferences::SetFloat(BrekConstant::KEY_SAVE_VOLUME_MUSIC, 0.8f);
    constexpr int kPlay = 15, kLose = 16, kNone = 30;
    for (const float fadeIn : {1.0f, 0.3f}) {  // the games' own, and Stingfall's
        Node* node = Node::Create("Audio");
        auto* audio = node->Add<AudioManager>();
        audio->fadeInEnd = fadeIn;
        audio->tracks = {{"MGamePlay", "GamePlayNormal", kPlay},
                         {"MLose", "SellectMapAndTower", kLose},
                         {"MGamePlay", "GamePlayWood", kPlay}};
        // The test never creates this child node; the manager has made it by the time Add returns.
        auto* music = engine::FindNode("Audio/Music")->Get<engine::AudioSource>();
        audio->PlayMusic(kPlay, true);
        EXPECT_EQ(music->clip, "GamePlayWood");  // of two entries of a name, the later
        EXPECT_TRUE(audio->IsPlayedMusicTrack(kPlay));
        audio->PlayMusicWithCrossFade(kLose, false);
        // With a fade of 1 s the volume is looked at after 0.7 s, when the new clip is still
        // rising, and after 1.3 s, when it must be full. With 0.3 s the looks come after 0.35 s
        // and 0.6 s.
        Wait(0.2f + fadeIn * 0.5f);
        EXPECT_EQ(music->clip, "SellectMapAndTower");
        EXPECT_LT(music->volume, 0.8f);
        Wait(fadeIn * 0.5f + 0.1f);
        EXPECT_FLOAT_EQ(music->volume, 0.8f) << "fading in for " << fadeIn << " s";
        EXPECT_GT(audio->GetCurrentMusicLenght(), 1);

        audio->PlayMusic(kNone, true);  // no entry: silence, of no length
        EXPECT_EQ(audio->GetCurrentMusicLenght(), 0);
        EXPECT_EQ(audio->GetCurrentSoundLenght(), 0);
        // Gone before the next pass, so that the search for "Audio/Music" finds the new manager's
        // source and not this one.
        node->Destroy();
        Frames(1);
    }
}

TEST_F(FrameworkTest, OnATvBackStepsDownTheChainAndGoesQuietOnceTheGameIsLeft) {
    platform::Device().kind = platform::DeviceKind::Tv;
    auto* back = Node::Create("Back")->Add<TvBackNavigationManager>();
    std::string ran;
    back->EnterGame(engine::ActiveScene());
    back->AddState([&] { ran += "pause "; });
    back->AddState([&] { ran += "home "; });
    back->GoBack();
    // Released between the two steps so that the second GoBack is acted on. The state added last
    // runs first, and each step uses its state up.
    back->ReleaseBackLock();
    back->GoBack();
    EXPECT_EQ(ran, "home pause ");

    engine::InputFeed::KeyDown(engine::Key::Escape);
    Frames(2);
    EXPECT_TRUE(engine::IsQuitRequested());  // an empty chain in a game quits, as it always has

    back->AddState([&] { ran += "stale "; });
    engine::Scenes().onUnloaded.Raise(engine::ActiveScene());  // the player went back to the hub
    EXPECT_TRUE(back->IsIgnoring());
    // Escape is still held from the quit above, so it has to go up before a new press can be
    // noticed.
    engine::InputFeed::KeyUp(engine::Key::Escape);
    engine::InputFeed::KeyDown(engine::Key::Escape);
    Frames(2);
    EXPECT_EQ(ran, "home pause ");  // the destroyed panel's action is not called
    platform::Device().kind = platform::DeviceKind::Phone;
}

TEST_F(FrameworkTest, AStatusIsRenewedOnlyByALongerOneRunsOnlyInPlayAndWarnsBeforeItEnds) {
    auto* statuses = Node::Create("Player")->Add<StatusManager>();
    bool running = false;
    // The test flips the captured flag later and the manager follows it, so play can start and
    // stop without telling the manager.
    statuses->isRunning = [&] { return running; };
    std::string heard;
    statuses->OnStatusReceived.Subscribe(this, [&](int) { heard += "received "; });
    statuses->OnStatusRenewed.Subscribe(this, [&](int) { heard += "renewed "; });
    statuses->OnStatusAboutToExpire.Subscribe(this, [&](int) { heard += "warned "; });
    statuses->OnStatusExpired.Subscribe(this, [&](int) { heard += "expired "; });
    constexpr int kShield = 1;

    statuses->HandleNewStatus(std::make_unique<StatModifier>(kShield, 3));
    Wait(1);
    EXPECT_NEAR(statuses->Find(kShield)->GetRemainingDuration(), 3, 1e-4f);  // not while the game is not running
    running = true;
    // Of 3 s, 1 s is left after this, and the first warning has been given. The 0.5 s status is
    // shorter than that and is dropped without a signal, while the 10 s one renews it and lets a
    // second warning come.
    Wait(2);
    statuses->HandleNewStatus(std::make_unique<StatModifier>(kShield, 0.5f));  // shorter than what is left: nothing
    statuses->HandleNewStatus(std::make_unique<StatModifier>(kShield, 10));
    Wait(9);
    EXPECT_TRUE(statuses->IsStatusActive(kShield));
    // 1 s was left of the 10 after the wait of 9, so this passes the end by half a second.
    Wait(1.5f);
    EXPECT_FALSE(statuses->IsStatusActive(kShield));
    EXPECT_EQ(heard, "received warned renewed warned expired ");

    statuses->HandleNewStatus(std::make_unique<StatModifier>(kShield, 5));
    // Clearing reports the status as expired, so listeners can undo its effect, but with all 5 s
    // left no warning comes before it.
    statuses->Clear();
    EXPECT_EQ(heard, "received warned renewed warned expired received expired ");
}

TEST_F(FrameworkTest, OnATvTheArrowsWalkAChainOfButtonsAndSubmitPressesTheFocusedOne) {
    platform::Device().kind = platform::DeviceKind::Tv;
    std::vector<engine::Selectable*> items;
    std::string pressed;
    for (const char* name : {"Resume", "Help", "Home"}) {
        auto* button = Node::Create(name)->Add<engine::Button>();
        // The name is captured by value: it is a pointer to a literal, which outlives the loop,
        // while the loop variable itself does not.
        button->onClick.Subscribe(this, [&pressed, name] { pressed += name; });
        items.push_back(button);
    }
    auto* close = Node::Create("Close")->Add<engine::Button>();
    close->GetNode()->SetActive(false);  // a panel without a close button
    auto* first = Node::Create("Panel")->Add<TvFirstSelection>();
    // The close button stands first in the list but is inactive, so the focus passes over it to
    // Resume. SetupNavigation skips it in the same way.
    first->firstSelections = {close, items[0]};
    EXPECT_EQ(CommonUtils::SetupNavigation(items, close), items[0]);
    first->SetSelection();
    EXPECT_EQ(engine::Selectable::Focused(), items[0]);

    const auto press = [](engine::Key key) {
        engine::InputFeed::KeyDown(key);
        // The key stays down over two frames so that the press is read before it is let go.
        Frames(2);
        engine::InputFeed::KeyUp(key);
        Frames(1);
    };
    press(engine::Key::Down);
    press(engine::Key::Down);
    press(engine::Key::Down);  // the end of the chain: stays
    EXPECT_EQ(engine::Selectable::Focused(), items[2]);
    press(engine::Key::Up);
    // Two steps down reached Home and the third changed nothing, so one step up is Help; had the
    // chain wrapped round, this would press another button.
    press(engine::Key::Enter);
    EXPECT_EQ(pressed, "Help");
    platform::Device().kind = platform::DeviceKind::Phone;
}

TEST_F(FrameworkTest, ARewardIconCurvesIntoItsTargetAndANumberCountsUpOnRealTime) {
    Node* icon = Node::Create("Amber");
    auto* flight = icon->Add<FlyingRewardIcon>();
    flight->Launch({0, 1}, {5, 0}, 10);  // off upwards first
    int arrivals = 0;
    flight->OnDespawn.Subscribe(this, [&] { ++arrivals; });
    Frames(6);
    // The target lies at y 0, so this height shows that the launch direction bends the path at
    // first.
    EXPECT_GT(icon->Position().y, 0.3f);
    // The Ref turns false once the node is destroyed, while the plain icon pointer would dangle
    // and must not be used after the wait.
    const Ref<Node> flown = icon;
    Wait(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(flown);

    auto* label = Node::Create("Reward")->Add<engine::Label>();
    bool done = false;
    engine::SetTimeScale(0);  // the game may be stopped
    CountNumber(*label, 0, 100, 1, [&] { done = true; });
    Wait(0.5f);
    // Half of the 1 s has passed, so the label should be near 50; the 3 allows for the steps in
    // which time moves. Were the count tied to game time, it would still show 0.
    EXPECT_NEAR(std::stoi(label->Text()), 50, 3);
    Wait(0.6f);
    EXPECT_EQ(label->Text(), "100");
    EXPECT_TRUE(done);
}

TEST_F(FrameworkTest, TheFlashAndTheCurtainRunTheirActionOnceAndHideThemselves) {
    Node* host = Node::Create("UI");
    host->Add<UIManager>();
    for (const char* id : {"PanelFlash", "PanelTransition"}) {
        Node* panel = Node::Create(id, host);
        panel->SetActive(false);
        Node::Create("Picture", panel)->Add<engine::Image>();
    }
    host->Find("PanelFlash")->Add<PanelFlash>()->imgFlash = host->Find("PanelFlash/Picture")->Get<engine::Image>();
    host->Find("PanelTransition")->Add<PanelTransition>()->curtain =
        host->Find("PanelTransition/Picture")->Get<engine::Image>();

    int peaks = 0, opened = 0;
    UIManager::Instance()->ShowPanel("PanelFlash", PanelFlash::Param{0.2f, [&] { ++peaks; }});
    UIManager::Instance()->ShowPanel("PanelTransition",
                                     PanelTransition::Properties{"Hide", "", [&] { ++opened; }, 0.5f});
    // The looks at 0.1 s and 0.3 s lie on either side of the flash's peak. The extra second after
    // them would show a peak that ran twice, and gives both panels time to hide.
    Wait(0.1f);
    EXPECT_EQ(peaks, 0);
    Wait(0.2f);
    EXPECT_EQ(peaks, 1);
    Wait(1);
    EXPECT_EQ(peaks, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(UIManager::Instance()->IsShown("PanelFlash"));
    EXPECT_FALSE(UIManager::Instance()->IsShown("PanelTransition"));
}

// A second flash asked for while one runs: the first still has its peak, at once, and the second has its own.
TEST_F(FrameworkTest, AFlashAskedForDuringAnotherLosesNeitherPeak) {
    Node* host = Node::Create("UI");
    host->Add<UIManager>();
    Node* panel = Node::Create("PanelFlash", host);
    panel->SetActive(false);
    panel->Add<PanelFlash>()->imgFlash = Node::Create("Picture", panel)->Add<engine::Image>();

    int first = 0, second = 0;
    UIManager::Instance()->ShowPanel("PanelFlash", PanelFlash::Param{0.2f, [&] { ++first; }});
    Wait(0.1f);
    UIManager::Instance()->ShowPanel("PanelFlash", PanelFlash::Param{0.2f, [&] { ++second; }});
    // No frame has passed since the second request, so the first action was called inside that
    // ShowPanel.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Wait(0.3f);
    EXPECT_EQ(second, 1);
    Wait(0.5f);
    // Looked at again at the end, as the first action must not run a second time when the second
    // flash peaks.
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(UIManager::Instance()->IsShown("PanelFlash"));
}

TEST_F(FrameworkTest, AYearlyEventAcrossNewYearIsOnBothSidesOfIt) {
    // The years of the two dates must not matter, since the event repeats: it is tested in 2030
    // and 2031. Its start lies later in the year than its end, so the span has to be taken across
    // the turn of the year.
    const game::ConfigEventsRecord christmas{.Id = 1,
                                             .type = "CHRISTMAS",
                                             .StartDate = "2026-12-20 12:00:00",
                                             .EndDate = "2027-01-05 12:00:00",
                                             .Repeat = true,
                                             .InUse = true};
    const auto on = [&](const char* day) {
        const base::DateTime now = *base::ParseTime(day);
        // The clock stays set after this lambda returns, so it captures the time by value; a
        // reference would dangle.
        base::SetCalendarClock([now] { return now; });
        return christmas.IsActive();
    };
    EXPECT_TRUE(on("2030-12-24 10:00:00"));
    // 2 January is before the end on the 5th, though the start belongs to the December before; the
    // 10th is past it.
    EXPECT_TRUE(on("2031-01-02 10:00:00"));
    EXPECT_FALSE(on("2031-01-10 10:00:00"));
    EXPECT_FALSE(on("2031-06-01 10:00:00"));
}

}  // namespace
}  // namespace game::minigame
