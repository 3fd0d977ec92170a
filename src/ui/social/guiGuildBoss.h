/*
 * Holds the state and handlers of the guild boss window, which is also a GuildBossScreen, so the
 * server's answer to a challenge reaches it through that interface. The main view and the two
 * ranking layers have separate nodes and separate update methods; the rank clicks only forward to
 * the matching Show method.
 */
#pragma once

#include "core/screens/SocialScreens.h"
#include "ui/framework/ModelStage.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class IPlayer;
class RecyclingList;
struct GuildBossData;
struct _stGuildInfo;
struct _stRankPlayerBase;

/// The week's guild boss: its model, skills and health, the challenge, and the rankings of members and guilds.
class guiGuildBoss : public uiGameWnd, public GuildBossScreen {
public:
    static constexpr size_t _GUILD_RANK_MAX_ = 5;
    static constexpr uint32_t _GUILD_BOSS_CHALLENGE_OVERTIME_ = 160;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    /// The server has agreed to the player's challenge.
    void OnGuildChallengeBoss() override;

    void OnClickBack();
    void OnClickTip();
    void OnClickRewardPreview();
    void OnClickSkillSlots(size_t index);
    void OnClickChallenge();

    void ShowBossDamageRank();
    void OnClickRank() { ShowBossDamageRank(); }
    void OnClickCloseBossRank();
    const _stRankPlayerBase* GetGuildMemberByBossScoreSort(size_t index) const;
    void ShowGuildRank();
    void OnClickGuildRank() { ShowGuildRank(); }
    void OnClickCloseGuildRank();

private:
    void DrawDamageLines();
    void DrawBoss(const _stGuildInfo& guild, const GuildBossData& row);
    void UpdateBossDamangeRankUIInfo();
    void UpdateGuildRankUIInfo();
    void ShowModelView();
    // Empties the stage only: `_bossSide` and `_lastMolin` keep their values.
    void DestoryModelView() { _objModelView.Clear(); }

    // Holds shared ownership, so an entry stays alive while it is in this list even if its source
    // lets go of it.
    std::vector<std::shared_ptr<_stRankPlayerBase>> _listGuildBossDamageRankFilter;
    uint32_t _uLastRequestGuildRankTime = 0;
    /// Owns `_lastMolin`.
    std::shared_ptr<IPlayer> _bossSide;
    // A plain pointer that does not keep its object alive. It dangles once `_bossSide` is released
    // or replaced, so both must change together.
    IMolin* _lastMolin = nullptr;
    ModelStage _objModelView;

    Node* _tfInfo = nullptr;
    std::vector<Button*> _arrSkillSlots;
    std::vector<Text*> _arrLog;
    Button* _btnChallenge = nullptr;
    Node* _tfRankLayer = nullptr;
    RecyclingList* _lvsBossDamangeRank = nullptr;
    Node* _tfGuildRankLayer = nullptr;
    std::vector<Node*> _arrGuildRankRow;
};

}  // namespace tarnvale
