/*
 * Exercises how the local player's heroes, gear and teams change as results from the server are
 * applied. A case fills `record` with heroes, items and balances, calls `SignIn` once to build
 * `player` from it, and reads the outcome back through `player`, `windows` and `record` itself,
 * which the player goes on writing to. That order matters: `Own` and the table edits come before
 * `SignIn`. Expected powers are multiples of 135 x step x (level + 1) / 2, so a level 9 hero of
 * step 1 weighs 5.
 */
#include "core/kernel/GameKernel.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "engine/base/Json.h"
#include "model/PlayerFixture.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale::player_test {
namespace {

using PlayerHeroesTest = PlayerFixture;

// Levels 1, 3, 5, 7, 9, 9 weigh 1, 2, 3, 4, 5, 5 and hero 7, level 1 at step 4, weighs 4, so the
// five strongest make 5 + 5 + 4 + 4 + 3 = 21. The defence figure adds just heroes 1 and 2.
TEST_F(PlayerHeroesTest, PowerFiguresSumTheFiveStrongestAndTheDefenders) {
    for (uint16_t level : {1, 3, 5, 7, 9, 9}) Own(record->listMolin.size() + 1, kHuman, level);
    Own(7, kHuman, 1, 4);
    record->arrPVPTeamInfo[0]->id = 1;
    record->arrPVPTeamInfo[3]->id = 2;
    SignIn();
    EXPECT_EQ(player->GetMaxTeamPower(), 135 * (5 + 5 + 4 + 4 + 3));
    EXPECT_EQ(player->GetPVPProtectedTeamPower(), 135 * (1 + 2));

    // The team power is worked out again, down to 19, but the best quality and the achievement are
    // high marks: they keep the 4 and the 21 that needed hero 7.
    player->DeleteMolin(7);
    EXPECT_EQ(player->GetMaxTeamPower(), 135 * (5 + 5 + 4 + 3 + 2));
    EXPECT_EQ(player->GetMaxHeroQuality(), 4);
    EXPECT_EQ(record->arrAchievementData[eATTeamOfJoker], 135 * 21);
}

TEST_F(PlayerHeroesTest, TenHeroesOfLevelOneAreAllSpares) {
    for (uint32_t id = 1; id <= 10; ++id) Own(id);
    SignIn();
    player->CalaculateTeamAttr();
    EXPECT_EQ(player->GetMaxTeamPower(), 0);
    // Nine heroes are left, and now they count again: the five strongest give 5 x 135.
    player->DeleteMolin(10);
    EXPECT_EQ(player->GetMaxTeamPower(), 135 * 5);
}

TEST_F(PlayerHeroesTest, TheFallenStayOutOfTheExpeditionTeam) {
    Own(1).uExpiditionHPMillionPercent = 0;
    Own(2).uExpiditionHPMillionPercent = 500000;
    // Hero 1 has no health left, 99 is not owned and 0 is an empty place, so hero 2 alone is
    // seated and moves up to index 0. Its 500000 millionths of health read as 0.5.
    record->arrTeamSetting[eTeamExpedition] = {1, 99, 0, 2, 0};
    SignIn();
    player->SetGameActivity(eActivityTypeExpedition);
    ASSERT_EQ(player->GetTeamMemberAmount(), 1);
    EXPECT_EQ(player->GetTeamMemberByIdx(0)->GetHpPercent(), 0.5f);
}

TEST_F(PlayerHeroesTest, UpgradingPaysEveryLevelAndStopsAtTheTablesEnd) {
    Own(1, kHuman, 4);
    record->arrMoney[eMoneyCoin] = 10000;
    record->arrMoney[eMoneyEssence] = 25;
    SignIn();
    // The second argument is the level to reach, not a number of levels. Going from 4 to 7 pays
    // 400 + 500 + 600 coins, and the trial counts the 3 levels gained.
    player->MolinUpgrade(1, 7);
    EXPECT_EQ(player->GetCoin(), 10000 - 400 - 500 - 600);
    EXPECT_EQ(player->GetMoney(eMoneyEssence), 5);
    EXPECT_EQ(record->arrAchievementData[eATHeroLevel], 6);
    EXPECT_EQ(record->arrLordTrialMissionData[eLTMTUpgradeHero17], 3);
    EXPECT_EQ(player->GetMaxTeamPower(), 135 * 4);

    player->MolinUpgrade(1, UINT32_MAX);
    EXPECT_EQ(record->arrMissionData[eMMTNormal][eDMTUpgradeHero], 7);
    EXPECT_EQ(player->GetMoney(eMoneyEssence), 0);
}

TEST_F(PlayerHeroesTest, DefendersAreTheirHeroesOwnRecords) {
    _stMolinInfo& hero = Own(1, kHuman, 4);
    Own(2, kHuman, 4);
    record->arrPeakArenaTeamInfo[0][3]->id = 2;  // a copy, as the sign-in record carries it
    record->listBackpack = {ItemRecord(11, kSword), ItemRecord(12, kRelic)};
    // Signing in must put hero 2's own record in place of the copy, or the upgrade below would not
    // show in the peak team.
    SignIn();
    player->SetPvpProtectTeam(0, 1, 0, 0, 0, 0);
    player->SetPeakPvpProtectTeam(2, 0, 0, 0, 0, 1, 0);
    player->MolinUpgrade(1, 7);
    player->MolinUpgrade(2, 5);
    EXPECT_EQ(record->arrPVPTeamInfo[1]->usLevel, 7);
    EXPECT_EQ(record->arrPeakArenaTeamInfo[0][3]->usLevel, 5);

    player->MolinMountEquipment(1, 11);
    player->EquipmentStrengthen(1, 11, 300, {});
    player->RelicEquipmentMount(1, 0, 12);
    hero.SetLock();
    EXPECT_EQ(record->arrPVPTeamInfo[1]->arrEquip[0].uUnionETimeOrSExpOrRAttrIdOrActiveTimes, 300);
    EXPECT_EQ(record->arrPVPTeamInfo[1].get(), &hero);
    EXPECT_EQ(record->arrPeakArenaTeamInfo[2][4].get(), &hero);
    EXPECT_EQ(record->arrPVPTeamInfo[0]->id, 0);
}

TEST_F(PlayerHeroesTest, BetterGearIsSuggestedOnlyForARaisedHeroAndTheSlotAsked) {
    Own(1, kHuman, 2).arrEquip[0] = *ItemRecord(10, kSword);
    Own(2, kHuman, 1);
    record->listBackpack = {ItemRecord(11, kFineSword), ItemRecord(12, kRelic)};
    SignIn();
    Molin& hero = *player->GetMolin(1);
    // Sword 11 has quality 3 against the worn sword's 2, with equal attack, and belongs in slot 0,
    // so asking for slot 1 finds nothing. Hero 2 has an empty slot but is still at level 1.
    EXPECT_TRUE(hero.hasBetterEquipment());
    EXPECT_FALSE(hero.hasBetterEquipment(1));
    EXPECT_FALSE(player->GetMolin(2)->hasBetterEquipment());
    player->MolinMountEquipment(1, 11);
    EXPECT_FALSE(hero.hasBetterEquipment());

    EXPECT_TRUE(hero.hasBetterRelicEquipment());
    const ItemList chosen{Bag().GetItem(12)->shared_from_this()};
    // Relic 12 is the one candidate, and relics already in `chosen` are passed over.
    EXPECT_EQ(Bag().GetBestRelicEquipment(&hero, _eRelicEquipType{}, nullptr, chosen), nullptr);
}

TEST_F(PlayerHeroesTest, ResonanceIsTheFifthHighestLevel) {
    for (uint16_t level : {5, 9, 8, 6, 8, 7}) Own(record->listMolin.size() + 1, kHuman, level);
    SignIn();
    player->MolinSoulResonance();
    EXPECT_EQ(record->usSoulResonanceLevel, 6);
    // This removes levels 5 and 9. Four heroes have no fifth highest level, so the resonance falls
    // back to 1 instead of keeping 6.
    player->MolinDecompose({1, 2}, 0, 0, 0);
    player->MolinSoulResonance();
    EXPECT_EQ(record->usSoulResonanceLevel, 1);
}

TEST_F(PlayerHeroesTest, AwakeningShowsNewAttributesEvenForAHeroOutsideTheTopTen) {
    for (uint32_t id = 1; id <= 11; ++id) Own(id, kHuman, 9);
    Own(20, kHuman, 3);
    SignIn();
    // Hero 11 is used up. At level 3 health is 100 x step x 2, so it goes from 200 to 400. The new
    // power, 540, is still below the 675 of the ten level 9 heroes, so the refresh must not be
    // limited to the strongest ten.
    player->MolinAwaken(20, 11, 0, 0);
    EXPECT_THAT(windows.awakenedHp, Pair(200, 400));
    EXPECT_EQ(player->GetMolinAmount(), 11);
}

TEST_F(PlayerHeroesTest, AReleasedHeroLeavesItsGearAndEveryTeam) {
    Own(1, kHuman, 5).arrRelicEquip[1] = *ItemRecord(11, kRelic);
    record->listMolin[0]->arrEquip[0] = *ItemRecord(10, kSword);
    Own(2, kHuman, 5).arrEquip[0] = *ItemRecord(12, kFineSword);
    record->arrTeamSetting[eTeamDefault] = record->arrTeamSetting[eTeamTempV] = {1, 2};
    SignIn();
    player->SetPvpProtectTeam(1, 2, 99, 0, 0, 3);
    player->SetPeakPvpProtectTeam(2, 0, 0, 0, 0, 1, 3);
    EXPECT_EQ(record->arrPVPTeamInfo[2]->id, 0);

    player->MolinDecompose({1}, 50, eMoneyEssence, 8);
    EXPECT_EQ(windows.rewards, (Stacks{{eMoneyMolinCoin, 50}, {eMoneyEssence, 8}, {kSword, 1}, {kRelic, 1}}));
    EXPECT_EQ(Contents(), (Stacks{{kSword, 1}, {kRelic, 1}}));
    EXPECT_EQ(record->arrPVPTeamInfo[0]->id + record->arrPeakArenaTeamInfo[2][4]->id, 0);

    // A reset keeps the hero, at power 135 again, and hands back its gear under the same item id.
    // The hero leaves `eTeamTempV` but still defends in place 1.
    const ItemList returned = player->ResetMolin(2);
    EXPECT_EQ(StacksOf(returned), (Stacks{{kFineSword, 1}}));
    EXPECT_EQ(returned[0]->GetID(), 12);
    EXPECT_EQ(player->GetMolin(2)->GetPower(), 135);
    EXPECT_THAT(record->arrTeamSetting[eTeamTempV], testing::Each(0));
    EXPECT_EQ(record->arrPVPTeamInfo[1]->id, 2);
}

TEST_F(PlayerHeroesTest, GearMovesBetweenHeroAndBackpackAndGrows) {
    Own(1).arrEquip[0] = *ItemRecord(10, kFineSword);
    record->listBackpack = {ItemRecord(11, kSword), ItemRecord(12, kRelic)};
    record->arrMoney[eMoneyRelicDust] = 100;
    SignIn();
    player->MolinMountEquipment(1, 11);
    EXPECT_EQ(Contents(), (Stacks{{kFineSword, 1}, {kRelic, 1}}));
    EXPECT_EQ(Bag().GetItemByIdx(0)->GetID(), 10);
    EXPECT_EQ(player->GetMaxTeamPower(), 135 + 200 + 7);

    // The upper half of each word is an attribute index and the lower half its new value:
    // 0x00020015 writes 21 at index 2. A value of 0 does not erase it, and index 4 is past the
    // four entries.
    player->EquipmentStrengthen(1, 11, 300, {0x00020015, 0x00020000, 0x00040015});
    EXPECT_THAT(player->GetMolin(1)->GetEquipment(0)->_info->arrRandomAttrId, ElementsAre(0, 0, 21, 0));
    EXPECT_EQ(player->GetMolin(1)->GetPower(), 135 + 2 * 210 + 7);
    EXPECT_EQ(record->arrMissionData[eMMTWeek][eWMTEquipmentUpgradeTimes], 2);

    player->RelicEquipmentMount(1, 1, 12);
    player->RelicEquipmentUpgrade(1, 12);
    EXPECT_EQ(player->GetMoney(eMoneyRelicDust), 60);
    player->RelicEquipmentUnmount(1, 1);
    player->MolinUnmountEquipment(1, 0);
    EXPECT_EQ(Contents(), (Stacks{{kSword, 1}, {kFineSword, 1}, {kRelic + 1, 1}}));
    EXPECT_EQ(Bag().GetItem(11)->GetStrengthenLevel(), 2);
    EXPECT_EQ(player->GetMaxTeamPower(), 135);
}

TEST_F(PlayerHeroesTest, AGodWeaponAndItsGemsActAtOnce) {
    Own(1);
    record->listBackpack = {ItemRecord(1, kGem1), ItemRecord(2, kOre, 5)};
    SignIn();
    const auto power = [&] { return player->GetMolin(1)->RecalaculateAttr(); };
    EXPECT_EQ(player->GodEquipmentBlessing(1, 9, 1), 1);
    player->GodEquipmentActive(1);
    EXPECT_EQ(power(), 135 + 20);
    player->GodEquipmentEmbed(1, 2, kGem1);
    EXPECT_EQ(power(), 135 + 20 + 50);
    player->GodEquipmentUnEmbed(1, 2);
    EXPECT_EQ(power(), 135 + 20);
    EXPECT_EQ(player->GodEquipmentBlessing(1, 9, 0), 1);
    player->GodEquipmentBreak(1, 1);
    EXPECT_EQ(Contents(), (Stacks{{kOre, 2}}));
}

TEST_F(PlayerHeroesTest, ASpinIsPaidCountedAndSortedOut) {
    MarketDataConfig& market = Edit(Tables()->GetMarketConfig());
    market.arrSpinTenCostDiamond = {2700, 900};
    market.arrSpinTicket = {kTicket};
    market.arrSpinAddSpinTime = {1};
    market.uSpinWishHeroMaxTime = 10;
    record->uSpinTotalTimesForWish = 8;
    record->uMyFlag = 1u << eAutoFireLowQualityHero;
    record->arrMoney[eMoneyDiamond] = record->arrMoney[eMoneyGuild] = 3000;
    record->listBackpack = {ItemRecord(1, kTicket, 2)};
    JoinGuild();
    SignIn();

    // The wish count starts at 8 and reaches its limit of 10 with the second hero, so hero 2 is
    // the wish hero. The flag set above releases the step 1 hero at once, which leaves two.
    player->OnSpin(0, {HeroRecord(1, kHuman, 1, 1), HeroRecord(2, kBeast, 1, 2), HeroRecord(3, kGod, 1, 4)}, 0, 10);
    EXPECT_EQ(player->GetDiamond(), 300);
    EXPECT_EQ(player->GetMolinAmount(), 2);
    EXPECT_FALSE(player->GetMolin(3)->IsDead());
    EXPECT_EQ(windows.wishHero, 2);
    EXPECT_EQ(record->arrAchievementData[eATSpinOQiTotalValue], 1110);
    EXPECT_EQ(record->arrAchievementData[eATLegendOfSummon], 3);
    EXPECT_EQ(record->arrAchievementData[eATSummonEliteHeroAmount], 1);
    EXPECT_EQ(record->arrLordTrialMissionData[eLTMTHeroFire46], 1);

    player->OnSpin(1, {}, 0, 10);
    EXPECT_EQ(player->GetMoney(eMoneyGuild), 2100);
    EXPECT_EQ(record->uTournamentScore, 10 * 4);
    EXPECT_EQ(Kernel()->GetGuildInfo()->uTournamentSocres, 10 * 60 + 10 * 50);

    player->OnSpin(0, {}, 1, 1);
    // Pool 7 has no price in the tables: nothing is charged, yet the hero still joins.
    player->OnSpin(7, {HeroRecord(4, kHuman, 1, 2)}, 0, 1);
    EXPECT_EQ(Contents(), (Stacks{{kTicket, 1}}));
    EXPECT_EQ(player->GetDiamond(), 300);
    EXPECT_EQ(record->uSpinTotalTimesForReward, 3);
    EXPECT_NE(player->GetMolin(4), nullptr);
}

TEST_F(PlayerHeroesTest, ARollbackListsOneStoneEntryForEachKindThatHasAStone) {
    Own(1);
    SignIn();
    // The two humans share one entry with count 2, and the beast's kind has no stone. The stones
    // are shown but not added to the backpack, which stays empty.
    player->OnMolinRollback(1, {HeroRecord(2), HeroRecord(3, kBeast), HeroRecord(4)}, 70);
    EXPECT_EQ(windows.rewards, (Stacks{{kHumanStone, 2}}));
    EXPECT_EQ(player->GetMolinAmount(), 3);
    EXPECT_THAT(Contents(), IsEmpty());
}

TEST_F(PlayerHeroesTest, ARobotsBroadcastInventsOneHeroForEachThousandLuck) {
    Edit(Tables()->GetMarketConfig())._listSpinPool = {{0, {{.idMix = kOre}, {.idMix = kGod}}}};
    SignIn();
    _stRankPlayerBase summoner;
    summoner.uKeyValue = 2500;
    summoner.uKeyExt1 = 1;
    // 2500 luck holds two whole thousands, so the first two ids, 12345 and `kHuman`, are replaced
    // and `kBeast` stays. The pool's ore is no hero, which leaves `kGod` as the one possible pick.
    // The second summoner, with role 100000, keeps the ids it was given.
    player->OnSpinOqiBC(summoner, 12345, kHuman, kBeast, 0);
    EXPECT_THAT(windows.banner, testing::EndsWith(" got H1004,H1004,H1002"));

    summoner.idRole = 100000;
    summoner.szName = "<b>";
    player->OnSpinOqiBC(summoner, kHuman, 0, 0, 0);
    EXPECT_EQ(windows.banner, Literal("<b>") + " got H1001");
}

TEST_F(PlayerHeroesTest, ATalentResetClearsOneTab) {
    record->arrInbornLevel.fill(1);
    SignIn();
    player->InbornUpgrade(eMoneyTalentStone, 12, 7, 4);
    // Tab 1 covers indexes 8 to 15. The achievement keeps the total from before the reset, 15 x 1
    // + 4 = 19, although only 11 levels remain.
    player->InbornReset(1, 0);
    EXPECT_THAT(record->arrInbornLevel, ElementsAre(1, 1, 1, 1, 1, 1, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(record->arrAchievementData[eATInbornTotalLevel], 19);
}

TEST_F(PlayerHeroesTest, ExplorersAreTheStrongestAwakenedHeroesInExchangeOrder) {
    Own(1, kHuman, 3, 2), Own(2, kHuman, 3, 2), Own(3, kHuman, 5, 2), Own(4, kHuman, 9, 1), Own(5, kHuman, 2, 5);
    SignIn();
    std::vector<uint32_t> ids;
    // Hero 3 weighs 6, heroes 1 and 2 weigh 4 each. The exchange that brings 3 to the front sends
    // 1 to the back, so the tie comes out as 2, 1; a stable sort would give 1, 2. Heroes 4 and 5,
    // at steps 1 and 5, are left out although both are stronger than 1 and 2.
    for (const auto& hero : player->GetAdventureList(3, 5, false)) ids.push_back(hero->GetId());
    EXPECT_THAT(ids, ElementsAre(3, 2, 1));
}

}  // namespace
}  // namespace tarnvale::player_test
