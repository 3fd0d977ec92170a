#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

/// The game text that says why a typed name cannot be taken, or 0. `idBadWordText` is the one for a forbidden word.
uint32_t FindNameFault(const std::string& name, uint32_t idBadWordText);

}  // namespace tarnvale
