#pragma once

#include <algorithm>
#include <vector>

namespace tarnvale {

/// How far a mission, an achievement or a step of an event has come, in the order in which they are listed.
enum class TaskState { Claimable, Unfinished, Claimed };

constexpr TaskState TaskStateOf(bool claimed, bool reached) {
    if (claimed) return TaskState::Claimed;
    return reached ? TaskState::Claimable : TaskState::Unfinished;
}

/// Leaves out the rows that a table lacks and orders the rest by `stateOf`; equals stay in the table's order.
template <class Row, class StateOfRow>
std::vector<const Row*> InListOrder(std::vector<const Row*> rows, StateOfRow stateOf) {
    std::erase(rows, nullptr);
    std::ranges::stable_sort(rows, {}, [&](const Row* row) { return stateOf(*row); });
    return rows;
}

}  // namespace tarnvale
