/*
 * Checks how tweens start, run, end and combine, by letting engine time pass and then reading a
 * node's position and a diary of callbacks. The callbacks append to one string, so a single
 * comparison proves which of them ran, how often and in what order. Waits stop partway through a
 * motion where its easing or start value matters, and past its end where the final value does.
 */
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for every test, so each begins with an empty diary and a node of
// its own.
class TweenTest : public support::EngineTest {
protected:
    // The callback runs long after Note has returned, so it holds its own copy of the entry. The
    // space added after each entry is why the expected diaries end in one.
    Action Note(std::string entry) {
        return [this, entry] { diary += entry + " "; };
    }

    Ref<Node> node = Node::Create("Mover");
    std::string diary;
};

TEST_F(TweenTest, EasesOutByDefaultAndStartsFromWhereItsTargetIsAfterTheDelay) {
    TweenMoveX(node, 110, 1)
        .SetDelay(0.5f)
        .OnStart(this, Note("start"))
        .OnComplete(this, Note("complete"))
        .OnKill(this, Note("kill"));
    // The node is moved during the delay, so the tween must run from 10 and not from 0. One second
    // in, half of its run is over, and a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of
    // the way: 10 + 0.75 * 100 = 85.
    Wait(0.25f);
    node->SetPosition({10, 0});
    EXPECT_EQ(diary, "");
    Wait(0.75f);
    EXPECT_NEAR(node->Position().x, 85, 2);
    Wait(0.6f);
    EXPECT_EQ(node->Position().x, 110);
    EXPECT_EQ(diary, "start complete kill ");
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessOnRealTime) {
    for (const float scale : {0.0f, 2.0f}) {
        SetTimeScale(scale);
        float game = 0;
        float real = 0;
        TweenFloat(this, 0, 100, 2, [&](float value) { game = value; }).SetEase(Ease::Linear);
        TweenFloat(this, 0, 100, 2, [&](float value) { real = value; }).SetEase(Ease::Linear).OnRealTime();
        // Half a second is a quarter of the two-second run: 25 in real time, and 0 or 50 in game
        // time at scales 0 and 2.
        Wait(0.5f);
        EXPECT_NEAR(game, 25 * scale, 2);
        EXPECT_NEAR(real, 25, 1);
        // Both tweens still have time to run and write to variables of this loop pass, so they
        // must be gone before it ends.
        KillAllTweens();
    }
}

TEST_F(TweenTest, EndsWithItsTargetWithoutCompleting) {
    const Tween tween = TweenScale(node, 2, 1).OnComplete(this, Note("complete"));
    Wait(0.2f);
    node->Destroy();
    Wait(1);
    EXPECT_FALSE(tween);
    EXPECT_EQ(diary, "");
}

TEST_F(TweenTest, IsPausedCompletedAndKilledByTargetOrId) {
    TweenMoveX(node, 100, 1).SetId("slide").OnComplete(this, Note("slid"));
    TweenMoveY(node, 100, 1).OnComplete(this, Note("rose"));
    PauseTweens("slide");
    Wait(0.5f);
    EXPECT_EQ(node->Position().x, 0);

    // Completing works on a paused tween too: it jumps to 100 and runs its callback. Killing
    // leaves the node at the height it had reached, and "rose" is never noted.
    CompleteTweens("slide");
    KillTweens(node);
    const float height = node->Position().y;
    Wait(1);
    EXPECT_EQ(node->Position(), Vec2(100, height));
    EXPECT_EQ(diary, "slid ");
}

TEST_F(TweenTest, ASequenceKeepsItsStepsInOrder) {
    const auto linear = [](Tween tween) { return tween.SetEase(Ease::Linear); };
    // On the sequence's clock the two joined moves fill 0 to 1, the callback falls at 1, the pause
    // lasts until 2 and the way back until 3. The inserted callback goes by absolute time, so it
    // comes first although it is added late.
    Sequence(this)
        .Append(linear(TweenMoveX(node, 100, 1)))
        .Join(linear(TweenMoveY(node, 40, 1)))
        .AppendCallback(Note("there"))
        .AppendInterval(1)
        .Append(linear(TweenMoveX(node, 0, 1)))
        .InsertCallback(0.25f, Note("early"))
        .OnComplete(this, Note("back"));
    Wait(1.5f);
    EXPECT_EQ(node->Position(), Vec2(100, 40));
    Wait(1);
    // At 2.5 the way back is half done. Reading 50 shows that it started from 100, where the first
    // move had left the node, not from where the node stood when the tween was made.
    EXPECT_NEAR(node->Position().x, 50, 2);
    Wait(0.6f);
    EXPECT_EQ(diary, "early there back ");
}

TEST_F(TweenTest, EachMotionEndsWhereItShould) {
    // Each motion is wrapped in a function so that it starts only after the node is back at the
    // origin. Incremental loops add up, 3 * 10 = 30, while a yoyo of two loops, a punch and a
    // shake return to their start.
    const std::pair<std::function<void()>, Vec2> kMotions[] = {
        {[&] { TweenMoveX(node, 10, 0.2f).SetLoops(2, LoopType::Yoyo); }, {0, 0}},
        {[&] { TweenMoveX(node, 10, 0.2f).SetLoops(3, LoopType::Incremental); }, {30, 0}},
        {[&] { TweenJump(node, {8, 0}, 5, 2, 0.5f); }, {8, 0}},
        {[&] { TweenPath(node, {{3, 4}, {9, -2}}, 0.5f); }, {9, -2}},
        {[&] { PunchPosition(node, {5, 5}, 0.5f); }, {0, 0}},
        {[&] { ShakePosition(node, {5, 5}, 0.5f); }, {0, 0}},
    };
    for (const auto& [start, end] : kMotions) {
        node->SetPosition({0, 0});
        start();
        Frames(5);
        // Three of the motions end where they began, so without this check they would pass even if
        // nothing moved.
        EXPECT_NE(node->Position(), Vec2(0));
        Wait(1);
        EXPECT_LT(glm::distance(node->Position(), end), 1e-3f) << end.x;
    }
}

TEST_F(TweenTest, ACallbackThatThrowsDoesNotStopTheOthers) {
    Allow("ouch");
    TweenMoveX(node, 1, 0.1f).OnComplete(this, [] { throw std::runtime_error("ouch"); });
    // This tween ends at the same time as the throwing one, so its note shows that the exception
    // did not cut the update short.
    TweenMoveY(node, 1, 0.1f).OnComplete(this, Note("complete"));
    Wait(0.2f);
    EXPECT_EQ(diary, "complete ");
}

}  // namespace
}  // namespace engine
