/*
 * Remembers which piece a dialog works on and looks it up afresh at each request, in the backpack
 * when the hero id is 0, else in that hero's slot.
 */
#include "ui/items/PieceWindow.h"

#include "model/Molin.h"
#include "ui/framework/Ui.h"

namespace tarnvale {

void PieceWindow::OnCreate() {
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void PieceWindow::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    _idEquipment = nData1;
    _idHero = nData2;
    _eEquipmentType = nData3;
    UpdateUIInfo();
}

Item* PieceWindow::CurrentPiece(bool isRelic) const {
    const Player* player = LocalPlayer();
    if (!player) return nullptr;
    Item* piece = nullptr;
    if (_idHero == 0) {
        piece = player->GetBackPackage()->GetItem(_idEquipment);
    } else if (const Molin* hero = player->GetMolin(_idHero)) {
        piece = isRelic ? hero->GetRelicEquipment(_eEquipmentType) : hero->GetEquipment(_eEquipmentType);
    }
    // A piece without a data row counts as gone, so callers can use GetData() unchecked.
    return piece && piece->GetData() ? piece : nullptr;
}

}  // namespace tarnvale
