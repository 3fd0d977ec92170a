#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// What the kernel does with its lists of shared records.
namespace tarnvale::RecordLists {

template <class List>
uint32_t Count(const List& list) {
    return static_cast<uint32_t>(list.size());
}

// The entry, or null past the end.
template <class List>
auto* At(const List& list, size_t idx) {
    return idx < list.size() ? list[idx].get() : nullptr;
}

// One list of an array of lists, or an empty one past the end.
template <class Lists>
const typename Lists::value_type& ListAt(const Lists& lists, size_t idx) {
    static const typename Lists::value_type none;
    return idx < lists.size() ? lists[idx] : none;
}

template <class List, class Field>
auto Position(List& list, Field field, uint32_t value) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return (*entry).*field == value; });
}

// The first entry whose field has the value, or null.
template <class List, class Field>
auto* Find(const List& list, Field field, uint32_t value) {
    const auto found = Position(list, field, value);
    return found != list.end() ? found->get() : nullptr;
}

template <class List, class Field>
bool EraseFirst(List& list, Field field, uint32_t value) {
    const auto found = Position(list, field, value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class List>
void Append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace tarnvale::RecordLists
