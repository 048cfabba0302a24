/*
 * Puts a scene of widgets through three window sizes and a popup, and scrolls a list of a thousand
 * rows to see how few cells it keeps. Two small components bring the scene to life: one feeds the
 * list, the other plays a timed routine of clips, hits and floating numbers. The first test counts
 * frames against that routine, so a change to its waits or to the frame counts breaks the pairing
 * of window and clip. Pictures are written along the way, but the checks read the nodes and texts,
 * not the pictures.
 */
#include "engine/assets/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/floating_text.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/text_field.h"
#include "play/temporary_folder.h"
#include "widget_fixture.h"

namespace engine {
namespace {

struct GalleryRows : Component, ListSource {
    void Start() override { Get<RecyclingList>()->SetSource(this); }
    int GetNumberOfCells() override { return 1000; }
    // The height is the same for all rows, so the index is ignored.
    float GetCellViewSize(int) override { return 88; }
    Node* GetCellView(RecyclingList& list, int index) override {
        auto* row = list.TakeCell<Label>("GalleryRow");
        // The text is set on every call, since a cell that comes back from another row may still
        // hold that row's words.
        row->SetText(fmt::format("Row {}", index));
        return row->GetNode();
    }
};
REGISTER_COMPONENT(GalleryRows);

struct GalleryPest : Component {
    FIELDS(health);

    void Start() override { Run(Live()); }
    void Update() override {
        // Scaled by the frame's length, so the pest goes 0.3 units to the left in a second of Move
        // whatever the frame rate.
        if (Get<Rig>()->CurrentClip() == "Move") GetNode()->Translate({-0.3f * DeltaTime(), 0});
    }

    // One second per clip: 0.2 before the hit and 0.8 after it. Move starts at 0, Attack at 1 and
    // Dead at 2 seconds, with hits at 0.2, 1.2 and 2.2.
    Routine Live() {
        for (const char* clip : {"Move", "Attack", "Dead"}) {
            // The string_view makes this compare letters; two bare char pointers would compare
            // addresses.
            Get<Rig>()->Play(clip, clip == std::string_view("Move"));
            co_await GameSeconds(0.2f);
            // Three hits take off 1.02 in all, a little more than a whole of 1.
            health->fillAmount -= 0.34f;
            FloatingText::Spawn("FloatingNumber", GetNode()->Position() + Vec2(0, 1.5f), 48)->Follow(GetNode());
            co_await GameSeconds(0.8f);
        }
    }

    // Must be set before the first hit, 0.2 seconds into Live.
    Ref<Image> health;
};
REGISTER_COMPONENT(GalleryPest);

class Gallery : public WidgetFixture {
protected:
    void SetUp() override {
        // The base goes first, as it adds the content folder of these tests before a scene is
        // loaded by name.
        WidgetFixture::SetUp();
        LoadScene("WidgetGallery");
        Frames(2);
    }

    // The whole screen drawn and written as a picture, in a folder that goes with the test.
    void Photograph(const std::string& name) const {
        CaptureScreen().SavePng(pictures.Path() / ("gallery_" + name + ".png"));
    }

    play::TemporaryFolder pictures;
};

TEST_F(Gallery, ShowsEverythingInEveryWindowShape) {
    const std::tuple<int, int, std::string> windows[] = {
        {1920, 1080, "Move"}, {1024, 768, "Attack"}, {2560, 1080, "Dead"}};
    // With the two frames of SetUp and the one after the resize, the first check falls on frame
    // 27. At sixty frames a second that is 0.45 seconds: Move is playing and its number, spawned
    // at 0.2, is still up.
    Frames(24);
    for (const auto& [width, height, clip] : windows) {
        Screen::SetPixelSize(width, height);
        Frames();
        EXPECT_EQ(FindComponent<Rig>()->CurrentClip(), clip);
        EXPECT_TRUE(std::ranges::count(VisibleTexts(), "48", &VisibleText::text));
        for (const VisibleText& shown : VisibleTexts()) {
            const Rect screen{{0, 0}, Screen::CanvasSize()};
            EXPECT_TRUE(screen.Contains(shown.rect.min) && screen.Contains(shown.rect.max)) << shown.text;
            EXPECT_FALSE(shown.node->Get<Label>()->Layout().overflows) << shown.text;
        }
        Photograph(fmt::format("{}x{}", width, height));
        // With the single frame at the top of the loop this makes 60 a pass, so the next check
        // falls at the same point of the next clip: frames 27, 87 and 147.
        Frames(59);
    }
    // The last number came at about 2.2 seconds and the loop ends at about 3.4, so by now it must
    // have removed itself.
    EXPECT_EQ(FindComponent<FloatingText>(), nullptr);

    Popup* popup = Popup::Create("PopupFrame");
    popup->GetNode()->Find("Title")->Get<Label>()->SetText("Nickname");
    Node* body = popup->GetNode()->Find("Body");
    Node* story = Instantiate("ScrollText", body);
    story->SetSize({900, 200});
    story->SetAnchoredPosition({0, 160});
    story->GetInChildren<Label>()->SetText(
        fmt::format("{0}{0}{0}{0}{0}{0}",
                    "The pests are at the gate, and only the garden's smallest friends stand in their way. "));
    auto* field = Make<TextField>("InputBox", body);
    field->GetNode()->SetAnchoredPosition({0, -100});
    popup->InstantShow();
    // The tap gives the field the focus, without which the typing below would not reach it.
    Tap(field);
    Type("A name that is far too long for its box, คุณ");
    // Shift with Left six times selects back from the caret, over the Thai word and into the Latin
    // text, so the picture shows a selection across both scripts.
    for (int i = 0; i < 6; ++i) Press(Key::Left, Key::Shift);
    Photograph("popup");
}

TEST_F(Gallery, ALongListKeepsOnlyTheRowsInSight) {
    auto* list = FindComponent<RecyclingList>();
    list->JumpTo(500);
    // The drag of 120 is longer than a row of 88, so cells have to change hands; the frames after
    // it let the list come to rest.
    Drag(Middle(list), Middle(list) + Vec2(0, 120));
    Frames(200);
    int shown = 0;
    for (int index = 0; index < list->Count(); ++index) {
        if (!list->CellAt(index)) continue;
        ++shown;
        EXPECT_GT(index, 499);
        EXPECT_EQ(list->CellAt(index)->Get<Label>()->Text(), fmt::format("Row {}", index));
    }
    EXPECT_GE(shown, 4);
    // Counts the children of the content node, so spare cells left there count too, not just those
    // in sight.
    EXPECT_LE(list->GetNode()->Find("Content")->ChildCount(), 8);
}

}  // namespace
}  // namespace engine
