// cell:3,2 is the middle of that cell of the garden.
#include "engine/render/camera.h"
#include "play/target.h"

namespace play {
namespace {

const TargetKind kCell("cell:", [](std::string_view rest) -> std::optional<engine::Vec2> {
    const std::optional<engine::Vec2> cell = ParsePair(rest);
    const engine::Camera* camera = engine::Camera::Main();
    if (!cell || !camera) return std::nullopt;
    return camera->WorldToScreen(*cell);
});

}  // namespace
}  // namespace play
