#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "pilot/Pilot.h"

namespace tarnvale {

using Arguments = std::vector<std::string>;

struct Command {
    const char* name;
    size_t leastArguments;
    size_t mostArguments;
    /// Returns what goes into the answer beside "ok", or throws.
    Json (*run)(Pilot&, const Arguments&);
};

std::span<const Command> InputCommands();
std::span<const Command> SceneCommands();
std::span<const Command> GameCommands();
std::span<const Command> TutorialCommands();
std::span<const Command> DungeonCommands();
std::span<const Command> MonkeyCommands();

float NumberArgument(const std::string& word);
/// A screen point at which a press reaches the node, if there is one.
std::optional<Vec2> ReachablePoint(const Node* node);
/// Whether a click on the node would reach a control that takes it.
bool IsTappable(const Node* node);
/// Taps the node at a path, scrolling it into view first.
void Tap(Pilot& pilot, const std::string& path);
/// Taps a screen point, with y up.
void TapPoint(Pilot& pilot, Vec2 point);
/// Every active node at or below `root`, back to front.
std::vector<Node*> ActiveNodes(Node* root);

}  // namespace tarnvale
