/*
 * Shows the level's map at a chosen zoom and centres it on the avatar. Show refreshes the map view
 * first, then applies the scale, and scrolls last, because the avatar's position depends on both.
 * The zoom step outlives closing the window.
 */
#include "map/screens/guiMap.h"

#include "data/tables/MapLevelConfig.h"
#include "map/GameMap.h"
#include "map/screens/uiControlMapView.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr std::array kZoomSteps{0.6f, 0.8f, 1.0f};

const WindowClass<guiMap> kWindow("layouts/map/Map");

}  // namespace

void guiMap::OnCreate() {
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
    const Node* info = Require("Image(Context)/Image(Info)");
    _tfMapContext = info->Require("minmapview/Content");
    _minmapView = _tfMapContext->Require<uiControlMapView>("Scroll Rect/minmapview");
    _txtMapLevel = info->Require<Text>("TextMeshPro Text (maplev)");
    OnClick("Image(Context)/Image(Info)/Button (scale)", [this] { OnClickScale(); });
}

void guiMap::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    _minmapView->UpdateUIInfo();
    UpdateUIInfo();
    ScrollToAvatar();
}

void guiMap::UpdateUIInfo() {
    const GameMap* map = App()->GetGameMap();
    const MapLevelData* level = map ? map->GetLevelConfig() : nullptr;
    if (!IsCreated() || !level) return;
    // The level within its stage is stored from 0 and shown from 1: stage 3, level 4 reads 3-5.
    FormatFill(_txtMapLevel, Format("{0}-{1}", level->uStageLevel, level->uCopymapLevel + 1), map->GetSceneId());
    _tfMapContext->SetLocalScale(kZoomSteps[_nScale]);
}

void guiMap::OnClickScale() {
    _nScale = (_nScale + 1) % kZoomSteps.size();
    UpdateUIInfo();
    ScrollToAvatar();
}

// Shifts the content by the gap between the view's centre and the avatar: an avatar 40 units right
// of centre moves the map 40 to the left.
void guiMap::ScrollToAvatar() {
    const Node* view = _tfMapContext->Parent();
    const Vec2 avatar = view->InverseTransformPoint(_minmapView->GetAvatarPosition());
    _tfMapContext->SetAnchoredPosition(_tfMapContext->AnchoredPosition() + view->LocalRect().Center() - avatar);
}

}  // namespace tarnvale
