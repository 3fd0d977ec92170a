#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "data/RoleAttr.h"
#include "data/RowIndex.h"
#include "data/TextLibrary.h"

namespace tarnvale {

class AchievementDataConfig;
class ActivityConfig;
class CampaignLevelConfig;
class DroptableDataConfig;
class GameDataConfig;
class GodEquipmentConfig;
class GuildConfig;
class HolidayCardDataConfig;
class IDataConfig;
class IdleConfig;
class InbornConfig;
class ItemDataConfig;
class MapLevelConfig;
class MarketDataConfig;
class MissionActivityConfig;
class MissionDataConfig;
class MolinDataConfig;
class MolinMissionConfig;
class PetConfig;
class RankRecordRewardConfig;
class RobotConfig;
class ShopDataConfig;
class SkillDataConfig;
class StatusDataConfig;
class StrengthenConfig;
class TableSource;
class VipConfig;
class XGameplayDataConfig;

/// One copy of every table and text. It needs no scene and no singleton, so a server can keep a set of its own.
/// The getters never give null: a table that is not loaded, or could not be, has no rows. Loading replaces the table
/// objects, so keep no pointer from before it.
class TableSet : public TextLibrary {
public:
    static constexpr uint32_t kTableCount = 26;
    /// The tables, then attributes, bad words, game texts, names, and the binding of rows to each other.
    static constexpr uint32_t kLoadingSteps = kTableCount + 5;

    TableSet();
    ~TableSet();

    /// Runs every loading step at once; false when any failed.
    bool LoadAll(const TableSource& source);
    /// Runs one loading step. A failure is logged and leaves the other steps free to run.
    bool LoadStep(uint32_t step, const TableSource& source);

    /// A row of the attribute table.
    const RoleAttr* GetAttr(uint32_t id) const { return _attrById.Find(_listAttr, id); }

    const GameDataConfig* GetGameConfig() const;
    const ItemDataConfig* GetItemConfig() const;
    const DroptableDataConfig* GetDroptableConfig() const;
    const MolinDataConfig* GetMolinConfig() const;
    const CampaignLevelConfig* GetCampaignLevelConfig() const;
    const MapLevelConfig* GetMapLevelConfig() const;
    const MissionDataConfig* GetMissionConfig() const;
    const AchievementDataConfig* GetAchievementConfig() const;
    const VipConfig* GetVipConfig() const;
    const MarketDataConfig* GetMarketConfig() const;
    const ShopDataConfig* GetShopConfig() const;
    const StrengthenConfig* GetStrengthenConfig() const;
    const IdleConfig* GetIdleConfig() const;
    const ActivityConfig* GetActivityConfig() const;
    const GuildConfig* GetGuildConfig() const;
    const StatusDataConfig* GetStatusConfig() const;
    const SkillDataConfig* GetSkillConfig() const;
    const MolinMissionConfig* GetMolinMissionConfig() const;
    const RobotConfig* GetRobotConfig() const;
    RobotConfig* GetRobotConfig();
    const RankRecordRewardConfig* GetRankRewardConfig() const;
    const GodEquipmentConfig* GetGodEquipmentConfig() const;
    const InbornConfig* GetInbornConfig() const;
    const HolidayCardDataConfig* GetHolidayConfig() const;
    const XGameplayDataConfig* GetXGameplayDataConfig() const;
    const MissionActivityConfig* GetMissionActivityConfig() const;
    const PetConfig* GetPetConfig() const;

    /// Exports the texts of all tables for translators.
    void WriteAllCfgText(std::ostream& out) const;

    std::vector<RoleAttr> _listAttr;
    /// What one unit of each attribute adds to a hero's power.
    std::array<KXFloat, eRAMax> _arrAttributeScore{};

protected:
    enum Step : uint32_t { kAttributeStep = kTableCount, kBadNameStep, kGameTextStep, kNameStep };

private:
    template <class Config>
    Config* Table() const;
    bool LoadTable(uint32_t slot, const TableSource& source);
    bool LoadAttrData(const TableSource& source);

    std::array<std::unique_ptr<IDataConfig>, kTableCount> _arrDataConfig;
    RowIndex _attrById;
};

}  // namespace tarnvale
