#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace tarnvale {

class Node;
class Pilot;

/// Photographs each screen that a run comes across for the first time, and logs the labels on it that look wrong.
class Tour {
public:
    explicit Tour(std::filesystem::path folder);

    /// Call it whenever the screen may have changed.
    void Look(Pilot& pilot);

private:
    void Audit(const Pilot& pilot, Node* window);

    std::filesystem::path _folder;
    std::set<std::string> _complaints;
};

}  // namespace tarnvale
