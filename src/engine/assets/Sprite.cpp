/*
 * Finds pictures by path and turns their stored file bytes into pixels on request. LoadSprite
 * takes the bytes from the glyph table or from a file, and the constructor works out the size and
 * the border from them. The bytes stay with the sprite, so Decode can run again at another scale
 * and AlphaAt can build its mask later. Sprites and glyph text share one Library, which is
 * replaced as a whole when the asset generation changes, so a pointer from LoadSprite lasts no
 * longer than that.
 */
#include "engine/assets/Sprite.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace tarnvale {

namespace {

constexpr std::string_view kGlyphFolder = "glyph/";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Library {
    int generation = Assets::Generation();
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    /// Lines of a name, a tab and an SVG body; read on first use.
    std::optional<std::string> glyphs;

    // The key is a newline, the name and a tab, so "star" matches neither "big-star" nor
    // "starfish". The newlines added around the text let its first line match and give its last
    // line an end.
    std::optional<std::string> GlyphSvg(std::string_view name) {
        if (!glyphs) glyphs = "\n" + Assets::Read("glyphs", {".tsv"}).value_or("") + "\n";
        const std::string key = Format("\n{0}\t", name);
        const size_t at = glyphs->find(key);
        if (at == std::string::npos) return std::nullopt;
        const size_t start = at + key.size();
        const std::string_view body = std::string_view(*glyphs).substr(start, glyphs->find('\n', start) - start);
        return Format(R"(<svg width="64" height="64" viewBox="0 0 512 512">{0}</svg>)",
                      ReplaceAll(body, "currentColor", "#fff"));
    }
};

// A word that is no number counts as 0 instead of being dropped, so "0 0 x 24" still gives four
// numbers.
std::vector<float> Numbers(const pugi::xml_attribute& attribute) {
    std::vector<float> numbers;
    for (const std::string& word : Words(attribute.value())) numbers.push_back(ParseNumber<float>(word).value_or(0));
    return numbers;
}

}  // namespace

Sprite::Sprite(std::string path, std::string bytes) : _path(std::move(path)), _bytes(std::move(bytes)) {
    _vector = Trim(_bytes).starts_with('<');
    if (!_vector) {
        // Decoded just to learn the size; the pixels are dropped again.
        const Bitmap bitmap = Decode();
        _size = Vec2(bitmap.width, bitmap.height);
        return;
    }
    pugi::xml_document document;
    if (const auto result = document.load_buffer(_bytes.data(), _bytes.size()); !result) {
        throw AssetError(Format("{0}: byte {1}: {2}", _path, result.offset, result.description()));
    }
    const pugi::xml_node svg = document.child("svg");
    const std::vector<float> box = Numbers(svg.attribute("viewBox"));
    // With no width or height, a viewBox of "0 0 512 256" gives 512 by 256.
    _size = {svg.attribute("width").as_float(box.size() == 4 ? box[2] : 0),
             svg.attribute("height").as_float(box.size() == 4 ? box[3] : 0)};
    if (!(_size.x > 0 && _size.y > 0)) throw AssetError(Format("{0}: the picture has no size", _path));
    const std::vector<float> slice = Numbers(svg.attribute("data-slice"));
    if (slice.size() == 1) _border = {slice[0], slice[0], slice[0], slice[0]};
    if (slice.size() == 4) _border = {slice[0], slice[1], slice[2], slice[3]};
}

Bitmap Sprite::Decode(float scale) const {
    SDL_RWops* source = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    // The height of 0 passed below makes SDL_image keep the aspect ratio. The width must not be 0
    // as well: 10 * 0.04 rounds to 0 and is raised to 1.
    const int width = std::max(1, FloatToInt(std::round(_size.x * scale)));
    const Surface loaded(_vector ? IMG_LoadSizedSVG_RW(source, width, 0) : IMG_Load_RW(source, 0), SDL_FreeSurface);
    if (source) SDL_RWclose(source);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) throw AssetError(Format("{0}: {1}", _path, IMG_GetError()));

    const size_t row = surface->w * size_t{4};
    Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(row * surface->h)};
    for (int y = 0; y < surface->h; ++y) {
        // A surface may pad its rows to `pitch` bytes, while the bitmap is packed, hence the copy
        // row by row.
        std::memcpy(&bitmap.pixels[y * row], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, row);
    }
    return bitmap;
}

float Sprite::AlphaAt(Vec2 point) const {
    if (_hitMask.pixels.empty()) _hitMask = Decode();
    // The far edge needs the clamp: on a mask 64 wide, x = 1 gives 64 and becomes 63. Rows run
    // downwards, so y = 0.25 lands on row 48 of 64.
    const int x = std::clamp(FloatToInt(point.x * _hitMask.width), 0, _hitMask.width - 1);
    const int y = std::clamp(FloatToInt((1 - point.y) * _hitMask.height), 0, _hitMask.height - 1);
    return _hitMask.pixels[(y * _hitMask.width + x) * 4 + 3] / 255.0f;
}

const Sprite* LoadSprite(std::string_view path) {
    static Library library;
    if (library.generation != Assets::Generation()) library = Library();
    const auto [entry, isNew] = library.sprites.try_emplace(Assets::Normalize(path));
    auto& [key, sprite] = *entry;
    // A picture that failed to load is tried again on the next request.
    if (!isNew && sprite) return sprite.get();

    auto bytes = key.starts_with(kGlyphFolder) ? library.GlyphSvg(key.substr(kGlyphFolder.size()))
                                               : Assets::Read(key, {".svg", ".png"});
    try {
        if (bytes) sprite = std::make_unique<Sprite>(std::string(path), std::move(*bytes));
    } catch (const AssetError& error) {
        Log::Error("{0}", error.what());
    }
    return sprite.get();
}

}  // namespace tarnvale
