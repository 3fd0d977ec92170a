#pragma once

#include <memory>
#include <vector>

#include "net/wire/Messages.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {

// A readable message of each command that the server sends, in the order of the commands.
inline std::vector<std::unique_ptr<MSG_INFO>> ServerMessages() {
    auto roles = std::make_unique<MSG_INFO_ROLELIST>();
    roles->_arrInfo = {std::make_shared<_stRoleSynch>()};
    auto rank = std::make_unique<MSG_INFO_RANK_LIST>();
    rank->listRankInfo = {std::make_shared<_stRankPlayerBase>()};
    auto friends = std::make_unique<MSG_INFO_FRIEND_LIST>();
    friends->listFriends = {std::make_shared<_stPlatformFriend>()};
    auto mail = std::make_unique<MSG_INFO_MAIL>();
    mail->listMailHeader = {std::make_shared<_stMailHeader>()};
    auto action = std::make_unique<MSG_INFO_ACTION>();
    action->usAction = actionSetWeekHeroId;
    auto talk = std::make_unique<MSG_INFO_TALK>();
    talk->listTalkInfo = {std::make_shared<_stTalkInfo>()};
    std::vector<std::unique_ptr<MSG_INFO>> messages;
    messages.push_back(std::move(roles));
    messages.push_back(std::move(rank));
    messages.push_back(std::move(friends));
    messages.push_back(std::move(mail));
    messages.push_back(std::make_unique<MSG_INFO_FEEL>());
    messages.push_back(std::move(action));
    messages.push_back(std::move(talk));
    messages.push_back(std::make_unique<MSG_INFO_COPYMAP_ACTION>());
    return messages;
}

// The longest start of the message's body that cannot be read, so that a frame of it fails as late as it can.
inline Bytes CutShort(MSG_INFO& message) {
    Bytes body = message.BuffFromServer().ToArray();
    for (body.pop_back();; body.pop_back()) {
        try {
            message.Debuff(body);
        } catch (const MalformedMessage&) {
            return body;
        }
    }
}

}  // namespace tarnvale
