/*
 * Reads a curve from its text and samples it. Parse cuts off the repeat count, splits the rest at
 * commas into keys and hands them to SpreadUntimedKeys, which fills in missing times and checks
 * their order. At relies on what this leaves: at least one key, and times that do not go down.
 * Malformed text throws while it is read, so sampling checks nothing.
 */
#include "engine/rig/curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Marks a key written without a time; it cannot clash with a written one, as ParseKey refuses
// times outside 0 to 1.
constexpr float kUntimed = -1;

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"smooth", Ease::InOutSine}, {"linear", Ease::Linear},    {"in", Ease::InQuad},          {"out", Ease::OutQuad},
    {"back", Ease::OutBack},     {"bounce", Ease::OutBounce}, {"elastic", Ease::OutElastic},
};

std::string_view Trimmed(std::string_view text) {
    // Blank text comes out empty: the prefix is capped at the size, and below npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

float ParseNumber(std::string_view text) {
    text = Trimmed(text);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number, so "12px" fails, as do blank text and the "inf" and "nan"
    // that from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw base::JsonError(fmt::format("'{}' is not a number", text));
    }
    return number;
}

void ParseEase(std::string_view name, Curve::Key& key) {
    const auto* known = std::find_if(std::begin(kEases), std::end(kEases), [name](auto e) { return e.first == name; });
    if (known != std::end(kEases)) {
        key.ease = known->second;
    } else if (name == "step") {
        key.step = true;
    } else {
        throw base::JsonError(fmt::format("'{}' is not an ease", name));
    }
}

Curve::Key ParseKey(std::string_view text) {
    Curve::Key key{.time = kUntimed};
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        key.time = ParseNumber(text.substr(0, colon));
        if (key.time < 0 || key.time > 1) {
            throw base::JsonError(fmt::format("the time {} is not a fraction from 0 to 1", key.time));
        }
        text.remove_prefix(colon + 1);
    }
    text = Trimmed(text);
    const std::size_t space = text.find(' ');
    key.value = ParseNumber(text.substr(0, space));
    if (space != std::string_view::npos) {
        ParseEase(Trimmed(text.substr(space)), key);
    }
    return key;
}

void SpreadUntimedKeys(std::vector<Curve::Key>& keys) {
    // The ends are pinned first, so that each untimed key lies between two timed ones. A lone
    // untimed key gets 0.
    if (keys.front().time == kUntimed) {
        keys.front().time = 0;
    }
    if (keys.back().time == kUntimed) {
        keys.back().time = 1;
    }
    std::size_t timed = 0;
    for (std::size_t next = 1; next < keys.size(); ++next) {
        if (keys[next].time == kUntimed) {
            continue;
        }
        if (keys[next].time < keys[timed].time) {
            throw base::JsonError(fmt::format("the time {} comes after {}", keys[next].time, keys[timed].time));
        }
        for (std::size_t i = timed + 1; i < next; ++i) {
            // In "0, 5, 20, 10" the middle keys fall at 1/3 and 2/3.
            const float share = static_cast<float>(i - timed) / static_cast<float>(next - timed);
            keys[i].time = std::lerp(keys[timed].time, keys[next].time, share);
        }
        timed = next;
    }
}

}  // namespace

Curve Curve::Parse(std::string_view text) {
    Curve curve;
    curve._keys.clear();
    if (const std::size_t star = text.find('*'); star != std::string_view::npos) {
        curve._repeats = ParseNumber(text.substr(star + 1));
        if (curve._repeats < 1) {
            throw base::JsonError("keys are played at least once");
        }
        text = text.substr(0, star);
    }
    // Runs once more when start equals the size, so empty text or a trailing comma yields an empty
    // key, which ParseNumber refuses.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        curve._keys.push_back(ParseKey(text.substr(start, comma - start)));
        start = comma + 1;
    }
    SpreadUntimedKeys(curve._keys);
    return curve;
}

float Curve::At(float time) const {
    // Time 1 is not wrapped, or the curve would end on its first key instead of its last. With two
    // repeats 0.15 becomes 0.3, and 0.5 starts the second round at 0.
    if (time < 1) {
        time *= _repeats;
        time -= std::floor(time);
    }
    const Key* to = _keys.data();
    const Key* const end = to + _keys.size();
    // Finds the first key after the time. Of keys that share a time the last one wins, so the gap
    // divided by below is above zero.
    while (to != end && to->time <= time) {
        ++to;
    }
    if (to == _keys.data()) {
        return to->value;
    }
    const Key* from = to - 1;
    // Past the last key its value holds; a stepped key leaves the value before it in place until
    // its own time.
    if (to == end || to->step || to->value == from->value) {
        return from->value;
    }
    return from->value + (to->value - from->value) * Eased(to->ease, (time - from->time) / (to->time - from->time));
}

void Curve::Scale(float factor) {
    for (Key& key : _keys) {
        key.value *= factor;
    }
}

void Curve::MakeStepped() {
    for (Key& key : _keys) {
        key.step = true;
    }
}

}  // namespace engine

void base::JsonCodec<engine::Curve>::Read(const Json& json, engine::Curve& curve, const JsonReading& reading) {
    curve =
        json.is_string() ? engine::Curve::Parse(json.get_string()) : engine::Curve(FromJson<float>(json, reading.mode));
}
