/*
 * Builds the arena's order from players and robots and answers the questions that contests ask of
 * it. Nothing is stored: a place or a rival is worked out from a ladder built anew for each call,
 * so it follows the current scores. Rewards by rank and the start of the week stand apart from the
 * ladder.
 */
#include "sandbox/families/arena/Ladder.h"

#include "data/tables/XGameplayDataConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {

std::vector<Standing> ArenaLadder(const World& world) {
    std::vector<Standing> ladder;
    for (const Role* role : world.Roles()) {
        if (role->data.usPVPRank != 0) ladder.push_back({role->Id(), role->data.uPVPScore, role->data.uTeamPower});
    }
    for (const auto& robot : world.Robots()) ladder.push_back({robot->idRole, robot->uPVPScore, robot->uTeamPower});
    // The sort is stable, so at equal scores players stay ahead of robots.
    std::ranges::stable_sort(ladder, std::greater(), &Standing::score);
    return ladder;
}

uint16_t ArenaPlaceOf(const Role& role) {
    // Only better scores count, so equals share a place: 50, 40, 40, 30 gives places 1, 2, 2 and
    // 4.
    const auto ahead = [&](const Standing& each) { return each.score > role.data.uPVPScore; };
    return static_cast<uint16_t>(std::ranges::count_if(ArenaLadder(role.world), ahead) + 1);
}

uint32_t PickRival(const Role& role, uint32_t percent, std::span<const uint32_t> taken) {
    constexpr size_t kChoices = 4;
    // Signed 64 bits hold the product and let the difference below go negative.
    const int64_t power = int64_t{role.data.uTeamPower} * percent / 100;
    std::vector<Standing> rivals = ArenaLadder(role.world);
    std::erase_if(rivals,
                  [&](const Standing& each) { return each.id == role.Id() || std::ranges::count(taken, each.id) > 0; });
    std::ranges::stable_sort(rivals, {}, [&](const Standing& each) { return std::abs(each.power - power); });
    rivals.resize(std::min(rivals.size(), kChoices));
    return Found(role.world.Pick(rivals), "nobody to fight").id;
}

void MailRankReward(Role& role, eMailType kind, uint32_t rank, const std::vector<DataPairUint>& bands,
                    const std::vector<uint32_t>& droptables) {
    for (size_t i = 0; i < std::min(bands.size(), droptables.size()); ++i) {
        // Bands include both ends, and the first that fits ends the search.
        if (rank >= bands[i].uKey1 && rank <= bands[i].uKey2)
            return SendMail(role, {.kind = kind, .number = rank, .idDroptable = droptables[i]});
    }
}

bool HasWeekBegun(const World& world) {
    const uint32_t delay = world.tables.GetXGameplayDataConfig()->uMondayHourBegin * Calendar::kSecondsPerHour;
    // With a delay of 5 hours, Monday 04:00 shifts back into Sunday, another week, and gives
    // false; at 05:00 both fall in the same week.
    return WeekOf(world.Now() - delay) == WeekOf(world.Now());
}

}  // namespace tarnvale::sandbox
