/*
 * Starts the client and runs its frame loop until the device asks to quit.
 */
#include <iostream>

#include "Client.h"
#include "core/base/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/CrashReports.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) try {
    using namespace tarnvale;
    const CommandLine line = ParseCommandLine(argc, argv, "Tarnvale, an online role-playing game.");
    // Leaves before a window is opened.
    if (line.exitStatus) return *line.exitStatus;

    // Locals are destroyed in reverse, so the client goes before the renderer, and the renderer
    // before the window.
    Window window(Window::Kind::Desktop, "Tarnvale", CurrentSettings().width, CurrentSettings().height);
    Renderer renderer;
    AudioDevice::Open();
    Client client;
    CrashReports::CatchFatalSignals();
    // Present stands in the loop's last clause, so it shows the frame just drawn.
    for (FrameTimer timer; !Device::IsQuitRequested(); window.Present()) {
        window.PollEvents();
        client.Advance(timer.NextFrame());
        renderer.Draw();
    }
} catch (const std::exception& error) {
    std::cerr << "tarnvale: " << error.what() << '\n';
    return 1;
}
