#pragma once

#include <memory>

namespace tarnvale {

class Scene;

/// The whole game, wired together from `CurrentSettings()`, but without a window: whoever owns it supplies frames,
/// input and drawing.
class Client {
public:
    Client();
    ~Client();

    /// Runs one frame that took `seconds`.
    void Advance(float seconds);

private:
    std::unique_ptr<Scene> _scene;
};

/// Teaches templates every element of the engine and the game.
void RegisterElements();

}  // namespace tarnvale
