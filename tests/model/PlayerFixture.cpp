/*
 * Builds the small game tables and the signed-in player that the model tests share. SetUp loads
 * the tables, sets the server time, fills in the role record and diverts outgoing messages into
 * sent and dungeonActions. A test then edits the record, calls SignIn and works with the player,
 * which shares that record, so results can be read from either. TearDown removes the player and
 * the singletons, so the next test starts afresh.
 */
#include "model/PlayerFixture.h"

#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"
#include "support/Tables.h"

namespace tarnvale::player_test {
namespace {

// Other tables refer to these rows by the id in column 0: heroes to 10, swords to 20, gems to 22.
// The first row holds the score weights, so the 160 attack in the item test counts 160 x 2.
TableText Attributes() {
    enum { kHp = 1, kAttack, kDefence };
    return TableText(23)
        .Row({{0, 1}, {kHp, 1}, {kAttack, 2}, {kDefence, 3}})
        .Row({{0, 10}, {kHp, 100}, {kAttack, 10}, {kDefence, 5}})
        .Row({{0, 20}, {kAttack, 100}})
        .Row({{0, 21}, {kAttack, 10}})
        .Row({{0, 22}, {kHp, 50}});
}

TableText Items() {
    // These are column numbers. A name without a value takes the next column, so kStack is 12, and
    // a name inserted in between would shift those after it.
    enum { kId, kType, kSub, kQuality = 11, kStack, kEffect = 15, kData, kGrows = 19, kClass, kAttr, kCost = 25 };
    enum { kRunFlag = 29, kHours, kExtraPower };
    TableText items(34);
    // These rows give no id of their own and come first, one for each kind of money from 1 up. A
    // row put before them would shift their places.
    for (uint32_t money = 1; money < eMoneyMax; ++money) items.Row({{kType, eItemTypeMaterial}});
    for (uint32_t gem : {kGem1, kGem2, kGem3}) {
        items.Row({{kId, gem}, {kType, eItemTypeGem}, {kQuality, gem - kGem1}, {kStack, 99}, {kAttr, 22}});
    }
    // The quality of kSword selects the rows in Strengthening, and its kExtraPower of 7 goes into
    // the item's score. The relics end at kRelic + 1, and the refused upgrade in the item test
    // depends on kRelic + 2 having no row.
    return items.Row({{kId, kOre}, {kType, eItemTypeMaterial}, {kStack, 99}})
        .Row({{kId, kTimedPack}, {kType, eItemTypePack}, {kStack, 99}, {kHours, 1}})
        .Row({{kId, kKey}, {kType, eItemTypeMaterial}, {kStack, 1}})
        .Row({{kId, kTicket}, {kType, eItemTypeMaterial}, {kStack, 99}})
        .Row({{kId, kHumanStone}, {kType, eItemTypeHeroStone}, {kStack, 99}, {kData, kHuman}})
        .Row({{kId, kFramePack}, {kType, eItemTypePack}, {kSub, 3}, {kStack, 99}})
        .Row({{kId, kSword}, {kType, eItemTypeEquip}, {kQuality, 2}, {kClass, 1}, {kAttr, 20}, {kExtraPower, 7}})
        .Row({{kId, kFineSword}, {kType, eItemTypeEquip}, {kQuality, 3}, {kClass, 1}, {kAttr, 20}})
        .Row({{kId, kRelic}, {kType, eItemTypeRelicEquipment}, {kAttr, 21}, {kCost, "15;40"}})
        .Row({{kId, kRelic + 1}, {kType, eItemTypeRelicEquipment}, {kAttr, 20}})
        .Row({{kId, kShoes}, {kType, eItemTypeConsume}, {kSub, 6}, {kStack, 9}, {kData, 15}, {kRunFlag, 1}})
        .Row({{kId, kLantern}, {kType, eItemTypeMaterial}, {kRunFlag, 2}})
        .Row({{kId, kRaceRemains}, {kType, eItemTypeRemains}, {kGrows, eRRSCTTeamRaceHuman}})
        .Row({{kId, kChestRemains}, {kType, eItemTypeRemains}, {kEffect, 2}, {kData, 9}, {kGrows, eRRSCTOpenChest}});
}

TableText Heroes() {
    TableText heroes(26);
    for (uint32_t kind : {kHuman, kBeast, kShadow, kGod}) {
        // Column 5 is counted from kHuman, so the four kinds get different values as long as
        // kHuman stays the lowest.
        heroes.Row({{1, kind}, {2, Format("H{0}", kind)}, {4, 1}, {5, kind - kHuman + 1}, {8, 10}, {9, 1000}});
    }
    return heroes;
}

/// Five steps and ten levels. Leaving level L costs 100 x L coins and, from level 5 on, 10 essence.
TableText HeroRules() {
    TableText rules(26);
    for (uint32_t row = 1; row <= 10; ++row) {
        // Row 4 costs 400 coins and no essence, row 5 costs 500 coins and 10 essence.
        rules.Row({{1, 5},
                   {7, 10000},
                   {8, 10000 * row},
                   {13, 10},
                   {14, 5000 * (row - 1)},
                   {16, 100 * row},
                   {17, row >= 5 ? 10 : 0}});
    }
    return rules.Column(15, {"5", "6"});
}

/// Quality 2 needs 100, 200 and 300 experience, and gains half its attributes at level 1.
TableText Strengthening() {
    // The needs are per level and not running totals, so the top is reached at 100 + 200 + 300 =
    // 600 experience.
    return TableText(10)
        .Row({{2, 2}, {3, 0}, {5, 100}})
        .Row({{2, 2}, {3, 1}, {5, 200}, {8, 50}})
        .Row({{2, 2}, {3, 2}, {5, 300}, {8, 100}});
}

TableText Market() {
    enum { kId, kType, kSub, kPrice = 5, kBanner = 8, kWeight = 13, kLimit, kLimitTimes, kLimitIndex, kDays = 18 };
    TableText market(22);
    market.Row({{kType, eMarketItemTypeSuperMonthcard}, {kPrice, 30}, {kDays, 30}})
        .Row({{kType, eMarketItemTypeFund}, {kSub, 0}})
        .Row({{kType, 2}, {kLimit, eMLTDay}, {kLimitTimes, 1}, {kLimitIndex, 4}})
        .Row({{kType, 2}, {kLimit, eMLTWeek}, {kLimitTimes, 1}, {kLimitIndex, 5}})
        .Row({{kType, 2}, {kLimit, eMLTDay}, {kLimitIndex, 64}});
    for (uint32_t id : {27, 40, 41, 42})
        market.Row({{kId, id}, {kType, 1}, {kBanner, ""}, {kWeight, id == 42 ? 9 : 1}});
    // These columns lie beyond those that the rows above fill, and they are set on entry 1 alone.
    for (size_t column : {22, 23, 24, 55, 58}) market.Set(1, {column, 0});
    for (size_t column : {68, 69, 70}) market.Set(1, {column, "0~0"});
    return market;
}

/// Every trial mission is open from the start, but for the player's level: that waits for the third login day.
TableText Missions() {
    TableText missions(17);
    // The loop covers all types below eLTMTMax, so a type added to the enum gets its mission here
    // without further work.
    for (uint32_t type = 0; type < eLTMTMax; ++type) {
        missions.Row({{1, eMMTLordTrial}, {2, type}, {4, 3}, {5, type == eLTMTPlayerLevelReach0 ? 1 : 0}});
    }
    for (size_t column : {17, 20, 23, 25, 26, 30}) missions.Set(1, {column, 0});
    return missions.Set(1, {29, 7}).Row({{1, 1000}, {2, eMLMTItemConsume}, {13, kOre}, {14, 5}});
}

TableText Activities() {
    TableText activities(24);
    activities.Row({{2, eActivityTypeTower}, {3, 1}}).Row({{2, eActivityTypeExpedition}, {3, 1}});
    for (size_t column : {24, 25, 26, 27, 38}) activities.Set(1, {column, column == 38 ? 2 : 0});
    return activities;
}

/// Both dungeons have a stage of three levels, then another stage.
TableText MapLevels() {
    TableText levels(11);
    for (uint32_t kind : {eCopymapAbyssLand, eCopymapForbiddenLand}) {
        // The first three rows form the stage that the sweep test ends at level 3. With four rows
        // for each dungeon, a level such as 99 does not exist.
        for (uint32_t stage : {1, 1, 1, 2}) levels.Row({{1, kind}, {2, stage}});
    }
    return levels.Set(1, {28, 0}).Set(1, {37, 0});
}

void LoadFixtureTables() {
    LoadTables({
        {"m_attr", Attributes()},
        {"m_item", Items()},
        {"m_role", Heroes()},
        {"m_roleplus", HeroRules()},
        {"m_strengthen", Strengthening()},
        {"m_market", Market()},
        {"m_mission", Missions()},
        {"m_activity", Activities()},
        {"m_maplevelconfig", MapLevels()},
        {"m_levelconfig", TableText(4).Row().Row().Row().Row()},
        {"m_vip", TableText(17).Row({{1, 0}, {6, 5}, {7, 1}, {13, 20}})},
        {"m_shop", TableText(13).Row({{1, 7}, {2, eShopTypeNormal}, {4, kOre}}).Row({{1, 8}, {2, 5}, {4, kOre}})},
        {"m_status", TableText(32).Row({{1, 9}, {12, 5}})},
        {"m_holidaycard", TableText(9).Row({{0, 33}, {4, 40}})},
        {"m_godequipment", TableText(11).Row({{1, 1}, {2, 1}, {4, 21}, {6, kOre}, {7, 3}})},
        {"m_gametext_plus", TableText().Row({{0, 8290}, {2, "{0} got {1}"}})},
    });
    // These values are written into the configs after the tables have been loaded. The addon of
    // 0.25 is what lifts the sword from 150 to 175 for its own race.
    GameDataConfig& game = Edit(Tables()->GetGameConfig());
    game._uDefaultBackpackSize = 30;
    game._fRaceEquipmentAddon = 0.25f;
    MissionActivityConfig& events = Edit(Tables()->GetMissionActivityConfig());
    events.uTournamentDayHour = 22;
    events.arrPersonTournamentScore = {1, 2, 3, 4, 5, 6};
    events.arrGuildTournamentScore = {10, 20, 30, 40, 50, 60, 70};
}

}  // namespace

Stacks StacksOf(const ItemList& items) {
    // Entries keep their order and equal kinds are not merged, so a test sees how the stacks were
    // split.
    Stacks stacks;
    for (const auto& item : items) stacks.emplace_back(item->_info->idData, item->_info->usOverlay);
    return stacks;
}

std::shared_ptr<_stItemInfo> ItemRecord(uint32_t idItem, uint32_t idData, uint32_t count, uint32_t word) {
    auto info = std::make_shared<_stItemInfo>();
    info->idItem = idItem;
    info->idData = idData;
    info->usOverlay = count;
    // One field serves several kinds of item: for a sword it is the strengthening experience, for
    // a timed pack the time it expires.
    info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes = word;
    return info;
}

std::shared_ptr<_stMolinInfo> HeroRecord(uint32_t id, uint32_t kind, uint16_t level, uint8_t step) {
    auto info = _stMolinInfo::NewInfo();
    info->id = id;
    info->idMolin = static_cast<uint16_t>(kind);
    info->usLevel = level;
    info->ucBornStep = step;
    info->ucStepLev = step;
    // Health is kept in millionths, so 1000000 is full. The dungeon and the expedition have a
    // field each, and both start full.
    info->uHPMillionPercent = 1000000;
    info->uExpiditionHPMillionPercent = 1000000;
    return info;
}

void PlayerFixture::SetUp() {
    LoadFixtureTables();
    SetServerTime(kNow);
    record->idRole = 200000;
    record->uLevel = 1;
    record->uRoleCreateTime = kNow;
    // The hook holds a pointer to this fixture, so it must not be called once the fixture is gone.
    // Commands that match neither branch are dropped without a trace.
    SocketManager::Instance()->divertSends = [this](eProtocalCommand command, const Bytes& bytes) {
        ByteStreamBuff body(bytes);
        if (command == _MSG_ACTION) {
            const uint32_t action = body.Read_uShort();
            const uint32_t idRole = body.Read_uInt();
            // The reads must follow the order of the bytes, and a braced list is evaluated from
            // left to right. The role id was read before the other numbers but goes last, which
            // lets a test write Request{46, kHumanStone}.
            sent.push_back({action, body.Read_uInt(), body.Read_uInt(), body.Read_uInt(), body.Read_uInt(),
                            body.Read_uInt(), idRole});
        } else if (MSG_INFO_COPYMAP_ACTION message; command == message.Command()) {
            message.Debuff(bytes);
            dungeonActions.push_back(message.usAction);
        }
    };
}

void PlayerFixture::TearDown() {
    // The player goes first, while the socket manager and the kernel still exist.
    App()->DestoryPlayer();
    SocketManager::ReleaseInstance();
    GameKernel::ReleaseInstance();
}

void PlayerFixture::SignIn() {
    // The player gets the test's own record and not a copy, so lists that are read at creation,
    // such as the backpack, must be filled before this call.
    App()->CreatePlayer(record);
    player = LocalPlayer();
}

void PlayerFixture::SetServerTime(uint32_t time) {
    MSG_INFO_FEEL heartbeat;
    heartbeat.uTime = time;
    // The time arrives as a heartbeat through the kernel's message handler, so a test can move the
    // clock again at any point.
    Kernel()->OnMsgCallback(heartbeat.Command(), heartbeat);
}

void PlayerFixture::JoinGuild() {
    record->idGuild = 5;
    Kernel()->_myGuildInfo = std::make_shared<_stGuildInfo>();
}

_stMolinInfo& PlayerFixture::Own(uint32_t id, uint32_t kind, uint16_t level, uint8_t step) {
    // The list holds pointers, so the returned reference stays good when more heroes are added.
    return *record->listMolin.emplace_back(HeroRecord(id, kind, level, step));
}

}  // namespace tarnvale::player_test
