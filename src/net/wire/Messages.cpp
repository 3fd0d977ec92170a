/*
 * Lays out the bodies of the messages and runs them through a reader or a writer. The four entry
 * points differ in direction and in the Sender they pass, which names the side that produced the
 * bytes, not the side running the code. One Fields method serves both directions, so a member that
 * selects a layout must be visited before the branch that tests it.
 */
#include "net/wire/Messages.h"

#include "net/wire/FieldVisitor.h"

namespace tarnvale {
namespace {

constexpr uint32_t kAccountBytes = 130;

ByteStreamBuff Read(MSG_INFO& message, const Bytes& body, Sender sender) {
    ByteStreamBuff buff(body);
    FieldReader reader(buff);
    message.Fields(reader, sender);
    return buff;
}

ByteStreamBuff Write(MSG_INFO& message, Sender sender) {
    ByteStreamBuff buff;
    FieldWriter writer(buff);
    message.Fields(writer, sender);
    return buff;
}

// A count word followed at once by its list.
template <class T>
void VisitCounted(FieldVisitor& visit, uint32_t& count, const char* name, RecordList<T>& list) {
    // A writer replaces whatever count the caller had set. A reader must get the count from the
    // stream before List can use it, and its elements are appended to those already in the list.
    if (!visit.Reading()) count = static_cast<uint32_t>(list.size());
    visit.Field("count", count);
    visit.List(name, list, count);
}

}  // namespace

#define COUNTED_FIELD(count, member) VisitCounted(visit, count, #member, member)

void MSG_INFO::Debuff(const Bytes& datastream) {
    Read(*this, datastream, Sender::Server);
}
ByteStreamBuff MSG_INFO::Buff() {
    return Write(*this, Sender::Client);
}
ByteStreamBuff MSG_INFO::DebuffFromClient(const Bytes& datastream) {
    return Read(*this, datastream, Sender::Client);
}
ByteStreamBuff MSG_INFO::BuffFromServer() {
    return Write(*this, Sender::Server);
}

void MSG_INFO_CONNECT::Fields(FieldVisitor& visit, Sender) {
    ASCII_FIELD(szAccount, kAccountBytes);
    ASCII_FIELD(szPassword, kNameBytes);
    FIELD(idServer);
    FIELD(uProtocolVersion);
    ASCII_FIELD(szSNSKEY, kNameBytes);
    ASCII_FIELD(szLan, kNameBytes);
    FIELD(idRoleReconnect);
}

void MSG_INFO_ROLELIST::Fields(FieldVisitor& visit, Sender) {
    COUNTED_FIELD(uAmount, _arrInfo);
}

void MSG_INFO_ROLE::Fields(FieldVisitor& visit, Sender) {
    FIELD(uAction);
    FIELD(stRoleRegInfo);
}

void MSG_INFO_FEEL::Fields(FieldVisitor& visit, Sender) {
    FIELD(uTime);
    FIELD(uFPower);
}

void MSG_INFO_COPYMAP_ACTION::Fields(FieldVisitor& visit, Sender) {
    FIELD(idRole);
    FIELD(usAction);
    FIELD(xBlock);
    FIELD(yBlock);
    FIELD(xLocal);
    FIELD(yLocal);
    FIELD(usMapLev);
    FIELD(uData1);
    FIELD(uData2);
    FIELD(uData3);
    FIELD(uData4);
    FIELD(uData5);
    // Both arrays travel in full with no count, so the body is 4 + 12 + 20 + 120 = 156 bytes.
    FIELD(arrHeroId);
    FIELD(arrHeroHPMillionPercent);
}

void MSG_INFO_MAIL::Fields(FieldVisitor& visit, Sender sender) {
    const bool reply = sender == Sender::Server;
    FIELD(ucAction);
    // In these two replies the second word counts the headers that follow. Otherwise it is sent as
    // it stands, and a request is just 1 + 4 = 5 bytes.
    if (reply && (ucAction == kList || ucAction == kNewMail)) return COUNTED_FIELD(idMailUnionAmount, listMailHeader);
    FIELD(idMailUnionAmount);
    if (reply && ucAction == kContent) UTF8_FIELD(szContext, kTextBytes);
}

void MSG_INFO_FRIEND_LIST::Fields(FieldVisitor& visit, Sender) {
    FIELD(ucNewAddFlag);
    COUNTED_FIELD(uAmount, listFriends);
}

void MSG_INFO_RANK_LIST::Fields(FieldVisitor& visit, Sender) {
    FIELD(ucRankType);
    FIELD(uData1);
    FIELD(uData2);
    FIELD(uData3);
    if (ucRankType == kGuildSearch) return COUNTED_FIELD(uAmount, listGuildInfo);
    if (ucRankType == kGuildApplications) return COUNTED_FIELD(uAmount, listGuildApply);
    // Every type but the two guild ones ends here, so an unknown type is read as a ranking.
    COUNTED_FIELD(uAmount, listRankInfo);
}

void MSG_INFO_TALK::Fields(FieldVisitor& visit, Sender sender) {
    const bool reply = sender == Sender::Server;
    // The count travels in the header, ahead of the list, so it has to be set before uData1 is
    // visited.
    if (reply && !visit.Reading()) uData1 = static_cast<uint32_t>(listTalkInfo.size());
    FIELD(ucChannel);
    FIELD(uData1);
    FIELD(uData2);
    FIELD(uData3);
    if (reply || visit.Reading()) return LIST_FIELD(listTalkInfo, reply ? uData1 : 1);
    // A client writer would send the whole list through LIST_FIELD, so it visits the first line
    // alone. An empty list makes at() throw std::out_of_range.
    FIELD(listTalkInfo.at(0));
}

}  // namespace tarnvale
