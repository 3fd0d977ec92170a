// Chat with its history, the locals' small talk, complaints and the moderators' commands.
#include "engine/base/Strings.h"
#include "sandbox/families/social/Guild.h"
#include "sandbox/families/social/Locals.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// The limit holds for each channel, and for each guild, separately, as each has its own list.
constexpr size_t kHistoryLines = 20;
constexpr uint32_t kSecondsBetweenLines = 2;
constexpr uint32_t kSmallTalkSeconds = 240;
constexpr uint32_t kOpeningLines = 8;

// Data word 4 of a complaint. Any other code silences the talker for that many hours.
enum : uint32_t { kComplaint = 0, kWipeLines = 8888, kPardon = 9999 };
// It lies below both special codes, so a number of hours can't be mistaken for one. Even the
// longest silence is only 13,140,000 seconds, which leaves ample room when it is added to the
// present time.
constexpr uint32_t kLongestSilenceHours = 3650;

// Lines are picked by the turn modulo the length of the array, so entries can be added or removed
// without touching the code.
constexpr const char* kSmallTalk[] = {
    "Morning, all. Is the mist always this thick?",
    "Three heroes of one race make a real difference.",
    "Anyone looking for a guild? We could use hands at the mine.",
    "Finally got past the tower's tenth floor [7]",
    "[1]",
    "Do not forget your idle rewards before you go to bed.",
    "Two equal cards side by side merge into a stronger one. Took me a week to notice [9]",
    "Good luck with your summons, everyone [35]",
    "Keep a healer behind a sturdy front and the campaign is half won.",
};
constexpr const char* kGuildAnswers[] = {"Good to have you here!", "[0]", "Have you had your go at the boss today?",
                                         "Well said [33]"};

// `idGuild` is 0 on the public channels.
Json& HistoryOf(World& world, uint32_t channel, uint32_t idGuild) {
    // The result refers to the stored value itself, so assigning to it saves the history. Guild 7
    // on channel 2 is kept under "chat.2.7".
    return world.State(Format("chat.{0}.{1}", channel, idGuild));
}

// Stores and delivers a line without judging it; locks, silences and bad words are the caller's
// business. The name and face are written into the line, so the history shows the talker as they
// were when they spoke.
void Say(World& world, uint32_t channel, const Guild* guild, uint32_t idTalker, std::string_view text) {
    const auto talker = EntryOf(world, idTalker);
    auto line = std::make_shared<_stTalkInfo>();
    line->uTime = world.Now();
    line->idTalker = idTalker;
    line->uTalkerFace = talker->uFace;
    line->szTalker = talker->szName;
    line->szContext = text;

    Json& history = HistoryOf(world, channel, guild ? guild->Id() : 0);
    Json::Array lines = history.Items();
    // Each call adds one line, so dropping one is enough to keep the limit: with 20 stored, the
    // oldest goes and the new one makes 20 again.
    if (lines.size() >= kHistoryLines) lines.erase(lines.begin());
    lines.push_back(Pack(*line));
    history = std::move(lines);

    MSG_INFO_TALK message;
    message.ucChannel = static_cast<uint8_t>(channel);
    message.listTalkInfo = {line};
    guild ? guild->SendToMembers(std::move(message)) : world.Broadcast(message);
}

void SendHistory(const Role& role, uint32_t channel, uint32_t idGuild) {
    MSG_INFO_TALK message;
    message.ucChannel = static_cast<uint8_t>(channel);
    for (const Json& packed : HistoryOf(role.world, channel, idGuild).Items()) {
        auto line = std::make_shared<_stTalkInfo>();
        Unpack(packed, *line);
        // Wiped lines stay in the history and are only held back here. A talker wiped at 1000
        // loses the lines from 990 and from 1000 itself, while one from 1001 is shown.
        if (line->uTime > NumberOf(role.world.State("chat.wiped")[ToText(line->idTalker)]))
            message.listTalkInfo.push_back(line);
    }
    if (!message.listTalkInfo.empty()) role.Send(message);
}

void SayToGuild(Role& role, const std::string& text) {
    const Guild guild = Guild::Of(role);
    Say(role.world, eCCGuild, &guild, role.Id(), text);
    // A counter picks both the member and the answer, so no random number is drawn. In a guild of
    // 5, turn 12 falls on member 2 and answer 0. If the turn falls on a real player, nobody
    // answers.
    const uint32_t turn = role.world.NextId("guildAnswer");
    const uint32_t idMember = guild.members[turn % guild.members.size()].id;
    if (IsLocal(idMember)) Say(role.world, eCCGuild, &guild, idMember, kGuildAnswers[turn % std::size(kGuildAnswers)]);
}

// Only the channel and the words are taken from the client.
void Talk(Role& role, const MSG_INFO_TALK& request) {
    const std::string& text = At(request.listTalkInfo, 0)->szContext;
    const uint32_t channel = request.ucChannel, now = role.world.Now();
    RequireOrTell(channel != eCCSystem, "Only the heralds speak on this channel.");
    // The silence includes its last second: locked until 5000, a role can speak again at 5001. A
    // pardon sets 0, which passes at once.
    RequireOrTell(role.data.uChatLockTime < now, "A moderator has silenced you for a while.");
    Require(!text.empty() && !role.tables.CheckBadName(text), "unfit to be said");
    // Reads the last time and stores the new one in one step. After a line at 100, one at 101 is
    // refused and one at 102 passes. It follows the checks above, so a line that they refuse does
    // not move the time.
    Require(now >= NumberOf(std::exchange(role.State("lastTalk"), now)) + kSecondsBetweenLines, "talking too fast");
    // Guild chat leaves here, so the two locks below concern the public channels only.
    if (channel == eCCGuild) return SayToGuild(role, text);
    Require(channel == eCCServer || channel == eCCWorld, "no such channel");
    Require(role.IsOpen(channel == eCCWorld ? eSLockWorldChat : eSLockChat), "the channel is locked");
    Say(role.world, channel, nullptr, role.Id(), text);
}

// It draws no random numbers, so that the passing of time does not change a seeded run.
void MakeSmallTalk(World& world) {
    const uint32_t turn = world.NextId("smallTalk") - 1;
    Say(world, turn % 2 ? eCCWorld : eCCServer, nullptr, LocalId(turn * 17), kSmallTalk[turn % std::size(kSmallTalk)]);
    world.State("chat.lastSmallTalk") = world.Now();
}

void RequireModerator(const Role& role) {
    Require(HasBit(role.data.uMyFlag, eGMFlag), "not a moderator");
}

void Complain(Role& role, Request& request) {
    World& world = role.world;
    const uint32_t id = request.d2, code = request.d4;
    Require(id != role.Id() && ProfileOf(world, id), "no such player");
    if (code == kComplaint) {
        // Kept by talker and then by complainer, so a second complaint from the same player only
        // renews the time. This branch returns before the moderator check, because anyone may
        // complain.
        world.State("complaints").Member(ToText(id)).Set(ToText(role.Id()), world.Now());
        return role.Send(actionComplainPlayerTalk, {.role = id});
    }
    RequireModerator(role);
    Require(code <= kLongestSilenceHours || code == kWipeLines || code == kPardon, "no such code");
    // A code of 24 silences until now + 86400, a pardon clears the lock, and a wipe leaves it as
    // it is. Where there is no role to edit, the lock is skipped but the lines are still wiped.
    if (Role* talker = world.EditRole(id); talker && code != kWipeLines)
        talker->data.uChatLockTime = code == kPardon ? 0 : world.Now() + code * Calendar::kSecondsPerHour;
    if (code == kPardon) return;
    // Silencing hides the earlier lines too; only a pardon has left before this. The time stored
    // here works through SendHistory for those who enter later, and the broadcast tells those who
    // are online.
    world.State("chat.wiped").Set(ToText(id), world.Now());
    MSG_INFO_ACTION news = Action(actionComplainPlayerTalk, {.role = id});
    world.Broadcast(news);
}

// "GMADD item amount 0 role".
void GrantAsModerator(Role& role, Request& request) {
    RequireModerator(role);
    Role& receiver = Found(role.world.EditRole(request.d1), "no such role");
    const ItemData& item = Found(role.tables.GetItemConfig()->GetItemData(request.d2), "no such item");
    // Ids below kMoneyKinds are kinds of money, which have no stack. An amount above the limit is
    // cut down to it and not refused.
    const uint32_t most = request.d2 < kMoneyKinds ? INT32_MAX : StackLimit(item);
    receiver.SendReward(actionGM, {}, Reward(role.world).Add(request.d2, std::min(request.d3, most)));
}

}  // namespace

void RegisterChat(Rules& rules) {
    rules.talk.Add(Talk);
    rules.actions.Add(actionComplainPlayerTalk, Complain);
    rules.actions.Add(actionGM, GrantAsModerator);
    rules.worldOpened.Add([](World& world) {
        for (uint32_t line = 0; line < kOpeningLines; ++line) MakeSmallTalk(world);
    });
    // After a long gap a tick still adds only one line, because MakeSmallTalk sets the time to now
    // and does not catch up on missed turns.
    rules.tick.Add([](World& world) {
        if (world.Now() >= NumberOf(world.State("chat.lastSmallTalk")) + kSmallTalkSeconds) MakeSmallTalk(world);
    });
    // Entering sends the public histories first, and the guild's only to a role that has one.
    rules.entered.Add([](Role& role) {
        SendHistory(role, eCCServer, 0);
        SendHistory(role, eCCWorld, 0);
        if (role.data.idGuild != 0) SendHistory(role, eCCGuild, role.data.idGuild);
    });
}

}  // namespace tarnvale::sandbox
