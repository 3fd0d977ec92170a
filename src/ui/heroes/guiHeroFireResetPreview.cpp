// What a dismissal, a reset or a rollback will give back.
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "model/PlayerBookkeeping.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroRef.h"
#include "ui/heroes/guiHeroFireReset.h"

namespace tarnvale {

using bookkeeping::ValueAt;

namespace {

/// Awakenings up to this step are not undone.
constexpr uint32_t kRollbackFloor = 4;

}  // namespace

// The list keeps its share of the item, so the pointer should not be held past the next
// UpdatePreview or a request that clears the list.
Item* guiHeroFireReset::GetHeroFireResource(int32_t n) const {
    return ValueAt(_listHeroFireResource, n).get();
}

// Counts the hero itself, then walks down its awakenings and counts their materials, which are
// broken down in the same way. If going from step 4 to 5 takes two step 4 materials of its own
// kind, a step 5 hero gives a selfCount of 1 + 2 = 3. A material's step is always below `reached`,
// so the recursion ends.
void guiHeroFireReset::MolinRollback_in(uint32_t step, uint32_t& selfCount, uint32_t& raceCount, bool race) {
    ++(race ? raceCount : selfCount);
    for (uint32_t reached = step; reached > kRollbackFloor; --reached) {
        const AwakenNeed need(reached - 1);
        // A material that would have to be made from itself is taken as it is.
        const uint32_t materialStep = need.step < reached ? need.step : kRollbackFloor;
        for (uint32_t i = 0; i < need.count; ++i) {
            // Once a material is of the type kSameRace, whatever it was made from goes into
            // raceCount as well.
            MolinRollback_in(materialStep, selfCount, raceCount, race || need.type == AwakenNeed::kSameRace);
        }
    }
}

void guiHeroFireReset::UpdatePreview() {
    const Molin* first = OwnedHeroAt(_listSelectHeroId, 0);
    SetShown(_altar, "Preview", first != nullptr);
    if (!first) return;

    _listHeroFireResource.clear();
    if (_idxMenuTab == kRollback) PreviewRollbackStones(*first);
    // A rollback gives back the levels too, so it also takes the branch with PreviewLevelRefund,
    // after its stones.
    _idxMenuTab == kDismiss ? PreviewDismissal() : PreviewLevelRefund(*first);
    for (const uint32_t id : _listSelectHeroId) {
        const Molin& hero = *OwnedHero(id);
        std::ranges::copy(hero._arrEquip, std::back_inserter(_listHeroFireResource));
        std::ranges::copy(hero._arrRelicEquipment, std::back_inserter(_listHeroFireResource));
    }
    // Empty equipment places are null. They go before the length is used, here for the view and
    // later by CheckBackpackRoom.
    std::erase(_listHeroFireResource, nullptr);
    FillList(_altar->Require<RecyclingList>("Preview/List"), _listHeroFireResource.size(), true);
}

void guiHeroFireReset::AddResource(uint32_t idData, uint32_t amount) {
    if (auto item = Item::ForDisplay(idData, amount)) _listHeroFireResource.push_back(std::move(item));
}

void guiHeroFireReset::PreviewDismissal() {
    const MolinDataConfig& config = *Tables()->GetMolinConfig();
    uint32_t coins = 0;
    uint32_t material = 0;
    for (const uint32_t id : _listSelectHeroId) {
        // The tables begin with step 1, which reads entry 0. The material amounts are summed under
        // the item of the first entry, so all entries must name the same item.
        const uint32_t entry = OwnedHero(id)->GetStepLev() - 1;
        coins += ValueAt(config._listMolinDecomposeCoin, entry);
        material += ValueAt(config._listMolinDecomposeMaterial, entry).uKey2;
    }
    AddResource(eMoneyMolinCoin, coins);
    if (!config._listMolinDecomposeMaterial.empty()) AddResource(config._listMolinDecomposeMaterial[0].uKey1, material);
}

void guiHeroFireReset::PreviewRollbackStones(const Molin& hero) {
    uint32_t selfCount = 0;
    uint32_t raceCount = 0;
    MolinRollback_in(hero.GetStepLev(), selfCount, raceCount, false);
    const uint32_t raceKind = ValueAt(Tables()->GetMolinConfig()->_arrRollbackRaceHeroId, hero.GetData()->uRace);
    for (const auto& [kind, count] : {std::pair(hero.GetData()->id, selfCount), std::pair(raceKind, raceCount)}) {
        const ItemData* stone = Tables()->GetItemConfig()->GetHeroStoneByHeroId(kind);
        if (stone && count > 0) AddResource(stone->_id, count);
    }
}

void guiHeroFireReset::PreviewLevelRefund(const Molin& hero) {
    const MolinDataConfig& config = *Tables()->GetMolinConfig();
    for (size_t kind = 0; kind < MolinDataConfig::kCostMaterials; ++kind) {
        uint32_t paid = 0;
        // Going from level 1 to 4 was paid with entries 0, 1 and 2, so those are summed and the
        // price of the next level is not.
        for (uint32_t level = 1; level < hero.GetLevel(); ++level)
            paid += ValueAt(config._listMolinLevelCost[kind], level - 1);
        if (config._arrMolinCostMaterilId[kind] != 0 && paid > 1)
            AddResource(config._arrMolinCostMaterilId[kind], paid);
    }
}

}  // namespace tarnvale
