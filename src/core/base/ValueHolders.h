#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace tarnvale {

class Json;

// Hands each of the first `most` numbers of a JSON array, or of a text that holds one, to `store` with its index, in
// order; does nothing for anything else. Throws std::invalid_argument on one that is not an unsigned decimal up to
// `largest`, once the numbers before it have been stored.
void StoreUnsignedList(const Json& json, size_t most, uint32_t largest,
                       const std::function<void(size_t, uint32_t)>& store);

// One number. It converts to and from that number, so it can be used like one.
template <class T>
class ValueHolder {
public:
    constexpr ValueHolder(T val = T()) : _val(val) {}
    static constexpr ValueHolder Alloc(T val) { return val; }

    constexpr T GetVal() const { return _val; }
    constexpr void SetVal(T val) { _val = val; }
    constexpr operator T() const { return _val; }
    constexpr ValueHolder& operator+=(T amount) { return *this = static_cast<T>(_val + amount); }
    constexpr ValueHolder& operator-=(T amount) { return *this = static_cast<T>(_val - amount); }
    constexpr ValueHolder& operator++() { return *this += 1; }
    constexpr ValueHolder& operator--() { return *this -= 1; }

    static std::vector<T> ToList(std::span<const ValueHolder> holders) { return {holders.begin(), holders.end()}; }

    // Surplus elements are ignored and surplus holders keep their values.
    static void FromList(std::span<ValueHolder> arrFill, const Json& json) {
        StoreUnsignedList(json, arrFill.size(), static_cast<T>(-1),
                          [&](size_t i, uint32_t value) { arrFill[i] = static_cast<T>(value); });
    }

    // The same for the first x rows and y columns of a grid, row by row.
    template <class Grid>
    static std::vector<T> ToList(const Grid& grid, int32_t x, int32_t y) {
        std::vector<T> values;
        for (int32_t row = 0; row < x; ++row) {
            for (int32_t column = 0; column < y; ++column) values.push_back(grid.at(row).at(column));
        }
        return values;
    }

    template <class Grid>
    static void FromList(Grid& arrFill, int32_t x, int32_t y, const Json& json) {
        if (x <= 0 || y <= 0) return;
        StoreUnsignedList(json, static_cast<size_t>(x) * y, static_cast<T>(-1),
                          [&](size_t i, uint32_t value) { arrFill.at(i / y).at(i % y) = static_cast<T>(value); });
    }

private:
    T _val;
};

using KXUInt = ValueHolder<uint32_t>;
using KXUShort = ValueHolder<uint16_t>;
using KXByte = ValueHolder<uint8_t>;
using KXFloat = ValueHolder<double>;

struct DataPairUint {
    KXUInt uKey1;
    KXUInt uKey2;

    static DataPairUint Alloc(uint32_t val1, uint32_t val2) { return {val1, val2}; }
    void Set(uint32_t key1, uint32_t key2) { *this = {key1, key2}; }
    // Parses "3~7". An empty text and "0" change nothing, another number of parts is logged and ignored, and a part
    // that is no unsigned decimal throws std::invalid_argument.
    void Set(std::string_view context, char separator);
};

struct KXVectorint5 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t w = 0;
    int32_t h = 0;
};

struct KXFloatRange {
    float _fLow = 0;
    float _fHigh = 0;

    void Set(float fL, float fH) { *this = {fL, fH}; }
};

}  // namespace tarnvale
