/*
 * Exercises the client's item windows against a signed-in sample game and checks their texts,
 * visible nodes and requests. Most tests set up a state by giving items, writing the player's data
 * directly and changing table rows in place, then open a window, call its click handlers and read
 * nodes by path. Their fixture keeps action requests in a string that is emptied by each read, so
 * an expectation covers what was asked since the read before. The journey test at the end uses the
 * plain client fixture instead, taps through the windows and checks the outcome with a sandbox
 * server.
 */
#include "data/RoleAttr.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "data/tables/StrengthenConfig.h"
#include "model/Molin.h"
#include "net/transport/SocketManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/World.h"
#include "support/ClientFixture.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemCells.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiBackpack.h"
#include "ui/items/guiEquipmentReplace.h"
#include "ui/items/guiEquipmentStrengthen.h"
#include "ui/items/guiGodEquipment.h"
#include "ui/items/guiGodEquipmentInfo.h"
#include "ui/items/guiHelpGoto.h"
#include "ui/items/guiItemDesc.h"
#include "ui/items/guiStore.h"
#include "ui/shop/guiShop.h"

namespace tarnvale {
namespace {

// Rows of the sample game. The last digit of equipment is its quality.
constexpr uint32_t kWornSword = 2100;
constexpr uint32_t kCommonSword = 2101;
constexpr uint32_t kEpicSword = 2104;
constexpr uint32_t kRelic = 3100;
constexpr uint32_t kOtherRelic = 3200;
constexpr uint32_t kGem = 70;
constexpr uint32_t kSoulStone = 401;
constexpr uint32_t kChoiceStone = 403;
constexpr uint32_t kPurse = 501;

/// A signed-in client with an empty backpack, whose requests are noted instead of sent.
class Items : public ClientFixture {
protected:
    // The bag is cleared after the sign-in, so that the lists compared in the tests hold just what
    // Give has added since.
    Items() {
        SignIn();
        Bag()._listItem.clear();
        // Messages other than _MSG_ACTION are swallowed without a note, so an empty Sent() proves
        // that no action was asked, not that nothing at all was sent.
        SocketManager::Instance()->divertSends = [this](eProtocalCommand command, const Bytes& body) {
            if (command != _MSG_ACTION) return;
            MSG_INFO_ACTION a;
            a.DebuffFromClient(body);
            // Requests are joined without a separator: embedding two gems reads "77(1 0 72)77(1 1
            // 70)". Only the first three numbers of an action are noted.
            _sent += Format("{0}({1} {2} {3})", a.usAction, a.uData1, a.uData2, a.uData3);
        };
    }
    // The lambda captures this fixture, so it has to be removed here; a later send would otherwise
    // write into a destroyed string.
    ~Items() override { SocketManager::Instance()->divertSends = nullptr; }

    std::string Sent() { return std::exchange(_sent, {}); }
    static ItemPackage& Bag() { return *LocalPlayer()->GetBackPackage(); }
    static _stPlayerData& Data() { return *LocalPlayer()->GetPlayerData(); }
    // The item gets a fresh id from the bag before it is added, so two items of one kind can be
    // told apart. The returned pointer does not own the item and is meant for use while the bag
    // holds it.
    static Item* Give(uint32_t idData, uint32_t amount = 1) {
        const auto item = Item::ForDisplay(idData, amount);
        item->GetInfo()->idItem = Bag().SpawnUUID();
        Bag().AddItem(item.get());
        return item.get();
    }
    template <class Row>
    static Row& Edit(const Row* row) {
        // The cast writes to the table's own row, not to a copy, so a window that reads the row
        // afterwards sees the change.
        return const_cast<Row&>(*row);
    }

    static Node* In(eUIGameWndType window, const std::string& path) {
        return Gui()->GetWnd(window)->GetNode()->Require("Image(Context)/" + path);
    }
    static std::string Read(eUIGameWndType window, const std::string& path) {
        return In(window, path)->Require<Text>()->PlainText();
    }
    // Names the visible operation buttons in child order with the leading "Button" cut off, so
    // "Button(All)" and "Button(One)" read "(All)(One)". An empty result means that no operation
    // is offered.
    static std::string Operations() {
        std::string names;
        for (const Node* button : In(eUIItemDescType, "Image (Info)/Button (op)")->Children()) {
            if (button->IsActiveSelf()) names += button->Name().substr(std::strlen("Button"));
        }
        return names;
    }
    /// "id" or "idxCOUNT" for each entry of a window's list.
    template <class Window>
    static std::string Listed(const Window* window) {
        std::vector<std::string> entries;
        // The walk ends at the first null entry, which is how the windows' filtered lists signal
        // their end.
        for (int i = 0; const Item* item = window->GetFilterItem(i); ++i) {
            const _stItemInfo& info = *item->GetInfo();
            // Just an amount of exactly 1 is left out. An amount of 0 is written, as in "3100x0",
            // which tells a listed but unowned relic from an owned one.
            entries.push_back(Format(info.usOverlay == 1 ? "{0}" : "{0}x{1}", info.idData, info.usOverlay));
        }
        return Join(entries, " ");
    }

private:
    std::string _sent;
};

TEST(SkillText, ColoursNumbersWithoutColouringItsOwnTags) {
    // Square brackets stand for the opening and closing colour tags. The tag's colour code
    // contains 248 and 3 itself, so marking the numbers one after another in text that already has
    // tags would damage those tags; the second case uses just these numbers.
    const std::pair<const char*, const char*> cases[] = {
        {"Heals", "Heals"},
        {"248 and 3%", "[248] and [3][%]"},
        {"10 or 1", "[1][0] or [1]"},
        {"Re-rolls 1.5 times.", "Re[-]rolls [1][.][5] times[.]"},
    };
    for (const auto& [text, marked] : cases) {
        EXPECT_EQ(guiItemDesc::GetSkillColorText(text),
                  ReplaceAll(ReplaceAll(marked, "[", "<color=#248E03>"), "]", "</color>"));
    }
}

TEST_F(Items, OperationsFitTheKindAndTheOpener) {
    const uint32_t idGood = Tables()->GetShopConfig()->_listData.front()._idShop;
    // The same item is offered different operations by different openers: two purses can be used
    // from the storage but not from the run's backpack. The good's id is passed in every case, yet
    // (Buy) is expected for the shop alone.
    const std::tuple<uint32_t, uint32_t, eUIGameWndType, const char*> cases[] = {
        {kEpicSword, 1, eUIStoreType, "(Strengthen)"},
        {kCommonSword, 1, eUIStoreType, ""},
        {kEpicSword, 1, eUIItemDescType, ""},
        {kRelic, 1, eUIShopType, "(Buy)"},
        {kPurse, 1, eUIStoreType, "(One)"},
        {kPurse, 2, eUIStoreType, "(All)(One)"},
        {kPurse, 2, eUIBackpackType, ""},
        {kGem, 1, eUIGodWeaponInfoType, "(UnEmbed)"},
        {kSoulStone, 1, eUIStoreType, "(Summon)"},
    };
    for (const auto& [idData, amount, opener, operations] : cases) {
        DescribeItem(Item::ForDisplay(idData, amount).get(), opener, idGood);
        EXPECT_EQ(Operations(), operations) << idData << " from " << opener;
    }
}

TEST_F(Items, NothingOfThePreviousItemStaysInTheDescription) {
    Item* sword = Give(kEpicSword);
    // The first id comes from the sword's own random attribute pair. The second, 65535, is the
    // largest value that the field holds and must leave its line hidden.
    sword->GetInfo()->arrRandomAttrId = {static_cast<uint16_t>(ItemRow(kEpicSword)->_pairRandomAttr.uKey1), 65535};
    DescribeItem(sword, eUIStoreType);
    EXPECT_TRUE(In(eUIItemDescType, "Image(equipment)/Scroll/Content/Image (RandomAttr)/Image (0)")->IsActiveSelf());
    EXPECT_FALSE(In(eUIItemDescType, "Image(equipment)/Scroll/Content/Image (RandomAttr)/Image (1)")->IsActiveSelf());

    // Without base attributes the gem's description has to be built from the rest of the row.
    Edit(ItemRow(kGem))._attrBase = nullptr;
    // All three go through the same window in turn. The text read afterwards is still the gem's:
    // it replaced the purse's text, and the last id, which stands for an unknown item, did not
    // touch it.
    for (const uint32_t idData : {kPurse, kGem, 999999u}) Gui()->GetItemDescWnd()->ShowItemInfo(idData, 1);
    EXPECT_EQ(Read(eUIItemDescType, "Image (noequipment)/Scroll/Content/TextMeshPro Text (desc)"),
              ItemRow(kGem)->getDesc());
}

TEST_F(Items, AMissingHeroOrLevelLeavesOnlyItsOwnPartEmpty) {
    const auto& rows = Tables()->GetItemConfig()->_listData;
    const auto stone = std::ranges::find(rows, uint32_t{eItemTypeHeroStone}, &ItemData::_uType);
    // The iterator is dereferenced below, so the test has to stop here if the table has no hero
    // stone.
    ASSERT_NE(stone, rows.end());
    // With no hero under this id, the name between the closing brackets is empty while the
    // description before them stays.
    Edit(&*stone)._effectData0 = 999999;
    DescribeItem(Item::ForDisplay(stone->_id).get(), eUIStoreType);
    EXPECT_EQ(Read(eUIItemDescType, "Image (noequipment)/Scroll/Content/TextMeshPro Text (desc)"),
              stone->getDesc() + "【】");

    const SkillData& skill = Tables()->GetSkillConfig()->_listData.front();
    // Clearing the upgrade levels of this skill's type takes away the number after "hero level",
    // but the skill's level and its upgrade text must still appear.
    Edit(Tables()->GetMolinConfig())._arrListMolinSkillUpgradeLevel[skill.GetSkillType()].clear();
    Gui()->GetItemDescWnd()->ShowSkillInfo(nullptr, nullptr, &skill, 0, false, true, false);
    EXPECT_EQ(Read(eUIItemDescType, "Image (skill)/Scroll/Content/Levels/Line (0)"),
              Format("Level {0} (hero level )\n{1}", skill.GetSkillLevel(), skill.gtUpgradeDesc.GetText()));
}

TEST_F(Items, AGoodsRaceComesFromItsShopWordButNotFromTheDungeonsStock) {
    const uint32_t idGood = Tables()->GetShopConfig()->_listData.front()._idShop;
    const std::tuple<_eShopType, uint32_t, bool> cases[] = {
        {eShopTypeNormal, eRaceHuman, true}, {eShopTypeAdventure, eRaceHuman, false}, {eShopTypeNormal, 77, false}};
    for (const auto& [shop, low, hasRace] : cases) {
        // The words of the previous case are wiped, so that the good is found in the shop under
        // test alone.
        Data().arrShopInfo = {};
        // A shop word holds the good's id in the upper 16 bits and the race in the lower 16: good
        // 5 with a low part of 2 would be 5 * 65536 + 2 = 327682. In the adventure shop the low
        // part must not be read as a race, and 77 is no race at all.
        Data().arrShopInfo[shop][3] = idGood << 16 | low;
        DescribeItem(Item::ForDisplay(kEpicSword).get(), eUIShopType, idGood);
        const std::string line = Read(eUIItemDescType, "Image(equipment)/Scroll/Content/TextMeshPro Text (race)");
        // The text for a race that is drawn on receipt is the fallback, so any other line means
        // that a race was found.
        EXPECT_EQ(line != GameTxt(eGTDRandomRaceWhenGet), hasRace) << line;
    }
}

// The line shows the whole part of the percent as the table wrote it, which double precision alone would lose for 29.
TEST_F(Items, TheRaceBonusShowsTheWholePercentThatTheTableWrote) {
    const uint32_t idGood = Tables()->GetShopConfig()->_listData.front()._idShop;
    KXFloat& bonus = Edit(Tables()->GetGameConfig())._fRaceEquipmentAddon;
    // Kept for the end of the test, because the loop writes into the game config itself. A failed
    // EXPECT does not leave the test, so the value is still put back then.
    const KXFloat before = bonus;
    // In doubles 0.29 * 100 gives 28.999999999999996, whose whole part is 28. The 12.5 case shows
    // that the fraction is cut off and not rounded up to 13.
    for (const auto& [written, shown] : {std::pair{29.0, "29%"}, {12.5, "12%"}, {30.0, "30%"}}) {
        bonus = written / 100;
        Data().arrShopInfo = {};
        Data().arrShopInfo[eShopTypeNormal][3] = idGood << 16 | eRaceHuman;
        DescribeItem(Item::ForDisplay(kEpicSword).get(), eUIShopType, idGood);
        const std::string line = Read(eUIItemDescType, "Image(equipment)/Scroll/Content/TextMeshPro Text (race)");
        // The spaces around the percent keep a longer number from matching, such as "129%" for
        // "29%".
        EXPECT_NE(line.find(Format(" {0} ", shown)), std::string::npos) << line;
    }
    bonus = before;
}

TEST_F(Items, SoulStonesAllowAtMostTenSummons) {
    // The text ends with the chosen number and the most that is allowed, and starts at the most.
    // By these cases a summon takes between 60 and 66 soul stones: 59 give none and 200 give
    // three. 900 would then pay for at least 13, so the limit of ten applies.
    const std::tuple<uint32_t, uint32_t, const char*> cases[] = {
        {kSoulStone, 59, "0/0"}, {kChoiceStone, 200, "1/1"}, {kSoulStone, 900, "10/10"}, {kSoulStone, 200, "3/3"}};
    for (const auto& [idStone, held, shown] : cases) {
        Bag()._listItem.clear();
        DescribeItem(Give(idStone, held), eUIStoreType);
        EXPECT_TRUE(
            Read(eUIItemDescType, "Image (noequipment)/Image (summon)/Image (cap)/TextMeshPro Text").ends_with(shown));
    }
    // This relies on the last case above, which left 200 soul stones in the bag and three summons
    // chosen. One step down makes two, hence the 2 in the request.
    Gui()->GetItemDescWnd()->OnClickSoulStoneSummonDec();
    Gui()->GetItemDescWnd()->OnClickSummon();
    EXPECT_EQ(Sent(), "59(401 2 0)");
}

TEST_F(Items, ShortagesSendNothing) {
    ShopData& good = Edit(&Tables()->GetShopConfig()->_listData.front());
    good._uPriceType = eMoneyDiamond;
    good._uPrice = 300;
    // With 120 of the 300 diamonds in hand, the window that lists sources must show the missing
    // 180.
    LocalPlayer()->SetMoney(eMoneyDiamond, 120);
    DescribeItem(Give(kPurse), eUIShopType, good._idShop);
    Gui()->GetItemDescWnd()->OnClickBuyOne();
    EXPECT_EQ(Read(eUIHelpGotoType, "ItemSlot118/Overlay"), "180");

    // At this open size the use of a purse is turned down: the description stays open and no
    // request goes out.
    Bag().SetOpenSize(20);
    DescribeItem(Bag().GetItemByDataID(kPurse), eUIStoreType);
    Gui()->GetItemDescWnd()->OnClickNotEquipmentUse(1);
    EXPECT_TRUE(Gui()->IsWndShow(eUIItemDescType));
    // Nothing was read from the notes before, so this covers the refused purchase as well as the
    // refused use.
    EXPECT_EQ(Sent(), "");

    // An item id without a row must give an empty name and no source to go to, rather than those
    // of the shortage shown before.
    Gui()->ShowWnd(eUIHelpGotoType, eUIShopType, 999999, 1);
    EXPECT_EQ(Read(eUIHelpGotoType, "TextMeshPro Text (name)"), "");
    EXPECT_FALSE(In(eUIHelpGotoType, "Image (list)/context/cell (0)")->IsActiveSelf());
}

TEST_F(Items, TheShopMarksTheTeamHeroesThatAGoodWouldSuit) {
    // Four of the campaign team are shadow heroes of the sword's profession; the fifth is of another race.
    std::vector<Molin*> team;
    for (int32_t position = 0; position < 5; ++position)
        team.push_back(LocalPlayer()->GetMolin(Data().GetTeamSettting(eActivityTypeCampaign, position)));
    ASSERT_EQ(std::ranges::count(team, nullptr), 0);
    const ItemData& sword = *Item::ForDisplay(kCommonSword)->GetData();
    const auto profession = static_cast<_eEquipmentProfessionType>(sword._uEquipmentProfessionType);
    for (Molin* hero : team) {
        // This changes the hero's kind, which heroes of the same kind would share. The test
        // therefore needs five different kinds in the team, or the fifth hero's race would spread
        // to another member.
        MolinData& kind = Edit(hero->GetData());
        kind.uRace = hero == team[4] ? eRaceGod : eRaceShadow;
        kind.ucEquipmentProfessionType = profession;
    }
    ShopData& good = Edit(Tables()->GetShopConfig()->GetShopDataByIndex(eShopTypeNormal, 0));
    good._idItem = kCommonSword;
    Gui()->ShowWnd(eUIShopType);
    // Puts the good on the first place of the normal shop with the given race in the low 16 bits,
    // redraws the shop and counts the visible marks among the three mark nodes.
    const auto marked = [&](uint32_t race) {
        Data().arrShopInfo[eShopTypeNormal][0] = good._idShop << 16 | race;
        Gui()->GetShopWnd()->UpdateUIInfo();
        int shown = 0;
        for (int mark = 0; mark < 3; ++mark)
            shown += In(eUIShopType, Format("Image (Info)/Grid/Good (0)/Better/Hero ({0})", mark))->IsActiveSelf();
        return shown;
    };
    // With an empty slot each hero would gain from the sword, so four shadow heroes compete for
    // three marks.
    for (Molin* hero : team) hero->SetEquipment(sword._subType, nullptr);
    EXPECT_EQ(marked(eRaceShadow), 3) << "at most three marks";
    EXPECT_EQ(marked(eRaceHuman), 0);

    // A worse sword is worth replacing, an equal or better one is not, and nor is a hero of another profession.
    team[0]->SetEquipment(sword._subType, Give(kWornSword));
    team[1]->SetEquipment(sword._subType, Give(kCommonSword));
    team[2]->SetEquipment(sword._subType, Give(kEpicSword));
    // Picks a profession that differs from the sword's, whichever one the table gives it.
    Edit(team[3]->GetData()).ucEquipmentProfessionType =
        profession == eEquipmentProfessionPower ? eEquipmentProfessionAgility : eEquipmentProfessionPower;
    // Of the shadow heroes just team[0] counts: 2100 is worse than 2101. team[1] wears an equal
    // sword, team[2] a better one, and team[3] no longer has the right profession.
    EXPECT_EQ(marked(eRaceShadow), 1);
    // The god hero's slot is still empty from the step above.
    EXPECT_EQ(marked(eRaceGod), 1);

    good._idItem = kPurse;
    EXPECT_EQ(marked(eRaceShadow), 0) << "only equipment is marked";
}

TEST_F(Items, TheUnlockGuidePointsAtTheFirstPlaceWhileTheNormalShopsFirstGoodLasts) {
    Gui()->ShowWnd(eUIShopType, eShopTypeNormal);
    Gui()->GetShopWnd()->SetHelpGotoFlag(true);
    const auto pointed = [&](int32_t tab) {
        Gui()->GetShopWnd()->OnClickTab(tab);
        return In(eUIShopType, "Image (Info)/Grid/Good (0)/Slot/new")->IsActiveSelf();
    };
    EXPECT_TRUE(pointed(eShopTypeNormal));
    // The mark also shows on another tab, because it depends on the normal shop's first good and
    // not on the goods of the open tab.
    EXPECT_TRUE(pointed(eShopTypePvp));
    // Bit 0 of the mask stands for the first good of the shop; once it is set, the good counts as
    // bought and the mark goes.
    Data().arrShopItemBuyMask[eShopTypeNormal] |= 1;
    EXPECT_FALSE(pointed(eShopTypeNormal));
    // The bit is cleared again, so that the last check fails to show the mark because of the flag
    // alone.
    Data().arrShopItemBuyMask[eShopTypeNormal] &= ~1u;
    Gui()->GetShopWnd()->SetHelpGotoFlag(false);
    EXPECT_FALSE(pointed(eShopTypeNormal));
}

TEST_F(Items, EverySourceLeadsToItsWindow) {
    const std::pair<_eHelpGotoType, eUIGameWndType> cases[] = {
        {eLGTMarket, eUIMarketType},
        {eLGTMarketFund, eUIMarketType},
        {eLGTMarketII, eUIMarketType},
        {eLGTMarketIII, eUIMarketType},
        {eLGTMission, eUIMissionAchievementType},
        {eLGTWeekMission, eUIRirActivityType},
        {eLGTRirForus, eUIRirActivityType},
        {eLGTTower, eUIKingTowerType},
        {eLGTTowerSome, eUIKingTowerType},
        {eLGTIdle, eUIWorldType},
        {eLGTShop, eUIShopType},
        {eLGTExpedition, eUIExpeditionType},
        {eLGTForbidden, eUIForbiddenLandType},
        {eLGTGuildBoss, eUIGuildListType},
        {eLGTGuildMine, eUIGuildListType},
        {eLGTPvp, eUIPvpType},
        {eLGTLoseActivity, eUIActivityType},
        {eLGTCampaign, eUISelectTeamType},
    };
    for (const auto& [source, window] : cases) {
        // Several sources in a row lead to the same window. Without hiding everything first, a
        // window left by the previous source would satisfy the check.
        Gui()->HideAllWnd();
        // The coin's list is cut down to the one source under test, so cell 0 of the window is
        // that source.
        Edit(ItemRow(eMoneyCoin))._listLackGoto = {static_cast<uint32_t>(source)};
        Gui()->ShowWnd(eUIHelpGotoType, eUIShopType, eMoneyCoin, 1);
        Gui()->GetHelpGotoWnd()->OnClickGoto(0);
        Do("run 1");
        EXPECT_TRUE(Gui()->IsWndShow(window)) << "source " << source;
        EXPECT_FALSE(Gui()->IsWndShow(eUIHelpGotoType));
    }
    // The coin's row still holds the last source of the table above, the campaign. At this level
    // the way there is refused, and the list of sources has to stay open; another entry at the end
    // of the table would change what is tested.
    Data().uCampaignLevel = 9;
    Gui()->ShowWnd(eUIHelpGotoType, eUIShopType, eMoneyCoin, 1);
    Gui()->GetHelpGotoWnd()->OnClickGoto(0);
    EXPECT_TRUE(Gui()->IsWndShow(eUIHelpGotoType));
}

TEST_F(Items, ARefusalShowsAboveTheDialogThatCausedIt) {
    while (Bag().GetEmptySlotAmount() > 0) Give(kWornSword);
    // The bag has no free slot now, so taking a gem out of the weapon must be refused.
    DescribeItem(Item::ForDisplay(kGem).get(), eUIGodWeaponInfoType, 1);
    // These are taps on the screen and not handler calls, since the stacking of the windows
    // decides which of them receives a tap. The tip has to be gone before the dialog's own button
    // is tapped.
    Do(R"x(tap "Window(ItemDesc)/Image(Context)/Image (Info)/Button (op)/Button(UnEmbed)"
           run 1
           tap 20,700
           gone "Window(Common)/CommonTip" 2
           tap "Window(ItemDesc)/Image(Context)/Image(BG)/Button")x");
    EXPECT_EQ(Sent(), "");
}

TEST_F(Items, TheStorageOrdersItsTabsAndFollowsABalance) {
    for (const uint32_t idData : {kPurse, kWornSword, kEpicSword, kRelic}) Give(idData);
    guiStore* store = Gui()->GetStoreWnd();
    Gui()->ShowWnd(eUIStoreType);
    // The first tab puts the purse first and the epic sword last, whereas the equipment tab drops
    // the purse and puts the epic sword first.
    EXPECT_EQ(Listed(store), "501 3100 2100 2104");
    store->OnClickTab(guiStore::kEquipment);
    EXPECT_EQ(Listed(store), "2104 3100 2100");

    store->OnClickTab(guiStore::kCurrencies);
    // Entry 1 of the currencies is expected to be the coin. Its description is nested in the
    // storage window, and a refresh must bring the new balance into it without another click.
    store->OnClickItemSlot(store->GetFilterItem(1));
    LocalPlayer()->SetMoney(eMoneyCoin, 7);
    store->UpdateUIInfo();
    EXPECT_EQ(Read(eUIStoreType, "Window(ItemDesc)/Image(Context)/Image (Info)/Equipment (0)/Overlay"), "7");

    Node* cell = In(eUIStoreType, "Image (Info)/Image(List)/List/Content/CELL 100");
    // Gives a list cell an index far beyond the end of the list. Clicking it must leave the
    // earlier selection as it is.
    cell->Require<uiBackpackCellCallback>()->ScrollCellIndex(999);
    cell->Require<Button>()->onClick.Fire();
    EXPECT_TRUE(store->IsSelectItem(store->GetFilterItem(1)));
}

TEST_F(Items, TheDecomposePanelStaysOpenUntilItsOwnClose) {
    guiStore* store = Gui()->GetStoreWnd();
    Gui()->ShowWnd(eUIStoreType);
    store->OnClickOnekeyDecompose();
    // Hiding and showing the storage keeps this panel, unlike the god weapon window, whose panels
    // are closed when it is shown again.
    Gui()->HideWnd(eUIStoreType);
    Gui()->ShowWnd(eUIStoreType);
    EXPECT_TRUE(In(eUIStoreType, "Image (OnekeyDecompose)")->IsActiveSelf());
    store->OnClickCloseOnekeyDecompose();
    EXPECT_FALSE(In(eUIStoreType, "Image (OnekeyDecompose)")->IsActiveSelf());
}

TEST_F(Items, TheRunsBackpackListsOnlyMoneyThatWasGained) {
    // The record is set to the present balances, so every gain of the run starts at zero. Kind 0
    // is skipped.
    for (uint32_t kind = 1; kind < kMoneyKinds; ++kind) Data().arrCopymapMoneyRecord[kind] = OwnedAmount(kind);
    LocalPlayer()->AddCoin(300);
    // A loss must not be listed, and neither must the point of eMoneyExp below, although it is a
    // gain. That leaves the 300 coins as the single entry.
    LocalPlayer()->AddDiamond(-5);
    LocalPlayer()->AddMoney(eMoneyExp, 1);
    Gui()->ShowWnd(eUIBackpackType, guiBackpack::kItems);
    EXPECT_EQ(Gui()->GetBackpackWnd()->GetItemFilterByIdx(0)->GetInfo()->usOverlay, 300u);
    EXPECT_EQ(Gui()->GetBackpackWnd()->GetItemFilterByIdx(1), nullptr);
}

TEST_F(Items, TheRunsRemainsComeBestFirst) {
    for (const ItemData& row : Tables()->GetItemConfig()->_listData) {
        if (row.isAdventureSpecailItem()) Give(row._id);
    }
    Gui()->ShowWnd(eUIBackpackType, guiBackpack::kRemains);
    std::vector<uint32_t> qualities;
    for (int i = 0; const Item* item = Gui()->GetBackpackWnd()->GetItemFilterByIdx(i); ++i)
        qualities.push_back(item->GetItemQualityLev());
    // The amount is compared as well, because a list that had dropped some items could still be in
    // order.
    EXPECT_EQ(qualities.size(), Bag().GetItemAmountByItemType(eItemTypeRemains));
    EXPECT_TRUE(std::ranges::is_sorted(qualities, std::greater()));
}

TEST_F(Items, RelicsAreGroupedAndAFamilyIsWornOnce) {
    Molin* hero = LocalPlayer()->GetMolinByIdx(0);
    hero->SetRelicEquipment(1, Item::ForDisplay(kOtherRelic).get());
    // Taken with the relic already worn, to show below that opening the window does not change the
    // hero's attributes.
    const uint32_t power = hero->RecalaculateAttr();
    for (const uint32_t idData : {kOtherRelic, kOtherRelic, kOtherRelic + 5}) Give(idData);
    guiEquipmentReplace* window = Gui()->GetEquipmentReplaceWnd();
    Gui()->ShowWnd(eUIEquipmentReplaceType, hero->GetId(), guiEquipmentReplace::kRelics, 0);
    // Relics of one id share an entry with their amount, the better 3205 comes before 3200, and
    // relics that the player lacks follow with an amount of 0.
    EXPECT_TRUE(Listed(window).starts_with("3205 3200x2 3100x0 3300x0")) << Listed(window);
    EXPECT_EQ(hero->RecalaculateAttr(), power);
    // The window was opened for slot 0 while slot 1 wears this family, so wearing it here would
    // double it and no request may go out.
    window->OnClickMountEquipmnet(kOtherRelic);
    EXPECT_EQ(Sent(), "");

    // For slot 1 itself the worn relic is replaced by one of its own family, which is allowed
    // because the family is still worn once.
    Gui()->ShowWnd(eUIEquipmentReplaceType, hero->GetId(), guiEquipmentReplace::kRelics, 1);
    window->OnClickMountEquipmnet(kOtherRelic);
    EXPECT_TRUE(Sent().starts_with("69(1 "));
}

TEST_F(Items, StrengtheningSparesWhatGivesNothingAndStopsWhenThePieceIsGone) {
    // The id is kept instead of the pointer, because the piece is deleted further down and its id
    // is still needed.
    const uint32_t idPiece = Give(kEpicSword)->GetID();
    for (const uint32_t idData : {kEpicSword, kWornSword, kWornSword}) Give(idData);
    LocalPlayer()->SetMoney(eMoneyBlackCoin, 5);
    Edit(Tables()->GetStrengthenConfig()->GetStrengthenData(0, 0)).uBeMaterialExp = 0;
    guiEquipmentStrengthen* window = Gui()->GetEquipmentStrengthenWnd();
    Gui()->ShowWnd(eUIEquipmentStrengthenType, idPiece);
    // The two worn swords share an entry, 7x5 is the five black coins, and the second epic sword
    // is listed while the piece being strengthened is not.
    EXPECT_EQ(Listed(window), "2100x2 7x5 2104");
    window->OnClickOnekeyFill();
    window->OnClickStrengthen();
    // The 5 is the number of black coins held, which the fill has put in.
    EXPECT_EQ(Sent(), Format("67(1 {0} 5)", idPiece));

    // The piece vanishes while its window is open. The button must then ask for nothing, and the
    // next refresh must empty the list.
    Bag().DeleteItem(idPiece);
    window->OnClickStrengthen();
    EXPECT_EQ(Sent(), "");
    window->NotCommonUpdateUIInfo(false);
    EXPECT_EQ(Listed(window), "");
}

TEST_F(Items, AwakenMaterialIsMoneyOrItemsAlikeForBadgeAndButton) {
    Data().arrGodEquipmentLevel[1] = 5;
    // The row has to be that of the weapon's current level, so the 5 here must match the level set
    // above.
    GodEquipmentData& row = Edit(Tables()->GetGodEquipmentConfig()->GetData(1, 5));
    row.uBlessingMax = 0;
    // Exactly the amount that the row asks for. Nothing here adds material 22, so that case rests
    // on what the signed-in player holds, and the soul stone is missing because the bag started
    // empty.
    Give(kPurse, row.uBreakMaterial);
    Gui()->ShowWnd(eUIGodWeaponInfoType, 1);
    for (const auto& [material, held] : {std::pair{22u, true}, {kPurse, true}, {kSoulStone, false}}) {
        row.idBreakMaterial = material;
        // Any part below 1000 asks about the detail tab, and a new one is not cached yet.
        EXPECT_EQ(Gui()->HasRedPoint(eUIGodWeaponType, guiGodEquipment::WeaponBadge(1, material)), held);
        Gui()->GetGodEquipmentInfoWnd()->OnClickAwaken();
        EXPECT_EQ(Sent(), held ? "75(1 0 0)" : "");
    }
}

TEST_F(Items, GemsAreClaimedOnceAndAVanishedChoiceIsDropped) {
    Data().arrGodEquipmentLevel[1] = 50;
    Give(kGem);
    const Item* best = Give(kGem + 2);
    guiGodEquipmentInfo* window = Gui()->GetGodEquipmentInfoWnd();
    Gui()->ShowWnd(eUIGodWeaponInfoType, 1);
    window->OnClickOnekeyEmbed();
    // The better gem goes to the first slot and the other to the second. The requests are
    // diverted, so the bag does not change in between, and the window itself must not offer gem 72
    // twice.
    EXPECT_EQ(Sent(), "77(1 0 72)77(1 1 70)");
    EXPECT_EQ(Bag().GetItemByDataID(kGem + 2), best);

    window->ShowGemCompose(2);
    // Gem 70 leaves the bag while the panel is open. After the refresh the embedding must name gem
    // 72, which is still there.
    Bag().TakeItem(kGem, 1);
    window->UpdateUIInfo();
    window->OnClickGemComposeEmbedSelect();
    EXPECT_EQ(Sent(), "77(1 2 72)");
}

TEST_F(Items, AHeroBlessesAtMostFiveWeapons) {
    guiGodEquipmentInfo* window = Gui()->GetGodEquipmentInfoWnd();
    Gui()->ShowWnd(eUIGodWeaponInfoType, 1);
    window->OnClickBlessSlot(0);
    const uint32_t idStrongest = window->GetSelectHeroId();
    for (uint32_t others = 1; others <= 5; ++others) {
        // Blesses weapons 2 to 6 with the strongest hero, one more in each round. With up to four
        // others he is still proposed for weapon 1, which would be his fifth; with five he is not.
        Data().arrGodEquipmentBlessing[1 + others][0] = idStrongest;
        window->OnClickBlessSlot(0);
        EXPECT_EQ(window->GetSelectHeroId() == idStrongest, others < 5);
    }
}

TEST_F(Items, AGodWeaponKeepsItsTabsAndLogsEveryGemSlotLeftWithoutACell) {
    guiGodEquipmentInfo* window = Gui()->GetGodEquipmentInfoWnd();
    Gui()->ShowWnd(eUIGodWeaponInfoType, 1);
    EXPECT_TRUE(In(eUIGodWeaponInfoType, "Image (info)/Image (Menu)")->IsActiveSelf());

    // Four attributes leave one of the five cells for the three gem slots.
    static RoleAttr fourKinds;
    for (int32_t kind = 0; kind < 4; ++kind) fourKinds.SetVal(kind, 10 + kind);
    Data().arrGodEquipmentLevel[1] = 5;
    GodEquipmentData& row = Edit(Tables()->GetGodEquipmentConfig()->GetData(1, 5));
    row.pAttr = &fourKinds;
    row.uEmbedSlotMax = 3;
    std::vector<std::string> logged;
    // Hands out the entries logged so far before the listener exists, so that the count below
    // covers the refresh alone.
    Log::Deliver();
    const auto listener = Log::Listen([&](const LogEntry& entry) { logged.push_back(entry.text); });
    window->UpdateUIInfo();
    Log::Deliver();
    // Five cells less four attributes leave one cell for three gem slots, so two slots are logged.
    // The menu and the last cell, number 4, must still be drawn.
    EXPECT_EQ(std::ranges::count(logged, "idxAttrUI"), 2);
    EXPECT_TRUE(In(eUIGodWeaponInfoType, "Image (info)/Image (Menu)")->IsActiveSelf());
    EXPECT_TRUE(
        In(eUIGodWeaponInfoType, "Image (info)/Image (Common)/Image(attr)/Cell (4)/Image (slot)")->IsActiveSelf());
}

TEST_F(Items, AGodWeaponShownAgainOpensWithoutThePanelsOfTheOneBefore) {
    // Left open, they would choose a hero or a gem for a slot that the player picked on another weapon.
    Data().arrGodEquipmentLevel[1] = 1;
    // One blessing place is needed for the click on slot 0 to open the hero selection.
    Edit(Tables()->GetGodEquipmentConfig()->GetData(1, 1)).uBlessingMax = 1;
    Gui()->ShowWnd(eUIGodWeaponInfoType, 1);
    guiGodEquipmentInfo* window = Gui()->GetGodEquipmentInfoWnd();
    window->OnClickBlessSlot(0);
    window->ShowGemCompose(0);
    // Stops the test if a panel did not open, since finding it closed later would then prove
    // nothing.
    for (const char* panel : {"Image (Select)", "Image (GemCompose)"})
        ASSERT_TRUE(In(eUIGodWeaponInfoType, panel)->IsActiveSelf()) << panel;
    Gui()->HideWnd(eUIGodWeaponInfoType);
    Gui()->ShowWnd(eUIGodWeaponInfoType, 2);
    for (const char* panel : {"Image (Select)", "Image (GemCompose)"})
        EXPECT_FALSE(In(eUIGodWeaponInfoType, panel)->IsActiveSelf()) << panel;
}

using GodWeaponJourney = ClientFixture;

TEST_F(GodWeaponJourney, AWeaponIsActivatedOnceItsAbyssLevelIsCleared) {
    SignIn();
    const uint32_t idRole = LocalPlayer()->GetPlayerData()->idRole;
    // The cleared step is written into the server's world and, below, into the client's own data,
    // so that both sides agree before the taps.
    pilot->Server().Edit(
        [&](sandbox::World& world) { world.EditRole(idRole)->data.arrActivityPassStep[eActivityTypeAbyssLand] = 3; });
    LocalPlayer()->GetPlayerData()->arrActivityPassStep[eActivityTypeAbyssLand] = 3;
    Do(R"x(tap "Window(NavFrame)/Image(Context)/Image (Bottom)/Image (Menu)/Button (4)"
           tap "Window(GodEquipment)/Image(Context)/Image (list)/Image (Context)/Cell (2)"
           tap "Window(GodEquipmentInfo)/Image(Context)/Image (info)/Image (Active)/Button(Active)"
           wait "Window(GodEquipmentInfo)/Image(Context)/Image (info)/Image (Detail)" 1)x");
    // Asks for weapon 8 directly, past the window. The checks expect the server to refuse it:
    // weapon 2 is at level 1 and weapon 8 still at 0.
    Net()->Request_Action(actionGodEquipmentActive, 8);
    Do("run 1\ncheck arrGodEquipmentLevel.2 == 1\ncheck arrGodEquipmentLevel.8 == 0\nmirror");
}

}  // namespace
}  // namespace tarnvale
