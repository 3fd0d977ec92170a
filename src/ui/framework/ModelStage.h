#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace tarnvale {

/// A window's model in the 3D layer behind the windows. The window switches the layer itself (`Set3DUIParams`), and
/// clears the stage when it hides.
class ModelStage {
public:
    struct Placement {
        /// Where a model without a `uiCameraOffset` stands, facing the camera.
        Vec3 place{0};
        float scale = 1;
        /// Added to the offset of a model that has one.
        Vec3 shift{0};
    };

    /// Replaces the model unless it was made from this template. True when there is a new one; a missing template
    /// leaves the stage empty.
    bool Show(const std::string& templatePath, const Placement& placement);
    void Clear();
    Node* Model() const { return _model; }

    // These do nothing on an empty stage.

    /// Plays the model's special idle motion.
    void Flourish() const;
    /// The first idle line when this stage has not shown the hero kind before, else any.
    void Greet(uint32_t kind);
    void SayIdleLine() const;
    void SayJoinLine() const;

    /// Call it every frame: dragging spins the model, which then coasts. Answers the degrees turned.
    float TurnByDrag();

private:
    Handle<Node> _model;
    std::string _templatePath;
    std::vector<uint32_t> _lisIdleTalk;
    float currentSpeed = 0;
};

}  // namespace tarnvale
