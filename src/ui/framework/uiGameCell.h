#pragma once

#include "engine/controls/RecyclingList.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Base of a list's cells. `ScrollCellIndex` reads its entry from the window that feeds the list.
class uiGameCell : public uiGameWnd, public ListCell {
protected:
    /// Names the node "CELL 100", "CELL 101", ..., which is how the tutorial finds an entry.
    void NameCell(int idx) { GetNode()->SetName(Format("CELL {0}", idx + 100)); }
};

}  // namespace tarnvale
