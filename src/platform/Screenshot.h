#pragma once

#include <string>

namespace tarnvale {

/// The one file that every shared screenshot replaces.
std::string ScreenshotPath();
/// Writes the screen there. A failure is logged and answers false.
bool CaptureScreenshot();

}  // namespace tarnvale
