#pragma once

#include <functional>
#include <string_view>

namespace tarnvale {

class Node;

/// Shows a dialog of the desktop host above every window, in place of any other, and returns its node. The layout has
/// "Panel/Button (Yes)" and may have "Panel/Button (No)"; both close it.
Node* ShowHostDialog(std::string_view layout, std::function<void()> onYes, std::function<void()> onNo = {});
/// Answers the open dialog with "no", if it takes that answer. False when none is open.
bool CloseHostDialog();

}  // namespace tarnvale
