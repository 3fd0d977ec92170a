// The request builders. None waits for an answer: a reply is matched by its action code alone.

#include "core/app/GameApplication.h"
#include "engine/host/Device.h"
#include "map/GameMap.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"

namespace tarnvale {
namespace {

// Fills one wire message per request and gives it to SocketManager. Header sets the fields that
// action and copymap messages share. The action requests differ in the payload they add to it and
// go out through SendAction; the others go through Send, which takes the command from the message.
// Nothing is kept between calls.
constexpr float kFullHealth = 1000000;

using DataWords = std::array<uint32_t, 5>;

// tuple_cat turns the array into a tuple, so the five words land in uData1 to uData5 by position.
// The action is cut to 16 bits and must stay below 65536.
template <class Message>
Message Header(uint32_t uAction, uint32_t idRole, const DataWords& words) {
    Message message;
    message.usAction = static_cast<uint16_t>(uAction);
    message.idRole = idRole;
    std::tie(message.uData1, message.uData2, message.uData3, message.uData4, message.uData5) = std::tuple_cat(words);
    return message;
}

void SendAction(const ByteStreamBuff& body) {
    SocketManager::Instance()->SendMsg(_MSG_ACTION, body);
}

// Packs the heroes on the adventure team into the front slots: if list entries 0, 3 and 5 qualify,
// they fill slots 0, 1 and 2. Null entries are skipped, slots without a hero keep their initial
// value, and heroes beyond the array's size are left out.
void ListExplorersHealth(const Player& player, MSG_INFO_COPYMAP_ACTION& message) {
    size_t slot = 0;
    for (const auto& hero : player._listMolin) {
        if (!hero || !hero->GetInfo()->isAdventureTeamer()) continue;
        message.arrHeroId[slot] = hero->GetId();
        // A share of 0.5 goes out as 500000, which keeps the fraction in an integer field.
        message.arrHeroHPMillionPercent[slot] = FloatToUInt(hero->GetHpPercent() * kFullHealth);
        if (++slot == message.arrHeroId.size()) return;
    }
}

}  // namespace

void Network::Send(MSG_INFO& message) {
    SocketManager::Instance()->SendMsg(message.Command(), message.Buff());
}

void Network::Request_Action(uint32_t uAction, uint32_t uData1, uint32_t uData2, uint32_t uData3, uint32_t uData4,
                             uint32_t uData5, uint32_t idRole, const std::string& text, uint32_t uTextFixLen) {
    auto header = Header<MSG_INFO_ACTION>(uAction, idRole, {uData1, uData2, uData3, uData4, uData5});
    // The text goes out only with a length: while uTextFixLen is 0, it is ignored.
    SendAction(uTextFixLen != 0 ? header.Buff2(text, uTextFixLen) : header.Buff());
}

void Network::Request_Action(uint32_t uAction, const std::vector<uint32_t>& listData, uint32_t uData2, uint32_t uData3,
                             uint32_t uData4, uint32_t uData5, uint32_t idRole) {
    // The count takes the place of uData1, which this overload therefore does not offer; a list of
    // three values sends 3 there.
    const auto count = static_cast<uint32_t>(listData.size());
    SendAction(Header<MSG_INFO_ACTION>(uAction, idRole, {count, uData2, uData3, uData4, uData5}).Buff(listData));
}

void Network::Request_Action(uint32_t uAction, const _stNameInfo& info, uint32_t uData1, uint32_t uData2,
                             uint32_t uData3, uint32_t uData4, uint32_t uData5, uint32_t idRole) {
    SendAction(Header<MSG_INFO_ACTION>(uAction, idRole, {uData1, uData2, uData3, uData4, uData5}).Buff4(info));
}

void Network::Request_Action_CreateGuild(const _stGuildCreateInfo& info) {
    SendAction(Header<MSG_INFO_ACTION>(actionGuildCreate, 0, {}).Buff3(info));
}

// The role id and the local block are read from player, which must not be null. The map level is
// set only while there is a map.
void Network::Request_CopymapAction(Player* player, bool bHPInfo, uint32_t uAction, uint32_t uData1, uint32_t uData2,
                                    uint32_t uData3, uint32_t uData4, uint32_t uData5, uint32_t xFuncBlock,
                                    uint32_t yFuncBlock) {
    auto message =
        Header<MSG_INFO_COPYMAP_ACTION>(uAction, player->GetRoleId(), {uData1, uData2, uData3, uData4, uData5});
    // Both coordinates are needed. The casts below would turn kNoBlock into 65535, which looks
    // like a real block, so one missing coordinate leaves both fields at their initial value.
    if (xFuncBlock != kNoBlock && yFuncBlock != kNoBlock) {
        message.xBlock = static_cast<uint16_t>(xFuncBlock);
        message.yBlock = static_cast<uint16_t>(yFuncBlock);
    }
    if (const GameMap* map = App()->GetGameMap())
        message.usMapLev = static_cast<uint16_t>(map->GetCopymapInfo()->uLevel);
    message.xLocal = static_cast<uint16_t>(player->GetPreSafeBlockX());
    message.yLocal = static_cast<uint16_t>(player->GetPreSafeBlockY());
    if (bHPInfo) ListExplorersHealth(*player, message);
    Send(message);
}

void Network::Request_Mail_Action(int32_t action, uint32_t idMail) {
    MSG_INFO_MAIL message;
    message.ucAction = static_cast<uint8_t>(action);
    message.idMailUnionAmount = idMail;
    Send(message);
}

void Network::Request_Chat(uint32_t idTalker, uint32_t uFace, uint32_t uChannel, const std::string& text,
                           const std::string& szTalker, uint32_t idTarget) {
    auto line = std::make_shared<_stTalkInfo>();
    line->idTalker = idTalker;
    line->uTalkerFace = uFace;
    line->idTarget = idTarget;
    line->szLan = Device::LanguageName();
    line->szTalker = szTalker;
    line->szContext = text;
    MSG_INFO_TALK message;
    message.ucChannel = static_cast<uint8_t>(uChannel);
    message.listTalkInfo.push_back(std::move(line));
    Send(message);
}

void Network::Request_Feel(uint32_t uT, uint32_t uPower) {
    MSG_INFO_FEEL message;
    message.uTime = uT;
    message.uFPower = uPower;
    Send(message);
}

}  // namespace tarnvale
