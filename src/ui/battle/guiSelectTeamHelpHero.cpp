// The early campaign lends four strong heroes, each for two fights.

#include "data/tables/MolinDataConfig.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiSelectTeam.h"

namespace tarnvale {
namespace {

constexpr const char* kPanel = "Image(Context)/Image (HelpHero)";
constexpr uint32_t kHelpHeroes = guiSelectTeam::_UI_HELP_HERO_AMOUNT_;
// This list and the two below share one index, which is also the number of the button and of the
// hero's bits in the mask.
constexpr std::array<uint32_t, kHelpHeroes> _arrHelpHeroId{1013, 1008, 1003, 1005};
constexpr std::array<uint32_t, kHelpHeroes> _arrHelpHeroQuality{10, 10, 10, 10};
/// Above the campaign level.
constexpr std::array<uint32_t, kHelpHeroes> _arrHelpHeroLevel{20, 20, 20, 20};
constexpr uint32_t kHelpHeroPosition = 7;
constexpr uint32_t kTutorialHelpHero = 1;
// All eight bits are set once four heroes have been used twice each.
constexpr uint8_t kAllUsed = 0xFF;

// The player's mask has a bit for each hero's first use, and above those a bit for each second use.
constexpr uint32_t FirstUse(uint32_t idx) {
    return 1u << idx;
}
// Hero 2 has bit 4 for the first use and bit 64 for the second. Four heroes fill the eight bits of
// the stored mask exactly, so a fifth would not fit.
constexpr uint32_t SecondUse(uint32_t idx) {
    return 1u << (idx + kHelpHeroes);
}

uint32_t UsesLeft(const Player& player, uint32_t idx) {
    const uint8_t mask = player._playerdata->ucTowerHelpHeroMask;
    // Each clear bit counts as one use. With a mask of 4, hero 2 has one use left and the others
    // have two.
    return !(mask & FirstUse(idx)) + !(mask & SecondUse(idx));
}

void ChargeUse(Player& player, uint32_t idx) {
    uint8_t& mask = player._playerdata->ucTowerHelpHeroMask;
    // The first use is marked before the second: for hero 2 an empty mask becomes 4, then 68. A
    // third call would change nothing, so callers check UsesLeft beforehand.
    mask |= mask & FirstUse(idx) ? SecondUse(idx) : FirstUse(idx);
    Net()->Request_Action(actionHelpHeroMask, mask);
}

std::vector<Node*> Choices(const Node* window) {
    return RequireAll(window->Require(kPanel), "Image (List)/Button ({0})", kHelpHeroes);
}

}  // namespace

void guiSelectTeam::BindHelpHeroes() {
    OnClick(Format("{0}/Button (close)", kPanel), [this] { OnClickHelpHeroClose(); });
    OnClick(Format("{0}/Button (select)", kPanel), [this] { OnClickHelpSelect(); });
    for (uint32_t i = 0; i < kHelpHeroes; ++i)
        OnClick(Format("{0}/Image (List)/Button ({1})", kPanel, i), [this, i] { OnClickHelpSelectHero(i); });
}

bool guiSelectTeam::IsCampaignHasHelper() const {
    const Player* player = LocalPlayer();
    return player && _currentActivity == eActivityTypeCampaign &&
           player->GetMaxMapLev() < _HELP_HERO_CAMPAIGN_LEVEL_LIMIT_ &&
           player->_playerdata->ucTowerHelpHeroMask != kAllUsed;
}

void guiSelectTeam::OnClickShowHelpHero(bool bHelpGuild) {
    const Player* player = LocalPlayer();
    // The tutorial passes true to skip the opening check.
    if (!player || (!bHelpGuild && !CheckPastOpening())) return;
    SetShown(Require(kPanel), true);
    uint32_t firstFree = kNoHelpHero;
    const std::vector<Node*> choices = Choices(GetNode());
    for (uint32_t i = 0; i < kHelpHeroes; ++i) {
        const MolinData* data = Tables()->GetMolinConfig()->GetData(_arrHelpHeroId[i]);
        // A hero without a table row is left undrawn and is not preselected either.
        if (!data) continue;
        UpdateHeroSlot(choices[i]->Require<Button>("uiMolinSlot118"), data->id, _arrHelpHeroQuality[i],
                       player->GetMaxMapLev() + _arrHelpHeroLevel[i], false, false, false, false, 1);
        SetText(choices[i], "Text(Name)", data->getName());
        FormatFill(choices[i], "Text(Uses)", UsesLeft(*player, i));
        // Keeps the first hero with a use left. If there is none, kNoHelpHero is passed on as the
        // selection.
        if (firstFree == kNoHelpHero && UsesLeft(*player, i) > 0) firstFree = i;
    }
    OnClickHelpSelectHero(firstFree);
}

void guiSelectTeam::OnClickHelpSelectHero(uint32_t idx) {
    _idxHelpHeroSelect = idx;
    const std::vector<Node*> choices = Choices(GetNode());
    for (uint32_t i = 0; i < kHelpHeroes; ++i) {
        SetShown(choices[i], "Image (select)", i == idx);
        SetShown(choices[i], "Image (unselect)", i != idx);
    }
}

void guiSelectTeam::OnClickHelpSelect() {
    const uint32_t idx = _idxHelpHeroSelect;
    // An index outside the lists just closes the panel, which also keeps the lookups below in
    // range.
    if (idx >= kHelpHeroes) return OnClickHelpHeroClose();
    Player* player = LocalPlayer();
    // Choosing a hero with no uses left does nothing, and the panel stays open for another choice.
    if (!player || UsesLeft(*player, idx) == 0) return;
    OnClickHelpHeroClose();

    // At a highest level of 15 the lent hero has level 35.
    const auto hero = MakeTemporaryHero(player, IRole::kTemporaryUnitId, _arrHelpHeroId[idx],
                                        player->GetMaxMapLev() + _arrHelpHeroLevel[idx], _arrHelpHeroQuality[idx]);
    if (!hero) return;
    // The hero goes onto the field but not into the edited ids, so CheckTeamChange does not save
    // him with the team.
    PlaceHero(hero.get(), kHelpHeroPosition);
    SayJoinLine(hero.get());
    SetShown(_tfCampaign, "Image (RT)/Button (helphero)/new", false);
    // Uses are free up to the last guided level. The charge comes last, so a hero that could not
    // be made costs nothing.
    if (player->GetMaxMapLev() > kLastGuidedLevel) ChargeUse(*player, idx);
}

void guiSelectTeam::OnClickHelpHeroClose() {
    SetShown(Require(kPanel), false);
}

void guiSelectTeam::HelpClickHelper() {
    OnClickShowHelpHero(true);
    // This must follow the opening, which makes its own selection and would overwrite this one.
    OnClickHelpSelectHero(kTutorialHelpHero);
}

}  // namespace tarnvale
