// A long list that keeps nodes only for the cells in sight. It sits beside a ScrollView and fills its content, down or
// (when that scrolls only sideways) to the right.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class RecyclingList;
class ScrollView;

// Implemented by a component.
class ListSource {
public:
    virtual ~ListSource() = default;

    virtual int GetNumberOfCells() = 0;
    virtual float GetCellViewSize(int index) = 0;  // along the list
    // Takes a cell from the list, fills it in completely (it may have shown another row) and returns it.
    virtual Node* GetCellView(RecyclingList& list, int index) = 0;
};

class RecyclingList : public Component {
public:
    FIELDS(spacing, padding);

    float spacing = 0;
    float padding = 0;  // before the first cell and after the last

    void SetSource(ListSource* source);
    // Asks the source for everything anew and scrolls to `position`: 0 is the start, 1 the end.
    void Reload(float position = 0);
    // Fills the cells in sight again, without scrolling.
    void Refresh();
    void JumpTo(int index);

    // For the source: a spare cell of that template, or a new one.
    Node* TakeCell(std::string_view templateName);
    template <class T>
    T* TakeCell(std::string_view templateName) {
        return TakeCell(templateName)->Get<T>();
    }

    int Count() const { return static_cast<int>(_spans.size()); }
    Node* CellAt(int index) const;  // null while it is out of sight

    void LateUpdate() override;

private:
    struct Span {
        float begin = 0;
        float end = 0;
    };
    struct Cell {
        Ref<Node> node;
        std::string templateName;
    };

    ScrollView& Scroller() const;
    int Axis() const;
    void MeasureCells();
    void RecycleOutside(int first, int end);
    void ShowCellsInSight();
    void Place(Node& cell, Span span) const;

    Ref<ListSource> _source;
    bool _needsReload = false;
    std::vector<Span> _spans;
    std::vector<Cell> _cells;  // the spare ones are inactive
    std::map<int, Ref<Node>> _shown;
};

}  // namespace engine
