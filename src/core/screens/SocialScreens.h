#pragma once

#include <cstdint>
#include <memory>

#include "core/screens/Screen.h"

namespace tarnvale {

struct _stRoleInfo;

// The chat window.
class ChatScreen : public Screen<ChatScreen> {
public:
    virtual void OnNewMessage(int32_t channel) {}
};

// The hall of the player's guild.
class GuildLobbyScreen : public Screen<GuildLobbyScreen> {
public:
    virtual void OnNewMessage() {}
};

// The guild boss.
class GuildBossScreen : public Screen<GuildBossScreen> {
public:
    virtual void OnGuildChallengeBoss() {}
};

// Another player's profile.
class PlayerInfoScreen : public Screen<PlayerInfoScreen> {
public:
    virtual bool isRequestForShow(uint32_t idRole) { return false; }
    virtual void ShowInfo(const std::shared_ptr<_stRoleInfo>& info) {}
};

}  // namespace tarnvale
