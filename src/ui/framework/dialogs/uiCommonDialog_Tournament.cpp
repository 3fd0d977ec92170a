/*
 * Shows the ranking of a tournament: a podium, further rows and the player's own row, or the
 * scoring rules while the current season has no entries. OnCreate must bind the nodes before Show
 * stores the two data words, asks for the matching list and fills the dialog through UpdateUIInfo.
 * That method can run again whenever player data changes, so it rebuilds every row from the
 * kernel's current list. Between fills OnFixedUpdate refreshes only the time left. The buttons
 * open further dialogs or claim the next chest.
 */
#include "ui/framework/dialogs/uiCommonDialog_Tournament.h"

#include "data/tables/MissionActivityConfig.h"
#include "ui/framework/TournamentProgress.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiCommon.h"

namespace tarnvale {
namespace {

constexpr int32_t kPodium = 3;
constexpr uint32_t kRankedRows = 10;
constexpr uint32_t kRankingFreshSeconds = 60;
/// The running count-down ends this much before the round does.
constexpr uint32_t kCountdownLead = 3;
// The guild tournament's numbers follow these.
constexpr int32_t kPersonalPointsSprite = 52;
constexpr int32_t kPersonalRewardPreview = 5;
constexpr int32_t kPersonalPodiumPicture = 876;

const LayoutComponent<uiCommonDialog_Tournament> kComponent("uiCommonDialog_Tournament");

const MissionActivityConfig& Table() {
    return *Tables()->GetMissionActivityConfig();
}

}  // namespace

void uiCommonDialog_Tournament::OnCreate() {
    const std::string info = "Image(Context)/Image (Info)";
    _tfInfo = Require(info);
    _tfShow = _tfInfo->Require("Image (show)");
    _tfRule = _tfInfo->Require("Image (rule)");
    _txtLeaveTime = _tfShow->Require<Text>("TextMeshPro Text (time)");
    // The order of `_arrCell` matters: 0 to 2 are the podium, 3 to 9 the other ranked rows and 10
    // the player's own row. ShowOwnRow takes the last element, so nothing may be added after it.
    _arrCell = RequireAll(_tfShow, "Image (rank)/Image ({0})", kPodium);
    // The index is captured by value, so each chest keeps its own number after the loop has ended.
    for (int32_t i = 0; i < kPodium; ++i)
        _arrCell[i]->Require<Button>("Button (chest)")->onClick.Add([this, i] { OnClickChest(i); });
    // The node names go on counting from the podium, from (3) to (9).
    for (uint32_t i = kPodium; i < kRankedRows; ++i)
        _arrCell.push_back(_tfShow->Require(Format("Image (rank)/Image (other)/Image (cell)/Image ({0})", i)));
    _arrCell.push_back(_tfShow->Require("Image (rank)/Image (my)"));

    _btnLastSeason = OnClick(info + "/Button (last)", [this] { OnClickLastSeason(); });
    _btnRule = OnClick(info + "/Button (rule)", [this] { OnClickRule(); });
    _btnReward = OnClick(info + "/Button (reward)", [this] { OnClickReward(); });
    _btnTournamentChestStep = OnClick(info + "/Button (TournamentStep)", [this] { OnClickTournamentChest(); });
    CloseOnClick("");
    CloseOnClick(info + "/Button");
}

// The data words must be stored before anything below, since IsGuild, IsLastSeason and GetRankType
// read them. UpdateUIInfo shows what the kernel holds at this moment.
void uiCommonDialog_Tournament::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiCommonDialog::Show(nData1, nData2, nData3);
    _nExtData1 = nData1;
    _nExtData2 = nData2;
    SetShown(_tfInfo, "Image(BG)", !IsGuild());
    SetShown(_tfInfo, "Image(BG2)", IsGuild());
    SetShown(_tfShow, "TextMeshPro Text (tip)", IsLastSeason());
    Kernel()->CheckRequestRankList(GetRankType(), kRankingFreshSeconds);
    UpdateUIInfo();
}

// The request, the rows, the own row and the empty check all use this type, so they refer to the
// same one of four lists.
eRankType uiCommonDialog_Tournament::GetRankType() const {
    if (IsGuild()) return IsLastSeason() ? eRTGuildTournamentLastRank : eRTGuildTournamentRank;
    return IsLastSeason() ? eRTTournamentLastSeasonRank : eRTTournamentRank;
}

const Sprite* uiCommonDialog_Tournament::GetTournamentBG(int32_t idx) const {
    // The guild pictures start three after the personal ones: index 1 gives 877 for a person and
    // 876 + 3 + 1 = 880 for a guild.
    return guiManager::LoadIcon(Format("icon\\Img_1_{0}", kPersonalPodiumPicture + (IsGuild() ? kPodium : 0) + idx));
}

std::string uiCommonDialog_Tournament::Points(uint32_t points) const {
    // IsGuild counts as 0 or 1, so 250 points become "<sprite=52>250" for a person and
    // "<sprite=53>250" for a guild.
    return Format("<sprite={0}>{1}", kPersonalPointsSprite + IsGuild(), points);
}

void uiCommonDialog_Tournament::OnFixedUpdate() {
    if (EveryNthFrame(10) && !IsLastSeason()) ShowTimeLeft(kCountdownLead);
}

void uiCommonDialog_Tournament::ShowTimeLeft(uint32_t early) {
    SetShown(_txtLeaveTime, !IsLastSeason());
    FormatFill(_txtLeaveTime, GobalFun::FormatLeaveTime(TournamentSecondsLeft(early), false));
}

void uiCommonDialog_Tournament::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    ShowTimeLeft(0);
    for (int32_t i = 0; i < kPodium; ++i) SetSprite(_arrCell[i], "", GetTournamentBG(i));
    // Indices start at 0 and places at 1. A place without an entry yields null, which hides its
    // row.
    for (uint32_t i = 0; i < kRankedRows; ++i)
        ShowRow(_arrCell[i], Kernel()->GetRankMemberByIdx(GetRankType(), i), i + 1);
    ShowOwnRow(*player);

    // Only an empty list of the current season is replaced by the rules; an empty last season
    // keeps the ranking page.
    const bool rulesInstead = !IsLastSeason() && Kernel()->GetRankListCnt(GetRankType()) == 0;
    _tfShow->SetActive(!rulesInstead);
    _tfRule->SetActive(rulesInstead);
    if (rulesInstead) ShowRules();
    SetShown(_btnLastSeason, !IsLastSeason() && Kernel()->GetServerDays() > 1);
    SetShown(_btnRule, !IsLastSeason());
    SetShown(_btnReward, !IsLastSeason());
    ShowChestTrack(*player);
}

// Also used for the own row. A null entry hides the row and ends the method before the entry is
// read.
void uiCommonDialog_Tournament::ShowRow(Node* row, const _stRankPlayerBase* entry, uint32_t place) {
    row->SetActive(entry != nullptr);
    if (!entry) return;
    SetShown(row, "Head", !IsGuild());
    SetShown(row, "Image (guildicon)", IsGuild());
    if (IsGuild()) {
        // In a guild list `uFace` selects the guild's icon, while personal entries go through
        // GetFaceId and GetFaceFrame.
        SetSprite(row, "Image (guildicon)", guiManager::GetGuildIcon(entry->uFace));
    } else {
        SetSprite(row, "Head/icon/icon", guiManager::GetFaceIcon(entry->GetFaceId()));
        SetSprite(row, "Head/Image (frame)", guiManager::GetFaceFrame(entry->GetFaceFrame()));
    }
    SetText(row, "Text(Name)", entry->szName);
    SetText(row, "TextMeshPro Text (scores)", Points(entry->uKeyValue));
    if (place == GameKernel::kNotRanked)
        SetText(row, "TextMeshPro Text (rank)", GameTxt(eGTDNotInRank));
    else
        FormatFill(row, "TextMeshPro Text (rank)", place);
}

void uiCommonDialog_Tournament::ShowOwnRow(const Player& player) {
    const _stPlayerData& data = *player.GetPlayerData();
    const _stRankPlayerBase* listed =
        Kernel()->GetRankMemberById(GetRankType(), IsGuild() ? data.idGuild : data.idRole);
    // The listed entry is preferred, and the player's own record stands in when the list lacks it.
    // The shared pointer is kept in a local so that the raw pointer passed to ShowRow stays valid
    // during the call.
    const std::shared_ptr<_stRankPlayerBase> own = player.GetMyRankInfo(GetRankType());
    ShowRow(_arrCell.back(), listed ? listed : own.get(), Kernel()->GetMyRankInRankList(GetRankType()));
}

void uiCommonDialog_Tournament::ShowRules() {
    using Names = std::span<const GameText>;
    using Scores = std::span<const uint32_t>;
    // Both tables are viewed as spans, so one loop serves either tournament whatever its length,
    // and nothing is copied.
    const Names names = IsGuild() ? Names(Table().arrGuildTournamentRuleName) : Table().arrPersonTournamentRuleName;
    const Scores scores = IsGuild() ? Scores(Table().arrGuildTournamentScore) : Table().arrPersonTournamentScore;
    for (uint32_t i = 0; i < _UI_MAX_RULE_CELL_; ++i) {
        Node* row = _tfRule->Require(Format("Image (detail)/Image (cell)/Image ({0})", i));
        // A row needs both a name and a score. With 5 names and 4 scores, rows 0 to 3 are filled
        // and 4 to 6 hidden; the check below keeps hidden rows from reading past either span.
        row->SetActive(i < names.size() && i < scores.size());
        if (!row->IsActiveSelf()) continue;
        SetText(row, "TextMeshPro Text (event)", names[i].GetText());
        SetText(row, "TextMeshPro Text (scores)", Points(scores[i]));
    }
}

void uiCommonDialog_Tournament::ShowChestTrack(const Player& player) {
    const uint32_t step = player.GetPlayerData()->ucTournamentChestRewardStep;
    const uint32_t score = player.GetPlayerData()->uTournamentScore;
    const std::vector<uint32_t>& goals = Table().vecTournamentChestStepScores;
    Node* track = _btnTournamentChestStep->GetNode();
    // The step indexes both the goals and the rewards, so the track disappears once either has no
    // row for it. Guild tournaments do not show it.
    track->SetActive(!IsGuild() && step < goals.size() && step < Table().vecTournamentChestStepReward.size());
    if (!track->IsActiveSelf()) return;

    const bool ready = IsTournamentChestReady();
    SetShown(track, "new", ready);
    SetShown(track, kLabel, ready);
    SetShown(track, "Image (next)", !ready);
    FormatFill(track, "Image (next)/TextMeshPro Text", goals[step]);
    // The bar covers only the stretch between two goals. With goals 100 and 300, step 1 and a
    // score of 150, it shows (150 - 100) / (300 - 100) = 0.25. `from` is a float, so the
    // subtractions are not unsigned. Goals must rise from step to step, or the divisor could be
    // zero.
    const float from = step == 0 ? 0.0f : goals[step - 1];
    track->Require<Image>("Image (bar)/Image")->SetFillAmount(ready ? 1 : (score - from) / (goals[step] - from));
}

void uiCommonDialog_Tournament::OnClickChest(int32_t idx) {
    const auto& rewards =
        IsGuild() ? Table().vecGuildTournamentRandRewardDroptable : Table().vecPersonTournamentRandRewardDroptable;
    if (const uint32_t* reward = RowAt(rewards, idx)) OpenGiftBoxInfo(*reward);
}

void uiCommonDialog_Tournament::OnClickLastSeason() {
    // The first data word is passed on, so the new dialog shows the last season of the same
    // tournament. This dialog is not closed here.
    OpenDialog(eCDTTournament, _nExtData1, 1);
}

void uiCommonDialog_Tournament::OnClickRule() {
    OpenDialog(eCDTTextDescTop, IsGuild() ? eGTGuildTournament : eGTPersonTournament);
}

void uiCommonDialog_Tournament::OnClickReward() {
    // Personal rewards open preview 5, guild rewards preview 6.
    Gui()->ShowWnd(eUIRewardPreviewType, kPersonalRewardPreview + IsGuild());
}

// The step is read again at the click and checked against both tables, as the track does. A ready
// chest is claimed by its step; otherwise the click only shows what it holds.
void uiCommonDialog_Tournament::OnClickTournamentChest() {
    if (!LocalPlayer()) return;
    const uint32_t step = LocalPlayer()->GetPlayerData()->ucTournamentChestRewardStep;
    const uint32_t* reward = RowAt(Table().vecTournamentChestStepReward, step);
    if (!reward || step >= Table().vecTournamentChestStepScores.size()) return;
    if (IsTournamentChestReady()) return Net()->Request_Action(actionTournamentGetReward, step);
    OpenGiftBoxInfo(*reward);
}

}  // namespace tarnvale
