#pragma once

#include <map>

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// The home page of the eight god weapons. It also owns the badge rules of the whole feature.
class guiGodEquipment : public uiGameWnd {
public:
    // A badge index is `kAnyBadge`, a weapon's number, one of these two, or a `WeaponBadge`.
    static constexpr uint32_t kSlotGameBadge = 2000000;
    static constexpr uint32_t kActivityBadge = 3000000;

    /// The parts of a weapon: a tab times `kTabPart`, `kGemSlotPart` plus a slot, or `kComposePart`.
    static constexpr uint32_t kTabPart = 1000;
    static constexpr uint32_t kGemSlotPart = 2001;
    static constexpr uint32_t kComposePart = 2009;
    static constexpr uint32_t kPartsPerWeapon = 10000;
    static constexpr uint32_t WeaponBadge(uint32_t weapon, uint32_t part) { return weapon * kPartsPerWeapon + part; }

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsGreenPointLogic(uint32_t index) override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    void OnClickGodEquipment(uint32_t weapon);
    static void OnClickTips();
    void OnClickSlotGame();
    void OnClickActivity();

private:
    struct CachedBadge {
        uint32_t messageCount;
        bool lit;
    };

    /// From weapon 1 on.
    std::vector<Node*> _arrCell;
    Button* _btnSlotGame = nullptr;
    Button* _btnActivity = nullptr;
    /// An answer holds until the next message from the server.
    std::map<uint32_t, CachedBadge> _dicRPCache;
};

}  // namespace tarnvale
