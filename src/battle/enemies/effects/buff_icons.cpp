/*
 * Finds the icon row of an effect by a linear search, first match first.
 */
#include "battle/enemies/effects/buff_icons.h"

#include <algorithm>

#include "base/global.h"
#include "engine/assets/content.h"

namespace game {
namespace {

struct BuffIconTable {
    std::vector<BuffIcon> rows = engine::LoadContent<std::vector<BuffIcon>>("Configs", "BuffIcons");
};

}  // namespace

// The pointer reaches into the shared table, so callers must not delete it.
const BuffIcon* FindBuffIcon(EffectType effect) {
    const auto& rows = base::Global<BuffIconTable>().rows;
    const auto found = std::ranges::find(rows, effect, &BuffIcon::Effect);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace game
