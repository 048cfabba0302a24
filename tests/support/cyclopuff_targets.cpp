// cyclopuff:WHAT points at a creature of Cyclopuff's field while it is in a given moment, for a script to wait on:
//
//     cyclopuff:puff=Fly              Puff in that state (Idle, Fly, Falling, GetHit, Dying, Die)
//     cyclopuff:climbing              Puff climbing at its full speed, 8.75 units a second (within 0.25)
//     cyclopuff:sinking               Puff let go and sinking at 0.75 to 1 times its move speed
//     cyclopuff:left, cyclopuff:right Puff in the left or the right third of the field
//     cyclopuff:beetle=Dying          a beetle in that state; beetle=Fly/3 one with that health too ("Fly" takes
//                                     a sinking beetle as well: both are its free flight)
//     cyclopuff:portal                an open portal
//     cyclopuff:stick=right           the rim of the stick on that side (left, right), to hold it there
#include <cmath>

#include "base/named_enum.h"
#include "base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "minigames/cyclopuff/beetle.h"
#include "minigames/cyclopuff/field.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/player.h"
#include "play/target.h"

namespace support {
namespace {

using game::cyclopuff::StateType;

std::optional<engine::Vec2> OnScreen(const engine::Node& node) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreen(node.Position());
}

std::optional<engine::Vec2> Puff(std::string_view what) {
    auto* game = game::cyclopuff::Game();
    auto* puff = game ? game->GetPlayerAgent() : nullptr;
    auto* controller = puff ? puff->Get<game::cyclopuff::PlayerController>() : nullptr;
    if (!controller || !controller->CurrentState()) return std::nullopt;
    const StateType state = controller->CurrentState()->type;
    const engine::Vec2 velocity = puff->body->Velocity();
    const float speed = puff->GetStats().MoveSpeed;
    const float x = puff->GetNode()->Position().x;
    bool found = false;
    if (what.starts_with("puff=")) {
        found = base::EnumName(state) == what.substr(5);
    } else if (what == "climbing") {
        found = state == StateType::Fly && std::abs(glm::length(velocity) - 1.25f * speed) < 0.25f && velocity.y > 0;
    } else if (what == "sinking") {
        found = state == StateType::Falling && -velocity.y >= 0.75f * speed - 0.05f && -velocity.y <= speed + 0.05f;
    } else if (what == "left" || what == "right") {
        const auto* field = engine::FindComponent<game::cyclopuff::EnvironmentSetup>();
        const float third = field ? field->WorldScreenWidth() / 6 : 1;
        found = what == "left" ? x < -third : x > third;
    }
    return found ? OnScreen(*puff->GetNode()) : std::nullopt;
}

std::optional<engine::Vec2> Beetle(std::string_view what) {
    const std::vector<std::string> parts = base::Split(what, '/');
    for (auto* brain : engine::FindComponents<game::cyclopuff::BeetleBrain>()) {
        const auto* state = brain->CurrentState();
        if (!state) continue;
        const bool flying = state->type == StateType::Fly || state->type == StateType::Falling;
        if (base::EnumName(state->type) != parts[0] && !(parts[0] == "Fly" && flying)) continue;
        const int health = brain->Get<game::cyclopuff::BeetleAgent>()->GetStats().CurrentHealth;
        if (parts.size() > 1 && std::to_string(health) != parts[1]) continue;
        return OnScreen(*brain->GetNode());
    }
    return std::nullopt;
}

std::optional<engine::Vec2> Portal() {
    for (auto* portal : engine::FindComponents<game::cyclopuff::Portal>()) return OnScreen(*portal->GetNode());
    return std::nullopt;
}

std::optional<engine::Vec2> StickRim(std::string_view side) {
    auto* game = game::cyclopuff::Game();
    auto* puff = game ? game->GetPlayerAgent() : nullptr;
    auto* controller = puff ? puff->Get<game::cyclopuff::PlayerController>() : nullptr;
    if (!controller || !controller->joystick || !controller->joystick->GetNode()->IsActive()) return std::nullopt;
    const base::Rect ring = engine::ScreenRect(*controller->joystick->GetNode());
    const float reach = ring.Size().x * 0.45f;
    if (side != "left" && side != "right") return std::nullopt;
    return ring.Center() + engine::Vec2{side == "left" ? -reach : reach, 0};
}

const play::TargetKind kCyclopuff("cyclopuff:", [](std::string_view what) -> std::optional<engine::Vec2> {
    if (what.starts_with("beetle=")) return Beetle(what.substr(7));
    if (what == "portal") return Portal();
    if (what.starts_with("stick=")) return StickRim(what.substr(6));
    return Puff(what);
});

}  // namespace
}  // namespace support
