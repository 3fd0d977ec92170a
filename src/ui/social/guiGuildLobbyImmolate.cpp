// The guild hall's donation panel.
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "ui/framework/Tabs.h"
#include "ui/items/ItemRules.h"
#include "ui/social/SocialUi.h"
#include "ui/social/guiGuildLobby.h"

namespace tarnvale {

using namespace social;

namespace {

// Slots bound in BindImmolate, and also the most drop rates that UpdateImmolateUIInfo writes.
constexpr size_t kRewardSlots = 5;

/// A kind of donation as it stands for the player. A kind that the tables lack costs nothing and gives nothing
/// that can be shown; the server decides whether it may be given.
struct Donation {
    // Points into the guild table's row and is not owned; null when the table has no row for this
    // kind. uKey1 is the item to pay with and uKey2 the amount.
    const DataPairUint* cost;
    uint32_t owned;
    uint32_t leftToday;
    // Id of the drop table that lists the possible rewards, or 0 when the kind has no row.
    uint32_t idRewards;

    uint32_t Cost() const { return cost ? static_cast<uint32_t>(cost->uKey2) : 0; }
};

/// Nothing without a player or a guild.
std::optional<Donation> DonationOf(uint32_t kind) {
    const Player* player = LocalPlayer();
    const GuildConfig& config = *Tables()->GetGuildConfig();
    if (!player || !Kernel()->GetGuildInfo()) return std::nullopt;
    // RowAt's result is tested before use here and below, so a kind without a row falls back to
    // zeros instead of reading past the table.
    const DataPairUint* cost = RowAt(config.vecImmolateCost, kind);
    const uint32_t* rewards = RowAt(config.vecImmolateDroptable, kind);
    const uint32_t given = player->GetPlayerData()->arrImmolateTodayTimes.at(kind);
    // The unsigned subtraction must not go below zero, so the count already given is first capped
    // at the daily limit. With a limit of 3, one donation leaves 2, and a count of 5 leaves 3 - 3
    // = 0 rather than a huge number.
    return Donation{.cost = cost,
                    .owned = cost ? OwnedAmount(cost->uKey1) : 0,
                    .leftToday = config.uImmolateTimesPerday - std::min(given, config.uImmolateTimesPerday),
                    .idRewards = rewards ? *rewards : 0};
}

}  // namespace

void guiGuildLobby::BindImmolate() {
    _tfImmolate = Require("Image(Context)/Image (Immolate)");
    const std::string panel = "Image(Context)/Image (Immolate)/Image (Context)/Image(Info)/";
    _txtImmolateTip = Require<Text>(panel + "TextMeshPro Text (tip)");
    _arrImmolateRewardItemSlot = RequireAll<Button>(GetNode(), panel + "Grid (item)/Slot ({0})", kRewardSlots);
    _btnImmolateConsumeItem = Require<Button>(panel + "Item");
    _arrMenuTab = RequireAll<Button>(_tfImmolate, "Image (Menu)/Button ({0})", _UI_IMMOLATE_TAB_MAX_);
    // The tab number is captured by value, since the loop variable is gone by the time of a click.
    // The same number serves as the kind of donation in DonationOf.
    for (uint32_t tab = 0; tab < _UI_IMMOLATE_TAB_MAX_; ++tab)
        _arrMenuTab[tab]->onClick.Add([this, tab] { OnClickTab(tab); });
    OnClick("Image(Context)/Image (Immolate)/Button(Back)", [this] { OnClickImmolateClose(); });
    OnClick(panel + "Button (Immolate)", [this] { OnClickImmolateNow(); });
}

void guiGuildLobby::ShowGuildImmolateLayer() {
    SetShown(_tfImmolate, true);
    UpdateImmolateUIInfo();
    PlayTransformPopAniamtion(_tfImmolate->Require("Image (Context)"));
}

// Redraws the panel for _idxImmolateMenuTab. It works the donation out afresh each time, so it can
// be called after a tab change or after the player's data has changed. Without a player or a guild
// the panel keeps what it last showed.
void guiGuildLobby::UpdateImmolateUIInfo() {
    const std::optional<Donation> donation = DonationOf(_idxImmolateMenuTab);
    if (!donation) return;
    ShowSelectedTab(_arrMenuTab, _idxImmolateMenuTab);

    // Stays null for a kind without a cost row; the cost button is then hidden and the tip gets an
    // empty item name.
    const std::shared_ptr<Item> cost =
        donation->cost ? Item::ForDisplay(donation->cost->uKey1, donation->cost->uKey2) : nullptr;
    SetShown(_btnImmolateConsumeItem, cost != nullptr);
    if (cost) {
        ShowItemSlot(_btnImmolateConsumeItem, cost);
        const std::string share =
            Format("{0}/{1}", GobalFun::FormatKMT(donation->owned), GobalFun::FormatKMT(donation->Cost()));
        SetShown(_btnImmolateConsumeItem->GetNode(), "Overlay", true);
        SetText(_btnImmolateConsumeItem->GetNode(), "Overlay",
                guiManager::GetOverlayColorString(share, donation->owned != 0, "5AE734"));
    }
    FormatFill(_txtImmolateTip, cost ? cost->GetData()->getName() : std::string(), donation->leftToday);

    UpdateRewardSlot(donation->idRewards, _arrImmolateRewardItemSlot);
    // The rates can be written only when the drop table exists. The slots themselves were already
    // handed to UpdateRewardSlot, so leaving early skips just the percentages.
    const DroptableData* rewards = Tables()->GetDroptableConfig()->GetDroptableData(donation->idRewards);
    if (!rewards) return;
    // Bounded by both the slots and the table's rows, as either may be the shorter. Rates are
    // stored in hundredths of a percent: 1250 is shown as 12.5%.
    for (size_t i = 0; i < std::min(kRewardSlots, rewards->listDropItem.size()); ++i)
        SetText(_arrImmolateRewardItemSlot[i]->GetNode(), "Rate",
                Format("{0}%", static_cast<float>(rewards->listDropItem[i].uRate) / 100));
}

void guiGuildLobby::OnClickTab(uint32_t idx) {
    // The normal kind is open to everybody, while the other tabs depend on a system unlock. A
    // refused click leaves the selected tab as it was, so the panel and a later donation still
    // agree.
    if (idx != eGuildImmolateNormal && !CheckSystemOpen(eSLockGuildImmolateCoin, true)) return;
    _idxImmolateMenuTab = idx;
    UpdateImmolateUIInfo();
}

// Checks the daily limit before the cost, so a player who has used up the day is told so rather
// than sent to look for more of the item. Nothing is deducted here; the server is only asked to
// act.
void guiGuildLobby::OnClickImmolateNow() {
    const std::optional<Donation> donation = DonationOf(_idxImmolateMenuTab);
    if (!donation) return;
    if (donation->leftToday == 0) return Inform(GameTxt(eGTDTodayTimeEmtpy));
    // The cost pointer cannot be null inside this branch: without a cost row both owned and Cost()
    // are 0, and 0 < 0 is false. With 40 owned and a cost of 100, the help window opens for the
    // item and the full 100, not for the missing 60.
    if (donation->owned < donation->Cost())
        return Gui()->ShowWnd(eUIHelpGotoType, eUIGuildLobbyType, static_cast<int32_t>(donation->cost->uKey1),
                              static_cast<int32_t>(donation->Cost()));
    Net()->Request_Action(actionGuildImmolate, _idxImmolateMenuTab);
}

void guiGuildLobby::OnClickImmolateClose() {
    SetShown(_tfImmolate, false);
}

}  // namespace tarnvale
