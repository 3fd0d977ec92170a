#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class RecyclingList;

/// One guild of the last search result, and the request to join it.
class guiGuildInfo : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t idGuild, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    uint32_t GetCurrentGuildId() const { return _idGuild; }
    void OnClickJoin();

private:
    uint32_t _idGuild = 0;

    Node* _tfInfo = nullptr;
    Text* _txtGuildLan = nullptr;
    std::vector<Node*> _arrGuildJoinVerifyType;
    RecyclingList* _lvsGuildMember = nullptr;
};

}  // namespace tarnvale
