/*
 * Declares the milestone reward window, whose private methods each redraw one part of it from the
 * player's record.
 */
#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct _stPlayerData;

/// The rewards at the campaign's milestones, which are claimed in order.
class guiChapterReward : public uiGameWnd {
public:
    // The layout must hold this many cells, as OnCreate requires each of them.
    static constexpr size_t _UI_CHAPTER_REWARD_SHOW_MAX_ = 10;
    static constexpr size_t _UI_CHAPTER_REWARD_SLOTS_MAX_ = 2;

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;

    void OnClickGetReward();
    void OnClickGo();

private:
    // An empty value hides the showcase's level and slots.
    void UpdateShowcase(std::optional<size_t> milestone);
    // `milestone` must be an existing table index.
    void UpdateCell(const Node* cell, size_t milestone, const _stPlayerData& data);
    void ClearCell(const Node* cell);
    void UpdateFooter(const _stPlayerData& data);

    Node* _tfInfo = nullptr;
    std::vector<Node*> _arrCell;
};

}  // namespace tarnvale
