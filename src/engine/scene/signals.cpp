/*
 * Keeps one event per signal address or message name and raises it at once in the sender's call.
 * Sending and subscribing both go through the same lookup.
 */
#include "engine/scene/signals.h"

#include <map>

#include "base/global.h"

namespace engine {
namespace {

struct Streams {
    std::map<std::pair<std::string, std::string>, Event<const Signal&>> signals;
    std::map<std::string, Event<const Signal&>> messages;
};

}  // namespace

Event<const Signal&>& SignalStream(std::string_view category, std::string_view name) {
    // Made on first mention, so either side may come first. A pair keeps "a", "bc" apart from
    // "ab", "c".
    return base::Global<Streams>().signals[{std::string(category), std::string(name)}];
}

void SendSignal(std::string_view category, std::string_view name, std::any value, std::string text) {
    SignalStream(category, name).Raise({std::move(value), std::move(text)});
}

Event<const Signal&>& MessageStream(std::string_view name) {
    return base::Global<Streams>().messages[std::string(name)];
}

void SendMessage(std::string_view name, std::any value) {
    MessageStream(name).Raise({std::move(value)});
}

}  // namespace engine
