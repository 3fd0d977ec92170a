#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Molin;
class RecyclingList;
class uiRaceMenu;

/// The hero page of the home frame: the grid of owned heroes, and the way to the other hero screens.
class guiHeroList : public uiGameWnd {
public:
    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void OnSelectRaceMenu(_eRaceType) override { UpdateUIInfo(); }
    bool IsRedPointLogic(uint32_t index) override;
    bool IsGreenPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    void UpdateMolinList();
    void SelectMolin(uint32_t id);
    /// For the tutorial: the first hero of the list when there is one.
    void HelpSelectMolin(uint32_t id);
    Node* GetHelpHeroSlot() const;

    // The sorted list, which outlasts hiding: the detail window steps through it.
    Molin* GetMolinFilter(int32_t index) const;
    int32_t GetMolinFilterAmount() const { return static_cast<int32_t>(_listMolinSort.size()); }
    /// 0 for a hero that is not listed.
    int32_t GetMolinFilterIndex(uint32_t id) const;
    bool isRefill() const { return _bRefill; }

private:
    enum SortType : int32_t { kByLevel, kByStep, kPhysicalOnly, kMagicOnly, kSortTypes };

    void FitColumns();
    void UpdateFeatureButtons();
    void SetSortType(int32_t type);
    void OnClickSort();
    void OnClickAwaken();
    void OnClickReset();

    std::vector<uint32_t> _listMolinSort;
    int32_t _idxSortType = kByLevel;
    bool _bRefill = false;
    uiRaceMenu* _uiRaceMenu = nullptr;
    RecyclingList* _list = nullptr;
    std::vector<Node*> _arrSortType;
    Node* _awaken = nullptr;
    Node* _reset = nullptr;
    Node* _resonance = nullptr;
    Node* _introduction = nullptr;
};

}  // namespace tarnvale
