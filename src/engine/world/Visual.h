#pragma once

#include "engine/world/Listed.h"

namespace tarnvale {

class DrawList;
class Element;

/// A component that cameras see. Whatever only matters to the eye is worked out in `Draw`, so it costs nothing
/// without a display.
class Visual : public Listed<Visual> {
public:
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace tarnvale
