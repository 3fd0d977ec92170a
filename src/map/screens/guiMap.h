#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class uiControlMapView;

/// The map of the whole level, in three sizes.
class guiMap : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void OnClickScale();

private:
    void ScrollToAvatar();

    uiControlMapView* _minmapView = nullptr;
    Text* _txtMapLevel = nullptr;
    Node* _tfMapContext = nullptr;
    size_t _nScale = 0;
};

}  // namespace tarnvale
