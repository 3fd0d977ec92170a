#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarnvale {

class Node;
class Player;
struct GodEquipmentData;
struct ItemData;

/// One of the player's god weapons, as the record and the table describe it. Make it where it is needed.
class GodWeapon {
public:
    static constexpr uint32_t kFirst = 1;
    static constexpr uint32_t kLast = 8;
    static constexpr uint32_t kBlessingSlots = 10;
    static constexpr uint32_t kGemSlots = 3;

    /// Nothing without a player, or when the table has no such weapon.
    static std::optional<GodWeapon> Of(uint32_t number);

    const std::string& Name() const;
    bool IsActive() const { return level > 0; }
    bool MayActivate() const;
    bool HasNextLevel() const;
    bool IsAwakenDue() const;
    /// What the awaken, when one is due, or else the upgrade still lacks.
    uint32_t MissingForNextStep() const;
    uint32_t BlessedHero(uint32_t slot) const;
    uint32_t GemId(uint32_t slot) const;
    /// Null for an empty slot.
    const ItemData* Gem(uint32_t slot) const;
    uint32_t GemLevel(uint32_t slot) const;
    /// The first of the next `mostLevels` levels at which a number of slots is above `count`, or null.
    const GodEquipmentData* NextRowAbove(uint32_t GodEquipmentData::*slots, uint32_t count, uint32_t mostLevels) const;
    /// Lights one "Star (n)" for every five levels.
    void DrawStars(const Node* stars) const;

    const Player& player;
    const uint32_t number;
    const uint32_t level;
    /// The row of its level or, before it is activated, the first.
    const GodEquipmentData& row;
};

}  // namespace tarnvale
