#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Base of the dialogs of the common window. A dialog's layout names its class, and closing destroys it.
class uiCommonDialog : public uiGameWnd {
public:
    /// Builds the dialog of that name in layouts/dialogs; null when there is none.
    static Node* Create(std::string_view name, Node* parent);

    virtual void ShowCommonInfo(_eCommonDialogType eType, int32_t nData1, int32_t nData2, const std::string& szTip);
    void OnClickClose() override { GetNode()->Destroy(); }
    /// Whether the common window's refresh redraws it.
    virtual bool FollowsPlayerData() const { return false; }

protected:
    _eCommonDialogType _eCDType = eCDTUnknow;
    std::string m_szTip;
    int32_t _nExtData1 = 0;
    int32_t _nExtData2 = 0;
};

}  // namespace tarnvale
