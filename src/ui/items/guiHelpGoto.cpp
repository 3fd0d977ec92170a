/*
 * Fills a dialog for an item the player lacks and leads to a place that yields it. Show stores its
 * three words, and UpdateUIInfo draws from them: the item's slot and name, and a cell for each
 * entry of the row's _listLackGoto, as far as the cells reach. A click brings the cell's index to
 * OnClickGoto, which reads the same list again, so cell and entry must keep the same index.
 * kSources turns an entry into a lock, a route and a glyph; CloseOpener clears the windows behind
 * before GoTo navigates.
 */
#include "ui/items/guiHelpGoto.h"

#include "core/screens/Screens.h"
#include "data/tables/ItemDataConfig.h"
#include "engine/assets/Sprite.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiHelpGoto> kWindow("layouts/items/HelpGoto");

constexpr std::string_view kList = "Image(Context)/Image (list)";
/// Before this map level the tutorial decides where the player goes.
constexpr uint32_t kFirstJumpLevel = 10;
constexpr int32_t kNavPageMarket = 1;
/// For a source this client does not know.
constexpr std::string_view kAnySourceGlyph = "glyph/compass";

enum WorldFunction : int32_t {
    kShop = 0,
    kActivities = 1,
    kExpedition = 2,
    kKingTower = 3,
    kArena = 5,
    kForbiddenLand = 6,
    kGuild = 7,
    kCampaign = 9,
};

enum class Route { MarketTab, WorldPage, Missions, ActivityCentreTab, WorldFunction };

struct Source {
    _eHelpGotoType type;
    _eSystemLockType lock;
    Route route;
    // Read according to the route: a tab for MarketTab and ActivityCentreTab, a WorldFunction
    // value for WorldFunction. GoTo ignores it for Missions and WorldPage, whose rows hold 0.
    int32_t target = 0;
    /// What the row shows beside the source's name.
    std::string_view glyph;
};

// Types may share a target and still wait on different locks, as eLGTGuildBoss and eLGTGuildMine
// do with kGuild. Keep one row per type, because FindSource stops at the first match.
constexpr Source kSources[] = {
    {eLGTMarket, eSLockMarket, Route::MarketTab, 1, "glyph/shop"},
    {eLGTMarketFund, eSLockMarket, Route::MarketTab, 5, "glyph/piggy-bank"},
    {eLGTMission, eSLockNone, Route::Missions, 0, "glyph/scroll-unfurled"},
    {eLGTWeekMission, eSLockNone, Route::ActivityCentreTab, 2, "glyph/calendar"},
    {eLGTRirForus, eSLockNone, Route::ActivityCentreTab, 4, "glyph/party-flags"},
    {eLGTCampaign, eSLockNone, Route::WorldFunction, kCampaign, "glyph/treasure-map"},
    {eLGTTower, eSLockTower, Route::WorldFunction, kKingTower, "glyph/stone-tower"},
    {eLGTTowerSome, eSLockTower, Route::WorldFunction, kKingTower, "glyph/tower-flag"},
    {eLGTIdle, eSLockCampaignIdle, Route::WorldPage, 0, "glyph/sands-of-time"},
    {eLGTShop, eSLockShop, Route::WorldFunction, kShop, "glyph/shopping-cart"},
    {eLGTExpedition, eSLockExpedition, Route::WorldFunction, kExpedition, "glyph/compass"},
    {eLGTForbidden, eSLockExpedition, Route::WorldFunction, kForbiddenLand, "glyph/cave-entrance"},
    {eLGTGuildBoss, eSLockGuildBoss, Route::WorldFunction, kGuild, "glyph/dragon-head"},
    {eLGTPvp, eSLockPVP, Route::WorldFunction, kArena, "glyph/crossed-swords"},
    {eLGTLoseActivity, eSLockActivity, Route::WorldFunction, kActivities, "glyph/hourglass"},
    {eLGTGuildMine, eSLockGuildMine, Route::WorldFunction, kGuild, "glyph/mine-wagon"},
    {eLGTMarketII, eSLockMarket, Route::MarketTab, 2, "glyph/coins"},
    {eLGTMarketIII, eSLockMarket, Route::MarketTab, 3, "glyph/money-stack"},
};

// Gives a pointer into kSources, or nullptr for a type without a row, so callers have to test it.
const Source* FindSource(uint32_t type) {
    const auto found = std::ranges::find(kSources, static_cast<_eHelpGotoType>(type), &Source::type);
    return found == std::end(kSources) ? nullptr : found;
}

// The market is a page of its own and returns at once. The other routes put the world page up
// first and then open their window or function; WorldPage needs nothing more. So eLGTMarketII
// shows market tab 2, while eLGTPvp shows the world page and then passes kArena, 5, to
// OnClickWorldrFunc.
void GoTo(const Source& source) {
    if (source.route == Route::MarketTab) return Screens().NavFrame().ShowNavPage(kNavPageMarket, source.target);
    Screens().NavFrame().ShowNavPage(kNavPageWorld);
    if (source.route == Route::Missions) Gui()->ShowWnd(eUIMissionAchievementType);
    if (source.route == Route::ActivityCentreTab) Gui()->ShowWnd(eUIRirActivityType, source.target);
    if (source.route == Route::WorldFunction) Screens().World().OnClickWorldrFunc(source.target, 0, true);
}

// Windows that are not shown are skipped, so a caller may list ones that are open only at times.
// They close in list order.
void Close(std::initializer_list<eUIGameWndType> windows) {
    for (const eUIGameWndType type : windows) {
        if (Gui()->IsWndShow(type)) Gui()->GetWnd(type)->OnClickClose();
    }
}

// Picks what to close by the window that opened this one. It is not always the opener itself:
// eUIGodWeaponType closes the info window, and a strengthen window takes the hero info and the
// store with it. An opener without a case stays open.
void CloseOpener(eUIGameWndType opener) {
    switch (opener) {
        case eUIGodWeaponType: return Close({eUIGodWeaponInfoType});
        case eUIAbyssLandType:
            if (Gui()->IsWndShow(eUISelectTeamType)) Screens().SelectTeam().OnClickBack(false);
            return Close({opener});
        case eUISpinType:
        case eDialogSpinResultType: return Close({eDialogSpinResultType, eUISpinType});
        case eUIEquipmentStrengthenType:
        case eUIRelicEquipmentStrengthenType: return Close({opener, eUIHeroInfoType, eUIStoreType});
        case eUIHeroInfoType:
        case eUIShopType:
        case eUIPvpType:
        case eUIForbiddenLandType:
        case eUIGuildLobbyType: return Close({opener});
        default: return;
    }
}

}  // namespace

void guiHelpGoto::OnCreate() {
    _arrCell = RequireAll(Require(kList), "context/cell ({0})", _UI_GOTO_CELL_);
    for (size_t i = 0; i < _arrCell.size(); ++i) {
        for (const char* path : {"", "Button"})
            _arrCell[i]->Require<Button>(path)->onClick.Add([this, i] { OnClickGoto(i); });
    }
    CloseOnClick("");
    CloseOnClick("Image(Context)");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void guiHelpGoto::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    Gui()->BringToFront(this);
    // UpdateUIInfo returns early unless the window is showing, so it has to come after the base
    // Show and after the words are stored.
    uiGameWnd::Show(nData1, nData2, nData3);
    _nExtData1 = nData1;
    _nExtData2 = nData2;
    _nExtData3 = nData3;
    Require<ScrollView>(kList)->SetOffset(Vec2(0));
    UpdateUIInfo();
}

void guiHelpGoto::UpdateUIInfo() {
    if (!IsShowing()) return;
    const ItemData* row = ItemRow(_nExtData2);
    UpdateItemSlot(Require<Button>("Image(Context)/ItemSlot118"), Item::ForDisplay(_nExtData2, _nExtData3).get());
    Text* name = Require<Text>("Image(Context)/TextMeshPro Text (name)");
    name->SetText(row ? row->getName() : std::string());
    if (row) name->SetColor(GetItemQualityColor(row->_uQualityLev));
    for (size_t i = 0; i < _arrCell.size(); ++i) {
        // With three entries, cells 0 to 2 are active and 3 and 4 hidden. Without a row every cell
        // is hidden.
        const bool listed = row && i < row->_listLackGoto.size();
        _arrCell[i]->SetActive(listed);
        if (!listed) continue;
        // The text id is an offset from eGTLackTip0, so those texts must keep the numbering of the
        // source types.
        SetText(_arrCell[i], kLabel, GameTxt(eGTLackTip0 + row->_listLackGoto[i]));
        const Source* source = FindSource(row->_listLackGoto[i]);
        SetSprite(_arrCell[i], "Icon", LoadSprite(source ? source->glyph : kAnySourceGlyph));
    }
}

void guiHelpGoto::OnClickGoto(size_t idx) {
    const Player* player = LocalPlayer();
    const ItemData* row = ItemRow(_nExtData2);
    // Every refusal comes before the first window is closed, so a refused click leaves the screen
    // as it was. A best level of 9 is refused here, 10 passes.
    if (!player || player->GetMaxMapLev() < kFirstJumpLevel || !row) return;
    const bool listed = idx < row->_listLackGoto.size();
    const Source* source = listed ? FindSource(row->_listLackGoto[idx]) : nullptr;
    if (source && source->lock != eSLockNone && !CheckSystemOpen(source->lock, true)) return;

    CloseOpener(static_cast<eUIGameWndType>(_nExtData1));
    // A listed entry that kSources does not know still brings up the navigation frame, but goes no
    // further.
    if (listed) Gui()->ShowWnd(eUINavFrame);
    if (source) GoTo(*source);
    OnClickClose();
}

}  // namespace tarnvale
