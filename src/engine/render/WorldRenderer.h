#pragma once

#include <memory>

namespace tarnvale {

/// Draws what the scene's cameras see. It lives no longer than the GL context it first draws in.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();

    /// Draws into the bound framebuffer, which needs a depth buffer. It leaves depth testing and culling off.
    void Draw(int width, int height);

private:
    class Passes;
    std::unique_ptr<Passes> _passes;
};

}  // namespace tarnvale
