// Reads the client's sources for the texts, pictures and sounds they name, and looks for each in the sample game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "support/Tables.h"

namespace tarnvale {
namespace {

/// Something a line of text names, and that line as "file:number".
struct Mention {
    std::string name;
    std::string place;
};

using Files = std::map<std::string, std::string>;

const std::regex kQuoted(R"re("([^"]+)")re");

Files Sources() {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNVALE_SOURCES)) {
        if (entry.is_regular_file()) files[entry.path().filename()] += ReadFile(entry).value();
    }
    return files;
}

/// The first group of each match, in the lines that hold one of the markers.
std::vector<Mention> Mentions(const Files& files, const std::vector<std::string>& markers, const std::regex& pattern) {
    std::vector<Mention> mentions;
    for (const auto& [file, text] : files) {
        int number = 0;
        for (const std::string& line : Split(text, '\n')) {
            ++number;
            if (std::ranges::none_of(markers, [&](const auto& marker) { return Contains(line, marker); })) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it)
                mentions.push_back({it->str(1), Format("{0}:{1}", file, number)});
        }
    }
    EXPECT_FALSE(mentions.empty()) << "nothing is marked by " << markers.front();
    return mentions;
}

/// The arguments of a call whose opening bracket is just before `from`, cut at its own commas; empty when unclosed.
std::vector<std::string_view> CallArguments(std::string_view text, size_t from) {
    std::vector<std::string_view> arguments;
    int depth = 0;
    for (size_t i = from, start = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i) i += text[i] == '\\';
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == '}' || c == ']') && depth-- == 0) {
            arguments.push_back(text.substr(start, i - start));
            return arguments;
        } else if (c == ',' && depth == 0) {
            arguments.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return {};
}

class NamedInCode : public testing::Test {
protected:
    void SetUp() override { LoadSampleTables(); }

    /// The start of a numbered range need not be a text itself.
    static bool HasText(uint32_t id) {
        return id == eGTDUnknow || id == eGTDMax || id == eGTDCampaignLevelTip || Tables()->GetCodeGameText(id);
    }

    static void ExpectClip(const Mention& clip, std::string_view folder = "") {
        const auto loaded = LoadAudioClip(Format("audio/{0}{1}", folder, clip.name));
        EXPECT_TRUE(loaded) << clip.place << ": there is no sound " << folder << clip.name;
    }

    const Files sources = Sources();
};

TEST_F(NamedInCode, EveryTextOfTheEnumerationIsWritten) {
    std::set<std::string> used;
    // A name that is followed by an offset starts a range.
    for (const Mention& text :
         Mentions(sources, {"eGT", "eCDT", "eCTD", "eKXA", "Tip"}, std::regex(R"(\b(e\w+)[,);])")))
        used.insert(text.name);
    const std::string& members = sources.at("GameTextIds.h");
    const std::regex member(R"((\w+) = (\d+),)");
    for (std::sregex_iterator it(members.begin(), members.end(), member), end; it != end; ++it) {
        EXPECT_TRUE(!used.contains(it->str(1)) || HasText(std::stoul(it->str(2))))
            << "content/texts has no text " << it->str(0);
    }
}

TEST_F(NamedInCode, EveryTextGivenByNumberIsWritten) {
    for (const Mention& text : Mentions(sources, {"kText"}, std::regex(R"(kText\w+ = (\d{4});)")))
        EXPECT_TRUE(HasText(std::stoul(text.name))) << text.place << ": content/texts has no text " << text.name;
}

TEST_F(NamedInCode, EveryIconIsDrawn) {
    const std::vector<std::string> icons = Assets::List("icon", ".svg");
    const std::regex placeholder(R"(\{[^}]*\})");
    // Nodes have paths that start the same way, so only lines that load a picture count.
    const std::vector<std::string> loaders = {"LoadIcon(", "LoadSprite(", "IconIf(", "IconOr", "\"icon/Img_", "kPaths"};
    for (const Mention& icon : Mentions(sources, loaders, std::regex(R"re("(icon/[^"]+)")re"))) {
        // A path with a placeholder stands for a family, of which there must be a member.
        const std::regex family(std::regex_replace(icon.name, placeholder, ".+") + ".*", std::regex::icase);
        const auto isMember = [&](const std::string& path) { return std::regex_match(path, family); };
        EXPECT_TRUE(Contains(icon.name, "{") ? std::ranges::any_of(icons, isMember) : LoadSprite(icon.name) != nullptr)
            << icon.place << ": there is no picture " << icon.name;
    }
}

TEST_F(NamedInCode, EverySoundIsSynthesised) {
    for (const Mention& clip :
         Mentions(sources, {"Play(Audio", "PlaySound(", "PlayUiSound(", "Music = \"bg_"}, kQuoted)) {
        // A name that is put together takes its rest from a template, which chooses what it has a clip for.
        if (!clip.name.ends_with('/') && !Contains(clip.name, "{")) ExpectClip(clip);
    }
}

TEST_F(NamedInCode, SoIsEverySoundThatATemplatePlays) {
    Files templates;
    for (const char* folder : {"characters", "dungeon", "fx", "prefabs"}) {
        for (const std::string& path : Assets::List(folder, ".xml")) templates[path] = *Assets::Read(path, {".xml"});
    }
    const std::regex sound(R"re(audio="([^"]+)")re");
    for (const Mention& clip : Mentions(templates, {"<audioCfg"}, sound)) ExpectClip(clip);
    for (const Mention& clip : Mentions(templates, {"<EffectOnAnimation", "<MagicBall", "<PhysicAttackHit"}, sound))
        ExpectClip(clip, "skill/");
}

TEST_F(NamedInCode, EveryTextIsGivenAValueForEachPlaceholder) {
    std::map<std::string, uint32_t> ids;
    const std::string& members = sources.at("GameTextIds.h");
    const std::regex member(R"((\w+) = (\d+),)");
    for (std::sregex_iterator it(members.begin(), members.end(), member), end; it != end; ++it)
        ids[it->str(1)] = std::stoul(it->str(2));

    // GameTxt(id, values...) and Format(GameTxt(id), values...).
    const std::regex call(R"(\b(GameTxt|Format)\()");
    const std::regex inner(R"(\s*GameTxt\((\w+)\)\s*)");
    const std::regex placeholder(R"(\{(\d+)[:}])");
    int checked = 0;
    for (const auto& [file, text] : sources) {
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const auto arguments = CallArguments(text, it->position() + it->length());
            if (arguments.size() < 2) continue;
            std::string name(Trim(arguments[0]));
            if (it->str(1) == "Format") {
                std::smatch found;
                const std::string first(arguments[0]);
                if (!std::regex_match(first, found, inner)) continue;
                name = found.str(1);
            }
            const auto id = ids.find(name);
            const auto source = id == ids.end() ? std::nullopt : Tables()->GetCodeGameText(id->second);
            if (!source) continue;
            ++checked;
            const size_t values = arguments.size() - 1;
            for (std::sregex_iterator p(source->begin(), source->end(), placeholder), none; p != none; ++p) {
                EXPECT_LT(std::stoul(p->str(1)), values)
                    << file << ":" << std::count(text.begin(), text.begin() + it->position(), '\n') + 1 << ": " << name
                    << " is given " << values << " values for \"" << *source << "\"";
            }
        }
    }
    EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace tarnvale
