#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

class Molin;

/// Lists what fits one equipment or relic slot of a hero, and puts on the player's pick.
class guiEquipmentReplace : public uiGameWnd {
public:
    enum Mode : int32_t { kRelics = 0, kEquipment = 1 };

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// The words are the hero's id, a `Mode` and the slot.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    Item* GetFilterItem(int32_t idx) const;
    Item* GetHeroOldEquipment() const;
    bool hasOldEquipment() const;
    /// `idMix` is an instance id for equipment and a data id for a relic.
    void OnClickMountEquipmnet(uint32_t idMix);

private:
    Molin* Hero() const;
    void DrawCurrent();
    void ListRelics(Molin& hero);
    void ListEquipment(Molin& hero);
    void ScoreCandidates(Molin& hero, void (Molin::*wear)(uint32_t, Item*));
    void MountRelic(uint32_t idData);

    Node* _tfInfo = nullptr;
    Node* _tfEquipmentSlotEmpty = nullptr;
    RecyclingList* _lvsEquipmentList = nullptr;

    uint32_t _idHero = 0;
    int32_t _mode = kEquipment;
    uint32_t _eEquipmentType = 0;
    std::vector<std::shared_ptr<Item>> _listEquipmentFilter;
};

/// One candidate, with the power it would give.
class uiEquipmentReplaceCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClickMountEquipmnet(uint32_t idMix);
};

}  // namespace tarnvale
