#pragma once

#include "core/screens/FrameworkScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Hosts the common dialogs above its backdrop, child 0, and closes itself once none is open. Show the window before
/// asking it for a dialog; only kinds above `eCDTNotCallShowCommonInfoBegin` open through `ShowWnd` alone.
class guiCommon : public uiGameWnd, public CommonScreen {
public:
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void OnUpdate() override;

    /// The new dialog's node; null when its template is missing.
    Node* ShowCommonInfo(_eCommonDialogType eType, int32_t nData1 = 0, int32_t nData2 = 0,
                         const std::string& szTip = {}) override;
    /// Behind an open reward dialog the list waits its turn, without its title and marks.
    void ShowRewardResult(const std::vector<std::shared_ptr<Item>>& listItem, const std::string& szTitle = {},
                          uint32_t idGameTxt = 0, uint32_t uClearFunc = 0, uint32_t idRemainExtra = 0,
                          uint32_t uAddonMask = 0) override;
    void CloseRewardResult();
    /// Takes every dialog away unanswered; the two that belong to the window are only hidden.
    void CloseDialogs();
    /// Shows what a drop table can give.
    void ShowGiftBoxInfo(uint32_t idDroptable);
    void ShowAwakenDetail(Molin* m, const RoleAttr& old, bool bSkillUnlock = false, uint32_t idOldSkill = 0,
                          uint32_t idNewSkill = 0) override;
    void ShowQuickIdle() override;

    bool isCommonTipShow(_eCommonDialogType eType) const;
    bool isAnyDialogShow() const;

    /// A hero list that one window leaves for another.
    void SetFettersList(std::vector<std::shared_ptr<IMolin>> list) { _listFetters = std::move(list); }
    const std::vector<std::shared_ptr<IMolin>>& GetFettersList() const { return _listFetters; }

private:
    template <class Dialog>
    std::vector<Dialog*> OpenDialogs() const;

    std::vector<std::shared_ptr<IMolin>> _listFetters;
};

/// These show the common window and ask it for a dialog.
void OpenDialog(_eCommonDialogType eType, int32_t nData1 = 0, int32_t nData2 = 0, const std::string& szTip = {});
void OpenGiftBoxInfo(uint32_t idDroptable);

}  // namespace tarnvale
