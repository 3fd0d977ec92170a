#pragma once

namespace tarnvale {

class Node;

/// Whether a unit's model is the one in the spotlight of a finishing blow, and so goes on moving.
bool HasKOFocus(const Node* model);

/// Halts, or lets go, the particles, animators and spinning effects at and below a node.
void SetFrozen(Node& root, bool frozen);

}  // namespace tarnvale
