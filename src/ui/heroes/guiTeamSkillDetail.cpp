/*
 * Builds the line-up of one side and draws it on a race page or a skill page. Show stores the side
 * and goes through OnClickTab, which stores the page and calls UpdateUIInfo. That refresh gathers
 * the heroes anew on each run, so no line-up is kept between refreshes. The race page needs just
 * the bond number worked out from the heroes, while the skill page draws one cell per hero.
 * OnCreate has to fill the tab list before Show indexes it.
 */
#include "ui/heroes/guiTeamSkillDetail.h"

#include "data/tables/GameDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "model/Molin.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/heroes/HeroDisplay.h"

namespace tarnvale {

namespace {

const WindowClass<guiTeamSkillDetail> kWindow("layouts/heroes/TeamSkillDetail");

constexpr uint32_t kBondLevels = 4;
constexpr uint32_t kSkillStars = 3;
/// The inline picture of skill function 0.
constexpr int32_t kFirstSkillSprite = 33;

using Lineup = guiTeamSkillDetail::Lineup;

// An id that finds no hero is skipped, so the list can be shorter than the team and later heroes
// move up a place. The local player is used unchecked here; UpdateUIInfo tests it first.
Lineup OwnLineup() {
    Lineup lineup{std::static_pointer_cast<IPlayer>(LocalPlayer()->shared_from_this())};
    for (const uint32_t id : Gui()->GetSelectTeam()->GetMyBattleTeamList()) {
        if (Molin* hero = lineup.side->GetMolin(id)) lineup.heroes.push_back(hero->shared_from_this());
    }
    return lineup;
}

// An empty line-up has no side and gives bond 0, which matches no row of the race page because
// those rows count from 1.
uint32_t BondOf(const Lineup& lineup) {
    uint32_t bond = 0;
    if (lineup.side) lineup.side->GetFettersInfo_in(lineup.heroes, bond);
    return bond;
}

/// Shows a label when the skill exists, and answers the skill.
const SkillData* ShowFor(Node* label, uint32_t idSkill) {
    const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(idSkill);
    // Hiding comes before the caller's null test, so a label whose skill is absent does not keep
    // the text of an earlier hero.
    SetShown(label, skill != nullptr);
    return skill;
}

}  // namespace

Lineup guiTeamSkillDetail::OpponentLineup(const std::shared_ptr<_stRoleInfo>& record, _eActivityType activity) {
    if (!record) return {};
    Lineup lineup{std::make_shared<IPlayer>()};
    lineup.side->Create(record);
    // A new side fields its arena team, but the peak arena has teams of its own.
    if (activity >= eActivityTypePeakPVPI && activity <= eActivityTypePeakPVPIII)
        lineup.side->SetGameActivity(activity);
    // Read last, because the activity set above decides which team comes back.
    lineup.heroes = lineup.side->GetTeamList();
    return lineup;
}

void guiTeamSkillDetail::OnCreate() {
    BindPopUpClose(*this);
    // Buttons are added in the order of the Tab values, which lets a Tab value index the list.
    for (uint32_t tab = 0; tab < _UI_TAB_MAX_; ++tab) {
        _tabs.push_back(
            OnClick(Format("Image(Context)/Image (Menu)/Button ({0})", tab), [this, tab] { OnClickTab(tab); }));
    }
}

void guiTeamSkillDetail::Show(int32_t side, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(side, nData2, nData3);
    _nExtData1 = side;
    // The skill tab is offered for the player's own team alone. Starting on the race page also
    // clears a skill tab left from an earlier showing, which an opponent's view could not switch
    // away from by its own tab button.
    SetShown(_tabs[kSkills], side == kOwnTeam);
    OnClickTab(kRaces);
}

void guiTeamSkillDetail::OnClickTab(uint32_t tab) {
    _idxMenuTab = tab;
    UpdateUIInfo();
}

void guiTeamSkillDetail::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    const Lineup lineup = _nExtData1 == kOwnTeam ? OwnLineup()
                                                 : OpponentLineup(Gui()->GetSelectTeam()->GetTargetInfo(),
                                                                  LocalPlayer()->GetLastActivity());
    ShowSelectedTab(_tabs, _idxMenuTab);
    SetShown(GetNode(), "Image(Context)/Image(Race)", _idxMenuTab == kRaces);
    SetShown(GetNode(), "Image(Context)/Image(Info)", _idxMenuTab == kSkills);
    if (_idxMenuTab == kRaces) return UpdateRacePage(BondOf(lineup));

    // Every slot is visited, not just the filled ones: with three heroes, cells 0 to 2 are drawn
    // and the later ones are hidden.
    for (size_t i = 0; i < kTeamSlots; ++i) {
        Node* cell = Require(Format("Image(Context)/Image(Info)/Image (skill)/Context/Image ({0})", i));
        SetShown(cell, i < lineup.heroes.size());
        if (i < lineup.heroes.size()) DrawSkillCell(cell, *lineup.heroes[i]);
    }
}

void guiTeamSkillDetail::UpdateRacePage(uint32_t bond) {
    const Node* page = Require("Image(Context)/Image(Race)");
    const auto& names = Tables()->GetMolinConfig()->_arrMolinRaceName;
    for (int32_t race = eRaceHuman; race < eRaceMax; ++race) {
        SetText(page, Format("Image (race)/TextMeshPro Text ({0})", race), names[race].GetText());
    }
    // The addon is stored as a fraction and shown as a percentage, so 0.25 reads as 25.
    FormatFill(page, "TextMeshPro Text (desc)",
               static_cast<float>(Tables()->GetGameConfig()->_fRestrainDamageAddon * 100), names[eRaceGod].GetText());
    for (uint32_t level = 1; level <= kBondLevels; ++level) {
        const Node* row = page->Require(Format("Image (fetters)/Image ({0})", level));
        // Just the row equal to the bond is lit. Bond 2 lights row 2 and leaves row 1 inactive,
        // although it is lower.
        SetShown(row, "Image (noactive)", level != bond);
        for (auto* label : RequireAll<uiColorSelecter>(row, "TextMeshPro Text ({0})", 2))
            label->ChangeColor(level == bond);
    }
}

void guiTeamSkillDetail::DrawSkillCell(const Node* cell, IMolin& hero) {
    UpdateHeroSlot(cell->Require<Button>("uiMolinSlot120"), &hero);
    SetText(cell, "TextMeshPro Text (name)", hero.GetName());
    FormatFill(cell, "TextMeshPro Text (power)", hero.GetPower());

    Node* label = cell->Require("TextMeshPro Text (koskill)");
    if (const SkillData* skill = ShowFor(label, hero.GetKOSkillId())) {
        // The function number is an offset into the inline pictures: function 2 shows sprite 35.
        FormatFill(label, "", skill->_funtype + kFirstSkillSprite, skill->getDesc());
    }
    label = cell->Require("TextMeshPro Text (passskill)");
    if (const SkillData* skill = ShowFor(label, hero.GetPassiveSkillId(0))) FormatFill(label, "", skill->getDesc());
    label = cell->Require("TextMeshPro Text (activeskill)");
    // The heading takes only the picture, from the one-star skill. The descriptions follow below,
    // one label for each star from 1 to 3.
    if (const SkillData* skill = ShowFor(label, hero.GetActiveSkillId(0, 1))) {
        FormatFill(label, "", skill->_funtype + kFirstSkillSprite);
    }
    for (uint32_t star = 1; star <= kSkillStars; ++star) {
        label = cell->Require(Format("TextMeshPro Text (star) ({0})", star));
        if (const SkillData* skill = ShowFor(label, hero.GetActiveSkillId(0, star)))
            FormatFill(label, "", skill->getDesc());
    }
}

}  // namespace tarnvale
