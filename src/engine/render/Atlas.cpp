/*
 * Rasterises sprites and glyphs on first use and caches where they lie in a texture. Store packs
 * small pictures onto shelves of one shared texture and gives larger ones, the backdrops, a
 * texture each. Running out of room or budget only sets _full; Recycle then empties everything.
 * That invalidates every Region reference handed out before, so it must run when none is in use.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Gl.h"

namespace tarnvale {

namespace {

constexpr int kSide = 3072;
constexpr int kLargestShared = 640;
constexpr float kLargestRaster = 4096;
constexpr size_t kBackdropBudget = 64 << 20;

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap WithMargin(const Bitmap& inner) {
    Bitmap outer{inner.width + 2, inner.height + 2, {}};
    outer.pixels.resize(size_t{4} * outer.width * outer.height);
    for (int y = 0; y < outer.height; ++y) {
        // The clamp repeats the edge rows: for an inner height of 3, the five outer rows read rows
        // 0, 0, 1, 2, 2.
        const uint8_t* from = &inner.pixels[size_t{4} * inner.width * std::clamp(y - 1, 0, inner.height - 1)];
        uint8_t* to = &outer.pixels[size_t{4} * outer.width * y];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, size_t{4} * inner.width);
        std::memcpy(to + 4 * (inner.width + 1), from + 4 * (inner.width - 1), 4);
    }
    return outer;
}

}  // namespace

Atlas::Atlas() : _texture(Gl::CreateTexture({kSide, kSide, {}})) {
    Clear();
}

void Atlas::Clear() {
    glDeleteTextures(static_cast<GLsizei>(_backdrops.size()), _backdrops.data());
    _backdrops.clear();
    _backdropBytes = 0;
    _regions.clear();
    _shelves.clear();
    _full = false;
    // Stored right after the shelves are emptied, so the white pixel always finds room.
    _white = Store({1, 1, {255, 255, 255, 255}});
}

bool Atlas::Recycle() {
    if (!_full) return false;
    Clear();
    return true;
}

const Atlas::Region& Atlas::OfSprite(const Sprite& sprite, float scale) {
    // Rounding up to a few steps per doubling keeps a picture that changes size from filling the atlas.
    constexpr float kStepsPerDoubling = 4;
    const float longest = std::max(sprite.Size().x, sprite.Size().y);
    // Keeps the longer side between 1 pixel and kLargestRaster.
    scale = std::min(std::max(scale, 1 / longest), kLargestRaster / longest);
    // A scale of 1.5 gives 2.34, rounded up to step 3, which draws at about 1.68. The 0.01 stops a
    // rounding error just above a whole step from costing another one. Other sprites share step 0
    // at their own size.
    const int step = sprite.IsVector() ? FloatToInt(std::ceil(std::log2(scale) * kStepsPerDoubling - 0.01f)) : 0;
    const auto [entry, isNew] = _regions.try_emplace({&sprite, static_cast<uint64_t>(step)});
    Region& region = entry->second;
    // The entry already exists, so a decode that throws leaves it empty and is not repeated until
    // the atlas is cleared.
    if (isNew) Log::Guarded([&] { region = Store(sprite.Decode(std::exp2(step / kStepsPerDoubling))); });
    return region;
}

const Atlas::Region& Atlas::OfGlyph(const Font& font, uint32_t glyph, int pixelSize, float outline) {
    const uint64_t quarters = FloatToUInt(outline * 4 + 0.5f);
    // The glyph fills the low 32 bits, the size the next 16 and the outline the rest, so sizes
    // must stay below 65536.
    const auto [entry, isNew] = _regions.try_emplace({&font, glyph | uint64_t(pixelSize) << 32 | quarters << 48});
    if (isNew) {
        GlyphPicture picture = font.Rasterise(glyph, pixelSize, quarters / 4.0f);
        entry->second = Store(std::move(picture.bitmap));
        entry->second.box = picture.box;
    }
    return entry->second;
}

Atlas::Region Atlas::Store(Bitmap bitmap) {
    if (bitmap.pixels.empty()) return {};
    Gl::Premultiply(bitmap);
    if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
        // Going over budget still creates this texture; the flag only requests a recycle.
        _full |= (_backdropBytes += bitmap.pixels.size()) > kBackdropBudget;
        return {_backdrops.emplace_back(Gl::CreateTexture(bitmap)), {{0, 1}, {1, 0}}};
    }
    const Bitmap padded = WithMargin(bitmap);
    Shelf* shelf = ShelfFor(padded.width, padded.height);
    _full |= !shelf;
    if (!shelf) return {};
    // Skips the margin, so the region covers the picture alone.
    const Vec2 corner(shelf->used + 1, shelf->y + 1);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    shelf->used += padded.width;
    return {_texture,
            {(corner + Vec2(0, bitmap.height)) / float{kSide}, (corner + Vec2(bitmap.width, 0)) / float{kSide}}};
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    const int step = height <= 64 ? 8 : 32;
    // Rounding lets similar heights share a shelf: 20 becomes 24, and 70 becomes 96.
    height = (height + step - 1) / step * step;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= kSide) return &shelf;
    }
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    // The pointer holds only until another shelf is added, so Store uses it at once.
    return y + height <= kSide ? &_shelves.emplace_back(Shelf{y, height, 0}) : nullptr;
}

}  // namespace tarnvale
