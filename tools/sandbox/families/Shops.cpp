// Purchases from the shops that take money earned in the game.
#include "data/tables/ShopDataConfig.h"
#include "sandbox/families/dungeon/Run.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

void Buy(Role& role, Request& request) {
    const ShopData& row = Found(role.tables.GetShopConfig()->GetShopData(request.d1), "no such good");
    Require(dungeon::IsDungeonGood(row), "that shop is closed");
    dungeon::Buy(role, row);
}

}  // namespace

void RegisterShops(Rules& rules) {
    rules.actions.Add(actionShopBuy, Buy);
}

}  // namespace tarnvale::sandbox
