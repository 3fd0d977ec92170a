#pragma once

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

class Player;
class Sprite;
struct _stRankPlayerBase;

/// The ranking of a tournament. The first data word chooses the guilds' over the personal one, the second the last
/// season over the current one.
class uiCommonDialog_Tournament : public uiCommonDialog {
public:
    /// The top ten and the player's own row.
    static constexpr uint32_t _UI_MAX_CELL_ = 11;
    static constexpr uint32_t _UI_MAX_RULE_CELL_ = 7;

    void OnCreate() override;
    void OnFixedUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool FollowsPlayerData() const override { return true; }

    eRankType GetRankType() const;
    const Sprite* GetTournamentBG(int32_t idx) const;

    void OnClickChest(int32_t idx);
    void OnClickLastSeason();
    void OnClickRule();
    void OnClickReward();
    void OnClickTournamentChest();

private:
    bool IsGuild() const { return _nExtData1 != 0; }
    bool IsLastSeason() const { return _nExtData2 != 0; }
    std::string Points(uint32_t points) const;

    void ShowTimeLeft(uint32_t early);
    void ShowRow(Node* row, const _stRankPlayerBase* entry, uint32_t place);
    void ShowOwnRow(const Player& player);
    void ShowRules();
    void ShowChestTrack(const Player& player);

    Node* _tfInfo = nullptr;
    Node* _tfShow = nullptr;
    Node* _tfRule = nullptr;
    Text* _txtLeaveTime = nullptr;
    std::vector<Node*> _arrCell;
    Button* _btnLastSeason = nullptr;
    Button* _btnRule = nullptr;
    Button* _btnReward = nullptr;
    Button* _btnTournamentChestStep = nullptr;
};

}  // namespace tarnvale
