/*
 * Declares the guild hall as one class whose methods are spread over several sources, one for the
 * hall and one for each panel. Every panel has a Bind method for its widgets, an Update method for
 * drawing and a node whose active state tells UpdateUIInfo whether to redraw it. The
 * administration panel works on copies of the guild's settings, which are compared with the guild
 * and sent when it closes.
 */
#pragma once

#include "core/screens/SocialScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class InputField;
class RecyclingList;
class Sprite;

/// The home of a guild's member, with the panels for administration, donations and the mine.
class guiGuildLobby : public uiGameWnd, public GuildLobbyScreen {
public:
    static constexpr uint32_t _UI_IMMOLATE_TAB_MAX_ = 3;
    static constexpr uint32_t _GUILD_MINE_LEVEL_BLOCK_MAX_ = 30;

    // The hall: guiGuildLobby.cpp.
    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsGreenPointLogic(uint32_t index) override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;
    void OnClickClose() override;
    // Only notes the message. The badge appears when UpdateHelpRedPoint next runs, and Show clears
    // the note.
    void OnNewMessage() override { _bNewMessage = true; }

    void OnClickGuildBattle();
    void OnClickGuildBoss();
    void OnClickGuildShop();
    void OnClickGuildImmolate();
    void OnClickGuildMine();
    void OnClickShowChat();
    void OnClickSystemTip();
    void OnClickTournament();
    void OnClickMemberList();

    // Administration: guiGuildLobbyAdmin.cpp.
    void OnClickAdmin();
    /// Closing the panel is what saves it.
    void OnClickCloseAdmin();
    void OnClickAdminNextIcon();
    void OnClickAdminPreIcon();
    void OnClickAdminLimitLevelAdd();
    void OnClickAdminLimitLevelDec();
    void OnClickAdminJoinTypeNext();
    void OnClickAdminJoinTypePre();
    void OnClickRejectAllApply();
    void OnClickBreakGuild();

    // Donations: guiGuildLobbyImmolate.cpp.
    void ShowGuildImmolateLayer();
    void OnClickTab(uint32_t idx);
    void OnClickImmolateNow();
    void OnClickImmolateClose();

    // The mine: guiGuildLobbyMine.cpp.
    void ShowGuildMineLayer();
    int32_t GetMineMaxLevel() const;
    void OnClickeMineLevel(int32_t offset);
    void OnClickMineBlock(uint32_t block);
    void OnClickCloseMineLayer();
    void OnClickMineRule();
    void OnClickMineReward();
    void OnClickMineLevelReward();
    void OnClickMineToolAdd() {}

private:
    // OnCreate must call all three Bind methods before the first UpdateUIInfo, which uses the
    // panels' nodes without a null test.
    void BindAdmin();
    void BindImmolate();
    void BindMine();
    // Hides the hall and its panels but leaves the home frame alone; OnClickClose adds that step.
    void CloseHall();
    void UpdateBossLeaveTime();
    void UpdateAdminUIInfo();
    void UpdateImmolateUIInfo();
    void UpdateMineUIInfo();
    bool IsMineBlockBroken(uint32_t block) const;

    // Id of the guild whose log was last requested, or 0 when the next Show must ask again.
    uint32_t _idRequestGuildBlogAndResList = 0;
    // Starts true, so the tournament is badged until its first visit through this window.
    bool _bGuildTournamentRP = true;
    bool _bNewMessage = false;
    Node* _tfInfo = nullptr;
    Button* _btnBattle = nullptr;
    Button* _btnBoss = nullptr;
    Button* _btnShop = nullptr;
    Button* _btnImmolate = nullptr;
    Button* _btnMine = nullptr;
    Button* _btnTournament = nullptr;
    Button* _btnAdmin = nullptr;
    Button* _btnChat = nullptr;
    Text* _txtBossLeaveTime = nullptr;

    // This and the next two are the panel's working copies. OnClickAdmin loads them and the arrows
    // change them; the guild's own record is not touched.
    uint32_t _idAdminGuildIcon = 0;
    uint32_t _uAdminLimitJoinLevel = 0;
    uint32_t _uAdminJoinType = 0;
    // Set when the panel opens and again when a notice has passed the checks on closing; it does
    // not follow the typing.
    std::string _strAdminNotice;
    Node* _tfAdminWnd = nullptr;
    InputField* _inputAdminDesc = nullptr;
    std::vector<Node*> _arrAdminJoinType;
    RecyclingList* _lvsAdminAppler = nullptr;
    // This button and the next run the same handler and are never shown together: this one is for
    // a guild with no other member, the next for one that has some.
    Button* _btnBreakGuild = nullptr;
    Button* _btnBreakExitGuild = nullptr;
    Button* _btnRejectAllApply = nullptr;

    uint32_t _idxImmolateMenuTab = 0;
    Node* _tfImmolate = nullptr;
    std::vector<Button*> _arrMenuTab;
    std::vector<Button*> _arrImmolateRewardItemSlot;
    Button* _btnImmolateConsumeItem = nullptr;
    Text* _txtImmolateTip = nullptr;

    int32_t _idxMineLevel = 0;
    Node* _tfMine = nullptr;
    std::vector<Button*> _arrMineBlock;
    std::vector<Button*> _arrMineBlockItem;
    std::vector<const Sprite*> _arrMineBlockSPR;
    std::vector<Node*> _arrMineLog;
    Button* _btnMinePre = nullptr;
    Button* _btnMineNext = nullptr;
    Text* _txtMineLevel = nullptr;
    Text* _txtMineToolAmount = nullptr;
};

}  // namespace tarnvale
