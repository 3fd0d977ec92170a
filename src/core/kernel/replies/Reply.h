#pragma once

#include <span>

#include "core/base/AudioManager.h"
#include "core/kernel/GameKernel.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "model/Item.h"
#include "model/Player.h"
#include "net/session/Network.h"

// What the handlers of action replies share. There is one file of handlers for each family of codes.
namespace tarnvale::replies {

// A word with all bits set, which replies use for "all" or "none".
constexpr uint32_t kAllBits = 0xFFFFFFFF;

// One action reply on its way into the model.
struct Reply {
    const MSG_INFO_ACTION& msg;
    GameKernel& kernel;
    Player& player;
    _stPlayerData& data;  // the player's record
    ItemList rewards;     // what a reward reply brought, for display

    ItemPackage& Backpack() const { return *player.GetBackPackage(); }
    void SetDiamonds(uint32_t balance) const { player.SetMoney(eMoneyDiamond, balance); }
    void AddAchievement(_eAchievementType type, uint32_t amount) const;
    void CountTrialMission(_eTrialMissionType type) const;

    // These take a word of the reply as index, bit number or money type. One out of range is logged and skipped.
    bool InRange(uint64_t word, size_t size) const;
    void SetBit(uint32_t& mask, uint64_t bit) const;
    void SetMoney(uint32_t type, uint32_t balance) const;
    template <class Array>
    void SetEntry(Array& array, uint32_t idx, uint32_t value) const {
        if (InRange(idx, array.size())) array[idx] = value;
    }
};

// Gives the player the money and items of a reward reply and lists them in its rewards.
void BookRewards(Reply& r);

// The ways to show booked rewards. None opens a dialog for an empty list.
void ShowRewards(Reply& r);
void ShowRewardsTitled(Reply& r, uint32_t idTitle);
inline void Nothing(Reply&) {}

void OpenRewardDialog(const ItemList& items, const std::string& title = {});
void ShowDialogTip(uint32_t idGameTxt);
inline void PlayUiSound(const std::string& clip) {
    Audio()->Play(AudioUI, clip);
}

struct Handler {
    eActionFlag code;
    void (*apply)(Reply&);
    // Reward replies only: runs between the booking and `apply`.
    void (*showRewards)(Reply&) = ShowRewards;
};

using HandlerTable = std::span<const Handler>;
HandlerTable PlayerHandlers();
HandlerTable HeroHandlers();
HandlerTable BattleHandlers();
HandlerTable MissionHandlers();
HandlerTable GuildHandlers();
HandlerTable DungeonHandlers();

}  // namespace tarnvale::replies
