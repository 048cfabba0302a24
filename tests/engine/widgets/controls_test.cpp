/*
 * Drives the widgets as a player would, with taps, drags, key presses and typed text, and checks
 * what they report and where they end up. Widgets are made from named templates on the fixture's
 * canvas, and frames must pass before layout, scrolling and popup animations show their results.
 * Many tests try one obstacle or state after another on the same widget, so the order of their
 * steps matters and counts carry over from step to step.
 */
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/widgets/aspect_ratio_fitter.h"
#include "engine/widgets/back_key.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "widget_fixture.h"

namespace engine {
namespace {

// Adds one click counter, shared by the buttons made through CountedButton, so a test with many of
// them checks the total and not which one was clicked.
class Controls : public WidgetFixture {
protected:
    Button* CountedButton(Node* parent = nullptr) {
        auto* button = Make<Button>("ButtonGreen", parent);
        button->onClick.Subscribe(this, [this] { ++clicks; });
        return button;
    }

    // The back key test also uses this, to count the presses that no popup answered.
    int clicks = 0;
};

TEST_F(Controls, AButtonClicksOnlyWhenUsableUncoveredAndReleasedOverIt) {
    Button* button = CountedButton();
    Tap(button);
    EXPECT_EQ(clicks, 1);

    // Four attempts that must not click: a release 300 units away from the button, a disabled
    // button, a disabled group above it, and a cover in front. The button and the group are
    // enabled again before the next attempt, so that each obstacle is tested by itself and the
    // count stays at 1.
    Drag(Middle(button), Middle(button) + Vec2(0, 300));
    button->SetInteractable(false);
    Tap(button);
    button->SetInteractable(true);
    auto* group = canvas->Add<CanvasGroup>();
    group->interactable = false;
    Tap(button);
    group->interactable = true;
    Node* cover = Instantiate("Dimmer", canvas);
    Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(IsReachable(*button->GetNode(), Middle(button)));

    // The cover is still there, but it now lets the pointer through to the button beneath.
    cover->Add<CanvasGroup>()->blocksRaycasts = false;
    Tap(button);
    EXPECT_EQ(clicks, 2);
    Frames(20);
    EXPECT_EQ(button->GetNode()->Scale(), Vec2(1));
}

TEST_F(Controls, DraggingAListScrollsItWithoutClickingAndItSpringsBack) {
    auto* scroller = Make<ScrollView>("ScrollColumn");
    std::vector<Button*> rows;
    for (int i = 0; i < 12; ++i) rows.push_back(CountedButton(scroller->Content()));
    // The rows must be laid out before Middle can tell where they are.
    Frames(2);
    EXPECT_EQ(HitTest(Middle(rows[5])), nullptr) << "it is outside the mask";

    // The vertical position is 1 at the top and falls towards the end of the list, so dragging
    // upwards lowers it. It goes on falling after the release, because the list keeps some of its
    // speed.
    Drag(Middle(rows[2]), Middle(rows[2]) + Vec2(0, 60));
    const float released = scroller->NormalizedPosition().y;
    Frames(10);
    EXPECT_LT(released, 1);
    EXPECT_LT(scroller->NormalizedPosition().y, released);

    scroller->SetVerticalPosition(1);
    // Pulling down while already at the top takes the position beyond 1; the list gives way and
    // then springs back to exactly the top.
    Drag(Middle(rows[0]), Middle(rows[0]) - Vec2(0, 200));
    EXPECT_GT(scroller->NormalizedPosition().y, 1);
    Frames(120);
    EXPECT_NEAR(scroller->NormalizedPosition().y, 1, 1e-3);
    // Both drags began on a counted button, so a count of 0 shows that scrolling takes the press
    // away from the button.
    EXPECT_EQ(clicks, 0);

    scroller->ScrollIntoView(*rows[11]->GetNode());
    Tap(rows[11]);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TabsExcludeEachOtherAndSlidersReportChangesFromCodeToo) {
    Node* bar = Instantiate("TabBar", canvas);
    auto* first = Make<Toggle>("Tab", bar);
    auto* second = Make<Toggle>("Tab", bar);
    std::vector<bool> heard;
    first->onValueChanged.Subscribe(this, [&](bool on) { heard.push_back(on); });
    first->SetIsOn(true);
    Frames();
    // The first tap turns the first tab off, which it reports as false. The second tap falls on a
    // tab that is already on and leaves it on, so the first tab hears nothing more.
    Tap(second);
    Tap(second);
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_TRUE(second->IsOn());

    auto* slider = Make<Slider>("SliderBar");
    // A value that the slider is never set to here, so the 0.25 below can only have come from the
    // callback.
    float value = -1;
    slider->onValueChanged.Subscribe(this, [&](float now) { value = now; });
    slider->SetValue(0.25f);
    EXPECT_EQ(value, 0.25f);
    Tap(slider);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    // The drag goes on past the right end, and the value stops at exactly 1.
    Drag(Middle(slider), Middle(slider) + Vec2(900, 0));
    EXPECT_EQ(value, 1);
}

TEST_F(Controls, AGridWrapsSkipsInactiveChildrenAndGrowsToFit) {
    Node* content = Make<ScrollView>("ScrollGrid")->Content();
    for (int i = 0; i < 5; ++i) Instantiate("Card", content);
    Frames();
    // The fourth card lies straight below the first, so a row holds three. The step down is a
    // card's height and the spacing, 220 + 16 = 236.
    EXPECT_EQ(content->Child(3)->Position() - content->Child(0)->Position(), Vec2(0, -236));
    EXPECT_EQ(content->Size().y, 2 * 220 + 16 + 2 * 14);
    content->Child(0)->SetActive(false);
    content->Child(1)->Destroy();
    Frames();
    // One card is inactive and one destroyed, so the three that are left fit in one row: 220 + 28
    // = 248.
    EXPECT_EQ(content->Size().y, 220 + 2 * 14);
}

// The view is 500 high and the grid's padding 14 and spacing 16: one row stops at the tallest, two share the view's
// height, and four keep their own and scroll.
TEST_F(Controls, AGridsFewRowsGrowToFillItsViewUpToTheTallest) {
    Node* content = Make<ScrollView>("ScrollGrid")->Content();
    content->Get<Grid>()->tallest = 300;
    // Cards are only ever added, so the counts asked for must rise from call to call.
    const auto cellHeight = [&](int cards) {
        while (content->ChildCount() < cards) Instantiate("Card", content);
        Frames();
        return content->Child(0)->Size().y;
    };
    EXPECT_EQ(cellHeight(1), 300);
    // Five cards make two rows, which share what the padding and spacing leave: (500 - 28 - 16) /
    // 2 = 228 each, under the limit of 300.
    EXPECT_EQ(cellHeight(5), (500 - 2 * 14 - 16) / 2);
    EXPECT_EQ(content->Size().y, 500);
    // Ten cards make four rows. An equal share would be (500 - 28 - 48) / 4 = 106, less than a
    // card's own 220, so the cards keep their height and the content outgrows the view.
    EXPECT_EQ(cellHeight(10), 220);
    EXPECT_EQ(content->Child(3)->Position() - content->Child(0)->Position(), Vec2(0, -236));
}

// A row's end fades show while there is more that way: none while all of it fits, the far one at the start, the near
// one at the end, and both in between.
TEST_F(Controls, ARowsFadesShowWhileThereIsMoreThatWay) {
    auto* row = Make<ScrollView>("FadedRow");
    Node* end = row->GetNode()->Find("End");
    Node* start = row->GetNode()->Find("Start");
    // The pair gives the start fade first, then the end fade.
    const auto shown = [&] {
        Frames(2);  // the row is laid out at the end of the first
        return std::pair{start->IsActiveSelf(), end->IsActiveSelf()};
    };
    Instantiate("Card", row->Content());
    EXPECT_EQ(shown(), std::pair(false, false));
    for (int i = 0; i < 5; ++i) Instantiate("Card", row->Content());
    EXPECT_EQ(shown(), std::pair(false, true));
    // Horizontally 0 is the start and 1 the end, whereas a vertical position has its 1 at the top.
    row->SetHorizontalPosition(0.5f);
    EXPECT_EQ(shown(), std::pair(true, true));
    row->SetHorizontalPosition(1);
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(Controls, AShapeCoversItsParentOrFitsInsideIt) {
    Node* wide = Node::Create("Wide", canvas);
    wide->SetSize({300, 100});
    auto* fitter = Node::Create("Square", wide)->Add<AspectRatioFitter>();
    fitter->aspectRatio = 1;
    Frames();
    // Covering takes the parent's longer side for a square, 300, and so sticks out above and
    // below; fitting inside takes the shorter, 100, whichever way the parent lies.
    EXPECT_EQ(fitter->GetNode()->Size(), Vec2(300, 300));
    fitter->inside = true;
    Frames();
    EXPECT_EQ(fitter->GetNode()->Size(), Vec2(100, 100));
    wide->SetSize({100, 300});
    Frames();
    EXPECT_EQ(fitter->GetNode()->Size(), Vec2(100, 100));
}

TEST_F(Controls, BackClosesTheTopPopupEvenWhileTheGameIsPaused) {
    SetTimeScale(0);
    BackKey::OnUnanswered().Subscribe(this, [this] { ++clicks; });
    // The upper popup is created first but shown last, so the test proves that the order of
    // showing decides which one is on top.
    const Ref<Popup> upper = Popup::Create("PopupFrame");
    const Ref<Popup> lower = Popup::Create("PopupFrame");
    for (const Ref<Popup>& popup : {lower, upper}) {
        popup->GetNode()->Find("Close")->Get<Button>()->closes = true;
        popup->Show();
    }
    Frames(30);
    Press(Key::Escape);
    EXPECT_TRUE(upper->IsHiding());
    EXPECT_TRUE(lower->IsVisible());

    upper->Show();
    Frames(30);
    ASSERT_TRUE(upper && upper->IsVisible()) << "showing it again cancels its destruction";

    // The first press closes the upper popup, the second the lower one, and the third finds none
    // left and is counted as unanswered. The frames between let each popup finish hiding and be
    // destroyed, which empties its reference.
    for (int press = 0; press < 3; ++press) {
        Press(Key::Escape);
        Frames(30);
    }
    EXPECT_FALSE(upper || lower);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ATextFieldEditsWholeCharactersAndUsesTheClipboardAndTheInputMethod) {
    auto* field = Make<TextField>("InputBox");
    auto* label = field->GetNode()->Find("Text")->Get<Label>();
    std::string submitted;
    field->onSubmit.Subscribe(this, [&](const std::string& text) { submitted = text; });
    field->characterLimit = 8;
    Tap(field);
    // The Thai syllable is a consonant with a vowel sign and a tone mark, three code points, and
    // one Backspace removes it whole.
    Type("aนี้");
    Press(Key::Backspace);
    EXPECT_EQ(field->Text(), "a");

    // While the input method is composing, its text is shown but is not yet part of the field's
    // text, and Backspace leaves the field's own "a" alone.
    InputFeed::Composition("hua");
    Frames();
    Press(Key::Backspace);
    EXPECT_EQ(label->ShownText(), "ahua");
    EXPECT_EQ(field->Text(), "a");
    InputFeed::Composition("");
    Type("花");

    Press(Key::A, Key::Control);
    Press(Key::X, Key::Control);
    EXPECT_EQ(Input::Clipboard(), "a花");
    EXPECT_TRUE(field->Placeholder()->IsEnabled());

    // The pasted line break is dropped, as the field has a single line, and the limit of 8 cuts
    // the rest: the 6 characters of "<#f00>" and then "xy". The tag is shown as typed and not read
    // as a colour.
    Input::SetClipboard("<#f00>\nxyz");
    Press(Key::V, Key::Control);
    EXPECT_EQ(label->ShownText(), "<#f00>xy");
    Press(Key::Enter);
    EXPECT_EQ(submitted, "<#f00>xy");
    EXPECT_FALSE(TextField::IsAnyFocused() || Input::TextInputField());
}

TEST_F(Controls, AFieldOfManyLinesKeepsItsCaretInSight) {
    auto* field = Make<TextField>("InputBox");
    auto* label = field->GetNode()->Find("Text")->Get<Label>();
    // With many lines allowed, Enter adds a line break instead of submitting.
    field->multiline = label->wrap = true;
    label->align = Alignment::TopLeft;
    Tap(field);
    for (const char* line : {"one", "two", "three"}) {
        Type(line);
        Press(Key::Enter);
    }
    // After three line breaks the caret stands on an empty fourth line. Its rectangle is in the
    // label's coordinates, so it is turned into world coordinates before it is compared with the
    // field's.
    const Vec2 caret = label->GetNode()->ToWorld(label->CaretRect(field->Text().size()).Center());
    EXPECT_TRUE(field->GetNode()->WorldRect().Contains(caret));
    // Two lines up from the empty fourth line is the start of the second, so the dash lands before
    // "two".
    Press(Key::Up);
    Press(Key::Up);
    Type("-");
    EXPECT_EQ(field->Text(), "one\n-two\nthree\n");
}

}  // namespace
}  // namespace engine
