#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/wire/ActionFlag.h"

namespace tarnvale::player_test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Rows of the fixture's tables. A hero has 100 hp, 10 attack and 5 defence, worth 1, 2 and 3 power each, so its power
/// is 135 x step x (level + 1) / 2.
enum Id : uint32_t {
    kGem1 = 31,
    kGem2,
    kGem3,
    kOre = 100,        // stacks to 99
    kTimedPack = 101,  // stacks to 99 and expires
    kKey = 102,        // does not stack
    kTicket = 103,
    kHumanStone = 104,
    kFramePack = 105,
    kSword = 200,      // quality 2, attack 100
    kFineSword = 201,  // quality 3, attack 100
    kRelic = 300,      // 301 is its next level and costs 40 relic dust
    kShoes = 400,      // +15 % speed; dropped after a run
    kLantern = 401,    // stays in the adventure backpack
    kRaceRemains = 410,
    kChestRemains = 411,  // a status that stacks to 5
    kHuman = 1001,
    kBeast,
    kShadow,
    kGod,
};

/// Monday, 10:00 on the server's calendar.
constexpr uint32_t kNow = 1704074400;
constexpr uint32_t kHour = 3600;
constexpr uint32_t kDay = 24 * kHour;

/// A request's action, then its five data words and its role word.
using Request = std::array<uint32_t, 7>;
/// (data id, count) of each entry.
using Stacks = std::vector<std::pair<uint32_t, uint32_t>>;

Stacks StacksOf(const ItemList& items);
std::shared_ptr<_stItemInfo> ItemRecord(uint32_t idItem, uint32_t idData, uint32_t count = 1, uint32_t word = 0);
std::shared_ptr<_stMolinInfo> HeroRecord(uint32_t id, uint32_t kind = kHuman, uint16_t level = 1, uint8_t step = 1);

/// Lets a test change a table's settings.
template <class Config>
Config& Edit(const Config* config) {
    return const_cast<Config&>(*config);
}

/// Notes what the player shows.
struct Windows : ManagerScreen, CommonScreen, WorldScreen, SpinResultScreen, ScreenTipScreen, TouchScreen {
    void ShowWnd(eUIGameWndType type, int32_t, int32_t, int32_t) override { shown.insert(type); }
    void HideWnd(eUIGameWndType type, int32_t) override { shown.erase(type); }
    bool IsWndShow(eUIGameWndType type) override { return shown.contains(type); }
    void ShowRewardResult(const ItemList& items, const std::string&, uint32_t, uint32_t, uint32_t, uint32_t) override {
        rewards = StacksOf(items);
    }
    void ShowAwakenDetail(Molin* m, const RoleAttr& old, bool, uint32_t, uint32_t) override {
        awakenedHp = {old.GetVal(eRAHP), m->GetAttr()->GetVal(eRAHP)};
    }
    void ShowUnlockTips(int32_t lock, const std::string&, uint32_t) override { unlocked.push_back(lock); }
    void SetIdleRewardUpTip(uint32_t level) override { idleTip = level; }
    void ShowResult(const Player::HeroRecords&, uint32_t, uint32_t idWishHero) override { wishHero = idWishHero; }
    void ShowOqiTV(const std::string& line, uint32_t) override { banner = line; }
    void ShowTV(const std::string& line, int32_t) override { banner = line; }
    Vec2 GetLastJoyStickDirection() override { return pad; }
    Node* AddScreenPopTxt(uint32_t, const std::string& text, const Color&) override {
        popText = text;
        return nullptr;
    }

    std::set<eUIGameWndType> shown;
    Stacks rewards;
    std::pair<float, float> awakenedHp;
    std::vector<int32_t> unlocked;
    uint32_t idleTip = 0;
    uint32_t wishHero = 0;
    std::string banner;
    std::string popText;
    Vec2 pad{0};
};

/// Small tables and a record to fill in; `SignIn` then builds the local player from it.
class PlayerFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void SignIn();
    void SetServerTime(uint32_t time);
    void JoinGuild();
    /// Adds a hero to the record, before `SignIn`.
    _stMolinInfo& Own(uint32_t id, uint32_t kind = kHuman, uint16_t level = 1, uint8_t step = 1);
    ItemPackage& Bag() { return *player->GetBackPackage(); }
    Stacks Contents() { return StacksOf(Bag()._listItem); }

    Scene scene;
    Windows windows;
    std::shared_ptr<_stPlayerData> record = std::make_shared<_stPlayerData>();
    Player* player = nullptr;
    std::vector<Request> sent;
    /// The codes of the dungeon actions sent.
    std::vector<uint32_t> dungeonActions;
};

}  // namespace tarnvale::player_test
