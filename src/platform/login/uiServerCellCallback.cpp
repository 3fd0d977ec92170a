/*
 * Turns a server record from the account window into a row: the name with its ping, the player's
 * role there, and the markers of the newest servers. The list supplies an index to look the record
 * up by; a caller that has the record can pass it directly. A press stores the choice in the
 * account window and then refreshes the login window.
 */
#include "platform/login/uiServerCellCallback.h"

#include "platform/ChannelInterface.h"
#include "platform/account/guiKXAccount.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

constexpr uint32_t kGoodPing = 120;
constexpr uint32_t kFairPing = 520;

const LayoutComponent<uiServerCellCallback> kCell("uiServerCellCallback");

}  // namespace

void uiServerCellCallback::ScrollCellIndex(int idx) {
    NameCell(idx);
    UpdateServerUIInfo(Gui()->GetAccountWnd()->GetServerInfoByIdx(idx));
}

std::string uiServerCellCallback::PingText(uint32_t milliseconds) {
    if (milliseconds == 0) return {};
    // Both limits belong to the better colour: 120 is green, 121 and 520 are amber, 521 is red.
    const char* color = milliseconds <= kGoodPing ? "34900E" : milliseconds <= kFairPing ? "D9A80C" : "F32D19";
    return Format("<size=18><color=#{0}>{1}ms</color></size>", color, milliseconds);
}

void uiServerCellCallback::UpdateServerUIInfo(const KXServerInfo* server) {
    // The press handler keeps a copy of the id, so it does not need the record to stay alive.
    const uint32_t idServer = server ? server->idserver : 0;
    ResetButton(Require<Button>(""), [idServer] { OnClickSelectServer(idServer); });
    const KXServerRoleInfo* role = server ? Gui()->GetAccountWnd()->GetRoleInfoByServerId(idServer) : nullptr;
    SetShown(GetNode(), "Text (role)", role != nullptr);
    if (role) FormatFill(GetNode(), "Text (role)", Literal(role->szName));
    if (!server) return SetText(GetNode(), "Text (name)", "");
    FormatFill(GetNode(), "Text (name)", Channel()->GetServerName(server->idname), PingText(server->uPingTime));
    UpdateMarkers(idServer);
}

void uiServerCellCallback::UpdateMarkers(uint32_t idServer) {
    uint32_t rank = 0;
    // Without a match the loop ends at rank 3, which is neither new nor hot. Rank 0 shows "new",
    // ranks 1 and 2 show "hot".
    for (; rank < kRecommended; ++rank) {
        const KXServerInfo* newest = Gui()->GetAccountWnd()->GetNewestServer(rank);
        if (newest && newest->idserver == idServer) break;
    }
    const bool recommended = rank < kRecommended;
    SetShown(GetNode(), "Image (0)", !recommended);
    SetShown(GetNode(), "Image (1)", recommended);
    SetShown(GetNode(), "Image (new)", rank == 0);
    SetShown(GetNode(), "Image (hot)", recommended && rank > 0);
}

void uiServerCellCallback::OnClickSelectServer(uint32_t idServer) {
    // The choice is stored first, so that the refresh can show it.
    Gui()->GetAccountWnd()->SetSelectServer(idServer);
    Gui()->UpdateWnd(eUILoginType);
}

}  // namespace tarnvale
