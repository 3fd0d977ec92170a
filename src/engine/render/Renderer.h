#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/assets/Sprite.h"

namespace tarnvale {

/// Draws the current scene into the current window: the cameras first, then the interface.
class Renderer {
public:
    /// A `Window` must exist, and outlive this.
    Renderer();
    ~Renderer();

    /// The renderer that screenshots go through, or null when nothing is drawn.
    static Renderer* Current();

    void Draw();
    /// Waits until the rasteriser has finished.
    void Finish();
    /// Of the last `Draw`.
    int DrawCalls() const;
    /// Draws a frame and reads it back.
    Bitmap Capture();
    /// Rasterises pictures of particles and other quads in the world before they are first drawn, which would
    /// otherwise cost that frame up to a couple of milliseconds each.
    void WarmWorldPictures(std::span<const Sprite* const> pictures);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

/// Throws when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace tarnvale
