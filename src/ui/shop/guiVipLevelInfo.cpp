/*
 * Shows one VIP level at a time with its reward, and sends the claim for the level on view. Show
 * starts at the player's own level; the arrows then move _uCurrentVipLevel by one and call
 * UpdateUIInfo, which redraws everything from that number. Whether a reward is taken is read from
 * the player's reward mask on each draw, so a claim becomes visible only once the mask has changed
 * and the window is drawn again.
 */
#include "ui/shop/guiVipLevelInfo.h"

#include "data/tables/VipConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

constexpr size_t kSlots = 10;
/// The arrows' badges look at most this many levels away.
constexpr uint32_t kArrowSearch = 100;

const WindowClass<guiVipLevelInfo> kWindow("layouts/shop/VipLevelInfo");

const VipData* RowOf(uint32_t level) {
    return Tables()->GetVipConfig()->GetVipData(level);
}

// Reads the player without a check, so callers of this and of IsClaimable must have made sure that
// there is one.
bool IsClaimed(uint32_t level) {
    return LocalPlayer()->GetPlayerData()->uVipLevelRewardMask & GobalFun::GetBitsMask(level);
}

bool IsClaimable(uint32_t level) {
    return level <= LocalPlayer()->GetPlayerData()->ucVipLevel && !IsClaimed(level);
}

}  // namespace

void guiVipLevelInfo::OnCreate() {
    _info = Require("Image(Context)/Image (Info)");
    OnClick("Image(Context)/Image (Info)/Button (pre)", [this] { OnClickPreLevel(); });
    OnClick("Image(Context)/Image (Info)/Button (next)", [this] { OnClickNextLevel(); });
    OnClick("Image(Context)/Image (Info)/Button(GetReward)", [this] { OnClickGetReward(); });
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void guiVipLevelInfo::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    if (LocalPlayer()) _uCurrentVipLevel = LocalPlayer()->GetPlayerData()->ucVipLevel;
    UpdateUIInfo();
}

void guiVipLevelInfo::UpdateUIInfo() {
    const VipData* row = RowOf(_uCurrentVipLevel);
    if (!IsShowing() || !LocalPlayer() || !row) return;
    FormatFill(GetNode(), "Image(Context)/Image(BG)/TextMeshPro Text", _uCurrentVipLevel);
    FormatFill(_info, "TextMeshPro Text (reward)", _uCurrentVipLevel);
    SetText(_info, "TextMeshPro Text (context)", row->_gtDesc.GetText());
    UpdateRewardSlot(row->_idRewardPackage, RequireAll<Button>(_info, "Grid (item)/Slot ({0})", kSlots));
    SetShown(_info, "Image (got)", IsClaimed(_uCurrentVipLevel));
    SetShown(_info, "Button(GetReward)", IsClaimable(_uCurrentVipLevel));
    DrawArrows();
}

// From level 5 the left badge looks at levels 4, 3, 2 and 1, never at 0. The right badge stops at
// the first level without a row.
void guiVipLevelInfo::DrawArrows() {
    bool below = false;
    for (uint32_t step = 1; step <= kArrowSearch && step < _uCurrentVipLevel; ++step)
        below |= IsClaimable(_uCurrentVipLevel - step);
    bool above = false;
    for (uint32_t step = 1; step <= kArrowSearch && RowOf(_uCurrentVipLevel + step); ++step)
        above |= IsClaimable(_uCurrentVipLevel + step);
    SetShown(_info, "Button (pre)", _uCurrentVipLevel > 1);
    SetShown(_info, "Button (pre)/new", below);
    SetShown(_info, "Button (next)", RowOf(_uCurrentVipLevel + 1) != nullptr);
    SetShown(_info, "Button (next)/new", above);
}

bool guiVipLevelInfo::IsRedPointLogic(uint32_t) {
    const std::vector<VipData>& rows = Tables()->GetVipConfig()->_listData;
    if (!LocalPlayer() || rows.empty()) return false;
    // The first row is left out of the search. The check for an empty table above is what makes
    // begin() + 1 valid.
    return std::any_of(rows.begin() + 1, rows.end(), [](const VipData& row) { return IsClaimable(row._uLevel); });
}

void guiVipLevelInfo::OnClickPreLevel() {
    // Level 1 is the lowest page, and the guard also keeps the unsigned level from wrapping below
    // 0.
    if (_uCurrentVipLevel <= 1) return;
    --_uCurrentVipLevel;
    UpdateUIInfo();
}

void guiVipLevelInfo::OnClickNextLevel() {
    if (!RowOf(_uCurrentVipLevel + 1)) return;
    ++_uCurrentVipLevel;
    UpdateUIInfo();
}

void guiVipLevelInfo::OnClickGetReward() {
    // The button is shown only while the page's level is claimable, so free slots are all that is
    // checked at the tap.
    if (RequireFreeSlots()) Net()->Request_Action(actionGetVipLevelReward, _uCurrentVipLevel);
}

}  // namespace tarnvale
