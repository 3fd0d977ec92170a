/*
 * Creates a dialog from its layout and keeps the values it is opened with for the derived class.
 */
#include "ui/framework/dialogs/uiCommonDialog.h"

#include "engine/assets/Template.h"
#include "engine/base/Format.h"

namespace tarnvale {

Node* uiCommonDialog::Create(std::string_view name, Node* parent) {
    return Instantiate(LoadTemplate(Format("layouts/dialogs/{0}", name)), parent);
}

// Stores the arguments and draws nothing, so an override that reads these fields must call this
// first.
void uiCommonDialog::ShowCommonInfo(_eCommonDialogType eType, int32_t nData1, int32_t nData2,
                                    const std::string& szTip) {
    _eCDType = eType;
    _nExtData1 = nData1;
    _nExtData2 = nData2;
    m_szTip = szTip;
}

}  // namespace tarnvale
