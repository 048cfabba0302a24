/*
 * Steps frames by hand and checks what the scene code does in them: the order of callbacks,
 * loading and unloading of scenes, templates, clocks, routines and tasks. Components and handlers
 * append short entries to one diary, which a test takes and compares as a single string, so a
 * missing, repeated or misplaced call shows alike. Failures that the engine reports go into the
 * same diary through the fixture's handler. Scenes and templates come from the test content
 * folder, and one test writes its own into a temporary folder. Each test ends the run in TearDown.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/build_info.h"
#include "base/global.h"
#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/assets/picture.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/widgets/popup.h"
#include "play/temporary_folder.h"

namespace engine {
namespace {

struct Diary {
    std::string text;
};

// Each entry is followed by a space, which is why the expected strings end with one.
void Note(std::string_view entry) {
    base::Global<Diary>().text.append(entry).append(" ");
}

// Taking empties the diary, so a check sees only what was noted since the last one. Some tests
// call it just to drop the entries of their preparation.
std::string TakeDiary() {
    return std::exchange(base::Global<Diary>().text, "");
}

// Notes each stage of its life under its label, so that several probes can be told apart in one
// diary. In content files the reference is written as "friend", not by the member's name, and
// error messages use that key too.
struct Probe : Component {
    void OnCreate() override { Note(label + ":create"); }
    void OnEnable() override { Note(label + ":enable"); }
    void Start() override { Note(label + ":start"); }
    void OnDisable() override { Note(label + ":disable"); }
    void OnDestroy() override { Note(label + ":destroy"); }

    std::string label;
    Ref<Probe> other;
    FIELDS(label, base::As("friend", other));
};
// Templates and scenes name this component in their text; the two below are added from code alone.
REGISTER_COMPONENT(Probe);

struct Ticker : Component {
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
};

struct Thrower : Component {
    void Update() override { throw std::runtime_error("ouch"); }
};

class SceneTest : public testing::Test, public base::Tracked {
protected:
    void SetUp() override {
        AddContentRoot(std::filesystem::path(base::SourceDir()) / "tests/engine/scene/content");
        // Only the message is kept, so an exception thrown in a callback appears in the diary as
        // its bare text.
        base::OnFailure().Subscribe(this, [](std::string_view, std::string_view what) { Note(what); });
    }
    void TearDown() override { EndRun(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) StepFrame();
    }
};

TEST_F(SceneTest, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Node> card = Instantiate("ProbeCard");
    EXPECT_EQ(card->Name(), "ProbeCard(Clone)");
    EXPECT_EQ(TakeDiary(), "card:create face:create card:enable face:enable ");

    card->Add<Ticker>();
    // Asked twice, yet the diary must hold one disable and one destroy for each node. Until the
    // frame ends the node stays alive, and it still gets its starts and updates.
    card->Destroy();
    card->Destroy();
    ASSERT_TRUE(card);
    // This longer step makes room for two fixed updates before the single update. At its end the
    // whole tree is disabled before any of it is destroyed.
    StepFrame(0.05f);
    EXPECT_EQ(TakeDiary(),
              "card:start face:start fixed fixed update late card:disable face:disable card:destroy face:destroy ");
    EXPECT_THROW(card->Name(), base::DeadRefError);
}

TEST_F(SceneTest, AnExceptionInOneCallbackIsReportedAndTheFrameGoesOn) {
    Node::Create("Bad")->Add<Thrower>();
    Node::Create("Good")->Add<Ticker>();
    StepFrame();
    // The thrower's node was made first, so its failure comes ahead of the other node's update,
    // which must still run.
    EXPECT_EQ(TakeDiary(), "ouch update late ");
}

TEST_F(SceneTest, AHeldLoadWaitsThenCompletesBeforeTheStarts) {
    LoadScene("ProbeOne");
    StepFrame();
    const Ref<Node> kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    TakeDiary();

    const auto load = LoadSceneAsync("ProbeTwo");
    load->allowActivation = false;
    load->onCompleted.Subscribe(this, [] { Note("completed"); });
    // However many frames pass, a held load stops at 0.9 and the old scene stays the active one.
    Frames(30);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(ActiveScene(), "ProbeOne");

    load->allowActivation = true;
    StepFrame();
    // The swap takes a single frame once it is allowed. Completion is told after the new scene is
    // enabled but before its starts, so a handler can still prepare what Start will find.
    EXPECT_EQ(TakeDiary(), "one:disable one:destroy two:create two:enable completed two:start ");
    EXPECT_TRUE(kept);
}

// Under a veil nothing of the old scene shows, so a load spread over frames lets it go in a frame of its own; otherwise
// it goes as the new one wakes.
TEST_F(SceneTest, UnderAVeilThatIsFullyShownTheOldSceneGoesAFrameBeforeTheNewOneWakes) {
    // Loads one scene over another and returns the diary of each frame that noted something. Quiet
    // frames are left out, so the result shows which callbacks shared a frame and not how long the
    // load took.
    const auto frameByFrame = [] {
        LoadScene("ProbeOne");
        StepFrame();
        TakeDiary();
        LoadSceneAsync("ProbeTwo");
        std::vector<std::string> frames;
        for (int frame = 0; frame < 10; ++frame) {
            StepFrame();
            if (std::string diary = TakeDiary(); !diary.empty()) frames.push_back(diary);
        }
        return frames;
    };
    EXPECT_EQ(frameByFrame(), std::vector<std::string>{"one:disable one:destroy two:create two:enable two:start "});

    auto* veil = Node::Create("Veil")->Add<Popup>();
    // The veil has to outlive both scene changes that the next call makes.
    veil->GetNode()->KeepAcrossScenes();
    veil->waitsForDrawings = true;
    veil->InstantShow();
    StepFrame();
    EXPECT_EQ(frameByFrame(),
              (std::vector<std::string>{"one:disable one:destroy ", "two:create two:enable two:start "}));
    EXPECT_TRUE(FindNode("Two"));
    EXPECT_EQ(ActiveScene(), "ProbeTwo");
}

TEST_F(SceneTest, AnAdditiveSceneComesAndGoesAlone) {
    LoadScene("ProbeOne");
    LoadSceneAsync("ProbeTwo", LoadMode::Additive);
    Frames(30);
    EXPECT_TRUE(FindNode("One") && FindNode("Two"));
    UnloadSceneAsync("ProbeTwo");
    StepFrame();
    EXPECT_TRUE(FindNode("One") && !FindNode("Two"));
}

TEST_F(SceneTest, TemplatesNestOverrideAndClone) {
    Node* hand = Instantiate("ProbeHand");
    Node* copy = Clone(*hand->Find("Card2"), hand);
    for (const Node* card : {hand->Find("Card2"), copy}) {
        // The reference must lead to the face under the same card. Had cloning kept the old
        // target, the copy's face would have the first card as its parent.
        const Probe& face = *card->Get<Probe>()->other;
        EXPECT_EQ(face.GetNode()->Parent(), card);
        EXPECT_EQ(face.label, "ace");
        EXPECT_EQ(face.GetNode()->WorldRect(), (Rect{{-190, -50}, {170, 30}}));
    }
    // The hand's override changed its own copies only.
    EXPECT_EQ(Instantiate("ProbeCard")->Find("Face")->Get<Probe>()->label, "face");
}

TEST_F(SceneTest, FaultyTemplatesAreRefusedByFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"BadField", "templates/BadField: BadField: Probe: unknown field \"lable\""},
        {"BadReference", "templates/BadReference: BadReference: Probe: friend: no node \"Nobody\""},
        {"BadCycle", "templates/BadCycle: Inner: use: a cycle"},
        {"BadChildren", "templates/BadChildren: Outer.Inner.children: expected a list"},
    };
    for (const auto& [name, message] : cases) {
        try {
            Instantiate(name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const ContentError& error) {
            // Only the start is compared, as a message may go on with the trail of files that led
            // to the fault.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
    // A template refused halfway must leave no nodes behind.
    EXPECT_TRUE(RootNodes().empty());
}

TEST_F(SceneTest, ASceneThatLoadsOverFramesIsReadBeforeItsLastFrameAndBuiltAsIfReadAtOnce) {
    const play::TemporaryFolder folder;
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // anything loads it.
    const auto write = [&](const std::string& file, std::string_view text) {
        std::filesystem::create_directories((folder.Path() / file).parent_path());
        std::ofstream(folder.Path() / file) << text;
    };
    // A template named in a field, as one that a component instantiates as it wakes, is read ahead too, and the
    // drawings that it shows; and the rigs of the nodes that wake later, which are read where they wake.
    write("scenes/Ahead.json",
          R"({"nodes": [{"name": "Ahead", "use": "AheadHand"}, {"name": "Maker", "Probe": {"label": "AheadMade"}},
                        {"name": "Later", "active": false, "children": [{"Probe": {"label": "AheadRig"}}]}]})");
    write("rigs/AheadRig.json", R"({"bones": {"body": [10, 10]}, "clips": {"Idle": {"time": 1}}})");
    write("art/AheadRig.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><g id="body"/></svg>)");
    write("templates/AheadHand.json",
          R"({"children": [{"name": "Hand", "use": "ProbeHand", "in": {"Card1": {"Probe": {"label": "made"}}}}]})");
    write("templates/AheadMade.json",
          R"({"children": [{"name": "Inner", "use": "AheadHand"}, {"name": "Art", "Probe": {"label": "AheadArt"}}]})");
    write("art/AheadArt.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"></svg>)");
    AddContentRoot(folder.Path());

    const auto load = LoadSceneAsync("Ahead");
    load->allowActivation = false;
    Frames(30);
    // With the load still held, its files are taken away. Whatever had not been read by now could
    // not be found when the scene is built, or in the checks after it.
    std::filesystem::remove_all(folder.Path() / "scenes");
    std::filesystem::remove_all(folder.Path() / "templates");
    std::filesystem::remove_all(folder.Path() / "art");
    std::filesystem::remove_all(folder.Path() / "rigs");
    load->allowActivation = true;
    StepFrame();
    // On failure the diary is printed, as it holds the reported errors.
    ASSERT_TRUE(FindNode("Ahead/Hand/Card2")) << TakeDiary();
    // The override is written in AheadHand, two templates above the probe that it changes, and
    // reaches Card1 only: Card2's friend keeps the label that ProbeHand gives.
    EXPECT_EQ(FindNode("Ahead/Hand/Card1")->Get<Probe>()->label, "made");
    EXPECT_EQ(FindNode("Ahead/Hand/Card2")->Get<Probe>()->other->label, "ace");
    EXPECT_EQ(Instantiate("AheadMade")->Find("Inner/Hand/Card1")->Get<Probe>()->label, "made");
    EXPECT_EQ(Picture("AheadArt").Size(), Vec2(40, 30));
    EXPECT_TRUE(RigData::Load("AheadRig").FindClip("Idle"));
    TakeDiary();

    // What is faulty is reported once, as the scene is built, and not by the reading ahead.
    std::vector<std::string> failures;
    base::OnFailure().Subscribe(this, [&](std::string_view, std::string_view what) { failures.emplace_back(what); });
    write("scenes/AheadFaulty.json", R"({"nodes": [{"use": "ProbeCard"}, {"use": "BadCycle"}]})");
    AddContentRoot(folder.Path());
    LoadSceneAsync("AheadFaulty");
    Frames(30);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(
        failures[0].starts_with("templates/BadCycle: Inner: use: a cycle: scenes/AheadFaulty > templates/BadCycle"))
        << failures[0];
}

TEST_F(SceneTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    DelayedCall(this, 1, [] { Note("real"); });
    DelayedCall(this, 1, [] { Note("game"); }, Clock::Game);
    SetTimeScale(0);
    // A frame is a sixtieth of a second by default: after 59 the real second is not yet over, and
    // the 60th ends it. At scale 0 no game time has passed meanwhile.
    Frames(59);
    EXPECT_EQ(TakeDiary(), "");
    Frames(1);
    EXPECT_EQ(TakeDiary(), "real ");
    SetTimeScale(2);
    // At scale 2 a frame is worth two sixtieths, so the full game second takes 30 frames.
    Frames(29);
    EXPECT_EQ(TakeDiary(), "");
    Frames(1);
    EXPECT_EQ(TakeDiary(), "game ");
}

TEST_F(SceneTest, DeactivationStopsRoutinesAndRepeatsButOnlyDestructionStopsDelayedCalls) {
    Component* owner = Node::Create("Owner")->Add<Component>();
    owner->Run([]() -> Routine {
        for (;; co_await NextFrame()) Note("routine");
    });
    owner->Repeat(0, 0, [] { Note("repeat"); });
    owner->After(0.1f, [] { Note("early"); });
    owner->After(1, [] { Note("late"); });
    StepFrame();
    // Switching off and on again does not bring the routine or the repeat back, so their entries
    // all come from before this line.
    owner->GetNode()->SetActive(false);
    owner->GetNode()->SetActive(true);
    // Half a second: enough for the call due at 0.1, but not for the one due at 1. The 60 frames
    // after the destruction go past that moment, and it must stay silent.
    Frames(30);
    owner->GetNode()->Destroy();
    Frames(60);
    EXPECT_EQ(TakeDiary(), "routine repeat routine early ");
}

// The future is taken by value, so the coroutine holds its own while it is suspended.
Task<int> Doubled(Future<int> answer) {
    co_return 2 * co_await answer;
}

TEST_F(SceneTest, TasksPassOnValuesAndExceptions) {
    // The routine captures a copy, and setting this one must wake it: copies share one answer.
    const Future<int> answer;
    const Job job =
        Spawn(this, [answer]() -> Routine { throw std::runtime_error(std::to_string(co_await Doubled(answer))); });
    Frames(3);
    EXPECT_TRUE(job.IsRunning());
    answer.Set(21);
    StepFrame();
    // The value goes up through the task and the exception out of the routine: 21 is doubled to
    // 42, turned into text, thrown, and noted by the failure handler.
    EXPECT_EQ(TakeDiary(), "42 ");
    EXPECT_FALSE(job.IsRunning());
}

}  // namespace
}  // namespace engine
