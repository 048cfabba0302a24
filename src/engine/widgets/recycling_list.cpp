/*
 * Lays out a long list as spans of begin and end along the content, and gives nodes to the cells
 * near the window. MeasureCells asks the source for the sizes and sets the content's length, then
 * ShowCellsInSight compares the spans with the window, hides the cells that left and asks the
 * source for those that came in. The source gets its nodes from TakeCell, which reuses hidden
 * ones. LateUpdate repeats the look each frame and measures again when the number of cells has
 * changed.
 */
#include "engine/widgets/recycling_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

// Covers what the content may still move in this frame after the list has looked.
constexpr float kLookAhead = 100;  // canvas units

}  // namespace

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::SetSource(ListSource* source) {
    _source = source;
    _needsReload = true;
}

void RecyclingList::Reload(float position) {
    // The position is a share of the scrolling range, so the content needs its new length first.
    MeasureCells();
    if (Axis() == 0) {
        Scroller().SetHorizontalPosition(position);
    } else {
        // The scroll view counts from the bottom, the list from the top.
        Scroller().SetVerticalPosition(1 - position);
    }
    ShowCellsInSight();
}

void RecyclingList::Refresh() {
    MeasureCells();
    ShowCellsInSight();
}

void RecyclingList::JumpTo(int index) {
    MeasureCells();
    const float range = (Scroller().Content()->Size() - Scroller().Viewport()->Size())[Axis()];
    // Taking off the padding makes cell 0 land at 0. With content of 1000 and a window of 400 the
    // range is 600, so a cell 300 in gives 0.5, and those past 600 stop at the end.
    const float begin = _spans.empty() ? 0 : _spans[std::clamp(index, 0, Count() - 1)].begin - padding;
    Reload(range > 0 ? base::Clamp01(begin / range) : 0);
}

Node* RecyclingList::TakeCell(std::string_view templateName) {
    for (const Cell& cell : _cells) {
        // A cell of another template is never handed out, even when it is spare.
        if (cell.node && !cell.node->IsActiveSelf() && cell.templateName == templateName) {
            cell.node->SetActive(true);
            return cell.node.Get();
        }
    }
    Node* node = Instantiate(templateName, Scroller().Content());
    _cells.push_back({node, std::string(templateName)});
    return node;
}

Node* RecyclingList::CellAt(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second.Get();
}

void RecyclingList::LateUpdate() {
    if (_needsReload) {
        Reload();
    } else if (_source && _source->GetNumberOfCells() != Count()) {
        Refresh();  // Never ask the source for a row that it no longer has.
    } else {
        ShowCellsInSight();
    }
}

ScrollView& RecyclingList::Scroller() const {
    auto* scroller = Get<ScrollView>();
    if (!scroller || !scroller->Content()) throw std::logic_error(GetNode()->Path() + " has no scroll view to fill");
    return *scroller;
}

int RecyclingList::Axis() const {
    return Scroller().horizontal && !Scroller().vertical ? 0 : 1;
}

void RecyclingList::MeasureCells() {
    _needsReload = false;
    // An empty range hides every shown cell, as their indices belong to the old spans.
    RecycleOutside(0, 0);
    _spans.clear();
    float next = padding;
    for (int index = 0, count = _source ? _source->GetNumberOfCells() : 0; index < count; ++index) {
        // With padding 10, spacing 5 and sizes 100 and 50, the spans are 10 to 110 and 115 to 165,
        // and the content is 175 long.
        _spans.push_back({next, next + _source->GetCellViewSize(index)});
        next = _spans.back().end + spacing;
    }

    Node& content = *Scroller().Content();
    Vec2 size = content.Size();
    size[Axis()] = _spans.empty() ? 0 : _spans.back().end + padding;
    content.SetSize(size);
}

void RecyclingList::RecycleOutside(int first, int end) {
    std::erase_if(_shown, [&](const auto& entry) {
        const auto& [index, node] = entry;
        const bool outside = index < first || index >= end;
        if (outside && node) node->SetActive(false);
        return outside;
    });
}

void RecyclingList::ShowCellsInSight() {
    if (!_source) return;
    const Node& content = *Scroller().Content();
    const Rect window = Scroller().Viewport()->LocalRect();
    const Rect bounds{content.LocalPosition() + content.LocalRect().min,
                      content.LocalPosition() + content.LocalRect().max};
    // How far the window's start lies into the content. Since y grows upwards, a vertical list
    // measures down from the top edges.
    const float from = Axis() == 0 ? window.min.x - bounds.min.x : bounds.max.y - window.max.y;
    const float to = from + window.Size()[Axis()];

    // Both searches rely on the spans being in ascending order. For a window from 1000 to 1400
    // they keep the cells that end at 900 or later and begin at 1500 or earlier.
    const auto first = std::ranges::lower_bound(_spans, from - kLookAhead, {}, &Span::end) - _spans.begin();
    const auto end = std::ranges::upper_bound(_spans, to + kLookAhead, {}, &Span::begin) - _spans.begin();
    // Comes before the source is asked, so that cells which just left can be taken again at once.
    RecycleOutside(static_cast<int>(first), static_cast<int>(end));
    for (auto index = static_cast<int>(first); index < end; ++index) {
        // Cells already shown are left as they are. A null from the source is remembered too, and
        // is not asked for again until the index is recycled or the list is measured anew.
        if (!_shown.try_emplace(index).second) continue;
        Node* cell = _source->GetCellView(*this, index);
        _shown[index] = cell;
        if (cell) Place(*cell, _spans.at(index));
    }
}

// Pins the cell to the content's starting edge and stretches it across. A span of 10 to 110 puts
// the middle at 60, which is -60 on the y axis.
void RecyclingList::Place(Node& cell, Span span) const {
    const float length = span.end - span.begin;
    const float middle = span.begin + length / 2;
    cell.SetPivot({0.5f, 0.5f});
    if (Axis() == 0) {
        cell.SetAnchors({0, 0}, {0, 1});
        cell.SetSizeDelta({length, 0});
        cell.SetAnchoredPosition({middle, 0});
    } else {
        cell.SetAnchors({0, 1}, {1, 1});
        cell.SetSizeDelta({0, length});
        cell.SetAnchoredPosition({0, -middle});
    }
}

}  // namespace engine
