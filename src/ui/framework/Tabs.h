#pragma once

#include "ui/framework/Nodes.h"
#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale {

/// Marks the selected tab. A label with a colour set takes its first colour there and its second elsewhere.
inline void ShowSelectedTab(std::span<Button* const> tabs, size_t selected) {
    SelectTab(tabs, selected);
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (auto* colors = tabs[i]->GetNode()->Find<uiColorSelecter>(kLabel))
            colors->ChangeColor(i == selected ? 0 : 1);
    }
}

}  // namespace tarnvale
