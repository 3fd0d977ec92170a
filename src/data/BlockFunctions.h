#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

/// What a block does when it is entered. The values are also the codes of level layouts and of the run's block words.
enum _eBFuncType : int32_t {
    eBFTUnknow = -1,
    eBFTNone = 0,
    eBFTHighWall = 1,
    eBFTNormalBlock = 2,
    eBFTLowWall = 3,
    eBFTSpecailBlock = 4,
    eBFTRandomFixBuild = 5,
    eBFTSpawn = 6,
    eBFTNextLevel = 7,
    eBFTLockDoor = 8,
    eBFTHiddenArea = 9,
    eBFTOpenHiddenArea = 10,
    eBFTTransportBegin = 11,
    eBFTTransportEnd = 20,
    eBFTTransportTragetBegin = 21,
    eBFTTransportTragetEnd = 30,
    eBFTCoin = 31,
    eBFTChestNormal = 32,
    eBFTChestMiddle = 33,
    eBFTChestLarge = 34,
    eBFTBreakBox = 35,
    eBFTTrap = 36,
    eBFTMaplevelConfig = 36,
    eBFTTrader = 37,
    eBFTGatherHerbs = 38,
    eBFTGatherMine = 39,
    eBFTDeveloperLetter = 40,
    eBFTCamp = 41,
    eBFTShrine = 42,
    eBFTMysteryBlock = 43,
    eBFTKingMine = 44,
    eBFTAcolyte = 45,
    eBFTNPC1 = 46,
    eBFTNPC2 = 47,
    eBFTMaplevelConfigMax = 48,
    eBFLeaveBlockEvent = 79,
    eBFTMonsterNormal = 80,
    eBFTMonsterNormalCheck = 81,
    eBFTMonsterElite = 82,
    eBFTMonsterEliteCheck = 83,
    eBFTMonsterRare = 84,
    eBFTMonsterKey = 85,
    eBFTMonsterBoss = 86,
    eBFTMonsterMax = 87,
    eBFTFuncMax = 100,
    eBFTFixBuildOpen = 100,
    eBFTFixBuildClose = 200,
};

/// The member's name, such as "eBFTHighWall"; the number for a value that names no member.
std::string NameOf(_eBFuncType func);

constexpr bool IsMonsterFunc(int32_t func) {
    return func >= eBFTMonsterNormal && func <= eBFTMonsterBoss;
}

}  // namespace tarnvale
