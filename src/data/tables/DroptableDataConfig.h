#pragma once

#include <memory>
#include <optional>

#include "data/IDataConfig.h"

namespace tarnvale {

class Item;

/// An entry of a drop table.
struct _stDropItem {
    static constexpr uint32_t kCertain = 10000;

    uint32_t idMix = 0;  ///< An item, or from `_DROP_GROUP_ID_BEGIN_` on another drop table.
    uint32_t uAmount = 1;
    uint32_t uRandomAttrAmount = 0;  ///< For a member of a group, its quality in previews.
    uint32_t uRate = kCertain;
};

/// What a reward preview shows of one entry.
struct DropPreviewEntry {
    uint32_t idItem = 0;
    uint32_t amount = 1;
    uint32_t viewQuality = 0;
};

/// A list of rewards that the server rolls and the client previews.
struct DroptableData {
    static constexpr uint32_t _DROP_GROUP_ID_BEGIN_ = 1000000;

    bool IsRandomDrop() const { return eRandomType == 1; }
    /// The amounts of all entries of that item together.
    uint32_t GetItemOverlayAmount(uint32_t idItem) const;
    /// The plain entries, then the members of each group. Unknown items and groups are logged and left out.
    std::vector<DropPreviewEntry> GetPreview() const;

    // The preview as items, built once. Items belong to the game model, so model/DropPreview.cpp defines these.
    const std::vector<std::shared_ptr<Item>>& GetDropItemViews() const;
    int32_t GetDropItemViewAmount() const;
    Item* GetDropItemView(int32_t index) const;

    uint32_t id = 0;
    uint32_t eDropType = 0;
    uint32_t eRandomType = 0;
    std::vector<_stDropItem> listDropItem;
    mutable std::optional<std::vector<std::shared_ptr<Item>>> listDropItemView;
    const TableSet* tables = nullptr;
};

/// The drop tables ("cfg/m_droptable").
class DroptableDataConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void OnLoadingFinish(const TableSet& tables) override;

    const DroptableData* GetDroptableData(uint32_t id) const { return _byId.Find(_listData, id); }

    std::vector<DroptableData> _listData;

private:
    RowIndex _byId;
};

}  // namespace tarnvale
