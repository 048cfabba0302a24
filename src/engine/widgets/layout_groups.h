// Rows, columns and grids: they place their active children in sibling order.
#pragma once

#include "engine/text/alignment.h"
#include "engine/widgets/layout.h"

namespace engine {

class LayoutGroup : public LayoutRule {
public:
    FIELDS(padding, align, fit);

    Padding padding;
    Alignment align = Alignment::Center;
    Fit fit = Fit::None;

protected:
    void ListInputs(std::vector<float>& inputs) override;

    std::vector<Node*> Items() const;
    // Where contents of that size go, once the group has fitted itself to them.
    Rect Enclose(Vec2 contents) const;
    static void Place(Node& item, Vec2 bottomLeft, Vec2 size);
};

class LineLayout : public LayoutGroup {
public:
    FIELDS_WITH_BASE(LayoutGroup, spacing, stretch, share);

    float spacing = 0;
    bool stretch = false;  // children span the line's breadth
    bool share = false;    // children divide its length equally

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void ListInputs(std::vector<float>& inputs) override;
    void Apply() override;
    float Weight(const Node& item) const;
    std::vector<Vec2> ItemSizes(const std::vector<Node*>& items) const;

    int _axis;
};

// Left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

// Top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

// Equal cells in reading order; with `rows` given, column by column.
class Grid : public LayoutGroup {
public:
    FIELDS_WITH_BASE(LayoutGroup, cell, spacing, columns, rows, tallest);

    Vec2 cell{100, 100};
    Vec2 spacing{};
    int columns = 0;  // 0: as many as fit
    int rows = 0;
    // Above cell.y: rows too few to reach the foot of the parent (a short list in its scroll view) grow taller to fill
    // it, each up to this height.
    float tallest = 0;

private:
    void ListInputs(std::vector<float>& inputs) override;
    void Apply() override;
    int ColumnCount(int items) const;
    float CellHeight(int rowCount) const;
};

}  // namespace engine
