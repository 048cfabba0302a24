// Which layers' rigid bodies meet. Every pair meets unless content/physics/CollisionMatrix2D.json says otherwise:
//
//     { "ignores": { "CPPlayer": ["CPPlayer", "SFPlayer"], ... } }
//
// A pair named once is ignored both ways. The file is read when the first body appears; a test may set pairs itself.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class CollisionMatrix2D {
public:
    bool Collides(int a, int b) const { return (_rows[a] >> b & 1) != 0; }
    void SetCollides(int a, int b, bool collides);
    void SetCollides(std::string_view a, std::string_view b, bool collides);

private:
    std::array<std::uint32_t, 32> _rows = [] {
        std::array<std::uint32_t, 32> rows{};
        rows.fill(~0u);
        return rows;
    }();
};

// The run's matrix, loaded from content at first use. Changing it takes effect at the next fixed step.
CollisionMatrix2D& Collisions2D();

}  // namespace engine
