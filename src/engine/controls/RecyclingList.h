#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/controls/ScrollView.h"

namespace tarnvale {

/// Mixed into the component of a list's cell.
class ListCell {
public:
    /// Shows entry `idx`.
    virtual void ScrollCellIndex(int idx) = 0;

protected:
    ~ListCell() = default;
};

/// A scrolling list or grid that keeps only the cells in view, under its child "Content" and in entry order.
///
///     <list name="Heroes" size="800 400" columns="6" gap="8"><cell><use template="hero-slot"/></cell></list>
///
/// A cell is as large as its template, and one that stretches across the list keeps doing so. With variable="true" each
/// cell of a single column may set its own length.
class RecyclingList : public ScrollView {
public:
    void Configure(const Element& element);
    void SetCellTemplate(const Element* cell) { _cellTemplate = cell; }

    /// Gives every cell a `T`, for cell classes that the layout does not name itself. Call it before the first fill.
    template <class T, class... Args>
    void SetCellClass(Args... args) {
        _equip = [=](Node* cell) { cell->AddComponent<T>(args...); };
    }

    int Count() const { return _count; }
    /// Takes effect with the next refresh or refill, or else when the frame ends.
    void SetCount(int count);
    int Columns() const { return _columns; }
    void SetColumns(int columns);

    /// Draws the cells in view again, keeping the scroll position.
    void RefreshCells();
    /// Draws them again with entry `first` at the start of the view, or as near as the list's length allows.
    void RefillCells(int first = 0);
    /// Null unless the entry is in view.
    Node* CellAt(int index) const;

    void Arrange() override;

private:
    /// The axis that scrolls: 0 for x, 1 for y.
    int Axis() const { return IsHorizontal() ? 0 : 1; }
    int LineCount() const { return (_count + _columns - 1) / _columns; }
    float LineStart(int line) const;
    int LineAt(float offset) const;
    void Measure();
    void Fill(bool redraw);
    bool FillOnce(bool redraw);
    Node* TakeCell();
    void Shelve(Node* cell);
    bool Draw(int index, Node* cell);
    void Place(int index, Node* cell) const;

    const Element* _cellTemplate = nullptr;
    std::function<void(Node*)> _equip;
    std::map<int, Node*> _cells;
    std::vector<Node*> _spare;
    /// Of a variable list: each entry's length, as far as it has been seen.
    std::vector<float> _lengths;
    Vec2 _cellSize{0};
    Vec2 _gap{0};
    Insets _padding;
    int _count = 0;
    int _columns = 1;
    bool _variable = false;
    bool _filling = false;
};

}  // namespace tarnvale
