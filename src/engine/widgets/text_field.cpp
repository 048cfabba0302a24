/*
 * Connects a TextEditor to the keyboard, the clipboard, the input method and a label. While the
 * field is focused, Update passes each keystroke through Handle to the editor and reports changes
 * one by one. Show then copies the editor's state to the label and the cursor and scrolls the
 * caret into view. The finger moves only the editor's caret, which the next Update displays. Focus
 * changes start and stop text input.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/text_cursor.h"

namespace engine {

REGISTER_COMPONENT(TextField);

void TextField::SetText(std::string_view text) {
    const std::string before = Text();
    SetTextWithoutNotify(text);
    if (Text() != before) onValueChanged.Raise(std::string(Text()));
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    // Setting the same text again leaves the caret and the selection where they are.
    if (text == Text()) return;
    TextEditor replacement;
    // The field is its own TextRules, so text from code is filtered and cut like typed text.
    // SetText therefore compares what was kept, not what was asked for.
    replacement.Insert(text, *this);
    _editor = std::move(replacement);
    Show();
}

Label* TextField::Placeholder() const {
    return _placeholder.Get();
}

bool TextField::IsAnyFocused() {
    return dynamic_cast<TextField*>(Focused()) != nullptr;
}

void TextField::OnCreate() {
    Selectable::OnCreate();
    _label->shrink = false;
    _label->wrap = multiline;
    _cursor = _label->Get<TextCursor>() ? _label->Get<TextCursor>() : _label->GetNode()->Add<TextCursor>();
    Show();
}

void TextField::Update() {
    // A canvas group can block the field without telling it, so this is checked every frame.
    if (IsFocused() && !CanBeUsed()) ClearFocus();
    if (!IsFocused()) return;
    // Handlers may destroy the field or move the focus. The reference reveals the first, and in
    // either case the remaining keystrokes are dropped.
    const Ref<TextField> self = this;
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        const std::string before = Text();
        Handle(stroke);
        // The handlers get a copy, because one that calls SetText would change the string under
        // the others.
        if (self && Text() != before) onValueChanged.Raise(std::string(Text()));
        if (!self || !IsFocused()) return;
    }
    // Runs even without keystrokes, since the composition can change on its own.
    Show();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!CanBeUsed()) return;
    const bool wasFocused = IsFocused();
    Select();
    // The tap that brings the focus leaves the caret at the end, where OnFocusChanged put it.
    // Later taps place it.
    if (wasFocused) MoveToFinger(event, Input::KeyHeld(Key::Shift));
}

void TextField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) MoveToFinger(event, true);
}

void TextField::OnFocusChanged(bool focused) {
    _editor.MoveTo(Text().size());
    if (focused) {
        Input::StartTextInput(ScreenRect(*GetNode()));
    } else {
        Input::StopTextInput();
    }
    Show();
    // Comes last, when the field is already settled, as the handlers may set its text or destroy
    // it.
    if (!focused) onEndEdit.Raise(std::string(Text()));
}

void TextField::Handle(const Input::Keystroke& stroke) {
    if (!stroke.key) return _editor.Insert(stroke.text, *this);
    if (!Input::Composition().empty()) return;  // The input method is using the keys.
    if (stroke.control) return HandleShortcut(stroke);
    switch (*stroke.key) {
        case Key::Backspace: return _editor.Erase(-1);
        case Key::Delete: return _editor.Erase(1);
        case Key::Left: return _editor.Step(-1, stroke.shift);
        case Key::Right: return _editor.Step(1, stroke.shift);
        // Up is positive because y grows upwards.
        case Key::Up: return MoveByLine(1, stroke.shift);
        case Key::Down: return MoveByLine(-1, stroke.shift);
        case Key::Home: return _editor.MoveTo(0, stroke.shift);
        case Key::End: return _editor.MoveTo(Text().size(), stroke.shift);
        case Key::Enter:
            if (multiline) return _editor.Insert("\n", *this);
            onSubmit.Raise(std::string(Text()));  // first: the end of an edit may take back what was not submitted
            // A submit handler may have passed the focus on already, and clearing it then would
            // take it from the new holder.
            if (IsFocused()) ClearFocus();
            return;
        default: return;
    }
}

void TextField::HandleShortcut(const Input::Keystroke& stroke) {
    if (stroke.key == Key::A) _editor.SelectAll();
    if (stroke.key == Key::V) _editor.Insert(Input::Clipboard(), *this);
    if ((stroke.key == Key::C || stroke.key == Key::X) && !_editor.Selection().empty()) {
        Input::SetClipboard(_editor.Selection());
        // With a selection the direction does not matter; the whole selection goes.
        if (stroke.key == Key::X) _editor.Erase(-1);
    }
}

void TextField::MoveByLine(int direction, bool extendSelection) {
    // An earlier keystroke of this frame may have changed the text, and the label must match the
    // editor before it is measured.
    Show();
    const Rect caret = _label->CaretRect(_editor.Caret());
    const Vec2 target = caret.Center() + Vec2(0, caret.Size().y * static_cast<float>(direction));
    _editor.MoveTo(_label->OffsetNearest(target), extendSelection);
}

void TextField::MoveToFinger(const PointerEvent& event, bool extendSelection) {
    // The label's node carries the scroll, so its local position needs no correction for it.
    _editor.MoveTo(_label->OffsetNearest(_label->GetNode()->ToLocal(event.position)), extendSelection);
}

// What the input method is still composing shows at the caret, marked like a selection.
void TextField::Show() {
    // Text may be set before OnCreate has found the cursor; the Show at the end of OnCreate
    // catches up.
    if (!_cursor || !_label) return;
    const std::string composing = IsFocused() ? Input::Composition() : "";
    const std::size_t caret = _editor.Caret() + composing.size();
    // The composition goes into a copy and never into the editor. With "ab", the caret at 1 and
    // "xyz" composing, the label shows "axyzb", the caret stands at 4 and bytes 1 to 4 are marked.
    _label->SetPlainText(std::string(Text()).insert(_editor.Caret(), composing));
    if (_placeholder) _placeholder->SetEnabled(_label->Text().empty());

    _cursor->SetEnabled(IsFocused());
    if (composing.empty()) {
        _cursor->Place(caret, _editor.SelectionBegin(), _editor.SelectionEnd());
    } else {
        _cursor->Place(caret, _editor.Caret(), caret);
    }
    // Without the focus the field returns to the start of its text.
    ScrollTo(_label->CaretRect(IsFocused() ? caret : 0));
}

void TextField::ScrollTo(const Rect& caret) {
    Node& node = *_label->GetNode();
    const Rect window = _label->padding.Inside(node.LocalRect());
    const Rect text = _label->TextBounds();
    const int axis = multiline ? 1 : 0;
    // As little as keeps the caret in sight, and never past the ends of the text.
    Vec2 scroll = _scroll;
    // These two steps hold the scroll between the values that align the text's ends with the
    // window's. After a scroll of -50, text shortened to 120 in a window of 100 is pulled back to
    // -20.
    scroll[axis] =
        std::min(scroll[axis], std::max(window.max[axis] - text.max[axis], window.min[axis] - text.min[axis]));
    scroll[axis] =
        std::max(scroll[axis], std::min(window.max[axis] - text.max[axis], window.min[axis] - text.min[axis]));
    if (text.Size()[axis] <= window.Size()[axis]) scroll[axis] = 0;
    // The caret comes last and so wins over the limits above. In a window from 0 to 100, a caret
    // ending at 150 turns a scroll of 0 into -50.
    scroll[axis] = std::max(scroll[axis], window.min[axis] - caret.min[axis]);
    scroll[axis] = std::min(scroll[axis], window.max[axis] - caret.max[axis]);
    // Only the difference is added, which keeps the position the node had before any scrolling.
    // _scroll must therefore match what has been applied.
    node.SetAnchoredPosition(node.AnchoredPosition() + scroll - _scroll);
    _scroll = scroll;
}

}  // namespace engine
