// Any bytes as a format and as a label's text.
#include "engine/text/RichText.h"

#include "core/base/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/text/TextLayout.h"

using namespace tarnvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (Assets::Generation() == 0) Assets::Open(CurrentSettings().assets);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string filled = Format(text, "name", -7, 0.5f);
    for (const Vec2& box : {Vec2(0), Vec2(1), Vec2(200, 60)}) TextLayout::Make(filled, {.wrap = size % 2 == 0}, box);

    // However it is nested, a literal reads as it would in a label without markup.
    const std::string nested = Format(Format("<b>{0}</b>", Literal(text)), "name");
    if (RichText::Parse(nested).Plain() != RichText::Parse(text, false).Plain()) std::abort();
    return 0;
}
