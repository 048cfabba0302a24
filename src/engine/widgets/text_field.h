// A box that the player types in, with a caret, a selection, the clipboard and the input method. Its label scrolls
// inside the label's parent, which does the clipping. What is typed is never read as markup.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/selectable.h"
#include "engine/widgets/text_editor.h"

namespace engine {

namespace Input {
struct Keystroke;
}
class Label;
class TextCursor;

class TextField : public Selectable, public DragListener, public TextRules {
public:
    FIELDS_WITH_BASE(Selectable, characterLimit, filter, multiline, _label, _placeholder);

    TextField() { pressScale = 1; }

    Event<const std::string&> onValueChanged;  // also for a change made from code
    Event<const std::string&> onSubmit;        // Enter, in a field of one line
    Event<const std::string&> onEndEdit;       // whenever it loses the focus

    const std::string& Text() const { return _editor.Text(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    Label* Placeholder() const;

    bool IsFocused() const { return Focused() == this; }
    static bool IsAnyFocused();

    void OnCreate() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnFocusChanged(bool focused) override;
    void Handle(const Input::Keystroke& stroke);
    void HandleShortcut(const Input::Keystroke& stroke);
    void MoveByLine(int direction, bool extendSelection);
    void MoveToFinger(const PointerEvent& event, bool extendSelection);
    void Show();
    void ScrollTo(const Rect& caret);

    Ref<Label> _label;
    Ref<Label> _placeholder;  // shown while the field is empty
    Ref<TextCursor> _cursor;
    TextEditor _editor;
    Vec2 _scroll{};
};

}  // namespace engine
