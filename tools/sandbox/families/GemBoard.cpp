// The board on which every spin wins one cell that has not been won yet.
#include <numeric>

#include "data/tables/MarketDataConfig.h"
#include "sandbox/families/market/Goods.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Draws one cell by weight, takes the price and marks the cell as won. The mask spends one bit on
// a cell, so a board has room for at most 32 cells.
void Spin(Role& role, Request& request) {
    const MarketDataConfig& market = MarketOf(role);
    const uint32_t kind = request.d1;
    Require(kind == eMSGGemType && role.IsOpen(eSGemLand), "that board is closed");
    uint32_t& won = role.data.arrMatrixSlotGameMask[kind];
    const std::vector<uint32_t>& prizes = market._arrMatrixSlotRewardDroptable[kind];
    std::vector<uint32_t> cells(prizes.size());
    std::iota(cells.begin(), cells.end(), 0);
    // A won cell weighs 0, which keeps it out of the draw. A null pick means that nothing is left,
    // and it stops the spin before the price is paid.
    const uint32_t* cell = role.world.PickWeighted(
        cells, [&](uint32_t each) { return HasBit(won, each) ? 0 : At(market._arrMatrixSlotRate[kind], each); });
    RequireOrTell(cell != nullptr, "You have won every prize. Reset the board to play again.");
    role.Pay(market.arrMatrixCost[kind]);
    // won refers to the role's own data, so the reply below carries the new bit: a mask of 5 with
    // cell 1 added goes out as 7.
    SetBit(won, *cell);
    role.SendReward(actionMatrixSlotGameSpin, {.role = kind, .d2 = *cell, .d3 = won}, role.Roll(prizes[*cell]));
}

void Reset(Role& role, Request& request) {
    At(role.data.arrMatrixSlotGameMask, request.d1) = 0;
    role.Pay(eMoneyDiamond, MarketOf(role)._uMatrixSlotGameResetCostDiamond);
    role.Send(actionMatrixSlotGameReset, {.role = request.d1, .d1 = role.Money(eMoneyDiamond)});
}

}  // namespace

void RegisterGemBoard(Rules& rules) {
    rules.actions.Add(actionMatrixSlotGameSpin, Spin);
    rules.actions.Add(actionMatrixSlotGameReset, Reset);
}

}  // namespace tarnvale::sandbox
