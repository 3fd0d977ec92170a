/*
 * Runs a whole frame: clears the window, draws the world, paints the canvas over it if there is
 * one, and ends with the debug overlay. `Capture` draws such a frame itself and reads it back as a
 * bitmap with its top row first, which `SavePng` can write out.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/controls/Canvas.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Gl.h"
#include "engine/render/GlPainter.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

namespace {
Renderer* currentRenderer = nullptr;
}

// The painter comes first because the world renderer keeps a reference to it: it is built earlier
// and destroyed later.
struct Renderer::Parts {
    GlPainter painter;
    WorldRenderer world{painter};
    DebugOverlay debug;
};

Renderer::Renderer() : _parts(std::make_unique<Parts>()) {
    currentRenderer = this;
}

Renderer::~Renderer() {
    currentRenderer = nullptr;
}

Renderer* Renderer::Current() {
    return currentRenderer;
}

void Renderer::Draw() {
    const glm::ivec2 size = ScreenSize();
    Gl::DrawCalls() = 0;
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the depth mask, so with writes off the old depths would survive.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _parts->world.Draw(size.x, size.y);
    if (Canvas* canvas = Canvas::Current()) _parts->painter.Draw(size, [&] { canvas->PaintAll(_parts->painter); });
    _parts->debug.Draw(size);
}

void Renderer::Finish() {
    glFinish();
}

void Renderer::WarmWorldPictures(std::span<const Sprite* const> pictures) {
    _parts->world.WarmPictures(pictures);
}

int Renderer::DrawCalls() const {
    return Gl::DrawCalls();
}

Bitmap Renderer::Capture() {
    Draw();
    const glm::ivec2 size = ScreenSize();
    const size_t row = size.x * size_t{4};
    Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(row * size.y)};
    uint8_t* pixels = bitmap.pixels.data();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // OpenGL hands over the bottom row first. Of five rows, 0 and 1 trade places with 4 and 3, and
    // row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (size.y - 1 - y) * row);
    // Blending leaves arbitrary alpha in the window, which would show as transparency in the
    // picture.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) pixels[alpha] = 255;
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels instead of copying them, so the bitmap must outlive
    // it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    decltype(surface) opaque(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr,
                             SDL_FreeSurface);
    // A failure to make the first surface also ends here, as it leaves `opaque` null.
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0) {
        throw std::runtime_error(Format("{0}: {1}", file.native(), IMG_GetError()));
    }
}

}  // namespace tarnvale
