/*
 * Checks the arithmetic of single items and the way the bag stacks, takes, composes and picks
 * them. Both suite names stand for PlayerFixture. The item tests need no player, while the bag
 * tests sign in first, because Bag() belongs to the player. What a bag should hold at the start
 * therefore goes into the record before SignIn.
 */
#include "model/PlayerFixture.h"

namespace tarnvale::player_test {
namespace {

using ItemTest = PlayerFixture;
using BackpackTest = PlayerFixture;

// The experience of 150 makes level 1, which adds half of the base 100: 150. A matching race adds
// another 25 for 175, and random attribute 21 adds a flat 10 to either. The ids 0 and 999 add
// nothing.
TEST_F(ItemTest, StrengtheningScalesTheBaseButNotTheRandomAttributes) {
    const auto info = ItemRecord(1, kSword, 1, 150);
    info->ucRace = eRaceBeast;
    info->arrRandomAttrId = {21, 0, 999, 0};
    const auto sword = Item::FromRecord(info);
    EXPECT_EQ(sword->GetMainAttr(eRaceHuman)->GetAttackVal(), 150);
    EXPECT_EQ(sword->GetMainAttr(eRaceBeast)->GetAttackVal(), 175);
    EXPECT_EQ(sword->GetAttr(0)->GetAttackVal(), 160);
    EXPECT_EQ(sword->GetAttr(eRaceBeast)->GetAttackVal(), 185);
    EXPECT_EQ(sword->GetScore(), 160 * 2 + 7);

    EXPECT_EQ(sword->GetCurrentLevelStrengthenExp(), 50);
    EXPECT_EQ(sword->GetStrengthenExpPercent(), 0.25f);
    EXPECT_EQ(sword->GetStrengthenUpgradeNeedExp(1), 150);
    // Level 9 is past the table, so the need is counted to the top: 100 + 200 + 300 - 150 = 450.
    EXPECT_EQ(sword->GetStrengthenUpgradeNeedExp(9), 450);

    const auto maxed = sword->Clone();
    maxed->_info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes = 600;
    EXPECT_EQ(maxed->GetCurrentStrengthenUpgradeNeedExp(), Item::kNoNextLevel);
    EXPECT_EQ(maxed->GetStrengthenExpPercent(), 1);
    EXPECT_EQ(sword->GetStrengthenLevel(), 1);
}

TEST_F(ItemTest, AnUnknownIdIsRefusedOrHarmless) {
    EXPECT_EQ(Item::ForDisplay(9999), nullptr);
    EXPECT_EQ(Item::FromRecord(ItemRecord(1, 9999))->GetStrengthenLevel(), 0);
    const auto relic = Item::ForDisplay(kRelic + 1);
    EXPECT_FALSE(relic->UpgradeTo(kRelic + 2));
    EXPECT_EQ(relic->GetRelicEquipmentStrengthenLevel(), 1);
    EXPECT_EQ(Item::GetItemColorTxt("x", 5), "<color=#c600ff> x </color>");
    EXPECT_EQ(Item::GetItemColorTxt("x", 99), "<color=#FD7913FF> x </color>");
}

TEST_F(BackpackTest, GivingTopsUpThenOpensSlotsInOrderAndDropsTheRest) {
    record->listBackpack = {ItemRecord(1, kOre, 60), ItemRecord(2, kKey)};
    SignIn();
    // The stack of 60 takes 39 to reach 99, and the remaining 111 open stacks of 99 and 12. Both
    // new entries carry the given id 7.
    Bag().AddItem(kOre, 150, false, 7);
    EXPECT_EQ(Contents(), (Stacks{{kOre, 99}, {kOre, 99}, {kOre, 12}, {kKey, 1}}));
    EXPECT_EQ(Bag().GetItemByIdx(1)->GetID(), 7);
    EXPECT_EQ(Bag().GetItemByIdx(2)->GetID(), 7);

    Bag().SetOpenSize(5);
    // Four of five slots are taken and keys do not stack, so one key fits and two are dropped.
    Bag().AddItem(kKey, 3, true);
    EXPECT_EQ(Bag().QueryItemAmount(kKey), 2);
    EXPECT_EQ(record->uUUID, 1) << "only an entry that is made uses up an id";
    Bag().SetOpenSize(2);
    EXPECT_EQ(Bag().GetEmptySlotAmount(), 0);
}

TEST_F(BackpackTest, TakingStartsFromTheLastEntry) {
    record->listBackpack = {ItemRecord(1, kOre, 60), ItemRecord(2, kOre, 60), ItemRecord(3, kKey), ItemRecord(4, kKey)};
    SignIn();
    Bag().AddItem(kOre, -100);
    // INT32_MIN has no positive counterpart in 32 bits, so the amount cannot simply be negated. It
    // has to empty the keys and nothing else.
    Bag().AddItem(kKey, INT32_MIN);
    EXPECT_EQ(Contents(), (Stacks{{kOre, 20}}));
    EXPECT_EQ(Bag().GetItemByIdx(0)->GetID(), 1);
}

TEST_F(BackpackTest, TimedItemsStackOnlyWithTheSameExpiry) {
    SignIn();
    for (uint32_t expiry : {kNow + 1, kNow + 2, kNow + 1}) Bag().AddItemEx(ItemRecord(1, kTimedPack, 2, expiry));
    EXPECT_EQ(Contents(), (Stacks{{kTimedPack, 4}, {kTimedPack, 2}}));
    // The third record joins the first entry, yet the counter stands at 3 for two entries.
    EXPECT_EQ(record->uUUID, 3);
}

TEST_F(BackpackTest, StonesAndDuePacksAreHandedToTheServer) {
    record->listBackpack = {ItemRecord(1, kTimedPack, 2, kNow - 1), ItemRecord(2, kTimedPack, 1, kNow),
                            ItemRecord(3, kHumanStone)};
    record->listAdventureBackpack = {ItemRecord(4, kHumanStone)};
    SignIn();
    Bag().AddItemEx(ItemRecord(5, kFramePack, 3));
    Bag().AddItem(ItemRecord(6, kHumanStone), false);
    EXPECT_THAT(sent, ElementsAre(Request{42, kTimedPack, 2, 1}, Request{46, kHumanStone}, Request{42, kFramePack, 3}));
}

TEST_F(BackpackTest, ComposingNumbersTheRestFirstThenTheHighestLevel) {
    SignIn();
    // 13 = 9 + 3 + 1 leaves one gem of each level. Numbering starts after 50 with the uncomposed
    // rest.
    Bag().AddItem(kGem1, 13);
    Bag().OnItemCompose(ItemPackage::kAllGems, 0, 50);
    EXPECT_EQ(Contents(), (Stacks{{kGem1, 1}, {kGem2, 1}, {kGem3, 1}}));
    EXPECT_EQ(Bag().GetItemByDataID(kGem1)->GetID(), 51);
    EXPECT_EQ(Bag().GetItemByDataID(kGem3)->GetID(), 52);
    EXPECT_EQ(Bag().GetItemByDataID(kGem2)->GetID(), 53);

    Bag().AddItem(kGem1, 7);
    Bag().OnItemCompose(ItemPackage::kAllGems, 0, 60);
    EXPECT_EQ(Contents(), (Stacks{{kGem1, 2}, {kGem3, 2}}));
    EXPECT_EQ(Bag().QueryBestGemItem(2), kGem3);
    EXPECT_EQ(Bag().QueryBestGemItem(3), 0);

    Bag().AddItem(kGem3, 1);
    EXPECT_TRUE(Bag().IsItemCanCompose(kGem3));
    EXPECT_FALSE(Bag().IsItemCanCompose(ItemPackage::kAllGems));

    Bag().AddItem(kGem1, 4);
    // Unchecked, the wrapped product would let 2 gems pay for a huge amount. The call changes
    // nothing, and the next one turns all 6 into 2.
    Bag().OnItemCompose(kGem1, 0x55555556, 70);  // three times this wraps to 2
    Bag().OnItemCompose(kGem1, 2, 70);
    EXPECT_EQ(Contents(), (Stacks{{kGem2, 2}, {kGem3, 3}}));
}

TEST_F(BackpackTest, BestEquipmentGoesByQualityThenRaceThenPower) {
    Own(1);
    record->listBackpack = {ItemRecord(1, kSword, 1, 300), ItemRecord(2, kSword), ItemRecord(3, kFineSword)};
    record->listBackpack[1]->ucRace = eRaceHuman;
    SignIn();
    Molin* hero = player->GetMolin(1);
    EXPECT_EQ(Bag().GetBestEquipment(hero, eItemEquipWeapon, nullptr)->GetID(), 3);
    EXPECT_EQ(Bag().GetBestEquipment(hero, eItemEquipHead, nullptr), nullptr);
    EXPECT_EQ(Bag().GetBestEquipment(hero, eItemEquipWeapon, Item::ForDisplay(kFineSword).get()), nullptr);
    Bag().DeleteItem(3);
    // Entry 2 matches the hero's race and so beats entry 1, which has more strengthening.
    EXPECT_EQ(Bag().GetBestEquipment(hero, eItemEquipWeapon, nullptr)->GetID(), 2);
}

}  // namespace
}  // namespace tarnvale::player_test
