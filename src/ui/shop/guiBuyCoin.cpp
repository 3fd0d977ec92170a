/*
 * Fills six cells with icons, Img_1_640 to Img_1_645, and wires them to a handler that does
 * nothing, so that closing is all the window's clicks achieve.
 */
#include "ui/shop/guiBuyCoin.h"

#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

const WindowClass<guiBuyCoin> kWindow("layouts/shop/BuyCoin");

}  // namespace

void guiBuyCoin::OnCreate() {
    for (size_t i = 0; i < _UI_COIN_ITEM_MAX_; ++i) {
        const Button* cell = OnClick(Format("Image(Context)/Grid/Cell ({0})", i), [this, i] { OnClickBuyCoinItem(i); });
        SetSprite(cell->GetNode(), "Image", guiManager::LoadIcon(Format("icon/Img_1_64{0}", i)));
    }
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

}  // namespace tarnvale
