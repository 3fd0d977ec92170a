// The part of DroptableData that makes items, which the tables' own tier does not know.
#include "data/tables/DroptableDataConfig.h"
#include "model/Item.h"

namespace tarnvale {

// The list is built at the first call and kept, even if it stays empty, so later calls return the
// same items.
const std::vector<std::shared_ptr<Item>>& DroptableData::GetDropItemViews() const {
    if (listDropItemView) return *listDropItemView;
    std::vector<std::shared_ptr<Item>>& items = listDropItemView.emplace();
    for (const DropPreviewEntry& entry : GetPreview()) {
        std::shared_ptr<Item> item = Item::ForDisplay(entry.idItem, entry.amount);
        // An entry that yields no item is left out, so indexes here need not match those of the
        // preview.
        if (!item) continue;
        item->SetViewQuality(entry.viewQuality);
        items.push_back(std::move(item));
    }
    return items;
}

int32_t DroptableData::GetDropItemViewAmount() const {
    return static_cast<int32_t>(GetDropItemViews().size());
}

Item* DroptableData::GetDropItemView(int32_t index) const {
    // The cached list keeps ownership of the item.
    return index >= 0 && index < GetDropItemViewAmount() ? GetDropItemViews()[index].get() : nullptr;
}

}  // namespace tarnvale
