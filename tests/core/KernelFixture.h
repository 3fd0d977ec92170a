/*
 * Gives the kernel tests a client whose item, text and banned-word tables are small enough to know
 * by heart. The constructor loads them before a derived fixture or a test body runs, so messages
 * with known item and text ids can be delivered straight away. Stack and Entry build the records
 * that the tests put into those messages.
 */
#pragma once

#include "support/GameFixture.h"
#include "support/Tables.h"

namespace tarnvale {

using Lines = FakeScreens::Lines;

// A client over a handful of table rows. Most game texts read as their id in angle brackets.
class KernelFixture : public GameFixture {
protected:
    static constexpr uint32_t kPotion = 5001;  // stacks
    static constexpr uint32_t kRing = 5002;    // does not
    static constexpr uint32_t kHeroStone = 5003;

    KernelFixture() {
        // Column 0 holds the id and column 12 the largest stack: 99 potions share a slot, while a
        // ring needs one of its own.
        TableText items(34);
        for (uint32_t money = 1; money < eMoneyMax; ++money)
            items.Row({{0, money}, {1, eItemTypeMaterial}, {12, 9999}});
        items.Row({{0, kPotion}, {1, eItemTypeMaterial}, {12, 99}});
        items.Row({{0, kRing}, {1, eItemTypeMaterial}, {12, 1}});
        items.Row({{0, kHeroStone}, {1, eItemTypeHeroStone}, {12, 99}});

        TableText texts;
        texts.Row({{0, 609}, {2, "You came {0}."}}).Row({{0, 8135}, {2, "{0} beat {1} for place {2}"}});
        for (const uint32_t id :
             {512, 600, 608, 663, 8010, 8128, 8133, 8136, 8139, 8141, 8171, 8172, 8217, 8219, 8280}) {
            texts.Row({{0, id}, {2, Format("<{0}>", id)}});
        }
        LoadTables({{"m_item", items}, {"m_gametext_plus", texts}, {"badname", TableText().Row({{0, "rude"}})}});
        // Delivers what loading has logged and drops it, so that a test finds only its own errors
        // in the list.
        Log::Deliver();
        errors.clear();
    }

    static std::shared_ptr<_stItemInfo> Stack(uint32_t idItem, uint32_t idData, uint32_t count) {
        auto stack = std::make_shared<_stItemInfo>();
        stack->idItem = idItem;
        stack->idData = idData;
        stack->usOverlay = count;
        return stack;
    }

    static std::shared_ptr<_stRankPlayerBase> Entry(uint32_t idRole, uint32_t uKeyValue = 0, uint32_t uKeyExt1 = 0) {
        auto entry = std::make_shared<_stRankPlayerBase>();
        entry->idRole = idRole;
        entry->szName = Format("p{0}", idRole);
        entry->uKeyValue = uKeyValue;
        entry->uKeyExt1 = uKeyExt1;
        return entry;
    }
};

}  // namespace tarnvale
