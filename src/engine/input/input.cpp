/*
 * Collects input as it arrives and shows it to the game one frame at a time. The InputFeed
 * functions only queue changes; StepInput applies them in order at its turn in the frame and then
 * raises the finger events, and the Input functions read the result. A press and release that
 * arrive together are spread over two frames, so that neither is missed. All of it shares one
 * global State.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <bitset>

#include "base/global.h"
#include "engine/input/input_feed.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr float kTapSeconds = 0.3f;
constexpr float kTapReach = 60;  // screen units
constexpr float kPinchPerNotch = 1.1f;
// Measured on the stick's distance from the centre, not on each axis.
constexpr float kStickDeadZone = 0.2f;

using KeySet = std::bitset<static_cast<size_t>(Key::Select) + 1>;

// KeySet is sized by Key::Select, so that must stay the last Key; a later one would have no bit.
size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

struct State {
    // A change that returns false must wait for the next frame, and so must all behind it.
    std::deque<std::function<bool(State&)>> pending;

    // In the order they came down; the first serves as the pointer. A lifted finger stays for the
    // frame in which it lifts.
    std::vector<FingerPtr> touches;
    // The same records as in touches, but open to change and found by the device's own number.
    std::map<std::int64_t, std::shared_ptr<Finger>> fingerBySource;
    Input::FingerEvents events;
    Vec2 hover{};
    Vec2 wheel{};

    // held lasts until the key goes up; pressed and released are emptied every frame.
    KeySet held, pressed, released;
    std::array<Vec2, 2> sticks{};
    std::vector<std::string> gamepads;

    std::vector<Input::Keystroke> keystrokes;
    std::string composition;
    std::optional<Rect> textField;
    std::string clipboard;

    Finger* FingerOf(std::int64_t source) {
        const auto found = fingerBySource.find(source);
        return found == fingerBySource.end() ? nullptr : found->second.get();
    }
};

State& Current() {
    return base::Global<State>();
}

void FeedWhenReady(std::function<bool(State&)> change) {
    Current().pending.push_back(std::move(change));
}

// For a change that can be applied at any time. It still takes its place in the queue behind those
// that wait.
template <class Change>
void Feed(Change change) {
    FeedWhenReady([change = std::move(change)](State& state) {
        change(state);
        return true;
    });
}

// With fingers 0 and 2 on the screen the next one gets 1.
int LowestFreeIndex(const std::vector<FingerPtr>& touches) {
    int index = 0;
    while (std::any_of(touches.begin(), touches.end(), [&](const FingerPtr& f) { return f->index == index; })) ++index;
    return index;
}

void Move(Finger& finger, Vec2 position) {
    if (position == finger.position) return;
    // Adds up, as several moves may arrive in one frame: from 10 to 14 and on to 20 makes a delta
    // of 10.
    finger.delta += position - finger.position;
    finger.position = position;
    if (finger.phase == TouchPhase::Stationary) finger.phase = TouchPhase::Moved;
}

// Must run before the queue. Lifted fingers go first, so those left are all touching; making them
// Stationary is what lets a move or release that waited on Began go ahead.
void ForgetLastFrame(State& state) {
    std::erase_if(state.touches, [](const FingerPtr& finger) { return !finger->IsTouching(); });
    std::erase_if(state.fingerBySource, [](const auto& entry) { return !entry.second->IsTouching(); });
    for (const auto& [source, finger] : state.fingerBySource) {
        finger->phase = TouchPhase::Stationary;
        finger->delta = {};
        finger->age += RealDeltaTime();
    }
    state.wheel = {};
    state.pressed.reset();
    state.released.reset();
    state.keystrokes.clear();
}

// A cancelled finger is no tap. Only the distance between start and end counts, not the way
// between them.
bool IsTap(const Finger& finger) {
    return finger.phase == TouchPhase::Ended && finger.age <= kTapSeconds &&
           glm::distance(finger.position, finger.startPosition) <= kTapReach;
}

void StepInput() {
    State& state = Current();
    ForgetLastFrame(state);
    while (!state.pending.empty() && state.pending.front()(state)) state.pending.pop_front();
    if (!state.touches.empty()) state.hover = state.touches.front()->position;

    // Handlers that feed input only add to the queue, so the list of touches doesn't change under
    // this loop. The tap comes after the finger's onUp.
    for (const FingerPtr& finger : state.touches) {
        if (finger->phase == TouchPhase::Began) state.events.onDown.Raise(finger);
        state.events.onUpdate.Raise(finger);
        if (!finger->IsTouching()) state.events.onUp.Raise(finger);
        if (IsTap(*finger)) state.events.onTap.Raise(finger);
    }
}

const FrameSystem kInputSystem(Phase::Input, &StepInput, -100);

// Null when nothing touches. If the first finger lifts while a second is down, the second becomes
// the pointer in the next frame, without counting as pressed.
const Finger* Pointer() {
    return Current().touches.empty() ? nullptr : Current().touches.front().get();
}

// Without a display the clipboard stays the run's own, so that tests never touch the developer's.
bool HasSystemClipboard() {
    // SDL names no driver until its video part has been started.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

// ---- Feeding ----

void InputFeed::FingerDown(Vec2 position, std::int64_t source) {
    FeedWhenReady([=](State& state) {
        // A second press from a finger that is still down is dropped. If that finger lifted in
        // this frame, the press waits until its old record has been cleared away.
        if (const Finger* known = state.FingerOf(source)) return known->IsTouching();

        const auto finger = std::make_shared<Finger>(
            Finger{.index = LowestFreeIndex(state.touches), .position = position, .startPosition = position});
        state.fingerBySource[source] = finger;
        state.touches.push_back(finger);
        return true;
    });
}

void InputFeed::FingerMove(Vec2 position, std::int64_t source) {
    FeedWhenReady([=](State& state) {
        Finger* finger = state.FingerOf(source);
        // A press must be seen where it came down.
        if (finger && finger->phase == TouchPhase::Began) return false;
        if (finger && finger->IsTouching()) Move(*finger, position);
        // The mouse has a position even with no button held; a touch has none once it has lifted.
        if (source == kMouse) state.hover = position;
        return true;
    });
}

void InputFeed::FingerUp(Vec2 position, std::int64_t source) {
    FeedWhenReady([=](State& state) {
        Finger* finger = state.FingerOf(source);
        if (!finger || !finger->IsTouching()) return true;
        // A release that arrives together with its press waits one frame, so the finger is Began
        // in one and Ended in the next.
        if (finger->phase == TouchPhase::Began) return false;

        Move(*finger, position);
        finger->phase = TouchPhase::Ended;
        return true;
    });
}

void InputFeed::Wheel(Vec2 notches) {
    Feed([=](State& state) { state.wheel += notches; });
}

void InputFeed::KeyDown(Key key) {
    Feed([=](State& state) {
        // A held key that repeats adds a keystroke each time but counts as pressed only once.
        if (!state.held[Bit(key)]) state.pressed.set(Bit(key));
        state.held.set(Bit(key));
        state.keystrokes.push_back(
            {.key = key, .shift = state.held[Bit(Key::Shift)], .control = state.held[Bit(Key::Control)]});
    });
}

void InputFeed::KeyUp(Key key) {
    FeedWhenReady([=](State& state) {
        // Keeps the key held to the end of the frame in which it was pressed, however short the
        // tap.
        if (state.pressed[Bit(key)]) return false;
        // A key that ReleaseAll has already let go is not released twice.
        if (state.held[Bit(key)]) state.released.set(Bit(key));
        state.held.reset(Bit(key));
        return true;
    });
}

void InputFeed::Text(std::string text) {
    Feed([text = std::move(text)](State& state) {
        // Finished text takes the place of whatever was being composed.
        state.composition.clear();
        if (state.textField) state.keystrokes.push_back({.text = text});
    });
}

void InputFeed::Composition(std::string text) {
    Feed([text = std::move(text)](State& state) {
        if (state.textField) state.composition = text;
    });
}

void InputFeed::GamepadConnected(bool connected) {
    GamepadsConnected(connected ? std::vector<std::string>{"Gamepad"} : std::vector<std::string>{});
}

void InputFeed::GamepadsConnected(std::vector<std::string> names) {
    Feed([names = std::move(names)](State& state) {
        state.gamepads = names;
        // A removed pad sends no last position, so the sticks would stay where they were.
        if (names.empty()) state.sticks = {};
    });
}

void InputFeed::StickMoved(Stick stick, Vec2 position) {
    // (0.15, 0.1) is about 0.18 long and reads as the centre; (0.15, 0.2) is 0.25 long and passes
    // unchanged.
    const Vec2 beyondDeadZone = glm::length(position) < kStickDeadZone ? Vec2(0) : glm::clamp(position, -1.0f, 1.0f);
    Feed([=](State& state) { state.sticks.at(static_cast<size_t>(stick)) = beyondDeadZone; });
}

void InputFeed::ReleaseAll() {
    FeedWhenReady([](State& state) {
        const auto justBegan = [](const FingerPtr& finger) { return finger->phase == TouchPhase::Began; };
        // As with FingerUp, a new press must be seen for a frame before it is cancelled.
        if (std::any_of(state.touches.begin(), state.touches.end(), justBegan)) return false;

        for (const auto& [source, finger] : state.fingerBySource) {
            if (finger->IsTouching()) finger->phase = TouchPhase::Canceled;
        }
        // Keys that were held show as released in this frame.
        state.released |= std::exchange(state.held, {});
        return true;
    });
}

// ---- Asking ----

const std::vector<FingerPtr>& Input::Touches() {
    return Current().touches;
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

bool Input::PointerPressed() {
    return Pointer() && Pointer()->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return Pointer() && Pointer()->IsTouching();
}

bool Input::PointerReleased() {
    return Pointer() && !Pointer()->IsTouching();
}

Vec2 Input::PointerPosition() {
    return Current().hover;
}

Input::FingerEvents& Input::Fingers() {
    return Current().events;
}

Vec2 Input::Wheel() {
    return Current().wheel;
}

// The factor by which to zoom in this frame, 1 for no change. Two fingers that go from 100 to 120
// units apart give 1.2, and two notches of the wheel give 1.21; both together multiply.
float Input::PinchScale() {
    const float byWheel = std::pow(kPinchPerNotch, Wheel().y);
    if (TouchCount() != 2) return byWheel;

    const Finger& a = *Touches()[0];
    const Finger& b = *Touches()[1];
    const float before = glm::distance(a.position - a.delta, b.position - b.delta);
    // Fingers that were at the same point have no ratio, so only the wheel counts.
    return before > 0 ? byWheel * glm::distance(a.position, b.position) / before : byWheel;
}

Vec2 Input::PinchCenter() {
    return TouchCount() == 2 ? (Touches()[0]->position + Touches()[1]->position) / 2.0f : PointerPosition();
}

bool Input::KeyPressed(Key key) {
    return Current().pressed[Bit(key)];
}

bool Input::KeyHeld(Key key) {
    return Current().held[Bit(key)];
}

bool Input::KeyReleased(Key key) {
    return Current().released[Bit(key)];
}

bool Input::IsGamepadConnected() {
    return !Current().gamepads.empty();
}

const std::vector<std::string>& Input::JoystickNames() {
    return Current().gamepads;
}

Vec2 Input::StickPosition(Stick stick) {
    return Current().sticks.at(static_cast<size_t>(stick));
}

const std::vector<Input::Keystroke>& Input::Keystrokes() {
    return Current().keystrokes;
}

const std::string& Input::Composition() {
    return Current().composition;
}

// While a field is set, typed text and compositions are taken in, and Window::FollowTextField
// keeps SDL's text input on.
void Input::StartTextInput(Rect fieldOnScreen) {
    Current().textField = fieldOnScreen;
}

void Input::StopTextInput() {
    Current().textField.reset();
    Current().composition.clear();
}

std::optional<Rect> Input::TextInputField() {
    return Current().textField;
}

std::string Input::Clipboard() {
    if (!HasSystemClipboard()) return Current().clipboard;
    // SDL hands over the text's memory, which has to go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(std::string_view text) {
    Current().clipboard = text;
    // The stored copy also gives SDL the closing zero that a string_view need not have.
    if (HasSystemClipboard()) SDL_SetClipboardText(Current().clipboard.c_str());
}

}  // namespace engine
