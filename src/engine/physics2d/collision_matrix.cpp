/*
 * Keeps the layer table as one 32-bit row for each layer, where bit b of row a says whether the
 * two meet. The first call of Collisions2D fills the table from content, and each change asks the
 * physics world to filter its contacts again.
 */
#include "engine/physics2d/collision_matrix.h"

#include <map>
#include <string>
#include <vector>

#include "base/global.h"
#include "engine/assets/content.h"
#include "engine/physics2d/world2d.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

struct MatrixFile {
    std::map<std::string, std::vector<std::string>> ignores;
    FIELDS(ignores);
};

struct LoadedMatrix {
    CollisionMatrix2D matrix;

    LoadedMatrix() {
        if (!FindContent("physics", "CollisionMatrix2D")) return;
        for (const auto& [layer, others] : LoadContent<MatrixFile>("physics", "CollisionMatrix2D").ignores) {
            for (const std::string& other : others) matrix.SetCollides(layer, other, false);
        }
    }
};

}  // namespace

void CollisionMatrix2D::SetCollides(int a, int b, bool collides) {
    // SetCollides(3, 5, false) clears bit 5 of row 3 and bit 3 of row 5; layers must lie in 0 to
    // 31.
    const auto set = [collides](std::uint32_t& row, int bit) { row = collides ? row | 1u << bit : row & ~(1u << bit); };
    set(_rows[a], b);
    set(_rows[b], a);
    physics2d::RefilterAll();
}

void CollisionMatrix2D::SetCollides(std::string_view a, std::string_view b, bool collides) {
    SetCollides(LayerNamed(a), LayerNamed(b), collides);
}

CollisionMatrix2D& Collisions2D() {
    return base::Global<LoadedMatrix>().matrix;
}

}  // namespace engine
