#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

/// The members of the player's guild.
class guiGuildMemberList : public uiGameWnd {
public:
    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void OnClickExitGuild();

private:
    RecyclingList* _lvsGuildMember = nullptr;
    Button* _btnExitGuild = nullptr;
};

/// A member in the member list, the boss's damage ranking or another guild's information, whichever is showing.
class uiGuildMemberCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClickKickMember(uint32_t idMember);
};

/// Somebody who asks to join, in the hall's administration panel.
class uiGuildApplyCell : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClickApplyerAccept(uint32_t idApplicant, bool bAccept);
};

}  // namespace tarnvale
