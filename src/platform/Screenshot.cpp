/*
 * Saves the current frame as a PNG in the device's data folder, under one fixed name.
 */
#include "platform/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/host/Device.h"
#include "engine/render/Renderer.h"

namespace tarnvale {

std::string ScreenshotPath() {
    return Device::DataFolder() / "screencapture.png";
}

bool CaptureScreenshot() {
    try {
        // Thrown inside the try, so a missing renderer is logged and answered like a failed save.
        if (!Renderer::Current()) throw std::runtime_error("nothing is drawn");
        SavePng(Renderer::Current()->Capture(), ScreenshotPath());
        return true;
    } catch (const std::exception& failure) {
        Log::Error("no screenshot to share: {0}", failure.what());
        return false;
    }
}

}  // namespace tarnvale
