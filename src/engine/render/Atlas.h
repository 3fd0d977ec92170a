#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/text/Font.h"

namespace tarnvale {

/// Keeps the pictures and glyphs in use in one texture, so that a whole window is a few draw calls. Backdrops too large
/// for it get textures of their own.
class Atlas {
public:
    struct Region {
        uint32_t texture = 0;
        /// `uv.min` is the picture's bottom-left corner.
        Rect uv;
        /// For a glyph, its box in pixels from the pen.
        Rect box;
    };

    Atlas();

    const Region& White() const { return _white; }
    const Region& OfSprite(const Sprite& sprite, float scale);
    const Region& OfGlyph(const Font& font, uint32_t glyph, int pixelSize, float outline);

    /// Call between frames. Starts afresh when something did not fit, and says so: that frame must be painted again.
    bool Recycle();

private:
    struct Key {
        const void* source;
        uint64_t variant;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.source) ^ key.variant * 0x9E3779B97F4A7C15;
        }
    };
    struct Shelf {
        int y;
        int height;
        int used;
    };

    void Clear();
    Region Store(Bitmap bitmap);
    Shelf* ShelfFor(int width, int height);

    uint32_t _texture = 0;
    std::unordered_map<Key, Region, KeyHash> _regions;
    std::vector<Shelf> _shelves;
    std::vector<uint32_t> _backdrops;
    size_t _backdropBytes = 0;
    Region _white;
    bool _full = false;
};

}  // namespace tarnvale
