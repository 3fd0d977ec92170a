/*
 * Declares the window for finding and founding guilds and the cell that draws one row of its list.
 * The two share no members: both read the search results from the kernel.
 */
#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

class InputField;

/// Where a player without a guild finds one or founds one.
class guiGuildList : public uiGameWnd {
public:
    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    void OnClickBack();
    // `bTip` decides whether a refresh that comes too early tells the player to wait; Show passes
    // false.
    void OnClickReflash(bool bTip);
    void OnClickGuildSearch();
    void OnClickGuildShop();

    void OnClickCreate();
    void OnClickCloseCreate();
    void OnClickCreateGuilPreIcon();
    void OnClickCreateGuilNextIcon();
    void OnClickCreateGuild();

private:
    void UpdateCreateUIInfo();
    bool MayRequestList() const;
    void RequestList(const std::string& name, uint32_t idGuild);

    // Server time of the last list request, whether from a search or a refresh.
    uint32_t _uLastReflashGuildListTime = 0;
    // Index of the icon chosen for the new guild, always below _GUILD_ICON_MAX_.
    uint32_t _idCreateIcon = 0;

    RecyclingList* _lvsGuildList = nullptr;
    Node* _tfGuildListEmpty = nullptr;
    Button* _btnCreate = nullptr;
    InputField* _inputSearch = nullptr;
    Node* _tfCreate = nullptr;
    InputField* _inputCreateGuildName = nullptr;
};

/// One guild of the last search result.
class uiGuildListCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClickGuild(uint32_t idGuild);
};

}  // namespace tarnvale
