#pragma once

namespace tarnvale {

/// Whether `GobalFun` shortens amounts and writes durations in Chinese units, as it does until told otherwise.
void UseChineseUnits(bool chinese);

}  // namespace tarnvale
