// The player's work for the guild.
#include "data/DataManager.h"
#include "data/tables/GuildConfig.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"

namespace tarnvale {

using namespace bookkeeping;

void Player::GuildImmolate(uint32_t uType, uint32_t uExp, uint32_t uCoin, uint32_t uEssence) {
    if (uType >= eGuildImmolateMax) return;
    // The other kinds are paid in currencies, whose new balances come with the reply.
    if (uType == eGuildImmolateNormal) {
        const DataPairUint cost = ValueAt(Tables()->GetGuildConfig()->vecImmolateCost, uType);
        GetBackPackage()->TakeItem(cost.uKey1, cost.uKey2);
    }
    SetMoney(eMoneyCoin, uCoin);
    SetMoney(eMoneyEssence, uEssence);
    ++_playerdata->arrImmolateTodayTimes[uType];
    AddGuildContribution(*this, uExp);
    AddGuildTournamentScores(eGTRTGuildImmolateType, 1);
}

void Player::GuildMining(uint32_t, uint32_t) {
    GetBackPackage()->TakeItem(Tables()->GetGuildConfig()->idMineTool, 1);
    AddGuildTournamentScores(eGTRTGuildMineType, 1);
}

}  // namespace tarnvale
