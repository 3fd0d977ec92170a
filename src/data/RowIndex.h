#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tarnvale {

/// Finds the first row, in file order, with a key of one or two numbers.
class RowIndex {
public:
    static uint64_t Key(uint32_t first, uint32_t second) { return uint64_t{first} << 32 | second; }

    void Add(uint64_t key, size_t position) { _positions.try_emplace(key, position); }

    /// Appends a row to its list and notes its place.
    template <class Row>
    void Append(std::vector<Row>& rows, uint64_t key, Row row) {
        Add(key, rows.size());
        rows.push_back(std::move(row));
    }

    template <class Row>
    const Row* Find(const std::vector<Row>& rows, uint64_t key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &rows[found->second];
    }

private:
    std::unordered_map<uint64_t, size_t> _positions;
};

/// The rows that share a key, in file order. The rows must not move afterwards.
template <class Row>
class RowGroups {
public:
    void Add(uint64_t key, const Row& row) { _groups[key].push_back(&row); }

    const std::vector<const Row*>& All(uint64_t key) const {
        static const std::vector<const Row*> none;
        const auto found = _groups.find(key);
        return found == _groups.end() ? none : found->second;
    }

    uint32_t Count(uint64_t key) const { return static_cast<uint32_t>(All(key).size()); }

    const Row* At(uint64_t key, size_t index) const {
        const auto& rows = All(key);
        return index < rows.size() ? rows[index] : nullptr;
    }

    template <class Predicate>
    const Row* First(uint64_t key, Predicate matches) const {
        for (const Row* row : All(key)) {
            if (matches(*row)) return row;
        }
        return nullptr;
    }

private:
    std::unordered_map<uint64_t, std::vector<const Row*>> _groups;
};

/// The row at a position; null past the end.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, size_t index) {
    return index < rows.size() ? &rows[index] : nullptr;
}

/// The first row that matches; for look-ups too rare to need an index.
template <class Row, class Predicate>
const Row* FirstRow(const std::vector<Row>& rows, Predicate matches) {
    for (const Row& row : rows) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

}  // namespace tarnvale
