/*
 * Turns a block function code into the name of its enumerator through a single switch, and falls
 * back to the decimal number when no case matches. A new enumerator needs its own case here, or
 * its code will be printed as a number.
 */
#include "data/BlockFunctions.h"

namespace tarnvale {

// Of two names for one value, the one that blocks carry is given.
std::string NameOf(_eBFuncType func) {
    // There is no default case, which lets compilers that check enum switches point out an
    // enumerator left unhandled.
    switch (func) {
        case eBFTUnknow: return "eBFTUnknow";
        case eBFTNone: return "eBFTNone";
        case eBFTHighWall: return "eBFTHighWall";
        case eBFTNormalBlock: return "eBFTNormalBlock";
        case eBFTLowWall: return "eBFTLowWall";
        case eBFTSpecailBlock: return "eBFTSpecailBlock";
        case eBFTRandomFixBuild: return "eBFTRandomFixBuild";
        case eBFTSpawn: return "eBFTSpawn";
        case eBFTNextLevel: return "eBFTNextLevel";
        case eBFTLockDoor: return "eBFTLockDoor";
        case eBFTHiddenArea: return "eBFTHiddenArea";
        case eBFTOpenHiddenArea: return "eBFTOpenHiddenArea";
        // Only the two ends of the range are named: 11 and 20 give names, while 15 matches no case
        // and comes out as "15".
        case eBFTTransportBegin: return "eBFTTransportBegin";
        case eBFTTransportEnd: return "eBFTTransportEnd";
        case eBFTTransportTragetBegin: return "eBFTTransportTragetBegin";
        case eBFTTransportTragetEnd: return "eBFTTransportTragetEnd";
        case eBFTCoin: return "eBFTCoin";
        case eBFTChestNormal: return "eBFTChestNormal";
        case eBFTChestMiddle: return "eBFTChestMiddle";
        case eBFTChestLarge: return "eBFTChestLarge";
        case eBFTBreakBox: return "eBFTBreakBox";
        // 36 is also eBFTMaplevelConfig; a second case with the same value would not compile, so
        // that name is never returned.
        case eBFTTrap: return "eBFTTrap";
        case eBFTTrader: return "eBFTTrader";
        case eBFTGatherHerbs: return "eBFTGatherHerbs";
        case eBFTGatherMine: return "eBFTGatherMine";
        case eBFTDeveloperLetter: return "eBFTDeveloperLetter";
        case eBFTCamp: return "eBFTCamp";
        case eBFTShrine: return "eBFTShrine";
        case eBFTMysteryBlock: return "eBFTMysteryBlock";
        case eBFTKingMine: return "eBFTKingMine";
        case eBFTAcolyte: return "eBFTAcolyte";
        case eBFTNPC1: return "eBFTNPC1";
        case eBFTNPC2: return "eBFTNPC2";
        case eBFTMaplevelConfigMax: return "eBFTMaplevelConfigMax";
        // The codes jump from 48 to 79 here, so 49 to 78 come out as numbers.
        case eBFLeaveBlockEvent: return "eBFLeaveBlockEvent";
        case eBFTMonsterNormal: return "eBFTMonsterNormal";
        case eBFTMonsterNormalCheck: return "eBFTMonsterNormalCheck";
        case eBFTMonsterElite: return "eBFTMonsterElite";
        case eBFTMonsterEliteCheck: return "eBFTMonsterEliteCheck";
        case eBFTMonsterRare: return "eBFTMonsterRare";
        case eBFTMonsterKey: return "eBFTMonsterKey";
        case eBFTMonsterBoss: return "eBFTMonsterBoss";
        case eBFTMonsterMax: return "eBFTMonsterMax";
        // 100 is also eBFTFuncMax, and is reported under this name for the same reason as 36.
        case eBFTFixBuildOpen: return "eBFTFixBuildOpen";
        case eBFTFixBuildClose: return "eBFTFixBuildClose";
    }
    // The enum's underlying type is int32_t, so the braces convert without narrowing and negative
    // codes keep their sign.
    return std::to_string(int32_t{func});
}

}  // namespace tarnvale
