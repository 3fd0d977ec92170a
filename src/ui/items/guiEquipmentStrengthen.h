#pragma once

#include "core/screens/HeroScreens.h"
#include "ui/items/PieceWindow.h"

namespace tarnvale {

class Image;
class RecyclingList;

/// Feeds other equipment and black coins to one piece, with a preview of what it would become. The general refresh
/// leaves it alone, so that the player's choice survives other replies.
class guiEquipmentStrengthen : public PieceWindow, public EquipmentStrengthenScreen {
public:
    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    /// Rebuilds the window; `bMsg` celebrates a reply.
    void NotCommonUpdateUIInfo(bool bMsg) override;
    void UpdateUpgradeUIInfo();

    Item* GetCurrentEquipment() const { return CurrentPiece(false); }
    Item* GetFilterItem(int32_t idx) const;
    uint32_t GetMaterialUseAmount(uint32_t idData, uint32_t level) const;
    uint32_t GetCurrentSelectMaterialTotalExp() const;

    void OnClickMaterial(uint32_t idData, uint32_t level);
    void OnClickDecMaterial(uint32_t idData, uint32_t level);
    void OnClickOnekeyFill();
    void OnClickStrengthen();

private:
    std::optional<size_t> FindMaterial(uint32_t idData, uint32_t level) const;
    float SelectedExp() const;
    void ListMaterials(const Item& piece);
    void OnChoiceChanged();
    void DrawProgress(const Item& shown, std::string_view bar, uint32_t addedExp);
    void DrawPreviewLevel(const Item& piece, const Item& preview);
    void DrawMainAttr(const Item& piece, const Item& preview);
    void AllowStrengthen(bool allowed);

    Node* _tfContext = nullptr;
    RecyclingList* _list = nullptr;
    Button* _btnStrengthen = nullptr;

    /// How many levels the next one-key fill aims for.
    uint32_t _nOnekeyFillLevel = 1;
    std::vector<std::shared_ptr<Item>> _listItemFilter;
    /// The chosen amount of each entry.
    std::vector<uint32_t> _listItemUseAmount;
};

}  // namespace tarnvale
