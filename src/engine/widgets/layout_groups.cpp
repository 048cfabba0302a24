/*
 * Works out where the children of rows, columns and grids go. Apply collects the items, computes
 * their sizes and the size of the whole block, lets Enclose fit the group and align that block
 * within the padding, and then places the items one by one. Positions have y pointing up, so
 * columns and grids count down from the top edge of the block. Whatever a calculation reads must
 * also be listed in ListInputs, or a change to it will not trigger a new layout.
 */
#include "engine/widgets/layout_groups.h"

#include <algorithm>

#include "engine/scene/register.h"

namespace engine {
namespace {

constexpr std::uint64_t kExactIds = 1 << 24;  // a float holds whole numbers up to this

int DivideRoundingUp(int count, int by) {
    // Seven items by three make (7 + 2) / 3 = 3. The divisor must be above zero.
    return (count + by - 1) / by;
}

}  // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void LayoutGroup::ListInputs(std::vector<float>& inputs) {
    const Rect room = padding.Inside(GetNode()->LocalRect());
    inputs.insert(inputs.end(),
                  {room.min.x, room.min.y, room.max.x, room.max.y, static_cast<float>(align), static_cast<float>(fit)});
    for (const Node* item : Items()) {
        // The id makes a swap of two children of equal size count as a change. The remainder keeps
        // it small enough for a float to hold exactly.
        inputs.insert(inputs.end(), {static_cast<float>(item->Id() % kExactIds), item->Size().x, item->Size().y});
    }
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items = GetNode()->Children();
    std::erase_if(items, [](const Node* child) {
        const auto* wish = child->Get<LayoutItem>();
        return !child->IsActiveSelf() || child->IsBeingDestroyed() || (wish && wish->ignore);
    });
    return items;
}

Rect LayoutGroup::Enclose(Vec2 contents) const {
    // Fitting comes first because it can resize the node, and the room below is measured from the
    // new size.
    FitOwnSize(fit, contents + padding.Total());
    const Rect room = padding.Inside(GetNode()->LocalRect());
    // The slack is shared out by the alignment: 300 of room, 200 of contents and a factor of 0.5
    // leave 50 before the block. Contents larger than the room give a negative slack and stick
    // out.
    const Vec2 corner = room.min + (room.Size() - contents) * AlignmentFactors(align);
    return {corner, corner + contents};
}

void LayoutGroup::Place(Node& item, Vec2 bottomLeft, Vec2 size) {
    // With both anchors on one point, the item's size no longer follows the parent's, and the size
    // delta is its full size.
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(size);
    // The position belongs to the pivot, so a pivot of 0.5 on a 100 wide item lies 50 from its
    // corner.
    item.SetLocalPosition(bottomLeft + size * item.Pivot());
}

void LineLayout::ListInputs(std::vector<float>& inputs) {
    LayoutGroup::ListInputs(inputs);
    inputs.insert(inputs.end(), {spacing, static_cast<float>(stretch), static_cast<float>(share)});
}

float LineLayout::Weight(const Node& item) const {
    const auto* wish = item.Get<LayoutItem>();
    // An item's own grow wins over the equal share of 1.
    if (wish && wish->grow > 0) return wish->grow;
    return share ? 1 : 0;
}

std::vector<Vec2> LineLayout::ItemSizes(const std::vector<Node*>& items) const {
    const Vec2 room = GetNode()->Size() - padding.Total();
    // One spacing is added in advance because the loop takes one off per item, though there is one
    // gap fewer. For a room of 300, a spacing of 10, a fixed item of 50 and two growing ones: 310
    // - 60 - 10 - 10 = 230, or 115 apiece.
    float spare = room[_axis] + spacing;
    float weights = 0;
    for (const Node* item : items) {
        weights += Weight(*item);
        spare -= spacing + (Weight(*item) > 0 ? 0 : item->Size()[_axis]);
    }

    std::vector<Vec2> sizes;
    for (const Node* item : items) {
        Vec2& size = sizes.emplace_back(item->Size());
        // When fixed items overfill the line, growing ones shrink to zero rather than below it.
        // The weights cannot sum to zero here, as this item's own is positive.
        if (Weight(*item) > 0) size[_axis] = std::max(spare, 0.0f) * Weight(*item) / weights;
        if (stretch) size[1 - _axis] = room[1 - _axis];
    }
    return sizes;
}

void LineLayout::Apply() {
    const int across = 1 - _axis;
    const auto items = Items();
    const auto sizes = ItemSizes(items);
    Vec2 contents{};
    for (const Vec2 size : sizes) {
        contents[_axis] += size[_axis] + spacing;
        contents[across] = std::max(contents[across], size[across]);
    }
    // The loop added a gap after the last item too.
    if (!items.empty()) contents[_axis] -= spacing;

    const Rect area = Enclose(contents);
    float used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Vec2 corner = area.min + (contents - sizes[i]) * AlignmentFactors(align);
        // The alignment stays in force across the line, but along it the running total decides. In
        // a column whose top is at 100, with items of 30 and a spacing of 10, the bottoms lie at
        // 70 and 30.
        corner[_axis] = _axis == 0 ? area.min.x + used : area.max.y - used - sizes[i].y;
        Place(*items[i], corner, sizes[i]);
        used += sizes[i][_axis] + spacing;
    }
}

void Grid::ListInputs(std::vector<float>& inputs) {
    LayoutGroup::ListInputs(inputs);
    const Node* parent = GetNode()->Parent();
    // The parent's height is listed because CellHeight reads it.
    inputs.insert(inputs.end(), {cell.x, cell.y, spacing.x, spacing.y, static_cast<float>(columns),
                                 static_cast<float>(rows), tallest, parent ? parent->Size().y : 0});
}

int Grid::ColumnCount(int items) const {
    if (rows > 0) return std::max(DivideRoundingUp(items, rows), 1);
    if (columns > 0) return columns;
    const float room = GetNode()->Size().x - padding.Total().x;
    // Adding one spacing turns the room into whole pitches: 320 wide with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. The 0.01 keeps a rounding error from losing the last column.
    return std::max(base::FloorToInt((room + spacing.x + 0.01f) / (cell.x + spacing.x)), 1);
}

float Grid::CellHeight(int rowCount) const {
    const Node* parent = GetNode()->Parent();
    if (tallest <= cell.y || !parent || rowCount <= 0) return cell.y;
    const float room = parent->Size().y - padding.Total().y + spacing.y;
    // Three rows with gaps of 10 under a parent 500 high, without padding, get 510 / 3 - 10 = 160,
    // if the limits allow it. The early return ensures that the lower limit is below the upper.
    return std::clamp(room / static_cast<float>(rowCount) - spacing.y, cell.y, tallest);
}

void Grid::Apply() {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int columnCount = ColumnCount(count);
    const int rowCount = rows > 0 ? rows : DivideRoundingUp(count, columnCount);
    const Vec2 size(cell.x, CellHeight(std::min(rowCount, count)));
    const Vec2 pitch = size + spacing;
    // Counts the slots in use, so two items in a grid of four rows make a block two rows high.
    const Vec2 filled(std::min(columnCount, count), std::min(rowCount, count));

    // With no items this would be minus one spacing, hence the floor of zero.
    const Rect area = Enclose(glm::max(filled * pitch - spacing, 0.0f));
    for (int i = 0; i < count; ++i) {
        // With two rows, item 3 goes to column 1, row 1 (3 / 2, 3 % 2); with three columns, item 4
        // does (4 % 3, 4 / 3).
        const Vec2 slot = rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % columnCount, i / columnCount);
        Place(*items[i], {area.min.x + slot.x * pitch.x, area.max.y - slot.y * pitch.y - size.y}, size);
    }
}

}  // namespace engine
