// A number that changes over a clip or a particle's life, written as keys: "0, .3:-12, .45:30 out, 0 *2".
// docs/rigs.md has the notation.
#pragma once

#include <string_view>
#include <vector>

#include "base/json.h"
#include "engine/tween/ease.h"

namespace engine {

class Curve {
public:
    struct Key {
        float time = 0;  // 0 to 1
        float value = 0;
        Ease ease = Ease::InOutSine;  // of the way to this key
        bool step = false;
    };

    explicit Curve(float constant = 0) : _keys{{0, constant}} {}
    // Throws JsonError when `text` is not a list of keys.
    static Curve Parse(std::string_view text);

    // `time` runs from 0 to 1.
    float At(float time) const;

    void Scale(float factor);
    // Makes every key be reached at once.
    void MakeStepped();

private:
    std::vector<Key> _keys;
    float _repeats = 1;
};

}  // namespace engine

// Keys, or a number to hold. Curves are only ever read.
template <>
struct base::JsonCodec<engine::Curve> {
    static void Read(const Json& json, engine::Curve& curve, const JsonReading& reading);
    static Json Write(const engine::Curve&) { return {}; }
};
