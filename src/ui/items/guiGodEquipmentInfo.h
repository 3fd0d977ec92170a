#pragma once

#include "ui/framework/ModelStage.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class GodWeapon;
class Molin;
struct GodEquipmentData;

/// One god weapon: its activation, levels and skills, the heroes that bless it and the gems set in it.
class guiGodEquipmentInfo : public uiGameWnd {
public:
    enum Tab : uint32_t { kDetail, kSkill, kGems, _UI_TAB_MAX_ };
    static constexpr size_t _UI_ATTR_MAX_ = 5;
    /// In place of a gem slot: the gem panel only shows and composes.
    static constexpr int32_t kBrowsing = INT32_MAX;

    void OnCreate() override;
    /// The first word is the weapon's number.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;
    void DestoryModelView() { _objModelView.Clear(); }

    int32_t GetNextGodIndex() const;
    int32_t GetPreGodIndex() const;
    void OnClickBack();
    void OnClickTips();
    void OnClickNext();
    void OnClickPre();
    void OnClickTab(uint32_t tab);
    void OnClickActive();
    void OnClickActiveGo();
    void OnClickUpgrade();
    void OnClickAwaken();

    // Blessing.

    void OnClickBlessSlot(uint32_t slot);
    void OnClickUnlockNextBless(const GodEquipmentData* row);
    Molin* GetMolinFilter(int32_t idx) const;
    uint32_t GetSelectHeroId() const { return _idSelectHero; }
    void SelectMolin(uint32_t idHero);
    void UpdateHeroSelectUIInfo(bool bForce);
    void OnClickSelectHero();
    void OnClickCloseSelectHero();

    // Gems.

    void OnClickEmbedSlot(uint32_t slot);
    void OnClickOnekeyEmbed();
    void ShowGemCompose(int32_t slot);
    void UpdateGemComposeUIInfo();
    Item* GetItemFilterByIdx(int32_t idx) const;
    bool IsSelectItem(const Item* item) const { return item && item == _currentShowItem.get(); }
    void OnClickItemSlot(Item* item);
    void OnClickGemComposeEmbedSelect();
    void OnClickGemComposeOnekey();
    void OnClickCloseGemCompose();

private:
    void BindBlessing();
    void BindGems();
    void Bind(const Node* parent, std::string_view path, void (guiGodEquipmentInfo::*operation)());

    void DrawActivation(const GodWeapon& weapon);
    void DrawCommon(const GodWeapon& weapon);
    void DrawNextStep(const GodWeapon& weapon);
    void DrawBlessing(const GodWeapon& weapon);
    void DrawGemSlots(const GodWeapon& weapon);
    /// Shows the lock, the plus or the gem in a slot's picture.
    static void DrawGemSlot(const Node* slot, const GodWeapon& weapon, uint32_t index);
    void ShowModel();

    Node* _tfInfo = nullptr;
    std::vector<Button*> _arrMenuTab;
    Node* _tfActive = nullptr;
    Node* _tfCommon = nullptr;
    Node* _tfDetail = nullptr;
    Node* _tfSkill = nullptr;
    Node* _tfEmbed = nullptr;
    Node* _tfSelect = nullptr;
    Node* _tfGemCompose = nullptr;
    ModelStage _objModelView;

    int32_t _idxGodWeapon = 1;
    uint32_t _idxMenuTab = kDetail;

    int32_t _idxSelectHeroBlessSlot = 0;
    /// The ids of the heroes that may bless, strongest first.
    std::vector<uint32_t> _listFilter;
    uint32_t _idSelectHero = 0;

    int32_t _idxGemSlot = kBrowsing;
    std::vector<std::shared_ptr<Item>> _listGemFilter;
    std::shared_ptr<Item> _currentShowItem;
};

}  // namespace tarnvale
