#pragma once

#include <deque>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/world/Visual.h"

namespace tarnvale {

/// A strip through points in world space.
///
///     <LineRenderer width="0.1" color="#FF0000"/>
class LineRenderer : public Visual {
public:
    void Configure(const Element& element);
    void Draw(DrawList& list) override;

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color = Color::White();
};

/// A fading ribbon behind a moving node.
///
///     <TrailRenderer width="0.3" color="#FFAA33" seconds="0.25"/>
class TrailRenderer : public Visual {
public:
    void Configure(const Element& element);
    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    std::deque<Mark> _marks;
    float _width = 0.3f;
    float _seconds = 0.25f;
    Color _color = Color::White();
};

/// Rain in front of whichever camera sees its node's layer.
///
///     <RainEffect intensity="0"/>
class RainEffect : public Visual {
public:
    void Configure(const Element& element);
    void Draw(DrawList& list) override;

    /// 0 to 1.
    float intensity = 0;
};

}  // namespace tarnvale
