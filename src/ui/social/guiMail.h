#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

struct _stMailInfo;

/// The list of mails beside a reader for the current one.
class guiMail : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t idMail, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;

    void ShowMailInfo(uint32_t idMail);
    uint32_t GetCurrentMailId() const { return _idCurrentMail; }

    void OnClickMailGet();
    void OnClickMailDelete();
    void OnClickOnekeyGet();
    void OnClickOnekeyDelete();
    void OnClickMailFollow();
    void OnClickMailItem();

private:
    void ShowFirstMail();
    void DrawParcel(const _stMailInfo& mail);

    uint32_t _idCurrentMail = 0;
    std::shared_ptr<Item> _itemMail;

    RecyclingList* _lvsMail = nullptr;
    Node* _tfReader = nullptr;
    std::vector<Button*> _arrMailAddonItemSlots;
};

class uiMailCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClick(uint32_t idMail);
};

/// A pop-up for a single mail. It has no slot in the window table, so nothing opens it.
class guiMailInfo : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
};

}  // namespace tarnvale
