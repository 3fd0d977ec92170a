/*
 * Works out the time left in a tournament round from the server's clock, and whether a chest is
 * due from the player's score and reward step.
 */
#include "ui/framework/TournamentProgress.h"

#include "data/tables/MissionActivityConfig.h"
#include "ui/framework/Ui.h"

namespace tarnvale {

uint32_t TournamentSecondsLeft(uint32_t early) {
    const uint32_t hour = Tables()->GetMissionActivityConfig()->uTournamentDayHour;
    // The round ends at the table's hour of the server's day. With 22, that is the day's end plus
    // 22 hours less 24, so two hours before the day is over.
    const uint32_t end =
        Kernel()->GetServerTodayEndTime() + hour * Calendar::kSecondsPerHour - Calendar::kSecondsPerDay - early;
    const uint32_t now = Kernel()->GetServerTime();
    // Comparing first keeps the unsigned subtraction from wrapping to a huge number once the end
    // has passed.
    return now < end ? end - now : 0;
}

bool IsTournamentChestReady() {
    if (!LocalPlayer()) return false;
    const _stPlayerData& data = *LocalPlayer()->GetPlayerData();
    const MissionActivityConfig& table = *Tables()->GetMissionActivityConfig();
    const uint32_t* goal = RowAt(table.vecTournamentChestStepScores, data.ucTournamentChestRewardStep);
    // The step needs both a goal and a reward, so a player who has gone past the last one gets
    // false.
    return goal && data.ucTournamentChestRewardStep < table.vecTournamentChestStepReward.size() &&
           data.uTournamentScore >= *goal;
}

}  // namespace tarnvale
