/*
 * Shows a long list with few nodes: each fill turns the scroll offset into a range of entries,
 * shelves the cells outside it and draws the newly visible entries in spare or freshly built
 * cells. SetCount and SetColumns just store numbers, which the next refresh, refill or Arrange
 * applies. In a variable list the lengths start as guesses from the template and are corrected as
 * cells are drawn, so a fill may need several passes. The cell template must be set before
 * Configure.
 */
#include "engine/controls/RecyclingList.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/Template.h"

namespace tarnvale {

void RecyclingList::Configure(const Element& element) {
    if (!_cellTemplate) element.Fail("needs a <cell>");
    Node* content = Node::Create("Content", GetNode());
    content->SetAsFirstSibling();
    // This sets the scrolling axes, which IsHorizontal and Axis read below.
    ConfigureScrolling(element, content);
    content->SetAnchors(IsHorizontal() ? Vec2(0, 0) : Vec2(0, 1), IsHorizontal() ? Vec2(0, 1) : Vec2(1, 1));
    // With the pivot in the top-left corner, that corner is the origin of the content's space,
    // which Place relies on.
    content->SetPivot({0, 1});
    _columns = std::max(element.Int("columns", 1), 1);
    _gap = element.Vector2("gap");
    _padding = element.Edges("padding");
    _variable = element.Bool("variable");
    // One cell is built now, to learn its size and to report its faults with the layout's.
    Node* sample = _cellTemplate->Build(content);
    _cellSize = sample->Size();
    sample->Destroy();
    if (_cellSize[Axis()] <= 0) element.Fail("needs a cell with a size");
}

void RecyclingList::SetCount(int count) {
    _count = std::max(count, 0);
}

void RecyclingList::SetColumns(int columns) {
    _columns = std::max(columns, 1);
}

Node* RecyclingList::CellAt(int index) const {
    return _cells.contains(index) ? _cells.at(index) : nullptr;
}

float RecyclingList::LineStart(int line) const {
    const float lengths =
        _variable ? std::accumulate(_lengths.begin(), _lengths.begin() + line, 0.0f) : line * _cellSize[Axis()];
    return (Axis() ? _padding.top : _padding.left) + lengths + line * _gap[Axis()];
}

// Binary search for the last line that starts at or before the offset; 0 if there is none or the
// list is empty.
int RecyclingList::LineAt(float offset) const {
    int low = 0;
    for (int high = LineCount(); high - low > 1;) {
        const int middle = std::midpoint(low, high);
        (LineStart(middle) <= offset ? low : high) = middle;
    }
    return low;
}

void RecyclingList::Measure() {
    // Lengths already seen are kept, and new entries are assumed to be as long as the template.
    if (_variable) _lengths.resize(_count, _cellSize[Axis()]);
    Vec2 size(0);
    // LineStart past the last line includes one gap too many, which is taken off unless the list
    // is empty. The other axis keeps a size delta of 0 and so stretches with the list.
    size[Axis()] = LineStart(LineCount()) - (_count ? _gap[Axis()] : 0) + (Axis() ? _padding.bottom : _padding.right);
    Content()->SetSizeDelta(size);
}

void RecyclingList::RefreshCells() {
    Measure();
    // Jumps to the end only if the view is more than half its size out of range, as after a large
    // drop in count; a smaller overshoot is left to spring back.
    if (Offset()[Axis()] > MaxOffset()[Axis()] + GetNode()->Size()[Axis()] / 2) SetOffset(MaxOffset());
    Fill(true);
}

void RecyclingList::RefillCells(int first) {
    const auto scroll = [&] {
        Measure();
        SetOffset(Clamped(Vec2(LineStart(std::clamp(first / _columns, 0, LineCount())) - LineStart(0))));
    };
    StopMovement();
    scroll();
    Fill(true);
    // The true lengths of the cells now in view may move the entry asked for.
    for (int pass = 0; _variable && pass < 3; ++pass) {
        scroll();
        Fill(false);
    }
}

void RecyclingList::Arrange() {
    Fill(false);
}

// The redraw flag holds for the first pass alone; later passes draw just the cells that come into
// view. A call made during a fill, such as from a cell's ScrollCellIndex, returns at once.
void RecyclingList::Fill(bool redraw) {
    if (std::exchange(_filling, true)) return;
    while (FillOnce(std::exchange(redraw, false)) && _variable) continue;
    _filling = false;
}

/// True when a cell turned out to have another length than was assumed.
bool RecyclingList::FillOnce(bool redraw) {
    Measure();
    const float offset = Offset()[Axis()];
    const int first = LineAt(offset) * _columns;
    const int end = std::min(_count, (LineAt(offset + GetNode()->Size()[Axis()]) + 1) * _columns);
    std::erase_if(_cells, [&](const auto& entry) {
        const bool outOfView = entry.first < first || entry.first >= end;
        if (outOfView) Shelve(entry.second);
        return outOfView;
    });
    bool resized = false;
    // The count is checked again because drawing a cell runs its own code, which may lower it.
    for (int index = first; index < end && index < _count; ++index) {
        const bool isNew = !_cells.contains(index);
        Node* cell = isNew ? _cells[index] = TakeCell() : _cells[index];
        // Cells in view take the first places in entry order, which leaves the spares behind them.
        if (Content()->Child(index - first) != cell) cell->SetSiblingIndex(index - first);
        Place(index, cell);
        if (isNew || redraw) resized |= Draw(index, cell);
    }
    return resized;
}

Node* RecyclingList::TakeCell() {
    if (_spare.empty()) {
        _spare.push_back(_cellTemplate->Build(Content()));
        if (_equip) _equip(_spare.back());
    }
    Node* cell = _spare.back();
    _spare.pop_back();
    return cell;
}

// A spare cell gives up its name, which would otherwise hide that of a cell in view.
void RecyclingList::Shelve(Node* cell) {
    cell->SetActive(false);
    cell->SetName("Spare");
    _spare.push_back(cell);
}

// The length is read after the cell has been filled and laid out, since its contents may decide
// it. The minimum of 1 keeps empty cells from collapsing onto one position and all counting as in
// view. `_lengths` is touched only in a variable list, as it stays empty otherwise.
bool RecyclingList::Draw(int index, Node* cell) {
    cell->SetName(Format("Cell ({0})", index));
    cell->SetActive(true);
    if (auto* listCell = cell->GetComponent<ListCell>()) Log::Guarded([&] { listCell->ScrollCellIndex(index); });
    RebuildLayout(cell);
    const float length = std::max(cell->Size()[Axis()], 1.0f);
    return _variable && std::exchange(_lengths[index], length) != length;
}

void RecyclingList::Place(int index, Node* cell) const {
    // Columns are centred across the list.
    const int across = 1 - Axis();
    const float pitch = _cellSize[across] + _gap[across];
    Vec2 corner;
    corner[Axis()] = LineStart(index / _columns);
    // The last column has no gap after it, so one is added back: 3 columns of 100 with a gap of 10
    // in a width of 400 start at 40, 150 and 260.
    corner[across] = (Content()->Size()[across] - pitch * _columns + _gap[across]) / 2 + index % _columns * pitch;
    const Rect own = cell->LocalRect();
    const Vec2 shift = Vec2(corner.x - own.min.x, -corner.y - own.max.y) - Vec2(cell->LocalPosition());
    const Vec2 free = glm::equal(cell->AnchorMin(), cell->AnchorMax());
    if (glm::length(shift * free) > 0.01f) cell->SetAnchoredPosition(cell->AnchoredPosition() + shift * free);
}

}  // namespace tarnvale
