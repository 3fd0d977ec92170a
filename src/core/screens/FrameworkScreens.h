#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/screens/Screen.h"
#include "core/screens/WindowTypes.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace tarnvale {

class IMolin;
class Item;
class Molin;
class Node;
class RoleAttr;

// The window manager.
class ManagerScreen : public Screen<ManagerScreen> {
public:
    virtual void ShowWnd(eUIGameWndType type, int32_t nData1 = 0, int32_t nData2 = 0, int32_t nData3 = 0) {}
    virtual void HideWnd(eUIGameWndType type, int32_t nData1 = 0) {}
    virtual void HideAllWnd() {}
    // Whether the window is bound and its node is active.
    virtual bool IsWndShow(eUIGameWndType type) { return false; }
    // Redraws every showing window.
    virtual void UpdateUIInfo() {}
    // Redraws one window, showing or not.
    virtual void UpdateWnd(eUIGameWndType type) {}
    // A fading tip in the colour or, with bDlgTip, a common dialog of that kind.
    virtual void ShowTips(const std::string& text, const Color& color, bool bDlgTip = false,
                          _eCommonDialogType dlgtype = eCDTUnknow) {}
    virtual Node* AddScreenTxt(bool bBattle, const std::string& text, const Color& color, const Vec3& screenPoint,
                               uint32_t idStyle = 0, const std::string& iconPath = {}) {
        return nullptr;
    }
    virtual Node* AddScreenPopTxt(uint32_t idItemData, const std::string& text, const Color& color) { return nullptr; }
    // Shifts a floating text made by one of the two above; null is ignored.
    virtual void SetMoveOffset(Node* floatingText, const Vec3& offset) {}
    // Keeps such a text hidden for its first seconds; null is ignored.
    virtual void SetDelayVisible(Node* floatingText, float seconds) {}
    virtual void ShowDropItemPopList(const std::vector<std::shared_ptr<Item>>& listItem, uint32_t uClearFunc,
                                     uint32_t idRemainExtra, uint32_t uAddonMask, bool bShowRemainsTip) {}
    virtual void ClearScreentTxt() {}
    virtual void ShowBattleTip(bool bBoss) {}
    virtual void ShowMaskFadeOut() {}

    void ShowTip(const Color& color, const std::string& text, bool bDlgTip = false,
                 _eCommonDialogType dlgtype = eCDTUnknow) {
        ShowTips(text, color, bDlgTip, dlgtype);
    }
    void ShowDialogTip(const std::string& text) { ShowTips(text, Color{1, 1, 1, 1}, true, eCDTUnknow); }
};

// The host of the common dialogs. Show eUICommonType before asking it for one.
class CommonScreen : public Screen<CommonScreen> {
public:
    virtual Node* ShowCommonInfo(_eCommonDialogType eType, int32_t nData1 = 0, int32_t nData2 = 0,
                                 const std::string& szTip = {}) {
        return nullptr;
    }
    virtual void ShowRewardResult(const std::vector<std::shared_ptr<Item>>& listItem, const std::string& szTitle = {},
                                  uint32_t idGameTxt = 0, uint32_t uClearFunc = 0, uint32_t idRemainExtra = 0,
                                  uint32_t uAddonMask = 0) {}
    virtual void ShowAwakenDetail(Molin* m, const RoleAttr& old, bool bSkillUnlock = false, uint32_t idOldSkill = 0,
                                  uint32_t idNewSkill = 0) {}
    virtual void ShowQuickIdle() {}
};

// The overlay with the wait indicator, banners and fly-to-bag effects.
class ScreenTipScreen : public Screen<ScreenTipScreen> {
public:
    virtual void ShowTips(const std::string& text, const Color& color) {}
    virtual void ShowNetworkLoading(bool bShow, float fMaxTime = 0) {}
    virtual void ShowTV(const std::string& szTV, int32_t idxSkin = 0) {}
    virtual void ShowOqiTV(const std::string& szTV, uint32_t uValue) {}
    virtual void ShowUpdateServerInfo() {}
    virtual void ShowFightValueChange(IMolin* hero, uint32_t uOld, uint32_t uNew) {}
    virtual void AddDelayCollect(const std::vector<std::shared_ptr<Item>>& listItem) {}
    virtual void ShowDelayCollect() {}
};

// The tutorial.
class HelpScreen : public Screen<HelpScreen> {
public:
    // Whether a main event of the tutorial is running.
    virtual bool IsMainEventRunning() { return false; }
    virtual void CheckLearn(bool bNolve) {}
    virtual void OnEnterGameBlock(int32_t x, int32_t y) {}
    virtual void OnIdleRewardGet() {}
    virtual void OnSpinHero() {}
    virtual bool isNotShowRewardCommond() { return false; }
};

// The home frame.
class NavFrameScreen : public Screen<NavFrameScreen> {
public:
    virtual void ShowNavPage(int32_t page, int32_t nData1 = 0, bool bHandClick = false) {}
};

}  // namespace tarnvale
