/*
 * Turns each frame's keystrokes into the text and status of the one keyboard that is current. It
 * is held by a weak pointer, so the caller of Open owns it, and typing ends when the last owner
 * lets go. Step feeds it while its status is Visible; after that its text stays as it was.
 */
#include "engine/input/screen_keyboard.h"

#include "base/global.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/text/unicode.h"

namespace engine {

namespace {

std::weak_ptr<ScreenKeyboard>& Current() {
    return base::Global<std::weak_ptr<ScreenKeyboard>>();
}

// Runs after the keys are read, before the game's updates look at the keyboard.
const FrameSystem kScreenKeyboardSystem(Phase::Input, &ScreenKeyboard::Step, 30);

}  // namespace

// Cuts at the last boundary but one, so a character of several bytes goes whole: boundaries 0, 1
// and 4 leave the first byte.
std::string DropLastCharacter(const std::string& text) {
    const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
    return boundaries.size() < 2 ? std::string() : text.substr(0, boundaries[boundaries.size() - 2]);
}

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(Options options) {
    if (auto open = Current().lock()) open->_status = Status::LostFocus;
    auto keyboard = std::make_shared<ScreenKeyboard>();
    // Copied before the options are moved away, so GetOptions keeps the starting text too.
    keyboard->_text = options.text;
    keyboard->_options = std::move(options);
    Current() = keyboard;
    return keyboard;
}

bool ScreenKeyboard::IsOpen() {
    const auto open = Current().lock();
    return open && open->IsActive();
}

void ScreenKeyboard::Close() {
    if (_status == Status::Visible) _status = Status::Canceled;
    // An older keyboard that is closed late must not shut the one opened after it.
    if (Current().lock().get() == this) Current().reset();
}

void ScreenKeyboard::Step() {
    const auto keyboard = Current().lock();
    if (!keyboard || !keyboard->IsActive()) return;
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        if (stroke.key == Key::Enter && !keyboard->_options.multiline) {
            keyboard->_status = Status::Done;
            // Strokes that follow in the same frame are dropped.
            return;
        }
        if (stroke.key == Key::Escape) {
            keyboard->_status = Status::Canceled;
            return;
        }
        if (stroke.key == Key::Backspace) {
            keyboard->_text = DropLastCharacter(keyboard->_text);
            continue;
        }
        if (stroke.text.empty()) continue;
        std::string longer = keyboard->_text + stroke.text;
        const int limit = keyboard->_options.characterLimit;
        // Cuts the joined text, so a starting text over the limit shrinks at the first stroke:
        // with a limit of 3, "abcde" and "f" give "abc".
        if (limit > 0) longer = FirstCharacters(longer, limit);
        keyboard->_text = std::move(longer);
    }
}

}  // namespace engine
