#pragma once

#include <deque>

#include "core/screens/FrameworkScreens.h"
#include "engine/animation/Tween.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Element;

class Image;
class Sprite;

/// One line of the banner.
struct TVInfo {
    std::string szTip;
    /// How lucky the summon was that it announces.
    uint32_t uValue = 0;
    int32_t idxSkin = 0;
};

/// The overlay above all windows. Its tips, banner, effects and indicators are independent of one another.
class guiScreenTip : public uiGameWnd, public ScreenTipScreen {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    /// The floating tip; a new one replaces the last.
    void ShowTips(const std::string& text, const Color& color = Color::White()) override;
    void OnTipFadeout() { _lastTipSequence = {}; }
    void OnTipFadeout2() { _lastTipImgSequence = {}; }

    // The banner

    void ShowTV(const std::string& szTV, int32_t idxSkin = 0) override;
    /// Holds a summon's broadcast back, so that it does not spoil the summoner's surprise.
    void ShowOqiTV(const std::string& szTV, uint32_t uValue) override;
    bool IsTVEmptyTime() const;

    // Icons that fly to the bag. Points are screen pixels.

    void PlayCollectEffect(const std::string& name, const Vec3& pos, const Vec3& posTag, uint32_t uOverlay,
                           const Sprite* icon);
    void AddDelayCollect(const std::vector<std::shared_ptr<Item>>& listItem) override;
    void ShowDelayCollect() override;
    void HideCollectTag();
    void ClearCollectEffect();

    /// The wait indicator; with a time it gives up after that long.
    void ShowNetworkLoading(bool bShow, float fMaxTime = 0) override;
    void HideNetworkLoading();
    bool isNetworkLoading() const;

    /// Only a rise is shown.
    void ShowFightValueChange(IMolin* hero, uint32_t uOld, uint32_t uNew) override;
    void ShowTeamFightValueChange(int32_t nFrom, int32_t nTo);

    /// Counts down to the server's update, and then quits.
    void ShowUpdateServerInfo() override;

    void ShowStatusInfo(uint32_t idStatus, const Node* focus);
    void HideStatusInfo();

    /// Announces a hero's new skill star, after those already waiting.
    void ShowSkillExtraUpgradeTip(Molin* m);
    void HideSkillExtraUpgradeTip();
    void OnClickCloseSkillExtralUpgrade();

private:
    void ShowNextMessage(int32_t idxSkin);
    void OnScorllTextFinish();
    void DelayShowOqiTV();
    void FlyToBag(const Item& item, const Element* fly, Node* tag);
    Node* CreateFlyEffect(const std::string& name);
    void ShowFightValueRise(int32_t nFrom, int32_t nTo);
    void UpdateServerCountdown();

    Image* _imgTip = nullptr;
    Text* _txtTip = nullptr;
    float _fTipPassTime = 0;
    Tween _lastTipSequence;
    Tween _lastTipImgSequence;

    Image* _imgRoll = nullptr;
    Text* _txtRoll = nullptr;
    std::deque<TVInfo> _listMessage;
    std::deque<TVInfo> _listOqiTVDelay;
    std::array<Tween, 2> _listRollSeq;
    std::array<const Sprite*, 5> _arrTVBG{};
    /// Where the scrolling text stops.
    std::optional<float> _fMoveTarget;
    float _fLastTVTime = 0;

    Node* _tfCollect = nullptr;
    Node* _tfCollectTag = nullptr;
    Node* _tfCollectAdventureTag = nullptr;
    Node* _tfCollectAdventureSkillPoint = nullptr;
    std::vector<std::shared_ptr<Item>> _listCollectDelayItem;

    Node* _tfLoading = nullptr;
    Node* _tfFightValueUp = nullptr;
    Text* _txtFightValueUp = nullptr;
    Text* _txtFightValueDown = nullptr;
    float _fFightValueShowTimeLeave = 0;
    Text* _txtServerUpdateTip = nullptr;
    Node* _tfStatusInfo = nullptr;

    Node* _tfSkillExtraUpgrade = nullptr;
    float _fSkillExtraUpgradeShowTime = 0;
    std::deque<std::weak_ptr<IMolin>> _listMolinUpgradeStars;
};

}  // namespace tarnvale
