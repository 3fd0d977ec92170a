/*
 * Draws the main display over the map, with the team, the finds, the small map, the level and the
 * menu buttons, and opens other windows from it. OnCreate binds the nodes that the rest relies on.
 * UpdateUIInfo and UpdateMiniMapView merely raise flags; OnUpdate turns these, or the regular
 * frame count, into a redraw by UpdateUIInfoSelf. That method reads the player and the map and
 * hands the parts to the smaller update methods. The backpack has its own change flag, so the
 * finds are rebuilt less often than the rest. Taps on the team go through the same hero order as
 * the drawing.
 */
#include "map/screens/guiNolve.h"

#include <charconv>

#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "engine/audio/AudioSource.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "map/screens/RunRules.h"
#include "map/screens/uiControlMapView.h"
#include "map/screens/uiTouch.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiScreenTip.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/shop/guiSpin100.h"

namespace tarnvale {
namespace {

// Runes past this number get no slot, since UpdateFinds walks the slots.
constexpr size_t kRuneSlots = 10;
constexpr size_t kRemainsSlots = 4;
constexpr uint32_t kFramesPerRedraw = 10;
// OnUpdate tests this inside the regular redraw, so it should stay a multiple of kFramesPerRedraw.
// Otherwise some of its frames would pass without a redraw to notice them.
constexpr uint32_t kFramesPerBackpackRedraw = 30;
constexpr uint32_t kTimeLimitSeconds = 60;
/// The campaign levels above which a new player sees the panels' backgrounds, and the shop and the exit.
constexpr uint32_t kLastLevelWithoutPanels = 9;
constexpr uint32_t kLastLevelWithoutShop = 10;
constexpr int32_t kBackpackRemainsTab = 1;

const WindowClass<guiNolve> kWindow("layouts/map/Nolve");

/// The living in team order, then the dead in roster order.
std::vector<Molin*> Explorers(const Player& player) {
    // The places are packed and don't match the team's slots: with A, B and C in the team and B
    // dead, the order is A, C, B. Whoever maps a place back to a hero must go through this
    // function.
    std::vector<Molin*> heroes;
    for (uint32_t i = 0; i < kTeamSlots; ++i) {
        // The cast gives null for an empty slot and for a member that isn't a Molin; both are
        // skipped.
        auto* hero = dynamic_cast<Molin*>(player.GetTeamMemberByIdx(i));
        if (hero && hero->GetInfo()->isAdventureTeamer() && !hero->GetInfo()->isAdventureDead()) heroes.push_back(hero);
    }
    std::ranges::copy(DeadRunHeroes(player), std::back_inserter(heroes));
    return heroes;
}

// The limits belong to the upper band: 0.19 is red, 0.2 is orange and 0.5 is already white.
Color HpBarColor(float fill) {
    if (fill < 0.2f) return Color::FromBytes(207, 44, 7);
    return fill < 0.5f ? Color::FromBytes(253, 157, 4) : Color::White();
}

// Drives the mark on the shop button. Offers priced in other money are passed over, so being able
// to pay those doesn't light it.
bool CanPayAnOffer(const Player& player) {
    const float discount = AdventureShopDiscount(player);
    for (size_t slot = 0; slot < player.GetPlayerData()->arrShopInfo[eShopTypeAdventure].size(); ++slot) {
        const ShopData* good = OfferAt(player, eShopTypeAdventure, slot);
        if (!good || good->_uPriceType != eMoneyTraderCoin) continue;
        if (player.GetMoney(eMoneyTraderCoin) >= DiscountedPrice(*good, discount)) return true;
    }
    return false;
}

// Under one of these windows the player would miss the effect of a strengthened rune, so
// UpdateRuneSlot waits while one is shown.
bool IsRuneBarCovered() {
    constexpr std::array kCovers{eUICommonType, eUILoadingType, eUIBattleType, eUIBattleResultType,
                                 eUIMapBlockEventType};
    return std::ranges::any_of(kCovers, [](eUIGameWndType type) { return Gui()->IsWndShow(type); });
}

/// The n of "+n"; 0 for anything else.
uint32_t ShownTimes(const std::string& label) {
    uint32_t times = 0;
    // Skips the plus sign, so "+12" gives 12. When no number follows, from_chars leaves the 0 in
    // place. The check for an empty label keeps the start from lying past the end.
    if (!label.empty()) std::from_chars(label.data() + 1, label.data() + label.size(), times);
    return times;
}

}  // namespace

void guiNolve::OnCreate() {
    BindTeam();
    BindFinds();
    BindMiniMap();
    BindMenus();
    BindEffects();
}

void guiNolve::BindTeam() {
    const Node* head = Require("Image (L)/Head");
    _imgFace = head->Require<Image>("icon/icon");
    _imgFaceFrame = head->Require<Image>("Image (frame)");
    _txtLevel = head->Require<Text>("TextMeshPro Text(level)");
    _txtMyPower = head->Require<Text>("TextMeshPro Text(power)");
    _txtName = head->Require<Text>("Text(Name)");
    _arrMyTeamer = RequireAll<Button>(GetNode(), "Image (L)/Image (My)/Grid (MyTeam)/uiMolinSlot118 ({0})", kTeamSlots);
    for (size_t i = 0; i < _arrMyTeamer.size(); ++i) {
        auto* slot = _arrMyTeamer[i]->GetNode()->Require<uiLongClickButton>();
        // Takes the place and not a hero, because the heroes move between places. TeamerInSlot
        // finds out at the click who stands there.
        slot->onClick.Add([this, i] { OnClickTeamer(i); });
        slot->OnLongButtonClick.Add([this, i] { OnLongClickTeamer(i); });
    }
}

void guiNolve::BindFinds() {
    _arrRuneSlots = RequireAll<Button>(GetNode(), "Rune/Rune ({0})", kRuneSlots);
    _arrRemainsSlots = RequireAll<Button>(GetNode(), "Image (remains)/ItemSlot118 ({0})", kRemainsSlots);
    _imgRemainsChestBar = Require<Image>("Image (remains)/Image (chest)/Image (bar)");
    OnClick("Image (remains)/Button", [this] { OnClickShowMoreRemains(); });
    OnClick("Image (remains)/Image (chest)/Button", [this] { OnClickRemainsChest(); });
}

void guiNolve::BindMiniMap() {
    _minmapView = Require<uiControlMapView>("Image (minimap)/minmapview/Content/Scroll Rect/minmapview");
    const Node* frame = Require("Image (minimap)/minmapframe");
    _txtMapLevel = frame->Require<Text>("TextMeshPro Text(Level)");
    _imgKey = frame->Require<Image>("Image(Key)");
    _imgHasKey = frame->Require<Image>("Image(HasKey)");
    _tfHandportEffect = frame->Require("Button (handport)/Image (effect)");
    OnClick("Image (minimap)/Button (minmaptop)", [this] { OnClickFullMap(); });
    OnClick("Image (minimap)/minmapframe/Button (Setting)", [this] { OnClickSetting(); });
    OnClick("Image (minimap)/minmapframe/Button (handport)", [this] { OnClickHandport(); });
}

void guiNolve::BindMenus() {
    _btnSpin100 = OnClick("Image (L)/Image (grid)/Button (0)", [this] { OnClickSpin100(); });
    _btnWeekOnline = OnClick("Image (L)/Image (grid)/Button (1)", [this] { OnClickWeekOnline(); });
    _txtChat = Require<Text>("Chat/Text (0)");
    OnClick("Chat", [this] { OnClickShowChat(); });
    // The buttons are appended in the order of their eMRB values, so that _arrRBButton can be
    // indexed with those constants.
    for (int32_t i = 0; i < eMRBMax; ++i)
        _arrRBButton.push_back(OnClick(Format("Image (RB)/Button ({0})", i), [this, i] { OnClickRBButton(i); }));
    _listNewNotShowBG = {Require("Image (L)/Image (BG)"), Require("Image (RB)/Image (BG)")};

    _tfSelectMoveType = Require("Image (selectmovetype)");
    _tfSelectMoveTypeTip = Require("Image (movecontroltip)");
    for (const uint32_t type : {0u, 1u}) {
        _arrSelectMove.push_back(OnClick(Format("Image (selectmovetype)/Button ({0})", type),
                                         [this, type] { OnClickSelectMoveType(type); }));
    }
    OnClick("Image (selectmovetype)/Button (select)", [this] { OnClickSelectMoveConfirm(); });
}

void guiNolve::BindEffects() {
    _imgHpWarning = Require<Image>("Image (hpwarning)");
    _barSing = Require<Image>("Image (Sing)/Image (bar)");
    _imgLevelTip = Require<Image>("LevelTips");
    _txtLevelTip = Require<Text>("LevelTips/TextMeshPro Text");
    _tfModeLimitTime = Require("Image (modelimittime)");
    _tfNearHiddenTip = Require("Image(nearhidden)");
    _tfNearHiddenTip->AddComponent<AudioSource>();
}

void guiNolve::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    // Copied before the base class runs, so the chat step below goes by the state from before this
    // showing.
    const bool first = _bFirstShow;
    uiGameWnd::Show(nData1, nData2, nData3);
    Gui()->GetUITouch()->Show();
    Gui()->GetUITouch()->UpdateOperatorUI();
    // Without the flag, the redraw below would skip the runes and remains.
    if (const Player* player = LocalPlayer()) player->GetBackPackage()->SetChangeFlag(true);
    // Must come before the redraw, because it sets _bBossLevel, which UpdateTimeLimit reads.
    PlayLevelMusic();
    UpdateUIInfoSelf();
    // Raises the flag; the small map itself is drawn by the next redraw in OnUpdate.
    UpdateMiniMapView();
    if (first) ShowNewestChatLine();
    SetShown(_btnSpin100, !Gui()->GetSpin100Wnd()->isSpin100GotAll());
}

void guiNolve::Hide(int32_t nData1) {
    Gui()->GetUITouch()->Hide();
    uiGameWnd::Hide(nData1);
}

void guiNolve::ShowNewestChatLine() {
    // The server channel comes first, whatever the age of its last line. The world channel is used
    // if the server channel is empty, and with both empty the text stays as it is.
    for (const eChatChannel channel : {eCCServer, eCCWorld}) {
        if (const uint32_t lines = Kernel()->GetChatListAmount(channel))
            return AddChatMsg(channel, *Kernel()->GetChatInfoByIDX(channel, lines - 1));
    }
}

void guiNolve::PlayLevelMusic() {
    // Cleared first, so that leaving early without a map or level doesn't keep the answer of the
    // previous level.
    _bBossLevel = false;
    const GameMap* map = App()->GetGameMap();
    const MapLevelData* level = map ? map->GetLevelConfig() : nullptr;
    if (!level) return;
    // The level at which the stage doesn't go on counts as the boss level.
    _bBossLevel = !StageGoesOn(*map->GetCopymapInfo());
    // The boss music takes precedence; otherwise the tracks alternate. Level index 3 plays
    // "bg_011" and 4 plays "bg_010".
    Audio()->Play(AudioBackground, _bBossLevel ? "bg_012" : level->uCopymapLevel % 2 ? "bg_011" : "bg_010");
}

void guiNolve::OnUpdate() {
    _fLastPopTxtLeaveTime = std::max(_fLastPopTxtLeaveTime - Time::Delta(), 0.0f);
    // A raised flag brings the redraw forward to the next update; without one it comes with the
    // regular count.
    if (EveryNthFrame(kFramesPerRedraw) || _bUpdateUIFlag) {
        const Player* player = LocalPlayer();
        if (player && EveryNthFrame(kFramesPerBackpackRedraw)) player->GetBackPackage()->SetChangeFlag(true);
        UpdateUIInfoSelf();
        _bUpdateUIFlag = false;
        // Sits inside the redraw, so a request for the small map alone waits for the next regular
        // one. The flag is cleared as it is read, which makes several requests cost one drawing.
        if (std::exchange(_bUpdateMinimap, false)) _minmapView->UpdateUIInfo();
    }
    UpdateSingBar();
}

void guiNolve::UpdateUIInfo() {
    // Requests made while hidden are dropped, since Show redraws by itself. Or-ing keeps a flag
    // that is already up.
    _bUpdateUIFlag |= IsShowing();
}

void guiNolve::UpdateMiniMapView() {
    _bUpdateMinimap |= IsShowing();
}

void guiNolve::UpdateUIInfoSelf() {
    Player* player = LocalPlayer();
    const GameMap* map = App()->GetGameMap();
    const MapLevelData* level = map ? map->GetLevelConfig() : nullptr;
    // The redraw may come before the nodes are bound or while no player or level is loaded; then
    // the old display stays.
    if (!IsCreated() || !player || !level) return;

    // The cost is a divisor, so a table value of 0 is raised to 1. With 30 coins and a cost of 120
    // the bar is a quarter full.
    const uint32_t chestCost = std::max(Tables()->GetMapLevelConfig()->uRemainsChestCost, 1u);
    _imgRemainsChestBar->SetFillAmount(static_cast<float>(player->GetMoney(eMoneyHerbsCoin)) /
                                       static_cast<float>(chestCost));
    UpdateTimeLimit(*player, *map);
    // Both limits are exclusive: the shop and the exit appear from level 11 on, and the
    // backgrounds below from level 10 on.
    for (const int32_t button : {eMRBShop, eMRBExit})
        SetShown(_arrRBButton[button], player->GetMaxMapLev() > kLastLevelWithoutShop);
    for (Node* background : _listNewNotShowBG) background->SetActive(player->GetMaxMapLev() > kLastLevelWithoutPanels);
    UpdateKey(*map);
    _tfHandportEffect->SetActive(player->GetPlayerData()->uHandPortMapLevel != 0);
    UpdateHead(*player);
    UpdateExplorers(*player);
    // The level index starts at 0 and is shown from 1.
    FormatFill(_txtMapLevel, level->uStageLevel, level->uCopymapLevel + 1);
    // Sorting out the backpack is done just when its flag is up. UpdateFinds lowers the flag
    // again.
    if (player->GetBackPackage()->IsChange()) UpdateFinds(*player);
    UpdateHelpRedPoint();
}

void guiNolve::UpdateTimeLimit(Player& player, const GameMap& map) {
    // A reference into the player's data, so the assignment below ends the mode for the player and
    // not just for this display.
    uint8_t& mode = player.GetPlayerData()->ucAdventureMode;
    const uint32_t now = Kernel()->GetServerTime();
    const uint32_t begin = RunOf(player).uBeginTime;
    // A begin that lies ahead of the server time has to be ruled out, because the unsigned
    // difference below would wrap to a huge number.
    const bool limited = !_bBossLevel && mode == eAdventureModeLimitTimeChest && now >= begin;
    _tfModeLimitTime->SetActive(limited);
    if (!limited) return;

    // A run begun at 1000 has 15 seconds left at 1045. At 1100 the elapsed 100 are cut to 60, so
    // the result is 0 and can't wrap.
    const uint32_t left = kTimeLimitSeconds - std::min(now - begin, kTimeLimitSeconds);
    SetText(_tfModeLimitTime, kLabel, GobalFun::FormatLeaveTime(left, false));
    if (const GameMapBlock* exit = left == 0 ? map.GetGameMapBlock(eBFTNextLevel) : nullptr) {
        // Leaving the mode here makes the request go out once; otherwise each further redraw would
        // send it again. If the map has no such exit, the mode stays and the next redraw looks
        // again.
        mode = eAdventureModeNormal;
        Net()->Request_CopymapAction(&player, true, eCABlockClear, 0, 0, 0, 0, 0, exit->_xBlock, exit->_yBlock);
    }
}

void guiNolve::UpdateKey(const GameMap& map) {
    // The key counts as held from the clearing of its monster until the door is cleared. It
    // appears through a delayed call, and since this runs on each redraw, the call is made just
    // once while it is pending or the key is already shown.
    if (!map.IsFuncClear(eBFTMonsterKey) || map.IsFuncClear(eBFTLockDoor))
        SetShown(_imgHasKey, false);
    else if (!IsShown(_imgHasKey) && !IsInvoking("DelayShowKey"))
        Invoke("DelayShowKey", 1, [this] { DelayShowKey(); });
}

void guiNolve::UpdateHead(const Player& player) {
    const _stPlayerData& data = *player.GetPlayerData();
    _imgFace->SetSprite(guiManager::GetFaceIcon(data.GetFaceId()));
    _imgFaceFrame->SetSprite(guiManager::GetFaceFrame(data.GetFaceFrame()));
    _txtLevel->SetText(ToText(player.GetLevel()));
    _txtName->SetText(data.szName);

    const uint32_t power = player.GetMaxTeamPower();
    // A last power of 0 means that none has been seen yet, so the first value is taken over
    // silently. After that, going from 500 to 620 is announced.
    if (_uLastTeamPower != 0 && _uLastTeamPower != power)
        Gui()->GetScreenTip()->ShowTeamFightValueChange(_uLastTeamPower, power);
    _uLastTeamPower = power;
    FormatFill(_txtMyPower, power);
}

// Uses the same list as TeamerInSlot, so a tap reaches the hero drawn in that place. Slots beyond
// the heroes are hidden.
void guiNolve::UpdateExplorers(const Player& player) {
    const std::vector<Molin*> heroes = Explorers(player);
    const Molin* avatar = player.GetExploreAvater();
    for (size_t i = 0; i < _arrMyTeamer.size(); ++i) {
        Node* slot = _arrMyTeamer[i]->GetNode();
        slot->SetActive(i < heroes.size());
        if (i >= heroes.size()) continue;
        Molin* hero = heroes[i];
        const bool dead = hero->GetInfo()->isAdventureDead();
        UpdateHeroSlot(_arrMyTeamer[i], hero, false, dead);
        SetShown(slot, "Image (dead)", dead);
        SetShown(slot, "Image (show)", avatar && avatar->GetId() == hero->GetId());
        Image* bar = slot->Require<Image>("Image (hp)/Image (hpbar)");
        bar->SetFillAmount(RunHpFraction(*hero));
        // The colour is taken from the fill read back from the bar, so the fill must be set first.
        bar->SetColor(HpBarColor(bar->FillAmount()));
    }
}

void guiNolve::UpdateFinds(const Player& player) {
    ItemPackage* backpack = player.GetBackPackage();
    // Lowered before the items are read, so that a change flagged later leads to another pass.
    backpack->SetChangeFlag(false);
    ItemList runes, remains;
    for (const auto& item : backpack->_listItem) {
        const ItemData* row = item->GetData();
        if (row && row->IsRemainsItem()) remains.push_back(item);
        // Runes of another subtype are left out of the bar. An item without a data row belongs to
        // neither list.
        if (row && row->_uType == eItemTypeRune && row->_subType == 0) runes.push_back(item);
    }

    for (size_t i = 0; i < _arrRuneSlots.size(); ++i) {
        SetShown(_arrRuneSlots[i], i < runes.size());
        if (i < runes.size()) UpdateRuneSlot(i, runes[i], player.GetRemainsRuneStrengthenTimes(runes[i].get()));
    }
    // Sorted before the list is cut to the slots, so quality and not the order in the backpack
    // decides which remains are seen.
    SortByQuality(remains);
    for (size_t i = 0; i < _arrRemainsSlots.size(); ++i) {
        if (i < remains.size()) {
            ShowItemSlot(_arrRemainsSlots[i], remains[i]);
        } else {
            // A slot left over stays visible as an empty one, unlike a rune slot, and must lose
            // its old handler so that a tap doesn't open an item that is gone.
            ResetButton(_arrRemainsSlots[i], nullptr);
            UpdateItemSlot(_arrRemainsSlots[i], nullptr);
        }
    }
}

void guiNolve::UpdateRuneSlot(size_t slot, const std::shared_ptr<Item>& rune, uint32_t times) {
    ShowItemSlot(_arrRuneSlots[slot], rune);
    const Node* node = _arrRuneSlots[slot]->GetNode();
    SetShown(node, "Overlay", false);
    Text* label = node->Require<Text>("Strengthen");
    // The number appears from 2 on; a rune counted once or not at all shows none.
    SetShown(label, times >= 2);
    // The label keeps its old number until the player can see it grow.
    if (times < 2 || IsRuneBarCovered()) return;
    // The label's text is the record of what the player has last seen. "+2" with 3 times plays the
    // effect, while an equal or smaller number just replaces the text. The comparison must
    // therefore come before the new text is set.
    const bool grown = ShownTimes(label->GetText()) < times;
    label->SetText(Format("+{0}", times));
    if (!grown) return;
    node->Require<uiPicAnim>("Effect")->PlaAnim(0);
    ShowRuneTip(rune->GetData());
}

bool guiNolve::IsRedPointLogic(uint32_t index) {
    const Player* player = LocalPlayer();
    if (!player) return false;
    if (index == eMRBMainMission) return Gui()->HasRedPoint(eUIMainMissionType);
    // Other buttons yield false, so UpdateHelpRedPoint hides the mark on the backpack button.
    return index == eMRBShop && CanPayAnOffer(*player);
}

void guiNolve::UpdateHelpRedPoint() {
    if (!IsCreated()) return;
    for (const uint32_t button : {eMRBShop, eMRBMainMission, eMRBBackpack})
        SetShown(_arrRBButton[button]->GetNode(), "new", IsRedPointLogic(button));
    SetShown(_btnWeekOnline->GetNode(), "new", Gui()->HasRedPoint(eUIWeekOnlineType));
    SetShown(_btnSpin100->GetNode(), "new", Gui()->HasRedPoint(eUISpin100Type));
}

// Builds the order anew at the click and looks the hero up by id. A place without a hero gives
// null, which both click handlers ignore.
const IMolin* guiNolve::TeamerInSlot(size_t idx) const {
    const Player* player = LocalPlayer();
    if (!player) return nullptr;
    const std::vector<Molin*> heroes = Explorers(*player);
    return idx < heroes.size() ? player->GetTeamMember(heroes[idx]->GetId()) : nullptr;
}

void guiNolve::OnClickTeamer(size_t idx) {
    if (const IMolin* hero = TeamerInSlot(idx)) Gui()->ShowWnd(eUIHeroInfoType, hero->GetId(), eUINolveType);
}

void guiNolve::OnLongClickTeamer(size_t idx) {
    if (const IMolin* hero = TeamerInSlot(idx)) SelectExploreAvater(hero->GetId());
}

void guiNolve::OnClickShowMoreRemains() {
    Gui()->ShowWnd(eUIBackpackType, kBackpackRemainsTab);
}

void guiNolve::OnClickSpin100() {
    Gui()->ShowWnd(eUISpin100Type);
}

void guiNolve::OnClickWeekOnline() {
    Gui()->ShowWnd(eUIWeekOnlineType);
}

void guiNolve::OnClickFullMap() {
    Gui()->ShowWnd(eUIMapType);
}

void guiNolve::OnClickSetting() {
    Gui()->ShowWnd(eUISettingType);
}

void guiNolve::OnClickShowChat() {
    Gui()->ShowWnd(eUIChatType, _lastChatChannel);
}

// An index without a case does nothing. The exit button opens the result window and doesn't end
// the run by itself.
void guiNolve::OnClickRBButton(int32_t idx) {
    switch (idx) {
        case eMRBBackpack: return Gui()->ShowWnd(eUIBackpackType);
        case eMRBExit: return Gui()->ShowWnd(eUIAdventureResultType, eResultLeave);
        case eMRBShop: return Gui()->ShowWnd(eUIMapBlockEventType, kBlockEventAdventureShop);
        case eMRBMainMission: return OnClickMainLineMission();
    }
}

void guiNolve::OnClickMainLineMission() {
    const Player* player = LocalPlayer();
    if (!player) return;
    const auto canFinish = [&](_eLineMissionType line) {
        return player->IsLineMissionCanFinish(line, player->GetCurrentLineMissionId(line));
    };
    // The extra line opens just when it can be finished and the main line can't. If both can, or
    // neither, the main line is shown.
    Gui()->ShowWnd(eUIMainMissionType,
                   !canFinish(eLMTMainLine) && canFinish(eLMTExtraLine) ? eLMTExtraLine : eLMTMainLine);
}

}  // namespace tarnvale
