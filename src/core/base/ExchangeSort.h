#pragma once

#include <cstddef>
#include <utility>

namespace tarnvale {

/// Compares each entry with every later one and swaps the two when `outOfOrder(earlier, later)`. It is not stable, and
/// the order in which it leaves equal entries is part of the rules, so a library sort cannot take its place.
template <class List, class OutOfOrder>
void ExchangeSort(List& list, OutOfOrder outOfOrder) {
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (outOfOrder(list[i], list[j])) std::swap(list[i], list[j]);
        }
    }
}

}  // namespace tarnvale
