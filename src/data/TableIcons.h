#pragma once

#include <string>

namespace tarnvale {

class Sprite;

/// The image at the path, or the emblem that stands in for a missing icon.
const Sprite* IconOrEmblem(const std::string& path);

/// The image at the path; a missing one is logged and gives null.
const Sprite* IconOrLog(const std::string& path);

}  // namespace tarnvale
