// The description dialog's skill panel, and the colouring of numbers in skill texts.
#include "battle/IMolin.h"
#include "core/base/ExchangeSort.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/base/Strings.h"
#include "ui/framework/Ui.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {
namespace {

using Tokens = std::vector<std::string>;

// Upper bound on the calls of SplitTokens for one text; the loop ends earlier at the first pass in
// which no token contains another.
constexpr int kMostSplitPasses = 101;
// The sign and the decimal point belong to the set, so that -1.5 is found as one token.
constexpr std::string_view kNumberCharacters = "0123456789-.";

// Cutting a token at its edge leaves empty pieces, which are dropped here; a duplicate would get
// its number marked twice.
void AddOnce(Tokens& tokens, const std::string& token) {
    if (!token.empty() && std::ranges::find(tokens, token) == tokens.end()) tokens.push_back(token);
}

Tokens NumbersIn(const std::string& text) {
    Tokens tokens;
    for (size_t begin = text.find_first_of(kNumberCharacters); begin != std::string::npos;) {
        // For a number at the very end this is npos: substr then takes the rest, and the next
        // search finds nothing and ends the loop.
        const size_t end = text.find_first_not_of(kNumberCharacters, begin);
        AddOnce(tokens, text.substr(begin, end - begin));
        begin = text.find_first_of(kNumberCharacters, end);
    }
    return tokens;
}

/// Cuts the first shorter token that it contains out of each token; false when none contains another.
bool SplitTokens(Tokens& tokens) {
    ExchangeSort(tokens, [](const auto& a, const auto& b) { return a.size() < b.size(); });
    Tokens pieces;
    bool split = false;
    for (auto token = tokens.begin(); token != tokens.end(); ++token) {
        // Only later tokens are searched, which relies on the sort having put the longer ones
        // first.
        const auto inner = std::find_if(token + 1, tokens.end(),
                                        [&](const auto& later) { return token->find(later) != std::string::npos; });
        if (inner == tokens.end()) {
            AddOnce(pieces, *token);
            continue;
        }
        split = true;
        // The inner token is not added here, because it gets its own turn later in the loop. With
        // 15 and 5, the first becomes "1@" and leaves 1, then 5 follows, so the pieces are 1 and
        // 5.
        for (const std::string& piece : Split(ReplaceAll(*token, *inner, "@"), '@')) AddOnce(pieces, piece);
    }
    tokens = std::move(pieces);
    return split;
}

std::string Highlighted(const std::string& text) {
    return "<color=#248E03>" + text + "</color>";
}

/// The hero level that a skill level needs; empty beyond the table.
std::string NeededHeroLevel(_eMolinSkillType type, uint32_t skillLevel) {
    const auto& lists = Tables()->GetMolinConfig()->_arrListMolinSkillUpgradeLevel;
    // Level 1 reads index 0. Level 0 wraps round to the largest unsigned value, fails the size
    // check and gives the empty text.
    if (static_cast<size_t>(type) >= lists.size() || skillLevel - 1 >= lists[type].size()) return {};
    return ToText(lists[type][skillLevel - 1]);
}

}  // namespace

std::string guiItemDesc::GetSkillColorText(const std::string& szTxt) {
    Tokens tokens = NumbersIn(szTxt);
    // No token may contain another before the marking: with both 15 and 5 in the list, marking 5
    // would break up "@15@", and the second loop would no longer find it.
    for (int pass = 0; pass < kMostSplitPasses && SplitTokens(tokens);) ++pass;

    // Marking all first keeps the digits of the colour tags from being coloured in turn.
    std::string text = szTxt;
    for (const std::string& token : tokens) text = ReplaceAll(text, token, "@" + token + "@");
    for (const std::string& token : tokens) text = ReplaceAll(text, "@" + token + "@", Highlighted(token));
    // The percent sign can be coloured last because the colour tags contain none.
    return ReplaceAll(text, "%", Highlighted("%"));
}

void guiItemDesc::ShowSkillInfo(IMolin* m, const MolinData*, const SkillData* sk, uint32_t, bool, bool bShowUpgrade,
                                bool bShowStarsUpgrade) {
    if (!sk) return;
    ShowPanel(_tfSkill);
    SetSprite(_tfSkill, "Skill/Image/icon", sk->GetIcon());
    SetText(_tfSkill, "Skill/TextMeshPro Text", ToText(sk->GetSkillLevel()));
    SetText(_tfSkill, "TextMeshPro Text (name)", sk->getName());
    SetText(_tfSkill, "TextMeshPro Text (type)", sk->GetSkillTypeDesc());
    SetText(_tfSkill, "Scroll/Content/TextMeshPro Text (desc)", GetSkillColorText(sk->getDesc()));
    SetShown(_tfSkill, "Scroll/Content/Stars", bShowStarsUpgrade);
    SetShown(_tfSkill, "Scroll/Content/Levels", !bShowStarsUpgrade);
    // This runs even when no upgrades are shown, because it is also what hides the lines.
    DrawSkillLevels(m, *sk, bShowUpgrade);
    if (bShowUpgrade) DrawSkillStars(*sk);
}

void guiItemDesc::DrawSkillLevels(const IMolin* hero, const SkillData& skill, bool bShowUpgrade) {
    const _eMolinSkillType type = skill.GetSkillType();
    // An unlocked skill lists the levels after its present one; a locked one, or one without a
    // hero, starts with the given level itself.
    const SkillData* level = hero && hero->isSkillUnlcok(type) ? skill.GetSkillNextLevel() : &skill;
    if (!bShowUpgrade) level = nullptr;
    for (Text* line : RequireAll<Text>(_tfSkill, "Scroll/Content/Levels/Line ({0})", _UI_SKILL_UPGRADELEV_)) {
        SetShown(line, level != nullptr);
        if (!level) continue;
        // The format is taken from the languageSwitch and not from the line's current text, which
        // SetText overwrites on every draw.
        const std::string text =
            Format(languageSwitch::Of(line)->GetORGTxt(), level->GetSkillLevel(),
                   GetSkillColorText(level->gtUpgradeDesc.GetText()), NeededHeroLevel(type, level->GetSkillLevel()));
        line->SetText(ReplaceAll(text, "<end>", "\n"));
        // At the end of the chain this becomes null, and the remaining lines are hidden.
        level = level->GetSkillNextLevel();
    }
}

void guiItemDesc::DrawSkillStars(const SkillData& skill) {
    // Integer division drops everything below the level factor. Were the factors 1000 and 100, id
    // 12345 would give 12000, and star 2 would look up 12201.
    const uint32_t idLevel = skill._id / SkillData::kLevelFactor * SkillData::kLevelFactor;
    for (uint32_t star = 1; star <= _UI_SKILL_UPGRADESTARS_; ++star) {
        Text* line = _tfSkill->Require<Text>(Format("Scroll/Content/Stars/Line ({0})", star - 1));
        const SkillData* starred =
            Tables()->GetSkillConfig()->GetSkillData(idLevel + star * SkillData::kStarFactor + 1);
        SetShown(line, starred != nullptr);
        if (starred) FormatFill(line, star, GetSkillColorText(starred->getDesc()));
    }
}

}  // namespace tarnvale
