/*
 * Runs the leaderboard window, its rows and the layer of record rewards. The selected tab index
 * picks a ranking from _arrRankType, and selecting a tab lets the kernel request that ranking,
 * then redraws from what the kernel holds. List cells receive only an index, so they ask the open
 * window for its current ranking and look up their entry themselves. The row class also serves the
 * double tower's window, with a second set of rankings. Claims go to the server as actions, and
 * nothing is marked as taken on this side.
 */
#include "ui/social/guiRank.h"

#include "core/screens/Screens.h"
#include "data/tables/RankRecordRewardConfig.h"
#include "platform/ChannelInterface.h"
#include "ui/battle/guiDoubleTower.h"
#include "ui/framework/Tabs.h"
#include "ui/items/ItemRules.h"
#include "ui/social/SocialUi.h"
#include "ui/social/guiPlayerInfo.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiRank> kWindow("layouts/social/Rank");
const LayoutComponent<uiRankCellCallback> kRankCell("uiRankCellCallback");
const LayoutComponent<uiRankRewardCellCallback> kRewardCell("uiRankRewardCellCallback");

// Positions in _arrRankType and in the row of tab buttons, so the three must change together.
// Unnamed positions, such as 2 for eRTBasePvpRank, are reached only through ranges or loops.
enum Tab : uint32_t { kCampaignTab = 0, kPowerTab = 1, kTowerTab = 3, kLastTowerTab = 7, kForbiddenLandTab = 8 };

constexpr uint32_t kFreshSeconds = 600;
constexpr uint32_t kMedals = 3;
constexpr std::string_view kPlacePictures = "icon\\Img_1_63";

const std::vector<_stRankRecordReward>& RecordsOf(eRankType type) {
    return Tables()->GetRankRewardConfig()->_listData[type];
}

/// Nothing for a ranking that shows no value.
std::optional<std::string> ValueOf(eRankType type, const _stRankPlayerBase& entry) {
    if (type == eRTMapLevelRank) return GameTxt(eGTDMapLevel2, entry.uKeyValue);
    if (type == eRTPowerRank || type == eRTBasePvpRank)
        return Format("<size=32><sprite=32></size>{0}", GobalFun::FormatKFlag(entry.uTeamPower));
    // The range test needs the tower rankings to stay contiguous in eRankType, from the normal
    // tower to the last race.
    if (type >= eRTTowerNormalRank && type <= eRTTowerRaceGod) return GameTxt(eGTDMapLevel, entry.uKeyValue);
    if (type == eRTWorldBossRank) return GameTxt(eGTDDamageTxt, entry.uKeyValue);
    // UpdateUIInfo then leaves the label with the layout's own text.
    return std::nullopt;
}

// Goals of the power ranking are stored in units of uRankPowerUnit: with a unit of 1000, a stored
// 5 reads 5000. Map goals are turned into a level name, and other goals are shown as stored.
std::string GoalOf(eRankType type, const _stRankRecordReward& record) {
    if (type == eRTMapLevelRank) return guiManager::GetLevelFormat(record._uMixData);
    return ToText(record._uMixData * (type == eRTPowerRank ? Tables()->GetRankRewardConfig()->uRankPowerUnit : 1));
}

}  // namespace

void guiRank::OnCreate() {
    InitRichInfo();
    CloseOnClick("Image(Context)/Button(Back)");
    _arrMenuTab = RequireAll<Button>(GetNode(), "Image(Context)/Image (Menu)/Button ({0})", _UI_TAB_AMOUNT);
    // The index is captured by value, since the loop variable is gone by the time a tab is
    // clicked.
    for (uint32_t tab = 0; tab < _UI_TAB_AMOUNT; ++tab) _arrMenuTab[tab]->onClick.Add([this, tab] { OnClickTab(tab); });
    _lvsRankList = Require<RecyclingList>("Image(Context)/Image(List)/List");
    _tfListEmpty = Require("Image(Context)/Image(List)/Image(empty)");
    _uiMyRankCell = Require<uiRankCellCallback>("Image(Context)/Image(List)/uiRankCell (My)");
    _btnReward = OnClick("Image(Context)/Button (Reward)", [this] { OnClickReward(); });

    // The layer's root is itself a button, so a click on it closes the layer, just as the button
    // in its panel does.
    _tfRewardLayer = OnClick("Image(Context)/Image (reward)", [this] { OnClickCloseReward(); })->GetNode();
    _lvsReward = _tfRewardLayer->Require<RecyclingList>("Image(Context)/Image(Info)/List");
    OnClick("Image(Context)/Image (reward)/Image(Context)/Image(BG)/Button", [this] { OnClickCloseReward(); });
}

void guiRank::Show(int32_t rankType, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(rankType, nData2, nData3);
    // A rankType other than these three leaves the tabs and the selection as they were. The power
    // ranking offers tabs 0 to 3 and opens on 1.
    if (rankType == eRTForbiddenLandRank) OfferTabs(kForbiddenLandTab, kForbiddenLandTab, kForbiddenLandTab);
    if (rankType == eRTTowerNormalRank) OfferTabs(kTowerTab, kLastTowerTab, kTowerTab);
    if (rankType == eRTPowerRank) OfferTabs(kCampaignTab, kTowerTab, kPowerTab);
    OnClickTab(_idxMenuTab);
}

// Both ends are included, and selected should lie between them, or the window opens on a tab that
// is hidden.
void guiRank::OfferTabs(uint32_t first, uint32_t last, uint32_t selected) {
    for (uint32_t tab = 0; tab < _UI_TAB_AMOUNT; ++tab) SetShown(_arrMenuTab[tab], tab >= first && tab <= last);
    _idxMenuTab = selected;
}

void guiRank::OnClickTab(uint32_t idx) {
    _idxMenuTab = idx;
    // The redraw follows at once without waiting for an answer, so it shows what the kernel holds
    // at this moment.
    Kernel()->CheckRequestRankList(GetCurrentRankType(), kFreshSeconds);
    UpdateUIInfo();
}

void guiRank::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    const eRankType type = GetCurrentRankType();
    UpdateRichInfo();
    ShowSelectedTab(_arrMenuTab, _idxMenuTab);
    // The player's own row is drawn directly instead of through ScrollCellIndex, with a place that
    // comes from the kernel and not from a list position.
    _uiMyRankCell->UpdateUIInfo(type, LocalPlayer()->GetMyRankInfo(type).get(), Kernel()->GetMyRankInRankList(type),
                                true);
    UpdateList(_lvsRankList, Kernel()->GetRankListCnt(type));
    // Read after UpdateList, so that the count is the new ranking's and not the previous one's.
    SetShown(_tfListEmpty, _lvsRankList->Count() == 0);
    SetShown(_btnReward, !RecordsOf(type).empty());
    if (_tfRewardLayer->IsActiveSelf()) UpdateRankRewardUIInfo();
    UpdateHelpRedPoint();
}

// Only the first four tabs can carry a badge here. Index 1 asks about the power ranking alone,
// while kAnyBadge is satisfied by the first of the four that has a reward.
bool guiRank::IsRedPointLogic(uint32_t index) {
    if (!CheckSystemOpen(eSLockRank)) return false;
    for (uint32_t tab = kCampaignTab; tab <= kTowerTab; ++tab) {
        if ((index == tab || index == kAnyBadge) && LocalPlayer()->RankRecorderHasReward(_arrRankType[tab]))
            return true;
    }
    return false;
}

void guiRank::UpdateHelpRedPoint() {
    // The button is null until OnCreate has run. The tab buttons are filled in the same method, so
    // this one check covers them too.
    if (!_btnReward) return;
    for (uint32_t tab = 0; tab < _UI_TAB_AMOUNT; ++tab)
        SetShown(_arrMenuTab[tab]->GetNode(), "new", IsRedPointLogic(tab));
    SetShown(_btnReward->GetNode(), "new", IsRedPointLogic(_idxMenuTab));
}

void guiRank::OnClickReward() {
    const eRankType type = GetCurrentRankType();
    if (!LocalPlayer() || RecordsOf(type).empty()) return;
    // Asks once for each ranking and player record. The first click finds an empty weak pointer
    // and sends the request; later clicks find the same record and skip it, until the player's
    // data is replaced by another object.
    if (auto& askedFor = _arrRequestRankRecoderInfo[type]; askedFor.lock() != LocalPlayer()->_playerdata) {
        Net()->Request_Action(actionRankRecorderListInfo, type);
        askedFor = LocalPlayer()->_playerdata;
    }
    SetShown(_tfRewardLayer, true);
    UpdateRankRewardUIInfo();
    PlayTransformPopAniamtion(_tfRewardLayer->Require("Image(Context)"));
}

void guiRank::UpdateRankRewardUIInfo() {
    if (IsShowing() && LocalPlayer()) UpdateList(_lvsReward, RecordsOf(GetCurrentRankType()).size());
}

void guiRank::OnClickCloseReward() {
    SetShown(_tfRewardLayer, false);
}

// The open window decides which set of rankings idx refers to, and the leaderboards are asked
// first. A place is normally idx + 1, so idx 4 is fifth, but eRTBasePvpRank entries carry their
// own place in uKeyValue.
void uiRankCellCallback::ScrollCellIndex(int idx) {
    if (Gui()->IsWndShow(eUIRankType)) {
        const eRankType type = Gui()->GetRankWnd()->GetCurrentRankType();
        const _stRankPlayerBase* entry = Kernel()->GetRankMemberByIdx(type, idx);
        UpdateUIInfo(type, entry, entry && type == eRTBasePvpRank ? entry->uKeyValue : idx + 1, false);
    } else if (Gui()->IsWndShow(eUIDoubleTowerType)) {
        const _eXGameRankType type = Gui()->GetDoubleTowerWnd()->GetCurrentRankType();
        UpdateXGameUIInfo(type, Kernel()->GetXGameRankMemberByIdx(type, idx), idx + 1, false);
    }
    NameCell(idx);
}

void uiRankCellCallback::UpdateUIInfo(eRankType ranktype, const _stRankPlayerBase* info, uint32_t uRank, bool bMy) {
    // Without an entry the cell keeps whatever it showed before.
    if (!info) return;
    UpdateCommonUIInfo(*info, uRank, bMy, kPlacePictures, false);
    // Has to come after the common part, which resets the same label and would wipe the value.
    if (const std::optional<std::string> value = ValueOf(ranktype, *info)) SetText(GetNode(), kLabel, *value);
}

void uiRankCellCallback::UpdateXGameUIInfo(_eXGameRankType ranktype, const _stRankPlayerBase* info, uint32_t uRank,
                                           bool bMy) {
    if (!info) return;
    UpdateCommonUIInfo(*info, uRank, bMy, kPlacePictures, true);
    if (ranktype <= eXGRTDoubleTowerTotal) SetText(GetNode(), kLabel, GameTxt(eGTDMapLevel, info->uKeyValue));
}

void uiRankCellCallback::UpdateCommonUIInfo(const _stRankPlayerBase& info, uint32_t uRank, bool bMy,
                                            std::string_view szPicDirBase, bool bXGame) {
    const Node* cell = GetNode();
    // Cells are reused for other entries while scrolling, so the click is bound again on each
    // draw. The id is copied, so the listener does not depend on the entry staying alive.
    ResetButton(cell->Require<Button>(), [this, id = info.idRole] { OnClickRequestPlayerInfo(id); });
    DrawHead(cell, info.uFace);
    SetText(cell, "Text(Name)", bXGame ? NameWithServer(info) : Literal(info.szName));
    // Clears the value a reused cell may still show from another ranking, for rankings that set
    // none.
    SetText(cell, kLabel, Require<Text>(kLabel)->AuthoredText());
    // A place of 0 means unranked. Passed on as it is, it would count as a medal place and uRank -
    // 1 would wrap around.
    DrawPlace(cell, uRank != 0 ? uRank : GameKernel::kNotRanked, bMy, szPicDirBase);
}

std::string uiRankCellCallback::NameWithServer(const _stRankPlayerBase& info) {
    const KXServerInfo* server = Screens().Account().GetServerInfoById(info.idServer);
    if (!server) return Literal(info.szName);
    return Format("<color=#1C4980>【{0}】</color>{1}", Channel()->GetServerName(server->idname), Literal(info.szName));
}

// Expects places from 1 upwards, or kNotRanked, which has to be greater than kMedals to reach its
// own branch.
void uiRankCellCallback::DrawPlace(const Node* cell, uint32_t uRank, bool bMy, std::string_view szPicDirBase) {
    Image* medal = cell->Require<Image>("Image (rank)");
    Text* place = cell->Require<Text>("Image (rank)/TextMeshPro Text");
    const bool hasMedal = uRank <= kMedals;
    medal->SetEnabled(hasMedal);
    SetShown(place, !hasMedal);
    SetShown(cell, "Image", !hasMedal);
    SetShown(cell, "Image (topone)", uRank == 1);
    SetShown(cell, "Image (topbg)", hasMedal && uRank != 1);
    if (hasMedal) {
        // The three backdrops come first, then the three medals.
        const auto picture = [&](uint32_t number) {
            return guiManager::LoadIcon(Format("{0}{1}", szPicDirBase, number));
        };
        // Place 1 takes picture 0 as backdrop and 3 as medal; place 3 takes 2 and 5.
        SetSprite(cell, uRank == 1 ? "Image (topone)" : "Image (topbg)", picture(uRank - 1));
        medal->SetSprite(picture(kMedals + uRank - 1));
    } else if (uRank == GameKernel::kNotRanked) {
        place->SetText(GameTxt(eGTDNotInRank));
    } else {
        bMy ? FormatFill(place, uRank) : place->SetText(ToText(uRank));
    }
}

void uiRankCellCallback::OnClickRequestPlayerInfo(uint32_t idRole) {
    Gui()->GetPlayerInfoWnd()->RequestPlayerInfo(idRole);
}

void uiRankRewardCellCallback::ScrollCellIndex(int idx) {
    const Player* player = LocalPlayer();
    const eRankType type = Gui()->GetRankWnd()->GetCurrentRankType();
    // A negative idx turns into a huge size_t, so the one comparison rejects both ends.
    if (!player || static_cast<size_t>(idx) >= RecordsOf(type).size()) return;
    const _stRankRecordReward& record = RecordsOf(type)[idx];
    const _stRankPlayerBase* holder = player->RankRecorderGetPlayerInfo(type, idx);
    const bool taken = player->GetPlayerData()->arrRankRecorderRewardMask[type] & GobalFun::GetBitsMask(idx);

    const Node* cell = GetNode();
    SetText(cell, "TextMeshPro Text (title)", Format(record._gtDesc.GetText(), GoalOf(type, record)));
    SetText(cell, "Text (name)", holder ? Literal(holder->szName) : "");
    DrawHead(cell, holder ? holder->uFace : 0);
    // Must follow DrawHead, whose picture it replaces while nobody holds the record.
    if (!holder) SetSprite(cell, "Head/icon/icon", guiManager::LoadIcon("icon/m_2999"));
    SetShown(cell, "Image (open)", taken);
    // A cell has three states: no holder, with a grey button; held and unclaimed, with badge and
    // effect; taken, with the opened picture in place of the button.
    SetShown(cell, "new", holder && !taken);
    SetShown(cell, "Image (effect)", holder && !taken);

    Button* claim = Require<Button>("Image (close)");
    SetShown(claim, !taken);
    SetGray(claim->GetNode(), !holder);
    // The ranking is captured with the index, so a click claims the record that was drawn even if
    // the window's tab has changed since.
    ResetButton(claim, [this, type, idx] { OnClickGetRankReward(type, idx); });
    NameCell(idx);
}

void uiRankRewardCellCallback::OnClickGetRankReward(eRankType type, uint32_t idx) {
    if (LocalPlayer() && RequireFreeSlots()) Net()->Request_Action(actionGetRankRecorderReward, type, idx);
}

}  // namespace tarnvale
