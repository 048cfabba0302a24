/*
 * Loads an effect's emitters on first use, fills in default pictures and colours, and works out
 * how many particles an emitter has released by a given time. A file may hold one emitter or a
 * list, and an emitter one picture or a list; both become lists before the strict conversion.
 */
#include "engine/render/particle_effect.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/assets/content.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "particles";

base::Json AsList(base::Json json) {
    return json.is_array() ? json : base::Json(base::JsonArray(1, json));
}

std::vector<ParticleEmitter> ReadEffect(std::string_view name) {
    base::Json list = AsList(ReadContentJson(kFolder, name));
    for (base::Json& emitter : list.as_array()) {
        if (base::Json* picture = emitter.is_object() ? emitter.as_object().if_contains("picture") : nullptr) {
            *picture = AsList(*picture);
        }
    }
    auto emitters = base::FromJson<std::vector<ParticleEmitter>>(list, base::JsonMode::Strict);
    for (ParticleEmitter& emitter : emitters) {
        // EmittedBy divides by the duration, and drawing divides a particle's age by its life. A
        // range may be written either way round, hence the min.
        if (emitter.duration <= 0 || std::min(emitter.life.x, emitter.life.y) <= 0) {
            throw ContentError("duration and life must be above 0");
        }
        if (emitter.pictures.empty()) {
            emitter.pictures = {"particle_dot"};
        }
        if (emitter.colors.empty()) {
            emitter.colors = {base::kWhite};
        }
    }
    return emitters;
}

}  // namespace

// Looping with burst 5, rate 10 and duration 2, 3 seconds make ceil(1.5) = 2 rounds: 10 + 30 = 40.
// Without the loop it stops at 5 + 20 = 25.
int ParticleEmitter::EmittedBy(float seconds) const {
    const float running = seconds - delay;
    if (running <= 0) {
        return 0;
    }
    const int rounds = loop ? base::CeilToInt(running / duration) : 1;
    return burst * rounds + base::FloorToInt(rate * (loop ? running : std::min(running, duration)));
}

const std::vector<ParticleEmitter>& ParticleEffectNamed(std::string_view name) {
    auto& effects = base::Global<std::map<std::string, std::vector<ParticleEmitter>, std::less<>>>();
    // The entry goes in before the read, so a faulty file leaves an empty list and is not tried
    // again. Map entries never move, so particle systems may keep pointers into them.
    const auto [effect, isNew] = effects.try_emplace(std::string(name));
    if (isNew) {
        base::Guarded(fmt::format("{}/{}", kFolder, name), [&] { effect->second = ReadEffect(name); });
    }
    return effect->second;
}

}  // namespace engine
