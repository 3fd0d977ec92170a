#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/world/Listed.h"

namespace tarnvale {

// The widgets of a debug panel. They stack from the top in the order of the calls.
class DebugGui {
public:
    virtual ~DebugGui() = default;
    virtual void Label(const std::string& text, const Color& color = Color::White()) = 0;
    // True in the frame in which it is clicked.
    virtual bool Button(const std::string& text) = 0;
    // Puts the next widget beside the last one.
    virtual void SameRow() = 0;
};

// A developer's panel over the game, which describes itself anew for every drawn frame.
class DebugPanel : public Listed<DebugPanel> {
public:
    virtual bool IsShown() const { return true; }
    virtual void OnGUI(DebugGui& gui) = 0;
};

}  // namespace tarnvale
