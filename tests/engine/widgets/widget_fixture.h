// A bare canvas to put kit templates on, and a finger to use them with.
#pragma once

#include <gtest/gtest.h>

#include "base/build_info.h"
#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/input/input_feed.h"
#include "engine/render/canvas.h"
#include "engine/scene/frame.h"
#include "engine/scene/templates.h"

namespace engine {

// Being Tracked lets the fixture subscribe under its own address. A derived SetUp must call this
// one first, as Make falls back on the canvas made here.
class WidgetFixture : public testing::Test, public base::Tracked {
protected:
    void SetUp() override {
        AddContentRoot(std::filesystem::path(base::SourceDir()) / "tests/engine/widgets/content");
        base::OnFailure().Subscribe(this, [this](std::string_view place, std::string_view what) {
            // Copied into a string, since the views need not outlive the call. TearDown fails the
            // test if anything was collected.
            failures.push_back(fmt::format("{}: {}", place, what));
        });
        canvas = Node::Create("Canvas");
        canvas->Add<Canvas>();
    }

    void TearDown() override {
        // The run ends before the list is compared, so failures reported during the ending count
        // too.
        EndRun();
        EXPECT_EQ(failures, std::vector<std::string>());
    }

    template <class T>
    T* Make(std::string_view templateName, Node* parent = nullptr) {
        return Instantiate<T>(templateName, parent ? parent : canvas);
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) StepFrame();
    }

    static Vec2 Middle(const Component* component) { return component->GetNode()->WorldRect().Center(); }

    // Moves in equal steps, one a frame: 120 units in 6 frames go 20 at a time. The press and the
    // release get frames of their own. With frames at 0 the loop is skipped, which makes a tap.
    static void Drag(Vec2 from, Vec2 to, int frames = 6) {
        Frames();
        InputFeed::FingerDown(from);
        Frames();
        for (int i = 1; i <= frames; ++i) {
            // Both counts become floats first; whole-number division would give 0 until the last
            // step.
            InputFeed::FingerMove(base::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Frames();
        }
        InputFeed::FingerUp(to);
        Frames();
    }

    static void Tap(const Component* component) { Drag(Middle(component), Middle(component), 0); }

    // The held key goes down first and up last, so it encloses the press. All of it is fed before
    // a frame is stepped.
    static void Press(Key key, std::optional<Key> holding = std::nullopt) {
        if (holding) InputFeed::KeyDown(*holding);
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        if (holding) InputFeed::KeyUp(*holding);
        Frames(3);
    }

    static void Type(std::string text) {
        InputFeed::Text(std::move(text));
        Frames();
    }

    Node* canvas = nullptr;
    std::vector<std::string> failures;
};

}  // namespace engine
