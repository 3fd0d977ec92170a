#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Player;

/// A new player's free summons: a gift for each day, more from the chapter rewards, and at last a pack.
class guiSpin100 : public uiGameWnd {
public:
    /// The day, from 0, of the first cell when `claimed` of `days` days are over.
    static uint32_t FirstShownDay(uint32_t days, uint32_t claimed);

    void OnCreate() override;
    void OnUpdate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;

    /// Counts the summons among the chapter rewards.
    void UpdateSpin100Data();
    bool isSpin100GotAll();
    void OnClickGet();
    void OnClickContinue();
    void OnClickCampaignGO();
    void OnClickCampaignBuy();

private:
    static constexpr uint32_t _TOTAL_FREE_SPIN_ = 1088;
    static constexpr uint32_t _UI_TICKET_CELL_ = 10;

    void UpdateClaimButtons(const Player& player);
    void UpdateDays(const Player& player);
    void UpdateOffer();

    uint32_t uCampaignAmount = 0;
    uint32_t uCampaignGot = 0;
    float _fShowPass = 0;
    Node* _info = nullptr;
};

}  // namespace tarnvale
