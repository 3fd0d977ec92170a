#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/screens/FrameworkScreens.h"
#include "core/screens/QualityColors.h"
#include "engine/controls/Text.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Image;
class Sprite;
class uiFPS;
class uiTouch;

/// The slot of the window table that holds the class `T`.
template <class T>
inline constexpr eUIGameWndType kWndTypeOf = eWndMax;

#define WINDOW(type, node, Class, getter) \
    class Class;                          \
    template <>                           \
    inline constexpr eUIGameWndType kWndTypeOf<Class> = type;
#include "ui/framework/WindowTable.inc"
#undef WINDOW

/// The one object through which every screen is reached. There is no window stack: a window is shown or hidden only
/// when some code asks for it. All windows are bound once at start-up and live for the run.
class guiManager : public SceneSingleton<guiManager>, public ManagerScreen {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Starts the loading of the tables.
    void OnLogoShowFinish();

    // Windows. A slot is empty until start-up has bound it; an empty slot does nothing and answers null or false.

    /// A window that is showing already is shown again, in full.
    void ShowWnd(eUIGameWndType type, int32_t nData1 = 0, int32_t nData2 = 0, int32_t nData3 = 0) override;
    /// Also refreshes the badges of every window still showing.
    void HideWnd(eUIGameWndType type, int32_t nData1 = 0) override;
    /// Puts a window above every other, below the floating texts. The dialogs, the windows that describe things and
    /// the hero picker open one another in either direction, so each of them comes to the front as it shows.
    void BringToFront(const uiGameWnd* window);
    /// Switches every window off without running its `Hide`.
    void HideAllWnd() override;
    bool IsWndShow(eUIGameWndType type) override;
    void UpdateUIInfo() override;
    void UpdateWnd(eUIGameWndType type) override;
    bool HasRedPoint(eUIGameWndType type, uint32_t index = kAnyBadge) const;
    bool HasGreenPoint(eUIGameWndType type, uint32_t index = kAnyBadge) const;
    void SwitchLanguage();
    void SwitchToPhoneHead(bool bPhone);

    uiGameWnd* GetWnd(eUIGameWndType type) const;
#define WINDOW(type, node, Class, getter)                     \
    Class* getter() const {                                   \
        return static_cast<Class*>(_arrWnd[type].asOwnClass); \
    }
#include "ui/framework/WindowTable.inc"
#undef WINDOW
    uiTouch* GetUITouch() const {
        return _uiTouch;
    }
    /// The plain look that a disabled button's label takes.
    const TextOutline& GetNormalFontMaterial() const {
        return _matFontNormalMaterial;
    }

    // Tips, floating texts and transitions.

    void ShowTips(const std::string& text, const Color& color = Color::White(), bool bDlgTip = false,
                  _eCommonDialogType dlgtype = eCDTUnknow) override;
    /// A tip dialog above every window, outside the common window.
    void ShowTipEx(_eCommonDialogType kind, int32_t nData1, int32_t nData2, const std::string& text);
    static bool CheckSystemOpen(_eSystemLockType type, bool bTip = false);
    Node* AddScreenTxt(bool bBattle, const std::string& text, const Color& color, const Vec3& screenPoint,
                       uint32_t idStyle = 0, const std::string& iconPath = {}) override;
    /// Texts added together appear a second apart.
    Node* AddScreenPopTxt(uint32_t idItemData, const std::string& text, const Color& color) override;
    void SetMoveOffset(Node* floatingText, const Vec3& offset) override;
    void SetDelayVisible(Node* floatingText, float seconds) override;
    void ShowDropItemPopList(const std::vector<std::shared_ptr<Item>>& listItem, uint32_t uClearFunc,
                             uint32_t idRemainExtra, uint32_t uAddonMask, bool bShowRemainsTip) override;
    void ClearScreentTxt() override;
    void ShowBattleTip(bool bBoss) override;
    void ShowMaskFadeOut() override;
    void HideMask();
    /// Grows a node from almost nothing to `scale`, with a little overshoot.
    static void PopIn(Node* node, float scale = 1);

    // The 3D layer behind the windows, in which they show models.

    static constexpr uint32_t kNoBackdrop = 0xFFFFFFFF;
    void InitializeUI3D();
    Node* GetUI3DLayer() const;
    void Set3DUIParams(bool bUI3DLayerActive, uint32_t idxBG, bool bModelLight);
    void Set3DUIBG(uint32_t idxBG);
    void ShowU3DEffect(bool = true);

    // Icons; each is null for a number out of its range.

    /// A missing picture is logged.
    static const Sprite* LoadIcon(std::string_view path);
    static const Sprite* GetItemSlotQualityBG(uint32_t quality, uint32_t variant = 0);
    static const Sprite* GetHeroSlotQualityBG(uint32_t quality, int32_t style = 0);
    static const Sprite* GetRaceImg(uint32_t race, int32_t variant = 0);
    static const Sprite* GetProfessionImg(uint32_t profession, bool small = false);
    static const Sprite* GetStrengthenStars(uint32_t tier);
    static const Sprite* GetRoleAttrIcon(int32_t attribute);
    static const Sprite* GetItemSkillCardQualityBG(uint32_t quality);
    static const Sprite* GetRuneItemSlotQualityBG(uint32_t quality);
    static const Sprite* GetSkillCardType(int32_t type);
    static const Sprite* GetGodWeaponIcon(int32_t type, bool open);
    static const Sprite* GetGodEquipmentQualityBG();
    static const Sprite* GetFaceIcon(uint32_t face);
    static const Sprite* GetFaceFrame(uint32_t frame);
    static const Sprite* GetGuildIcon(uint32_t id);
    static const Sprite* GetExpeditionChestSpr(uint32_t mapLevel, uint32_t index, int32_t step);
    static const Sprite* GetSkillFrame(uint32_t star);
    static const Sprite* GetDiceIcon(uint32_t number);

    /// Green for enough, red for too little.
    static Color GetOverlayColor(bool ok);
    /// The same as rich text; a colour that is given is six hexadecimal digits.
    static std::string GetOverlayColorString(std::string_view text, bool ok, std::string_view okColor = {},
                                             std::string_view notOkColor = {});
    static std::string GetLevelFormat(uint32_t lev);

private:
    template <class>
    friend struct WindowClass;

    struct Slot {
        uiGameWnd* window = nullptr;
        /// The same object, so that the getters need no window's header.
        void* asOwnClass = nullptr;
    };
    struct Recipe {
        std::string_view layout;
        Slot (*attach)(Node*) = nullptr;
    };
    static std::array<Recipe, eWndMax>& Recipes();

    void WaitForPackage();
    void BindAll();
    void InitWnd(eUIGameWndType type, std::string_view nodeName);
    void ForEachShowing(void (uiGameWnd::*operation)());
    void OnDropItem(const Item& item, uint32_t uClearFunc, uint32_t idRemainExtra, uint32_t uAddonMask,
                    bool bShowRemainsTip);

    std::array<Slot, eWndMax> _arrWnd;
    Image* _mask = nullptr;
    Node* _tfBattleScrenTxtNode = nullptr;
    TextOutline _matFontNormalMaterial;
    Node* _txtScreenTxtNode = nullptr;
    Node* _tfBattleTip = nullptr;
    uiTouch* _uiTouch = nullptr;
    uiFPS* _uiFPS = nullptr;
    Handle<Node> _ui3d;

    /// Seconds until the next item-gain text may appear.
    float _fLastPopTxtLeaveTime = 0;
    /// The frame and point of the last floating text, and how many before it shared them.
    uint32_t _fLastScreentTxtTime = 0;
    Vec3 _vecLastScreenTxtPos{0};
    int32_t _nScreenTxtSamePosTimes = 0;
};

inline guiManager* Gui() {
    return guiManager::Instance();
}

/// A constant of this type in a window's source file gives its slot a class and a layout:
///
///     const WindowClass<guiMail> kWindow("layouts/social/Mail");
template <class T>
struct WindowClass {
    explicit WindowClass(std::string_view layout) {
        guiManager::Recipes()[kWndTypeOf<T>] = {layout, [](Node* node) {
                                                    T* window = node->AddComponent<T>();
                                                    return guiManager::Slot{window, window};
                                                }};
    }
};

}  // namespace tarnvale
