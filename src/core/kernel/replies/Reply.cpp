/*
 * Books the money and items of a reward reply into the player's model and shows them. BookRewards
 * takes money first and items second, and both add to the reply's reward list, which the show
 * functions read afterwards. The Reply methods are the handlers' checked way to write: an index,
 * bit or money type from the message passes InRange before it is used.
 */
#include "core/kernel/replies/Reply.h"

#include "data/tables/ItemDataConfig.h"

namespace tarnvale::replies {
namespace {

constexpr uint32_t kMaskBits = 32;

void BookMoney(Reply& r) {
    // Starts at 1 because slot 0 holds the id that BookRewards stores in uUUID. A loss such as -50
    // is booked but not listed.
    for (uint32_t type = 1; type < r.msg.arrMoneyChangeVal.size(); ++type) {
        const int32_t change = r.msg.arrMoneyChangeVal[type];
        if (change != 0) r.player.AddMoney(type, change);
        if (change > 0) r.rewards.push_back(Item::ForDisplay(type, change));
    }
}

// The list holds copies, so that summing a stack for display leaves the backpack's records alone.
void ListReward(ItemList& rewards, const _stItemInfo& record, const ItemData& row) {
    if (row._uType == eItemTypeHeroStone) return;
    const auto same =
        std::ranges::find_if(rewards, [&](const auto& item) { return item->GetInfo()->idData == record.idData; });
    // Only items that can stack are merged: two records of 3 and 4 show as one entry of 7. Others
    // get an entry each.
    if (row._uOverlayCnt >= 2 && same != rewards.end()) {
        (*same)->GetInfo()->usOverlay += record.usOverlay;
    } else {
        rewards.push_back(Item::FromRecord(record.Clone()));
    }
}

void BookItems(Reply& r) {
    bool changesTeam = false;
    for (const auto& record : r.msg.arrItemList) {
        const ItemData* row = Tables()->GetItemConfig()->GetItemData(record->idData);
        if (!row) {
            Log::Error("action {0} gives the unknown item {1}", r.msg.usAction, record->idData);
            // An unknown item is still added to the backpack, but not listed or counted.
            r.Backpack().AddItemEx(record);
            continue;
        }
        ListReward(r.rewards, *record, *row);
        r.Backpack().AddItemEx(record);
        changesTeam |= row->isAdventureSpecailItem();
        if (row->isRelicEquipment()) {
            r.AddAchievement(eATRelicEquipmentCollect, 1);
        } else if (row->IsRemainsItem()) {
            r.player.AddRemainsRuneSKeyValue(eRRSCTGetRemains, 1);
        }
    }
    // Done once after the loop, when all items are in the backpack.
    if (changesTeam) r.player.CalaculateTeamAttr(false);
}

}  // namespace

void Reply::AddAchievement(_eAchievementType type, uint32_t amount) const {
    // The player method takes a total, so the amount is added to the stored value first.
    player.SetAchievementData(type, data.arrAchievementData[type] + amount);
}

void Reply::CountTrialMission(_eTrialMissionType type) const {
    player.NewActivitySetLordTrialMissionData(type, data.arrLordTrialMissionData[type] + 1, false);
}

bool Reply::InRange(uint64_t word, size_t size) const {
    if (word >= size) Log::Error("action {0} names entry {1} of {2}", msg.usAction, word, size);
    return word < size;
}

void Reply::SetBit(uint32_t& mask, uint64_t bit) const {
    // The check is needed because shifting a 32-bit value by 32 or more is undefined.
    if (InRange(bit, kMaskBits)) mask |= 1u << bit;
}

void Reply::SetMoney(uint32_t type, uint32_t balance) const {
    if (InRange(type, eMoneyMax)) player.SetMoney(type, balance);
}

void BookRewards(Reply& r) {
    r.data.uUUID = r.msg.arrMoneyChangeVal[0];
    BookMoney(r);
    BookItems(r);
}

void ShowRewards(Reply& r) {
    if (!r.rewards.empty() && !Screens().Help().isNotShowRewardCommond()) OpenRewardDialog(r.rewards);
}

void ShowRewardsTitled(Reply& r, uint32_t idTitle) {
    if (!r.rewards.empty()) OpenRewardDialog(r.rewards, GameTxt(idTitle));
}

void OpenRewardDialog(const ItemList& items, const std::string& title) {
    Screens().Manager().ShowWnd(eUICommonType);
    Screens().Common().ShowRewardResult(items, title);
}

void ShowDialogTip(uint32_t idGameTxt) {
    Screens().Manager().ShowDialogTip(GameTxt(idGameTxt));
}

}  // namespace tarnvale::replies
