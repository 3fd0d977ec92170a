/*
 * Keeps the 26 configuration tables in an array by slot number and loads them, the attribute table
 * and the texts one numbered step at a time. The constructor puts an empty table in each slot, and
 * LoadTable swaps in a freshly read one, so the getters have an object to return at any time.
 * Slots ties a slot number to a class for creating, loading, exporting and casting alike. LoadStep
 * sends numbers below 26 to LoadTable and the next four to the special loaders. The last step lets
 * the tables look each other up, so it must come after all the others.
 */
#include "data/TableSet.h"

#include <tuple>
#include <utility>

#include "data/ColumnReader.h"
#include "data/tables/AchievementDataConfig.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/HolidayCardDataConfig.h"
#include "data/tables/IdleConfig.h"
#include "data/tables/InbornConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/MolinMissionConfig.h"
#include "data/tables/PetConfig.h"
#include "data/tables/RankRecordRewardConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "data/tables/StrengthenConfig.h"
#include "data/tables/VipConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "engine/base/Log.h"

namespace tarnvale {

namespace {

/// The table classes by slot, which is also their loading step.
using Slots = std::tuple<GameDataConfig, ItemDataConfig, DroptableDataConfig, MolinDataConfig, CampaignLevelConfig,
                         MapLevelConfig, MissionDataConfig, AchievementDataConfig, VipConfig, MarketDataConfig,
                         ShopDataConfig, StrengthenConfig, IdleConfig, ActivityConfig, GuildConfig, StatusDataConfig,
                         SkillDataConfig, MolinMissionConfig, RobotConfig, RankRecordRewardConfig, GodEquipmentConfig,
                         InbornConfig, HolidayCardDataConfig, XGameplayDataConfig, MissionActivityConfig, PetConfig>;
// Catches a class added without raising kTableCount, but not a change of order. A class inserted
// in the middle shifts the loading step and the export ids of those behind it, while one added at
// the end leaves them alone.
static_assert(std::tuple_size_v<Slots> == TableSet::kTableCount);

// Finds the slot of a class at compile time by trying the tuple from the front: ItemDataConfig
// fails at 0, matches at 1 and gives 1. A class that is not in Slots runs past the end of the
// tuple and does not compile.
template <class Config, size_t Slot = 0>
constexpr size_t SlotOf() {
    if constexpr (std::is_same_v<Config, std::tuple_element_t<Slot, Slots>>)
        return Slot;
    else
        return SlotOf<Config, Slot + 1>();
}

// Turns a slot number known only at run time into an object of the matching class. Each instance
// compares one slot and passes the number on: 2 goes through EmptyTable<0> and EmptyTable<1>, then
// EmptyTable<2> makes a DroptableDataConfig.
template <size_t Slot = 0>
std::unique_ptr<IDataConfig> EmptyTable(size_t slot) {
    // The last slot has no comparison, which ends the recursion; 25 and any larger number
    // therefore give a PetConfig.
    if constexpr (Slot + 1 < TableSet::kTableCount) {
        if (slot != Slot) return EmptyTable<Slot + 1>(slot);
    }
    return std::make_unique<std::tuple_element_t<Slot, Slots>>();
}

// The row of the attribute table that holds the score weights in place of a set of attributes.
constexpr uint32_t kScoreWeightsId = 1;
// The distance between the starting ids of two tables in the export, so new texts in one table do
// not renumber the next as long as it uses fewer ids than this.
constexpr uint32_t kExportIdsPerTable = 100000;

RoleAttr ReadAttributes(const TableRow& row) {
    RoleAttr attributes;
    attributes._id = row.UInt(0);
    for (int32_t type = 0; type < eRAMax; ++type) {
        // Column 0 is the id, so attribute 0 stands in column 1 and each type one column to the
        // right of its number. Percent attributes go through the per-myriad reader, the others are
        // taken as written.
        attributes.SetVal(type, RoleAttr::IsPercentVal(type) ? row.DoublePerMyriad(type + 1) : row.Double(type + 1));
    }
    return attributes;
}

/// Runs one reading step and logs why it failed, if it did.
template <class Step>
bool Attempt(std::string_view failureText, Step step) {
    // A step fails by returning false or by throwing a TableError. A throw logs two lines, the
    // reason and then the failure text; any other exception passes through to the caller.
    try {
        if (step()) return true;
    } catch (const TableError& error) {
        Log::Error("{0}", error.what());
    }
    Log::Error(failureText);
    return false;
}

}  // namespace

TableSet::TableSet() {
    // Filling the slots here is what lets the getters be used before anything is loaded.
    for (size_t slot = 0; slot < kTableCount; ++slot) _arrDataConfig[slot] = EmptyTable(slot);
}

// Defined here because destroying the unique_ptr members needs the full IDataConfig, which the
// header only declares.
TableSet::~TableSet() = default;

bool TableSet::LoadAll(const TableSource& source) {
    bool loaded = true;
    // The &= does not short-circuit, so a failed step does not keep the later ones from running.
    for (uint32_t step = 0; step < kLoadingSteps; ++step) loaded &= LoadStep(step, source);
    return loaded;
}

bool TableSet::LoadStep(uint32_t step, const TableSource& source) {
    if (step < kTableCount)
        return Attempt(Format("Load Data Failed!{0}", step), [&] { return LoadTable(step, source); });
    switch (step) {
        case kAttributeStep: return Attempt("LoadAttrData failed!", [&] { return LoadAttrData(source); });
        case kBadNameStep: return Attempt("LoadBadNameData failed!", [&] { return LoadBadNameData(source); });
        case kGameTextStep: return Attempt("LoadGameText failed!", [&] { return LoadGameText(source); });
        case kNameStep: return Attempt("LoadNameData failed!", [&] { return LoadNameData(source); });
        default:
            // Step 30 ends up here, as would any higher number. Tables are called even if some
            // failed to load, so OnLoadingFinish must cope with empty ones. A table loaded again
            // afterwards is a new object that has not had this call, so this step has to be run
            // again too.
            for (const auto& table : _arrDataConfig) table->OnLoadingFinish(*this);
            return true;
    }
}

bool TableSet::LoadTable(uint32_t slot, const TableSource& source) {
    // A table given up half way is never installed: its lists might not match each other.
    std::unique_ptr<IDataConfig> table = EmptyTable(slot);
    // If LoadData throws, the slot keeps the table it had. If it returns false, the new table is
    // still installed and only the result tells of the failure.
    const bool complete = table->LoadData(source);
    _arrDataConfig[slot] = std::move(table);
    return complete;
}

bool TableSet::LoadAttrData(const TableSource& source) {
    // The list, its index and the weights are reset together and before the file is opened. Unlike
    // a table slot, they do not keep their former content when the file is missing.
    _listAttr.clear();
    _attrById = {};
    _arrAttributeScore = {};
    const CsvReader csv = source.Open("cfg/m_attr");
    if (!csv.isValid()) return false;

    bool hasWeights = false;
    for (const TableRow& row : csv.RowsWithId()) {
        // The weights use the same columns as the attributes but are read without the per-myriad
        // conversion, percent types included. This row does not enter _listAttr.
        if (row.UInt(0) == kScoreWeightsId) {
            for (int32_t type = 0; type < eRAMax; ++type) _arrAttributeScore[type] = row.Double(type + 1);
            hasWeights = true;
        } else {
            _attrById.Append(_listAttr, row.UInt(0), ReadAttributes(row));
        }
    }
    // Missing weights are only logged; the step still counts as loaded, since the attribute rows
    // are usable without them.
    if (!hasWeights) Log::Error("{0} has no row with id 1: all score weights are 0", csv.GetName());
    return true;
}

void TableSet::WriteAllCfgText(std::ostream& out) const {
    CfgTextWriter writer(out);
    for (uint32_t slot = 0; slot < kTableCount; ++slot) {
        // Slot 0 starts at 100000, slot 1 at 200000 and slot 25 at 2600000.
        writer.StartAt((slot + 1) * kExportIdsPerTable);
        _arrDataConfig[slot]->WriteCfgText(writer);
    }
}

template <class Config>
Config* TableSet::Table() const {
    // The unchecked cast holds because slots are filled only by EmptyTable, which picks the class
    // from the same tuple. The result is not const although the method is, since a const
    // unique_ptr does not make its object const; the getters add the const themselves.
    return static_cast<Config*>(_arrDataConfig[SlotOf<Config>()].get());
}

const GameDataConfig* TableSet::GetGameConfig() const {
    return Table<GameDataConfig>();
}

const ItemDataConfig* TableSet::GetItemConfig() const {
    return Table<ItemDataConfig>();
}

const DroptableDataConfig* TableSet::GetDroptableConfig() const {
    return Table<DroptableDataConfig>();
}

const MolinDataConfig* TableSet::GetMolinConfig() const {
    return Table<MolinDataConfig>();
}

const CampaignLevelConfig* TableSet::GetCampaignLevelConfig() const {
    return Table<CampaignLevelConfig>();
}

const MapLevelConfig* TableSet::GetMapLevelConfig() const {
    return Table<MapLevelConfig>();
}

const MissionDataConfig* TableSet::GetMissionConfig() const {
    return Table<MissionDataConfig>();
}

const AchievementDataConfig* TableSet::GetAchievementConfig() const {
    return Table<AchievementDataConfig>();
}

const VipConfig* TableSet::GetVipConfig() const {
    return Table<VipConfig>();
}

const MarketDataConfig* TableSet::GetMarketConfig() const {
    return Table<MarketDataConfig>();
}

const ShopDataConfig* TableSet::GetShopConfig() const {
    return Table<ShopDataConfig>();
}

const StrengthenConfig* TableSet::GetStrengthenConfig() const {
    return Table<StrengthenConfig>();
}

const IdleConfig* TableSet::GetIdleConfig() const {
    return Table<IdleConfig>();
}

const ActivityConfig* TableSet::GetActivityConfig() const {
    return Table<ActivityConfig>();
}

const GuildConfig* TableSet::GetGuildConfig() const {
    return Table<GuildConfig>();
}

const StatusDataConfig* TableSet::GetStatusConfig() const {
    return Table<StatusDataConfig>();
}

const SkillDataConfig* TableSet::GetSkillConfig() const {
    return Table<SkillDataConfig>();
}

const MolinMissionConfig* TableSet::GetMolinMissionConfig() const {
    return Table<MolinMissionConfig>();
}

const RobotConfig* TableSet::GetRobotConfig() const {
    return Table<RobotConfig>();
}

// The only getter that lets a caller change a table. What is changed is lost when the robot table
// is loaded again.
RobotConfig* TableSet::GetRobotConfig() {
    return Table<RobotConfig>();
}

const RankRecordRewardConfig* TableSet::GetRankRewardConfig() const {
    return Table<RankRecordRewardConfig>();
}

const GodEquipmentConfig* TableSet::GetGodEquipmentConfig() const {
    return Table<GodEquipmentConfig>();
}

const InbornConfig* TableSet::GetInbornConfig() const {
    return Table<InbornConfig>();
}

const HolidayCardDataConfig* TableSet::GetHolidayConfig() const {
    return Table<HolidayCardDataConfig>();
}

const XGameplayDataConfig* TableSet::GetXGameplayDataConfig() const {
    return Table<XGameplayDataConfig>();
}

const MissionActivityConfig* TableSet::GetMissionActivityConfig() const {
    return Table<MissionActivityConfig>();
}

const PetConfig* TableSet::GetPetConfig() const {
    return Table<PetConfig>();
}

}  // namespace tarnvale
