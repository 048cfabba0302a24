// The guide's speech box following the battle lessons' finger: its tail turns when the finger shows up elsewhere, and
// stays while the finger glides through a drag.
#include <gtest/gtest.h>

#include <string>

#include "core/tutorials/text_box_tail_view.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace game {
namespace {

using TextBoxTailViewTest = support::EngineTest;

std::string ShownTails(const Node& box) {
    std::string names;
    for (const Node* child : box.Children()) {
        if (child->IsActiveSelf() && child->Name().starts_with("Tail")) names += child->Name();
    }
    return names;
}

TEST_F(TextBoxTailViewTest, TurnsWhenTheFingerJumpsOrGoesAndStaysWhileItGlides) {
    Node* box = engine::Instantiate("TutorialTextBox");  // 640 by 250 about the origin
    Node* finger = Node::Create("Finger");
    box->Get<TextBoxTailView>()->Follow({Ref<Node>(finger)});

    finger->SetPosition({-1000, 0});
    Frames();
    EXPECT_EQ(ShownTails(*box), "TailLeft");
    for (int step = 1; step <= 50; ++step) {  // down and under the box, 20 units a frame
        finger->SetPosition({-1000 + step * 20.f, -step * 12.f});
        Frames();
    }
    EXPECT_EQ(ShownTails(*box), "TailLeft");
    finger->SetPosition({900, 900});
    Frames();
    EXPECT_EQ(ShownTails(*box), "TailTopRight");
    box->SetPosition({2000, 900});  // the next step's box, to the right of the finger
    Frames();
    EXPECT_EQ(ShownTails(*box), "TailLeft");
    finger->SetActive(false);
    Frames();
    EXPECT_EQ(ShownTails(*box), "TailBottomLeft");
}

}  // namespace
}  // namespace game
