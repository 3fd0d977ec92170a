#pragma once

#include <cstdint>
#include <string>

#include "core/screens/Screen.h"
#include "engine/base/Math.h"

namespace tarnvale {

class GameMapBlock;
class IPlayer;
struct ItemData;
struct _stTalkInfo;

// The world hub.
class WorldScreen : public Screen<WorldScreen> {
public:
    virtual void AddChatMsg(int32_t channel, const _stTalkInfo& msg) {}
    // Notes the campaign level whose higher idle rates are still to be announced.
    virtual void SetIdleRewardUpTip(uint32_t uLevel) {}
    virtual void ShowUnlockTips(int32_t iLockType, const std::string& tip, uint32_t uFlag) {}
    virtual void CheckShowLevelUpgradeTipOrFunUnlcokTip() {}
    virtual void OnClickWorldrFunc(int32_t func, int32_t nData1 = 0, int32_t nData2 = 0) {}
};

// The exploration window of a dungeon run.
class NolveScreen : public Screen<NolveScreen> {
public:
    virtual void AddChatMsg(int32_t channel, const _stTalkInfo& msg) {}
    virtual void ShowLevelTips(const std::string& szTxt) {}
    virtual void CheckRemainsChest(bool bHandClick) {}
    virtual void HideMoveOperationTip() {}
    virtual void ShowCollectKey() {}
    virtual void UpdateMiniMapView() {}
    // Describes the monster of a block that the avatar has come close to.
    virtual void ShowNearTarget(IPlayer* tag) {}
    virtual void HideNearTarget() {}
    virtual void ShowNearHiddenAreaTip(bool bShow) {}
    // Runs the gathering bar, which ends in the block's OnSingCallback.
    virtual void ShowSingGameMapBlock(GameMapBlock* block) {}
    virtual bool isSing() { return false; }
    virtual void ShowHPWarning(float fSeconds) {}
};

// The dungeon's touch input and on-screen stick.
class TouchScreen : public Screen<TouchScreen> {
public:
    virtual Vec2 GetLastJoyStickDirection() { return Vec2(0, 0); }
    virtual void ResetControlPad() {}
    virtual void OnThinkControlPad() {}
};

// The shrine, camp and merchant window of a dungeon block.
class MapBlockEventScreen : public Screen<MapBlockEventScreen> {
public:
    virtual void OnAdventureShopItemUseEffect(const ItemData* data) {}
};

// The result of a dungeon run.
class AdventureResultScreen : public Screen<AdventureResultScreen> {
public:
    virtual void OnVideoFinish() {}
};

}  // namespace tarnvale
