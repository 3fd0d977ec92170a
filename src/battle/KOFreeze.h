#pragma once

namespace tarnvale {

class Node;

/// Whether a unit's model is the one in the spotlight of a finishing blow, and so goes on moving.
bool HasKOFocus(const Node* model);

/// Halts, or lets go, the particles and animators at and below a node. Letting go plays every particle system again,
/// also one that had been stopped.
void SetFrozen(Node& root, bool frozen);
/// The same for a unit's model, whose spinning effects halt too.
void SetModelFrozen(Node& model, bool frozen);

}  // namespace tarnvale
