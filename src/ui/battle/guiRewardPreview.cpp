/*
 * Turns a kind of activity into a list of conditions, each with its droptable, and shows it as a
 * scrolling list. Show stores the kind, UpdateUIInfo has ListingOf build the rows, and the cells
 * then read them back from the window by index. The listing must therefore be replaced before the
 * list is updated. Only the arena's steps can be claimed here, and for them a row number is turned
 * into a step, as the highest comes first.
 */
#include "ui/battle/guiRewardPreview.h"

#include "data/tables/GuildConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "ui/battle/ContestUi.h"
#include "ui/battle/guiExpedition.h"

namespace tarnvale {
namespace {

using namespace contest;
using Preview = guiRewardPreview;
using Rows = std::vector<Preview::Row>;

constexpr size_t kSlotsPerRow = 5;

const WindowClass<guiRewardPreview> kWindow("layouts/battle/RewardPreview");
const LayoutComponent<uiRewardPrevieCellCallback> kCell("uiRewardPrevieCellCallback");

// The droptables decide the number of rows. One without a band keeps an empty condition, and bands
// left over are ignored.
Rows ByRank(const std::vector<DataPairUint>& bands, const std::vector<uint32_t>& droptables) {
    Rows rows;
    for (size_t i = 0; i < droptables.size(); ++i) {
        Preview::Row& row = rows.emplace_back(Preview::Row{{}, droptables[i]});
        if (i >= bands.size()) continue;
        const uint32_t first = bands[i].uKey1, last = bands[i].uKey2;
        // A band from 1 to 1 reads "1", and one from 4 to 10 reads "4-10".
        row.condition = first == last ? ToText(first) : Format("{0}-{1}", first, last);
    }
    return rows;
}

// Floors already passed are left out: with 12 passed out of 15, the rows are 13, 14 and 15. A
// floor without data keeps its row with droptable 0, for which the cell hides its items.
Rows FloorsAhead(const Player& player) {
    Rows rows;
    const uint32_t passed = player._playerdata->arrActivityPassStep[eActivityTypeTower];
    for (uint32_t floor = passed + 1; floor <= Activities().GetDataAmount(eActivityTypeTower); ++floor) {
        const ActivityData* row = Activities().GetData(eActivityTypeTower, floor);
        rows.push_back({ToText(floor), row ? row->idDroptable : 0});
    }
    return rows;
}

Rows GuildBossRanks() {
    const GuildConfig& config = *Tables()->GetGuildConfig();
    const auto& levels = config.arrBossWeekRewardEveryLevel;
    if (levels.empty()) return {};
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    // A boss level of 0 counts as 1, and one above the maximum is cut down to it. Without a guild
    // the level is 0, which matches no entry below.
    const uint32_t level =
        guild ? std::min<uint32_t>(std::max<uint32_t>(guild->ucBossLev, 1), config.uBossMaxLevel) : 0;
    std::vector<uint32_t> droptables;
    if (level >= 1 && level <= levels.size()) droptables = levels[level - 1];
    // The first level sets the number of ranks. With no droptables found, the ranks are still
    // listed, each with droptable 0.
    droptables.resize(levels[0].size());
    return ByRank(config.listBossWeekRewardRange, droptables);
}

Rows ExpeditionChests() {
    constexpr uint32_t kSteps = guiExpedition::_UI_MAPLEVEL_STEP_MAX_;
    Rows rows;
    // The test comes before the decrement, so the body runs from the last level down to 0 and the
    // unsigned counter never wraps inside it.
    for (uint32_t level = Activities().GetDataAmount(eActivityTypeExpedition); level-- > 0;) {
        // Levels count from 0 but both numbers shown count from 1: with ten steps to a map, level
        // 23 would read "3-4".
        rows.push_back({Format("{0}-{1}", level / kSteps + 1, level % kSteps + 1),
                        Activities().idExpeditionChestDroptableBeginId + level});
    }
    return rows;
}

Rows MineLevels() {
    Rows rows;
    for (const uint32_t id : Tables()->GetGuildConfig()->vecMineLevelRewardDroptable)
        rows.push_back({ToText(rows.size() + 1), id});
    return rows;
}

// StepOf depends on this order and on there being a row for each droptable. Sorting the rows
// differently or skipping one would make a claim ask for the wrong step, so a step without a score
// keeps its row with an empty condition.
Rows ArenaSteps() {
    const ActivityConfig& config = Activities();
    Rows rows;
    for (size_t step = config._listPvpStepRewardDroptable.size(); step-- > 0;) {
        const bool known = step < config._listPvpStepScore.size();
        rows.push_back({known ? Format("{0}({1})", config._listPvpStepScore[step], PvpStepName(step)) : "",
                        config._listPvpStepRewardDroptable[step]});
    }
    return rows;
}

Preview::Listing ListingOf(uint32_t kind, const Player& player) {
    const ActivityConfig& arena = Activities();
    const XGameplayDataConfig& contests = Contests();
    const MissionActivityConfig& events = *Tables()->GetMissionActivityConfig();
    // The subtraction is unsigned, so a kind below kFirstContest wraps to a huge number and fails
    // the test: 9 gives contest 1, while 3 falls through to the switch.
    if (const uint32_t type = kind - Preview::kFirstContest; type < eXGRTMax) {
        return {eGTDRewardPreview1,
                ByRank(contests.arrXGameplayRankRange[type], contests.arrXGameplayRankRewardDroptable[type])};
    }
    switch (kind) {
        case Preview::kTowerFloors: return {eGTDRewardPreview1X, FloorsAhead(player)};
        case Preview::kGuildBoss: return {eGTDRewardPreview3, GuildBossRanks()};
        case Preview::kExpeditionChests: return {eGTDRewardPreview4, ExpeditionChests()};
        case Preview::kPersonTournament:
            return {eGTDRewardPreview1,
                    ByRank(events.vecPersonTournamentRank, events.vecPersonTournamentRandRewardDroptable)};
        case Preview::kGuildTournament:
            return {eGTDRewardPreview1,
                    ByRank(events.vecGuildTournamentRank, events.vecGuildTournamentRandRewardDroptable)};
        case Preview::kGuildMine: return {eGTDRewardPreview7, MineLevels()};
        case Preview::kArenaDaily:
            return {eGTDRewardPReview2, ByRank(arena.vecRankRewardRange, arena.vecRankRewardDroptable)};
        case Preview::kArenaSeason:
            return {eGTDRewardPReview2S, ByRank(arena.vecRankRewardRange, arena.vecRankSeasonRewardDroptable)};
        case Preview::kArenaSteps: return {eGTDRewardPReview2ST, ArenaSteps()};
        case Preview::kPeakDaily:
            return {eGTDRewardPReview2, ByRank(contests.listDayRankRange, contests.listDayRankReward)};
        case Preview::kPeakSeason:
            return {eGTDRewardPReview2S, ByRank(contests.listDayRankRange, contests.listSeasonRankReward)};
        // An unknown kind gets a title and no rows, which leaves the list empty.
        default: return {eGTDRewardPreview0, {}};
    }
}

}  // namespace

void guiRewardPreview::OnCreate() {
    CloseOnClick("Background");
    CloseOnClick("Image(Context)/Image(BG)/Button");
    _list = Require<RecyclingList>("Image(Context)/List");
}

void guiRewardPreview::Show(int32_t kind, int32_t extra, int32_t nData3) {
    Gui()->BringToFront(this);
    // UpdateUIInfo does nothing while the window is not showing, so the base class shows it first.
    uiGameWnd::Show(kind, extra, nData3);
    _uExtData1 = kind;
    _uExtData2 = extra;
    UpdateUIInfo();
}

void guiRewardPreview::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    _listing = ListingOf(_uExtData1, *LocalPlayer());
    UpdateList(_list, _listing.rows.size());
}

// The text is a format with a place for the row's condition, which the cell fills in.
std::string guiRewardPreview::GetRewardTitleFormat() const {
    return GameTxt(_listing.idTitle);
}

std::string guiRewardPreview::GetRewardCondData(uint32_t row) const {
    return EntryOr(_listing.rows, row).condition;
}

uint32_t guiRewardPreview::GetDroptableId(uint32_t row) const {
    return EntryOr(_listing.rows, row).idDroptable;
}

// The mask has a bit for each step and not for each row, hence StepOf. The row must be in the
// listing, since StepOf subtracts it without a check.
bool guiRewardPreview::isGot(uint32_t row) const {
    return IsCanGetType() && LocalPlayer() &&
           (LocalPlayer()->_playerdata->uPvpStepRewardGotMask & GobalFun::GetBitsMask(StepOf(row))) != 0;
}

// Every step up to the player's own can be claimed once: a player on step 2 may take 0, 1 and 2.
bool guiRewardPreview::IsCanGet(uint32_t row) const {
    return IsCanGetType() && LocalPlayer() && !isGot(row) &&
           static_cast<uint32_t>(LocalPlayer()->GetPlayerPvpStep()) >= StepOf(row);
}

void guiRewardPreview::OnClickGetReward(uint32_t row) {
    if (!LocalPlayer()) return;
    // The request names the step: in a list of seven, row 0 asks for step 6. The window closes
    // right after, without waiting for a reply.
    if (IsCanGetType()) Net()->Request_Action(actionPvpStepGetReward, StepOf(row));
    OnClickClose();
}

// A cell is used again for other rows, so everything that depends on the row is set each time,
// including what has to be hidden.
void uiRewardPrevieCellCallback::ScrollCellIndex(int idx) {
    const guiRewardPreview& window = *Gui()->GetRewardPreview();
    const auto row = static_cast<uint32_t>(idx);
    SetText(GetNode(), kLabel, Format(window.GetRewardTitleFormat(), window.GetRewardCondData(row)));
    const uint32_t idDroptable = window.GetDroptableId(row);
    SetShown(GetNode(), "Grid (Items)", idDroptable != 0);
    if (idDroptable != 0)
        UpdateRewardSlot(idDroptable, RequireAll<Button>(GetNode(), "Grid (Items)/uiSlot ({0})", kSlotsPerRow));

    Button* claim = Require<Button>("Button (get)");
    SetShown(GetNode(), "Image (got)", window.isGot(row));
    // A claimed row shows its mark in place of the button. A step not yet reached keeps the
    // button, but disabled and without the "new" sign.
    SetShown(claim, window.IsCanGetType() && !window.isGot(row));
    SetShown(claim->GetNode(), "new", window.IsCanGet(row));
    uiButtonDisable::Of(claim)->SetDisable(!window.IsCanGet(row));
    // The handler holds the row number, so it has to be replaced whenever the cell takes on
    // another row.
    ResetButton(claim, [this, row] { OnClickGetReward(row); });
    NameCell(idx);
}

void uiRewardPrevieCellCallback::OnClickGetReward(uint32_t row) {
    Gui()->GetRewardPreview()->OnClickGetReward(row);
}

}  // namespace tarnvale
