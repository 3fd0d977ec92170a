#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tarnvale {

/// A binary min-heap of items that know their slot (`Index`, -1 once popped) and are ordered by `<`. It is not the
/// standard library's because the order in which equal items leave decides which of several routes is found.
template <class Item>
class PriorityQueue {
public:
    size_t Count() const { return _items.size(); }
    void Clear() { _items.clear(); }
    Item* Peek() const { return _items.empty() ? nullptr : _items.front(); }

    /// Answers the slot where the item came to rest.
    int32_t Push(Item* item) {
        item->Index = static_cast<int32_t>(_items.size());
        _items.push_back(item);
        Raise(*item);
        return item->Index;
    }

    /// The queue must not be empty.
    Item* Pop() {
        Item* least = _items.front();
        Swap(0, _items.size() - 1);
        _items.pop_back();
        least->Index = -1;
        Sink(0);
        return least;
    }

    /// Moves an item whose key has changed.
    void Update(Item* item) {
        Raise(*item);
        Sink(item->Index);
    }

private:
    void Swap(size_t a, size_t b) {
        std::swap(_items[a], _items[b]);
        _items[a]->Index = static_cast<int32_t>(a);
        _items[b]->Index = static_cast<int32_t>(b);
    }

    void Raise(const Item& item) {
        while (item.Index > 0 && item < *_items[(item.Index - 1) / 2]) Swap(item.Index, (item.Index - 1) / 2);
    }

    void Sink(size_t slot) {
        for (;;) {
            size_t least = slot;
            for (const size_t child : {2 * slot + 1, 2 * slot + 2}) {
                if (child < _items.size() && *_items[child] < *_items[least]) least = child;
            }
            if (least == slot) return;
            Swap(slot, least);
            slot = least;
        }
    }

    std::vector<Item*> _items;
};

}  // namespace tarnvale
