/*
 * Runs the chat window and the cells of its list. A tab selects a channel; UpdateUIInfo clears
 * that channel's new-message bit, gathers the lines into _listInfo in order of time and refills
 * the list, whose cells read their entry back from the window by index. Outgoing text passes
 * SendMessageCheck first and TrySend after it, since the latter relies on the local player that
 * the former has checked. Sending adds nothing to the list itself; lines appear when the kernel's
 * chat lists hold them.
 */
#include "ui/social/guiChat.h"

#include "core/base/ExchangeSort.h"
#include "engine/base/Strings.h"
#include "ui/framework/Tabs.h"
#include "ui/social/EmojiText.h"
#include "ui/social/SocialUi.h"
#include "ui/social/guiPlayerInfo.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiChat> kWindow("layouts/social/Chat");
const LayoutComponent<uiChatCellCallback> kCell("uiChatCellCallback");

enum Tab : uint32_t { kWorldTab, kServerTab, kGuildTab, kSystemTab };
/// By tab. A channel is also the number of its bit in the mask of new messages.
constexpr uint32_t kChannels[] = {eCCWorld, eCCServer, eCCGuild, eCCSystem};

// The layout must hold this many buttons, numbered from 0, and each sends the tag of its own
// number.
constexpr uint32_t kEmoji = 64;
constexpr uint32_t kSendSpacing = 3;
constexpr int kNewestInView = 3;
constexpr std::string_view kGrantCommand = "GMADD ";
constexpr std::string_view kKickCommand = "GMKICK ";

/// The `count` numbers that follow a command at the start of the text; empty when that is not what follows.
std::vector<uint32_t> ArgumentsOf(std::string_view command, std::string_view text, size_t count) {
    std::vector<uint32_t> numbers;
    // The command's length is cut off the front, so the text must be at least that long; callers
    // make sure by finding the command in it first. One part that is not a number voids the whole
    // command.
    for (const std::string& part : Split(text.substr(command.size()), ' ')) {
        const std::optional<uint32_t> number = ParseNumber<uint32_t>(part);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers.size() == count ? numbers : std::vector<uint32_t>();
}

/// False when nothing was sent.
bool SendModeratorCommand(const Player& player, const std::string& text) {
    if (!(player.GetPlayerData()->uMyFlag & GobalFun::GetBitsMask(eGMFlag))) return false;
    const bool grant = Contains(text, kGrantCommand);
    const std::vector<uint32_t> n = grant ? ArgumentsOf(kGrantCommand, text, 4) : ArgumentsOf(kKickCommand, text, 2);
    if (n.empty()) return false;
    if (grant) {
        // A fourth number of 0 stands for the moderator's own role: "GMADD 5 10 1 0" sends 5, 10
        // and 1 with the sender's id.
        Net()->Request_Action(actionGM, n[3] != 0 ? n[3] : player.GetRoleId(), n[0], n[1], n[2]);
    } else {
        Net()->Request_Action(actionComplainPlayerTalk, 0, n[0], 0, n[1]);
    }
    return true;
}

std::string Describe(const _stGuildBlog& line) {
    const std::string name = Literal(line.szOptionName);
    switch (line.uOption) {
        case eGOPJoin: return GameTxt(eGTDWelcomeJoin, name);
        case eGOPLeave: return GameTxt(eGTDGuildMemLeave, name);
        case eGOPKick: return GameTxt(eGTDGuildKick, name);
        case eGOPLevelUp: return GameTxt(eGTDGuildUpgradeTip);
        case eGOPBossMakeDamage: return GameTxt(eGTDGuildBossBC, name, line.uData);
        default: return {};
    }
}

// An entry of the other kind makes get_if return null, as does an index past the end. A negative
// cell index turns into a huge size_t and ends up there too. The pointer does not own the line;
// the shared pointer in the list does.
template <class Record, class Entries>
const Record* EntryAs(const Entries& entries, size_t idx) {
    const auto* record = idx < entries.size() ? std::get_if<std::shared_ptr<Record>>(&entries[idx]) : nullptr;
    return record ? record->get() : nullptr;
}

}  // namespace

void guiChat::OnCreate() {
    const std::string panel = "Image(Context)/Image (Info)/";
    CloseOnClick(panel + "Button(Back)");
    // Button numbers, Tab values and kChannels share one order, so a change to one of them must be
    // made in all three.
    _arrMenuTab = RequireAll<Button>(GetNode(), panel + "Image (Menu)/Button ({0})", _UI_CHAT_CHANNEL_MAX_);
    for (uint32_t tab = 0; tab < _UI_CHAT_CHANNEL_MAX_; ++tab)
        _arrMenuTab[tab]->onClick.Add([this, tab] { OnClickTab(tab); });
    _lvsChatList = Require<RecyclingList>(panel + "Image(List)/List");
    _tfChatLimit = Require(panel + "Image(List)/Image (limit)");
    _inputChat = Require<InputField>(panel + "Image(List)/Input");
    _inputChat->onSubmit.Add([this](const std::string&) { OnClickSend(); });
    OnClick(panel + "Image(List)/Button(Send)", [this] { OnClickSend(); });

    _tfEMList = OnClick(panel + "Image(List)/Button (EM)", [this] { OnClickEM(); })->GetNode()->Require("List");
    for (uint32_t emoji = 0; emoji < kEmoji; ++emoji) {
        Button* button = _tfEMList->Require<Button>(Format("Button ({0})", emoji));
        button->GetNode()->Require<EmojiText>("Text")->SetText(Format("[{0}]", emoji));
        button->onClick.Add([this, emoji] { OnClickSendEM(emoji); });
    }
}

void guiChat::Show(int32_t channel, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(channel, nData2, nData3);
    // A channel without a tab opens the server tab. The base Show has run by now, which matters
    // because UpdateUIInfo returns early while the window is not showing.
    const auto tab = std::ranges::find(kChannels, static_cast<uint32_t>(channel));
    OnClickTab(tab != std::end(kChannels) ? static_cast<uint32_t>(tab - kChannels) : kServerTab);
}

void guiChat::OnClickTab(uint32_t idx) {
    _idxMenuTab = idx;
    UpdateUIInfo();
}

uint32_t guiChat::GetChatChannel() const {
    // OnClickTab stores its index unchecked, so an index out of range is read as the world tab
    // here.
    return kChannels[_idxMenuTab < _UI_CHAT_CHANNEL_MAX_ ? _idxMenuTab : kWorldTab];
}

void guiChat::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    ShowSelectedTab(_arrMenuTab, _idxMenuTab);
    SetShown(_tfChatLimit, _idxMenuTab == kSystemTab);
    // The open tab's bit is cleared before the red points are drawn, or its own dot would stay lit
    // while the player reads it.
    _uChatNewMessageMask &= ~GobalFun::GetBitsMask(GetChatChannel());
    UpdateHelpRedPoint();

    CollectEntries();
    const int count = static_cast<int>(_listInfo.size());
    if (_lvsChatList->Count() == count) return _lvsChatList->RefreshCells();
    _lvsChatList->SetCount(count);
    // The list starts three entries before the end, so that the newest are in view: with 20 lines
    // it starts at 17, with two at 0.
    _lvsChatList->RefillCells(std::max(count - kNewestInView, 0));
}

void guiChat::CollectEntries() {
    _listInfo.clear();
    for (const auto& line : Kernel()->_listGuildBlog) {
        if (_idxMenuTab == kGuildTab && line->uOption != eGOPTournamentScores && line->uOption != eGOPMineLog)
            _listInfo.emplace_back(line);
    }
    for (const auto& line : Kernel()->_arrChatList[GetChatChannel()]) _listInfo.emplace_back(line);
    const auto timeOf = [](const Entry& entry) {
        return std::visit([](const auto& line) { return line->uTime; }, entry);
    };
    // The callback reports a pair that stands in the wrong order, which puts the oldest line first
    // and leaves the newest at the end, where UpdateUIInfo scrolls to.
    ExchangeSort(_listInfo, [&](const Entry& earlier, const Entry& later) { return timeOf(later) < timeOf(earlier); });
}

const _stTalkInfo* guiChat::GetFilterTalkInfo(size_t idx) const {
    return EntryAs<_stTalkInfo>(_listInfo, idx);
}

const _stGuildBlog* guiChat::GetFilterBlogInfo(size_t idx) const {
    return EntryAs<_stGuildBlog>(_listInfo, idx);
}

// Only the bit is recorded here; the dots change when UpdateHelpRedPoint runs.
void guiChat::OnNewMessage(int32_t channel) {
    _uChatNewMessageMask |= GobalFun::GetBitsMask(channel);
}

void guiChat::UpdateHelpRedPoint() {
    for (size_t tab = 0; tab < _arrMenuTab.size(); ++tab)
        SetShown(_arrMenuTab[tab]->GetNode(), "new", _uChatNewMessageMask & GobalFun::GetBitsMask(kChannels[tab]));
}

bool guiChat::SendMessageCheck() const {
    if (!LocalPlayer()) return false;
    const _stPlayerData& data = *LocalPlayer()->GetPlayerData();
    if (const uint32_t now = Kernel()->GetServerTime(); data.uChatLockTime >= now) {
        // The remaining time is given in started hours: 5400 seconds give 5400 / 3600 + 1 = 2, and
        // a lock that ends this very second still reads 1.
        Warn(GameTxt(eGTDChatLockingTip, (data.uChatLockTime - now) / Calendar::kSecondsPerHour + 1));
        return false;
    }
    switch (_idxMenuTab) {
        case kServerTab: return CheckSystemOpen(eSLockChat, true);
        case kGuildTab:
            if (data.idGuild == 0) Inform(GameTxt(eGTDNotGuildTip));
            return data.idGuild != 0;
        case kSystemTab: return true;
        default: return CheckSystemOpen(eSLockWorldChat, true);
    }
}

bool guiChat::TrySend(const std::string& text) {
    const uint32_t now = Kernel()->GetServerTime();
    // After a line sent at second 100, one at 103 is still refused and one at 104 goes out. The
    // time is stored only for lines that were sent, so refused attempts do not lengthen the wait.
    if (now <= _uLastSendChatTime + kSendSpacing) {
        Gui()->ShowTips(GameTxt(eGTDWaitingAmonent), Color::Green());
        return false;
    }
    const _stPlayerData& data = *LocalPlayer()->GetPlayerData();
    Net()->Request_Chat(data.idRole, data.uFace, GetChatChannel(), FirstUtf8Bytes(text, kTextBytes - 1), data.szName);
    _uLastSendChatTime = now;
    return true;
}

void guiChat::OnClickSend() {
    if (!SendMessageCheck()) return;
    const std::string text = _inputChat->GetText();
    // Commands are caught before the ordinary checks, so a text that holds one is not sent as
    // chat, whoever types it. The input is cleared only if the command went out, which lets a
    // mistyped one be corrected.
    if (Contains(text, kGrantCommand) || Contains(text, kKickCommand)) {
        if (SendModeratorCommand(*LocalPlayer(), text)) _inputChat->SetText({});
        return;
    }
    if (text.empty()) return;
    if (Tables()->CheckBadName(text)) return Gui()->ShowTips(GameTxt(eGTDUnlawCharacters), Color::Red());
    // A repeated line is swallowed.
    if (text != _sLastChatContext && !TrySend(text)) return;
    _sLastChatContext = text;
    _inputChat->SetText({});
}

void guiChat::OnClickEM() {
    SetShown(_tfEMList, !_tfEMList->IsActiveSelf());
}

void guiChat::OnClickSendEM(uint32_t idxEM) {
    // Emoji bypass _sLastChatContext, so the same one can be sent twice in a row. The picker stays
    // open when sending is refused.
    if (SendMessageCheck() && TrySend(Format("[{0}]", idxEM))) SetShown(_tfEMList, false);
}

void uiChatCellCallback::ScrollCellIndex(int idx) {
    // Cells are reused for other lines, so both parts are hidden before the one that fits is
    // shown.
    SetShown(GetNode(), "Chat", false);
    SetShown(GetNode(), "Tip", false);
    if (!Gui()->IsWndShow(eUIChatType)) return;
    if (const _stTalkInfo* line = Gui()->GetChatWnd()->GetFilterTalkInfo(idx)) {
        line->idTalker != 0 ? DrawTalk(*line) : ShowPart("Tip", "Text", line->szContext);
    } else if (const _stGuildBlog* entry = Gui()->GetChatWnd()->GetFilterBlogInfo(idx)) {
        ShowPart("Tip", "Text", Describe(*entry));
    }
    NameCell(idx);
}

void uiChatCellCallback::DrawTalk(const _stTalkInfo& line) {
    const Node* chat = Require("Chat");
    DrawHead(chat, line.uTalkerFace);
    SetText(chat, "Text(Name)", Literal(line.szTalker));
    const size_t length = Utf16Length(line.szContext);
    // Counting the brackets, "[5]" has length 3 and "[12]" has 4, so a line that is one such emoji
    // is drawn larger.
    const bool loneEmoji = (length == 3 || length == 4) && line.szContext.starts_with('[');
    ShowPart("Chat", "Text (Context)", loneEmoji ? Format("<size=40>{0}</size>", line.szContext) : line.szContext);
    // The id is copied into the handler, because the click comes after this reference has gone out
    // of scope.
    ResetButton(chat->Require<Button>("Head/Image (frame)"), [this, id = line.idTalker] { OnClickQueryPlayer(id); });
}

void uiChatCellCallback::ShowPart(std::string_view part, std::string_view label, const std::string& text) {
    SetShown(GetNode(), part, true);
    EmojiText* words = Require(part)->Require<EmojiText>(label);
    // EmojiText's own SetText replaces the tags at once, so the height measured below is that of
    // the placeholders and not of the raw tags.
    words->SetText(ReplaceColorSpace(text));
    // The label stretches with the cell, so the layout's margins are what the two differ by.
    const Vec2 size = GetNode()->Size();
    const float margins = size.y - words->GetNode()->Size().y;
    // A cell 100 high with a label of 60 has margins of 40; a preferred height of 72.3 then makes
    // the cell 113. The font size is the least height used, so an empty text still takes up a
    // line.
    GetNode()->SetSize({size.x, std::ceil(margins + std::max(words->PreferredHeight(), words->Style().size))});
}

std::string uiChatCellCallback::ReplaceColorSpace(const std::string& context) {
    // No replacement colour is itself searched for, so the order of the three passes does not
    // matter.
    return ReplaceAll(ReplaceAll(ReplaceAll(context, "#45A1FF", "#6D1D06"), "#FFAC46", "#9A0000"), "#D400FF",
                      "#6D1D06");
}

void uiChatCellCallback::OnClickQueryPlayer(uint32_t idplayer) {
    Gui()->GetPlayerInfoWnd()->RequestPlayerInfo(idplayer);
}

void uiChatCellCallback::OnClickComplainPlayer(uint32_t idplayer, uint32_t uTime) {
    Gui()->ShowWnd(eUICommonType, eCDTComplainConfirm, static_cast<int32_t>(idplayer), static_cast<int32_t>(uTime));
}

}  // namespace tarnvale
