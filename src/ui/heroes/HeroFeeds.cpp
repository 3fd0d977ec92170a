/*
 * Connects the hero cells that several windows share to the window they are shown in. Each feed
 * names a window type and gives functions to fetch the hero at an index, to draw the marks that
 * this window needs, and to pass a click back to it. FindHeroFeed chooses the feed by window type.
 * The feeds hold no selection of their own: their functions capture nothing and ask the window
 * through Gui() on each call, so the window must exist by then.
 */
#include "ui/heroes/HeroFeeds.h"

#include "data/tables/MolinDataConfig.h"
#include "map/screens/RunRules.h"
#include "map/screens/guiMapBlockEvent.h"
#include "model/Molin.h"
#include "ui/battle/guiProtectedTeam.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/events/guiHeroMission.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/guiHeroAwaken.h"
#include "ui/heroes/guiHeroBook.h"
#include "ui/heroes/guiHeroFireReset.h"
#include "ui/heroes/guiHeroList.h"
#include "ui/heroes/uiMolinSlotCellCallback.h"
#include "ui/items/guiGodEquipmentInfo.h"

namespace tarnvale {

namespace {

using Cell = uiMolinSlotCellCallback;

constexpr HeroFeed kHeroList{
    eUIHeroListType,
    [](int idx) -> IMolin* { return Gui()->GetHeroListWnd()->GetMolinFilter(idx); },
    [](Cell& cell, IMolin&, int idx) {
        // Cells animate only while the list is being refilled, not on other redraws.
        if (Gui()->GetHeroListWnd()->isRefill()) cell.PopIn(idx);
    },
    [](IMolin& hero) { Gui()->GetHeroListWnd()->SelectMolin(hero.GetId()); },
};

// The book works with table ids, GetData()->id, where most other feeds pass the hero's own
// GetId(). It marks the selection by list index, and heroes the player does not have are drawn
// grey.
constexpr HeroFeed kBook{
    eUIHeroBookType,
    [](int idx) { return Gui()->GetHeroBookWnd()->GetHeroFilter(idx); },
    [](Cell& cell, IMolin& hero, int idx) {
        cell.ShowMark("Select", Gui()->GetHeroBookWnd()->GetCurrentSelectIndex() == idx);
        cell.SetPicturesGray(!LocalPlayer()->HasMolin(hero.GetData()->id));
    },
    [](IMolin& hero) { Gui()->GetHeroBookWnd()->OnClickHerolot(hero.GetData()->id); },
};

constexpr HeroFeed kFireReset{
    eUIHeroFireResetType,
    [](int idx) -> IMolin* { return Gui()->GetHeroFireWnd()->GetHeroFilter(idx); },
    [](Cell& cell, IMolin& hero, int) {
        cell.ShowMark("Select", Gui()->GetHeroFireWnd()->IsHeroInSelect(hero.GetId()));
        // A hero that is not a Molin has no lock to ask for, so its mark is left as it was.
        if (const auto* owned = dynamic_cast<Molin*>(&hero)) cell.ShowMark("Lock", owned->GetInfo()->IsLock());
    },
    [](IMolin& hero) { Gui()->GetHeroFireWnd()->OnClickHeroSlot(hero.GetId()); },
};

constexpr HeroFeed kAwaken{
    eUIHeroAwakenType,
    [](int idx) -> IMolin* { return Gui()->GetHeroAwakenWnd()->GetMolinFilter(idx); },
    [](Cell& cell, IMolin& hero, int) {
        const guiHeroAwaken& window = *Gui()->GetHeroAwakenWnd();
        // A hero counts as chosen whether it is the one to awaken or material for it.
        const bool chosen = window.isMainAwakenId(hero.GetId()) || window.isMaterialAwakenId(hero.GetId());
        cell.ShowMark("Red", window.IsAwakenEnable(hero.GetId()));
        cell.ShowMark("Select", chosen);
        // A chosen hero does not show its lock, so the two marks never appear together.
        cell.ShowMark("Lock", !chosen && window.isMolinLock(hero.GetId()));
    },
    [](IMolin& hero) { Gui()->GetHeroAwakenWnd()->SelectMolin(hero.GetId()); },
};

constexpr HeroFeed kGodEquipment{
    eUIGodWeaponInfoType,
    [](int idx) -> IMolin* { return Gui()->GetGodEquipmentInfoWnd()->GetMolinFilter(idx); },
    [](Cell& cell, IMolin& hero, int) {
        cell.ShowMark("Select", Gui()->GetGodEquipmentInfoWnd()->GetSelectHeroId() == hero.GetId());
    },
    [](IMolin& hero) { Gui()->GetGodEquipmentInfoWnd()->SelectMolin(hero.GetId()); },
};

constexpr HeroFeed kDispatch{
    eUIHeroMissionType,
    [](int idx) -> IMolin* { return Gui()->GetHeroMission()->GetHeroFilter(idx); },
    [](Cell& cell, IMolin& hero, int) {
        cell.ShowMark("Select", Gui()->GetHeroMission()->IsHeroInSelect(hero.GetId()));
    },
    [](IMolin& hero) { Gui()->GetHeroMission()->OnClickHeroSlot(hero.GetId()); },
};

constexpr HeroFeed kSelectTeam{
    eUISelectTeamType,
    [](int idx) -> IMolin* { return Gui()->GetSelectTeam()->GetMolinFilter(idx); },
    [](Cell& cell, IMolin& hero, int) {
        const guiSelectTeam& window = *Gui()->GetSelectTeam();
        const bool chosen = window.isInTeam(hero.GetId());
        // Dead counts only if the cell has such a mark. In a cell without one, a dead hero that
        // cannot be selected falls through to the Lock mark below.
        const bool dead = !chosen && window.isDead(&hero) && cell.HasMark("Dead");
        cell.ShowMark("Select", chosen);
        cell.ShowMark("Dead", dead);
        // At most one of the three marks shows, with Select before Dead and Dead before Lock.
        cell.ShowMark("Lock", !chosen && !dead && !window.isCanSelect(&hero));
        cell.EnableLongPress(&hero);
    },
    [](IMolin& hero) { Gui()->GetSelectTeam()->SelectMolin(hero.GetId()); },
};

constexpr HeroFeed kProtectedTeam{
    eUIProtectedTeamType,
    [](int idx) -> IMolin* { return Gui()->GetProtectTeamWnd()->GetMolinFilter(idx); },
    [](Cell& cell, IMolin& hero, int) {
        const guiProtectedTeam& window = *Gui()->GetProtectTeamWnd();
        const bool chosen = window.isInTeam(hero.GetId());
        cell.ShowMark("Select", chosen);
        // Selectability is asked by table id here, but team membership by the hero's own id;
        // swapping them would compile if the types agree, yet look up the wrong hero.
        cell.ShowMark("Lock", !chosen && !window.isCanSelect(hero.GetData()->id));
        cell.EnableLongPress(&hero);
    },
    [](IMolin& hero) { Gui()->GetProtectTeamWnd()->SelectMolin(hero.GetId()); },
};

constexpr HeroFeed kCamp{
    eUIMapBlockEventType,
    [](int idx) -> IMolin* { return Gui()->GetMapBlockEventWnd()->GetMolinFilter(idx); },
    [](Cell& cell, IMolin& hero, int) {
        cell.ShowMark("Select", Gui()->GetMapBlockEventWnd()->GetCampSelectHeroId() == hero.GetId());
        // The cast is unchecked, so this window's filter must return nothing but Molin objects.
        cell.ShowHealth(RunHpFraction(static_cast<Molin&>(hero)));
    },
    [](IMolin& hero) { Gui()->GetMapBlockEventWnd()->OnClickHeroSlot(hero.GetId()); },
};

// A feed takes effect only once it is listed here. Window types should be unique, since the search
// stops at the first match.
constexpr HeroFeed kFeeds[] = {kHeroList, kSelectTeam, kProtectedTeam, kBook, kFireReset,
                               kDispatch, kAwaken,     kGodEquipment,  kCamp};

}  // namespace

const HeroFeed* FindHeroFeed(eUIGameWndType window) {
    const auto found = std::ranges::find(kFeeds, window, &HeroFeed::window);
    // Searching an array yields a plain pointer, which can be returned as it is. It stays valid
    // for the whole run, and null means that the window has no feed, so callers must check.
    return found != std::end(kFeeds) ? found : nullptr;
}

}  // namespace tarnvale
