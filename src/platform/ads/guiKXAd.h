#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct HttpResponse;

struct KXAdUnit {
    std::string szPkg;
    std::string szUrl;
    std::string szADTxt;
};

/// The maker's own ads. One of them can stand in for a reward video.
class guiKXAd : public uiGameWnd {
public:
    void OnCreate() override;

    /// Asks the service for ads, unless one was shown today.
    void RequestAD();
    void OnRequestAD_Finish(const HttpResponse& response);
    void AddUnit(std::string szPkg, std::string szUrl, std::string szADTxt);
    bool IsAdReady() const { return !_listADUnit.empty(); }
    /// With `bRewardAD`, closing the ad uses it up and earns the video's reward.
    void ShowAD(bool bRewardAD);

    void OnClickGo();
    void OnClickClose() override;

private:
    std::vector<KXAdUnit> _listADUnit;
    bool _bRewardAD = false;
    Node* _context = nullptr;
    Node* _tfGOCN = nullptr;
    Node* _tfGOEN = nullptr;
};

}  // namespace tarnvale
