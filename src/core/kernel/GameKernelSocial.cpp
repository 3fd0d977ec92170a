// Friends and chat.

#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "core/kernel/RecordLists.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

using namespace RecordLists;

// Keeps the kernel's friend list, its friend search results and one list of chat lines per
// channel, and answers index and id lookups on them. Incoming talk is filtered, stored in its
// channel, passed to two screens and then announced to the chat windows. Lookups hand out raw
// pointers into shared records, or null when nothing matches, so a caller must not hold one past
// the removal of its entry.
constexpr size_t kChatLines = 200;
constexpr uint32_t kSystemFace = 1;

const char* Describe(const MSG_INFO_FRIEND_LIST& msg) {
    if (msg.ucNewAddFlag != 1) return "收到好友列表";
    // The size test comes first because it also guards the read of the first entry. A new-entry
    // message with several friends, or none, is described as an invitation sent.
    const bool invited = msg.listFriends.size() == 1 && msg.listFriends[0]->ucSNS == eFriendSNSInvite;
    return invited ? "收到加好友邀请" : "邀请已发出";
}

void AnnounceChat(const MSG_INFO_TALK& msg, const Player& player) {
    const auto& lines = msg.listTalkInfo;
    // A single line by the local player raises no notice. Two or more lines count as coming from
    // others without a look at their talkers.
    const bool fromOthers = lines.size() > 1 || (lines.size() == 1 && lines[0]->idTalker != player.GetRoleId());
    if (fromOthers) {
        const bool guild = msg.ucChannel == eCCGuild;
        if (guild) Screens().GuildLobby().OnNewMessage();
        Screens().Chat().OnNewMessage(guild ? eCCGuild : eCCServer);
    }
    // Runs for the player's own line too, which raises no notice but still has to appear.
    Screens().Manager().UpdateWnd(eUIChatType);
    Screens().Manager().UpdateWnd(eUIGuildLobbyType);
}

}  // namespace

void GameKernel::OnMsgCallback_FriendList(const MSG_INFO_FRIEND_LIST& msg) {
    Append(_listFriends, msg.listFriends);
    Log::Info(Describe(msg));
}

_stPlatformFriend* GameKernel::GetFriend(uint32_t idRole) const {
    return Find(_listFriends, &_stPlatformFriend::idRole, idRole);
}

uint32_t GameKernel::GetFriendAmount(eFriendSNSFlag ucSNS) const {
    return std::ranges::count_if(_listFriends, [&](const auto& entry) { return entry->ucSNS == ucSNS; });
}

_stPlatformFriend* GameKernel::GetFriendByIdx(eFriendSNSFlag ucSNS, uint32_t idx) const {
    for (const auto& entry : _listFriends) {
        // The index counts down only on entries in the requested state. With idx 1 the first match
        // is passed over and the second returned.
        if (entry->ucSNS == ucSNS && idx-- == 0) return entry.get();
    }
    return nullptr;
}

void GameKernel::DeleteFriend(uint32_t idRole) {
    EraseFirst(_listFriends, &_stPlatformFriend::idRole, idRole);
}

uint32_t GameKernel::GetFriendSearchResultAmount() const {
    return Count(_listFriendSearchResult);
}

_stRankPlayerBase* GameKernel::GetFriendSearchPlayerInfoByIdx(uint32_t idx) const {
    return At(_listFriendSearchResult, idx);
}

void GameKernel::OnMsgCallback_Talk(const MSG_INFO_TALK& msg) {
    // The channel number comes from the message and indexes the array below, so a number past the
    // end must stop here.
    if (msg.ucChannel >= kChatChannels) return;
    List<_stTalkInfo>& channel = _arrChatList[msg.ucChannel];
    for (const auto& line : msg.listTalkInfo) {
        // A line that the check reports is skipped whole, neither stored nor shown.
        if (Tables()->CheckBadName(line->szContext)) continue;
        std::ranges::replace(line->szContext, '<', '(');  // no rich-text tags from other players
        channel.push_back(line);
        Screens().Nolve().AddChatMsg(msg.ucChannel, *line);
        Screens().World().AddChatMsg(msg.ucChannel, *line);
    }
    if (channel.size() > kChatLines) channel.erase(channel.begin());
    // Without a local player there is no role id to compare with, so the lines are kept but
    // nothing is announced.
    if (const Player* player = LocalPlayer()) AnnounceChat(msg, *player);
}

uint32_t GameKernel::GetChatListAmount(uint32_t ch) const {
    return Count(ListAt(_arrChatList, ch));
}

_stTalkInfo* GameKernel::GetChatInfoByIDX(uint32_t ch, uint32_t idx) const {
    // A channel past the end reads as an empty list, so a bad channel and a bad index both give
    // null.
    return At(ListAt(_arrChatList, ch), idx);
}

void GameKernel::AddChatTV(const std::string& szContext) {
    // This line is built here and does not pass through the talk callback, so its text keeps any
    // '<' it contains.
    auto line = std::make_shared<_stTalkInfo>();
    line->uTime = GetServerTime();
    line->uTalkerFace = kSystemFace;
    line->szLan = Device::LanguageName();
    line->szTalker = GameTxt(eGTDSystem);
    line->szContext = szContext;
    _arrChatList[eCCSystem].push_back(line);
    Screens().World().AddChatMsg(eCCSystem, *line);
    Screens().Nolve().AddChatMsg(eCCSystem, *line);
}

void GameKernel::RemoveChatByTalkerId(uint32_t idTalker) {
    for (const auto& channel : _arrChatList) {
        for (const auto& line : channel) {
            // The text is emptied but the line stays in its list, so counts and indexes that a
            // screen already holds remain valid.
            if (line->idTalker == idTalker) line->szContext.clear();
        }
    }
}

}  // namespace tarnvale
