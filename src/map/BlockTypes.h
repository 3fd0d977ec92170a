#pragma once

#include <cstdint>

#include "data/BlockFunctions.h"

namespace tarnvale {

/// Whether the avatar may stand on a block, and whether the block belongs to a hidden area that is still closed.
enum eBlockOpenType : int32_t {
    eBlockWalkDisable = 0,
    eBlockWalkEnable = 1,
    eBlockWalkDisableHidden = 2,
    eBlockWalkEnableHidden = 3,
};

/// Bits of a block's extension flags. The last four give the number of cells its area covers.
enum eBlockExtFlag : int32_t {
    eBEFRandomTransportTarget = 1,
    eBEF9Block = 8,
    eBEF16Block = 16,
    eBEF25Block = 32,
    eBEF36Block = 64,
};

}  // namespace tarnvale
