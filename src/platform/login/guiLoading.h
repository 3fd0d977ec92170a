#pragma once

#include <array>
#include <vector>

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Image;

/// Shows how far the tables or a dungeon have loaded, with a tip and one of six heroes in turn.
class guiLoading : public uiGameWnd {
public:
    static constexpr size_t _LOADING_HERO_SHOW_MAX_ = 6;

    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void ShowLoadingMask();
    void ResetLoadingTips();

private:
    static constexpr std::array<uint32_t, _LOADING_HERO_SHOW_MAX_> _arrHeroIds{1004, 1008, 1013, 1003, 1051, 1017};

    void ShowProgress(float share);
    void ShowHero(size_t turn);
    void ShowRegionalNotice();
    /// The tables do not load before this.
    void OnCNCPSHowFinish();

    Image* _uiLoadingBar = nullptr;
    Text* _txtLoadingPercent = nullptr;
    std::vector<Node*> _arrLoadingHeroInfo;
    bool _bFirstTime = true;
    uint32_t _uShowTimes = 0;
};

}  // namespace tarnvale
