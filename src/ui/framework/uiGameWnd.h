#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/GameEnums.h"
#include "core/base/ValueHolders.h"
#include "core/screens/WindowTypes.h"
#include "engine/scene/Node.h"

namespace tarnvale {

class Button;
class IMolin;
class Item;
class Text;
struct SkillData;
struct _stRoleInfo;

/// Asks a window whether any of its badges is on.
inline constexpr uint32_t kAnyBadge = 0xFFFFFFFF;

/// Base of every window, dialog and list cell. A window is visible exactly while its node is active; it finds its nodes
/// in `OnCreate`, which runs when it is first shown, while its getters and badges must work before that too.
class uiGameWnd : public Component {
public:
    using Buttons = std::span<Button* const>;

    eUIGameWndType GetUIType() const { return _eType; }
    void SetUIType(eUIGameWndType type) { _eType = type; }
    bool IsShowing() const { return GetNode()->IsActiveSelf(); }
    /// Marks the window as opened from the where-to-get window; the window clears the mark itself.
    void SetHelpGotoFlag(bool flag) { _bHelpGotoFlag = flag; }

    virtual bool CanOnPressBack() { return true; }
    /// Whether the child "Image(Context)" pops in on every show.
    virtual bool IsPopAnimationEffect() { return false; }
    /// Activates the node and refreshes the badges; it does not call `UpdateUIInfo`.
    virtual void Show(int32_t nData1, int32_t nData2, int32_t nData3);
    virtual void Hide(int32_t nData1);
    /// Redraws the window from the model.
    virtual void UpdateUIInfo() {}
    virtual bool IsGreenPointLogic(uint32_t index) { return false; }
    virtual bool IsRedPointLogic(uint32_t index) { return false; }
    /// Shows or hides the window's own badges.
    virtual void UpdateHelpRedPoint() {}
    virtual void OnClickClose();
    virtual void OnClickTabSoundEffect();
    virtual void OnClickSoundEffect();
    virtual void OnClickOpenMarketCoin() {}
    virtual void OnClickOpenMarketDiamond() {}
    virtual void OnSelectRaceMenu(_eRaceType type) {}

    /// Binds the counters "money (n)" of a money bar, by default "Image(Context)/Image (Top)/Grid (moneys)".
    void InitRichInfo(Node* bar = nullptr);
    virtual void UpdateRichInfo();

    // Slots, as in theme/slots.xml. A child that a slot lacks is skipped.

    static void UpdateItemSlotEx(Button* button, Item* item, bool bBetter = false, bool bSelect = false,
                                 eUIGameWndType eUIType = eWndMax);
    /// `eWndMax` stands for this window's own type.
    virtual void UpdateItemSlot(Button* button, Item* item, bool bBetter = false, bool bSelect = false,
                                eUIGameWndType type = eWndMax);
    virtual void UpdateSkillSlot(Button* button, const SkillData* skill, bool bLock, uint32_t lev);
    virtual void UpdateHeroSlot(Button* button, uint32_t idHeroData, uint32_t uStep, uint32_t uLevel,
                                bool bSelect = false, bool bLock = false, bool bRP = false, bool bSoulResonance = false,
                                uint32_t uSRLev = 0);
    virtual void UpdateHeroSlot(Button* button, IMolin* hero, bool bSelect = false, bool bLock = false,
                                bool bRPS = false);
    /// Draws a drop table's items, with the amounts of money multiplied by `fMoneyX`, and makes them describe
    /// themselves.
    virtual void UpdateRewardSlot(uint32_t idDroptable, Buttons buttons, bool bEmptyShow = false, float fMoneyX = 1);
    virtual void UpdateTeamSlotInfo(std::shared_ptr<_stRoleInfo> team, Buttons buttons, bool bClickInfo);
    virtual void UpdateTeamSlotInfo(const std::vector<std::shared_ptr<IMolin>>& team, Buttons buttons, bool bClickInfo);
    /// Draws one item in a slot whose click describes it.
    void ShowItemSlot(Button* button, const std::shared_ptr<Item>& item);

    virtual void OnClickHeroBook(uint32_t idHero);
    virtual void OnClickItem(Item* item);
    virtual void OnClickItem(uint32_t idData);
    virtual void OnClickStatuSlot(uint32_t idStatus, Node* focus);
    void OnClickHeroSlot(IMolin* hero);

    /// Replaces a slot's listeners by `action` and then the click sound, whatever the slot's look when pressed.
    void BindSlotClick(Button* button, std::function<void()> action);
    /// Replaces a button's listeners by the click sound and `action`, and its label by `text`.
    void ResetButton(Button* button, std::function<void()> action, const std::optional<std::string>& text = {});
    static Node* GetChild(const Node* node, std::string_view name) { return node->Find(name); }
    /// Does nothing while the tutorial runs, whose pointer needs things to stand still.
    static void PlayTransformPopAniamtion(Node* node, float fTargetValue = 1);

    const std::string& GetOnekeyMaterialNeedTip() const { return _materialNeedTip; }
    /// Buys what `_listMaterialNeed` lists, and empties it.
    void OnOnekeyMaterialNeedBuy();

protected:
    /// The node, or its component, at a path below this window; what is missing is an error.
    Node* Require(std::string_view path) const { return GetNode()->Require(path); }
    template <class T>
    T* Require(std::string_view path) const {
        return GetNode()->Require<T>(path);
    }
    /// Adds a listener to the button at a path, and returns the button.
    Button* OnClick(std::string_view path, std::function<void()> action);
    Button* CloseOnClick(std::string_view path);

    eUIGameWndType _eType = eUILoginType;
    bool _bFirstShow = true;
    std::array<Text*, 30> _arrMoneys{};
    bool _bHelpGotoFlag = false;
    std::string _materialNeedTip;
    /// Item ids and amounts.
    std::vector<DataPairUint> _listMaterialNeed;
};

}  // namespace tarnvale
