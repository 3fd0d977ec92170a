/*
 * Pins down the bytes exchanged with the server: the cipher's key stream, the forms of single
 * values, the layout of records and the messages built from them. The tests lay bytes out by hand
 * with `Put` or `Reply`, decode them with `Debuff`, compare the fields and usually encode them
 * again to get the same bytes back. Sizes and offsets are written as plain numbers on purpose of
 * comparison, so a field added, dropped or widened in a record makes them fail. Input that is too
 * short or claims a false count must throw `MalformedMessage`.
 */
#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "net/wire/Encrypt.h"
#include "net/wire/Messages.h"

namespace tarnvale {
namespace {

// Writes the lowest byte first: 5001 (0x1389) with width 2 becomes 89 13. The width may be at most
// 4, and `at` throws if an offset lies outside the body.
void Put(Bytes& bytes, size_t offset, uint32_t value, size_t width = 4) {
    for (size_t i = 0; i < width; ++i) bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

// The head takes 26 bytes, with the action at 0 and its two words at 6 and 10. The tail starts at
// 26 and is left zero for the caller to fill.
Bytes Reply(uint16_t action, uint32_t data1, uint32_t data2, size_t tailBytes) {
    Bytes body(26 + tailBytes);
    Put(body, 0, action, 2);
    Put(body, 6, data1);
    Put(body, 10, data2);
    return body;
}

// `BuffWhole` writes all of a record, whereas `Buff` on a role record writes just its identity, as
// a test below checks.
Bytes Written(const WireRecord& record) {
    ByteStreamBuff buff;
    record.BuffWhole(buff);
    return buff.ToArray();
}

TEST(Cipher, KeyStreamIsKnownContinuousAndWraps) {
    const Bytes start{0x4a, 0x93, 0xbc, 0xe9, 0xee, 0xff, 0xb0, 0x25, 0x12, 0xab, 0x64, 0x41, 0x76, 0xf7, 0x38, 0x5d};
    // Zero bytes go in, so what comes out shows the key stream alone. The length is one full
    // period and 16 bytes more.
    Bytes stream(65536 + 16);
    Encrypt cipher;
    Bytes peeked(16);
    // With `false` the position must not move. If it did, the stream would start 16 bytes late and
    // its last 16 bytes would not match `start`.
    cipher.EncryptBuff(peeked, false);
    // Cutting at 300 shows that the second call goes on where the first one stopped.
    cipher.EncryptBuff(std::span(stream).first(300));
    cipher.EncryptBuff(std::span(stream).subspan(300));
    EXPECT_EQ(peeked, start);
    EXPECT_EQ(Bytes(stream.end() - 16, stream.end()), start);
    // The stream must not already repeat after 256 bytes.
    EXPECT_NE(Bytes(stream.begin() + 256, stream.begin() + 272), start);
    // Deciphering keeps its own position: it starts at the beginning although enciphering has
    // moved on.
    cipher.DecryptBuff(stream);
    EXPECT_EQ(stream, Bytes(stream.size()));
}

TEST(Cipher, AKeyWhoseTableMissesItsSeedIsLoggedAndStillUsed) {
    std::vector<std::string> logged;
    const auto listener = Log::Listen([&](const LogEntry& entry) { logged.push_back(entry.text); });
    Encrypt poor({.key1 = 0, .key2 = CipherKeys().key2});
    // Log entries reach the listener only when delivered, so this comes before the comparison.
    Log::Deliver();
    EXPECT_EQ(logged, std::vector<std::string>{"Encrypt Init Error!fst1"});
    Bytes bytes(4);
    // The cipher must still undo itself with such a key, so both ends can go on using it.
    poor.EncryptBuff(bytes);
    poor.DecryptBuff(bytes);
    EXPECT_EQ(bytes, Bytes(4));
}

TEST(ByteStream, ValuesHaveTheirWireForm) {
    ByteStreamBuff out;
    out.Write_uShort(4660);
    out.Write_Float(1);
    out.Write_UTF8String_FixLen("abc", 5);
    out.Write_ASCIIString_Fixlen("Aé", 3);
    out.Write_UniCodeString("é");
    out.Write_UTF8String_FixLen("long", 2);
    // In order: 4660 is 0x1234, low byte first; the float has a length of 4 and then its bytes
    // high first; "abc" is padded to 5; é has no ASCII form and becomes '?'; the wide string has
    // its length in bytes and then UTF-16, low byte first; "long" is cut to 2 with no closing
    // zero.
    const Bytes expected{0x34, 0x12, 4,   0,   0, 0, 0x3F, 0x80, 0, 0,    'a', 'b', 'c',
                         0,    0,    'A', '?', 0, 2, 0,    0,    0, 0xE9, 0,   'l', 'o'};
    EXPECT_EQ(out.ToArray(), expected);

    ByteStreamBuff in(expected);
    EXPECT_EQ(in.Read_uShort(), 4660);
    EXPECT_EQ(in.Read_Float(), 1);
    EXPECT_EQ(in.Read_UTF8String_FixLen(5), "abc");
    // The ASCII read keeps the padding zero, while the UTF-8 read above stops at it.
    EXPECT_EQ(in.Read_ASCIIString_FixLen(3), std::string("A?\0", 3));
    EXPECT_EQ(in.Read_UniCodeString(), "é");
    // Just 2 of the 32 bytes are left, and a fixed UTF-8 field takes what there is. The next read
    // finds nothing and throws.
    EXPECT_EQ(in.Read_UTF8String_FixLen(32), "lo");
    EXPECT_THROW(in.Read_Byte(), MalformedMessage);
    // A length prefix larger than the rest of the buffer must be refused.
    EXPECT_THROW(ByteStreamBuff({0xFF, 0xFF, 0xFF, 0xFF}).Read_Bytes(), MalformedMessage);
    // The length is right, but only one of the four bytes follows.
    EXPECT_THROW(ByteStreamBuff({4, 0, 0, 0, 0x3F}).Read_Float(), MalformedMessage);
}

TEST(Records, HaveTheirSizes) {
    // Default records are enough here, since their arrays and strings take up their full room even
    // when empty.
    const std::pair<Bytes, size_t> cases[] = {{Written(_stPlayerData()), 8685},
                                              {Written(_stRoleInfo()), 4245},
                                              {Written(_stRoleSynch()), 100},
                                              {Written(_stMolinInfo()), 157},
                                              {Written(_stItemInfo()), 21},
                                              {Written(_stPetInfo()), 16},
                                              {Written(_stMolinMission()), 17},
                                              {Written(_stCopymapInfo()), 1316},
                                              {Written(_stMailHeader()), 54},
                                              {Written(_stPlatformFriend()), 88},
                                              {Written(_stRankPlayerBase()), 69},
                                              {Written(_stGuildInfo()), 438},
                                              {Written(_stGuildApply()), 52},
                                              {Written(_stGuildBlog()), 76},
                                              {Written(_stBattleLog()), 114},
                                              {Written(_stGuildCreateInfo()), 326},
                                              {Written(_stTalkInfo()), 336},
                                              {Written(_stRedPackHeader()), 103},
                                              {MSG_INFO_COPYMAP_ACTION().Buff().ToArray(), 156},
                                              {MSG_INFO_ROLE().Buff().ToArray(), 76}};
    for (const auto& [bytes, size] : cases) EXPECT_EQ(bytes.size(), size);
}

TEST(Records, EveryRoleRecordWritesOnlyItsIdentity) {
    _stRoleRegInfo identity;
    identity.idRole = 100042;
    identity.uFace = 0x01020003;
    identity.szName = "Ann";
    identity.szSNSKey = "k";
    ByteStreamBuff expected;
    identity.Buff(expected);
    ASSERT_EQ(expected.ToArray().size(), 72u);

    _stPlayerData player;
    // Assigns just the identity part of the player; the cast keeps the other fields as they are.
    static_cast<_stRoleRegInfo&>(player) = identity;
    player.uLevel = 30;
    player.idGuild = 9;
    // The call goes through the base type, so it is the record's own override that must leave out
    // the level and the guild.
    const WireRecord& record = player;
    ByteStreamBuff written;
    record.Buff(written);
    EXPECT_EQ(written.ToArray(), expected.ToArray());
}

TEST(Records, PlayerFieldsLieAtTheirOffsets) {
    Bytes bytes(8685);
    Put(bytes, 8, 'A' | 'n' << 8 | 'n' << 16);
    // Teams hold 5 heroes of 157 bytes, so team 1, place 2 is hero 1 * 5 + 2 = 7. Within a hero,
    // relic 1 starts at 136, and an item's `idData` lies 4 bytes into it.
    Put(bytes, 1410 + 7 * 157 + 136 + 4, 30107, 2);
    // Coins are entry 5 of the four byte money words.
    Put(bytes, 4265 + 5 * 4, 777);
    Put(bytes, 4457, 0xFFFF, 2);
    Put(bytes, 6130 + (12 * 5 + 2) * 4, 42);
    Put(bytes, 7011 + 8, 3, 1);
    // The nested run starts at 7365 and its begin time is its last word, at 1312, so the run ends
    // at 8681.
    Put(bytes, 7365 + 1312, 99);
    // Fills the last four bytes. No field is compared with them, but the round trip below must
    // bring them back.
    Put(bytes, 8681, 0xEEEEEEEE);
    _stPlayerData player;
    ByteStreamBuff in(bytes);
    player.Debuff(in);
    EXPECT_EQ(player.szName, "Ann");
    EXPECT_EQ(player.arrPeakArenaTeamInfo[1][2]->arrRelicEquip[1].idData, 30107u);
    EXPECT_EQ(player.usSpeedBowLeaveTimes, 65535u);
    EXPECT_EQ(player.GetTeamSettting(eActivityTypeTowerHuman, 2, 1), 42u);
    EXPECT_EQ(player.arrGodEquipmentLevelBreak[8], 3u);
    EXPECT_EQ(Written(player), bytes);

    const Json dump = player.ToJson();
    EXPECT_EQ(dump["arrMoney"].Items().at(eMoneyCoin).Integer(), 777);
    EXPECT_EQ(dump["stAdventureCopymapInfo"]["uBeginTime"].Integer(), 99);
}

// Reads a record from bytes laid out by hand, checks that it took all of them and writes them back unchanged.
template <class Record>
Record ReadWhole(const Bytes& bytes) {
    Record record;
    ByteStreamBuff in(bytes);
    record.Debuff(in);
    // Checks use EXPECT because gtest's ASSERT can't be used in a function that returns a value. A
    // short body throws from `Debuff` before this is reached.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(Written(record), bytes);
    return record;
}

TEST(Records, PossessionsAndTheRunLieAtTheirOffsets) {
    // Distinct values lie in each field, and in the last entry of many arrays, so that a wrong
    // width or count shifts something that is compared.
    Bytes itemBytes(21);
    Put(itemBytes, 0, 0x01020304);
    Put(itemBytes, 4, 5001, 2);
    Put(itemBytes, 6, 60000, 2);
    Put(itemBytes, 8, 0xA0B0C0D0);
    // The four attributes start at 12, so the last is at 18 and the race follows at 20.
    Put(itemBytes, 12 + 3 * 2, 777, 2);
    Put(itemBytes, 20, 4, 1);
    const auto item = ReadWhole<_stItemInfo>(itemBytes);
    EXPECT_EQ(std::tuple(item.idItem, item.idData, item.usOverlay, item.uUnionETimeOrSExpOrRAttrIdOrActiveTimes),
              std::tuple(0x01020304u, 5001u, 60000u, 0xA0B0C0D0u));
    EXPECT_EQ(item.arrRandomAttrId, (std::array<uint16_t, 4>{0, 0, 0, 777}));
    EXPECT_EQ(item.ucRace, 4);

    Bytes heroBytes(157);
    Put(heroBytes, 0, 900001);
    Put(heroBytes, 4, 1203, 2);
    Put(heroBytes, 6, 80, 2);
    Put(heroBytes, 8, 3, 1);
    Put(heroBytes, 9, 7, 1);
    Put(heroBytes, 10, 123456);
    Put(heroBytes, 14, 2, 1);
    // Fields are packed without padding, so this word starts at the odd offset 15. The two bits
    // must make the hero locked but not an adventure teamer.
    Put(heroBytes, 15, 1u << 31 | 1u << 5);
    Put(heroBytes, 19, 500000);
    Put(heroBytes, 23, 250000);
    Put(heroBytes, 27, 0xCAFE);
    Put(heroBytes, 31 + 2 * 21 + 4, 4002, 2);  // equipment slot 2
    // Slots of 21 bytes start at 31: four for equipment up to 115, then two relics at 115 and 136.
    // The second ends the record at 157.
    Put(heroBytes, 136 + 4, 30107, 2);         // relic slot 1
    Put(heroBytes, 136 + 20, 9, 1);
    const auto hero = ReadWhole<_stMolinInfo>(heroBytes);
    EXPECT_EQ(std::tuple(hero.id, uint32_t{hero.idMolin}, uint32_t{hero.usLevel}, uint32_t{hero.ucBornStep},
                         uint32_t{hero.ucStepLev}),
              std::tuple(900001u, 1203u, 80u, 3u, 7u));
    EXPECT_EQ(std::tuple(hero.uExp, uint32_t{hero.ucSkin}, uint32_t{hero.uHPMillionPercent},
                         uint32_t{hero.uExpiditionHPMillionPercent}, hero.uExpireTimeOrMapLevel),
              std::tuple(123456u, 2u, 500000u, 250000u, 0xCAFEu));
    EXPECT_TRUE(hero.IsLock());
    EXPECT_FALSE(hero.isAdventureTeamer());
    EXPECT_EQ(hero.arrEquip[2].idData, 4002u);
    EXPECT_EQ(hero.arrEquip[3].idData, 0u);
    EXPECT_EQ(hero.arrRelicEquip[1].idData, 30107u);
    EXPECT_EQ(hero.arrRelicEquip[1].ucRace, 9);

    // Read low byte first, 10 27 00 00 is 10000 and A1 BB 0D 00 is 900001.
    const Bytes petBytes{6, 2, 1, 30, 0x10, 0x27, 0, 0, 0xA1, 0xBB, 0x0D, 0, 11, 12, 13, 5};
    const auto pet = ReadWhole<_stPetInfo>(petBytes);
    EXPECT_EQ(std::tuple(uint32_t{pet.id}, uint32_t{pet.ucStar}, uint32_t{pet.ucLevelBreak}, uint32_t{pet.ucLevel},
                         pet.uExp, pet.idBlindMolin, uint32_t{pet.ucFriendlyLev}),
              std::tuple(6u, 2u, 1u, 30u, 10000u, 900001u, 5u));
    EXPECT_EQ(pet.arrStone, (std::array<uint8_t, 3>{11, 12, 13}));

    const Bytes missionBytes{21, 0x80, 0x51, 0x01, 0x65, 1, 0, 0, 0, 2, 0, 0, 0, 0xA1, 0xBB, 0x0D, 0};
    const auto mission = ReadWhole<_stMolinMission>(missionBytes);
    EXPECT_EQ(mission.idMission, 21);
    EXPECT_EQ(mission.uMissionFinishTime, 0x65015180u);
    EXPECT_EQ(mission.arrMolinId, (std::array<uint32_t, 3>{1, 2, 900001}));

    Bytes runBytes(1316);
    Put(runBytes, 0, 88);
    Put(runBytes, 4, 'D' | 'e' << 8 | 'e' << 16 | 'p' << 24);
    Put(runBytes, 36, eActivityTypeAbyssLand, 1);
    Put(runBytes, 37, 12);
    Put(runBytes, 41 + 9 * 2, 3010, 2);
    Put(runBytes, 61, 4, 2);
    Put(runBytes, 63, 5, 2);
    Put(runBytes, 65 + 9, 6, 1);
    // The last of 100 block words, ending at 475 where the extend data starts. Its low bytes 0x0C
    // and 0x0D are x 12 and y 13, and the bits above them must read as clear.
    Put(runBytes, 75 + 99 * 4, 0x1500C0D);
    // Two words for each block: entry [99][1] is word 199, at 1271, just before the rune choices
    // at 1275.
    Put(runBytes, 475 + (99 * 2 + 1) * 4, 0x141E2832);
    Put(runBytes, 1275 + 2 * 4, 71);
    Put(runBytes, 1287 + 2 * 4, 72);
    Put(runBytes, 1299 + 8, 9, 1);
    Put(runBytes, 1308, 1u << 8);
    Put(runBytes, 1312, 1700000000);
    const auto run = ReadWhole<_stCopymapInfo>(runBytes);
    EXPECT_EQ(std::tuple(run.idCopymap, run.szTitle, uint32_t{run.ucActivity}, run.uLevel),
              std::tuple(88u, std::string("Deep"), uint32_t{eActivityTypeAbyssLand}, 12u));
    EXPECT_EQ(std::tuple(uint32_t{run.arrCopymapSceneId[9]}, uint32_t{run.usHerbsIndex}, uint32_t{run.usMineIndex},
                         uint32_t{run.arrConsumeItemTimes[9]}),
              std::tuple(3010u, 4u, 5u, 6u));
    EXPECT_TRUE(_stCopymapInfo::isBlockClear(run.arrCopymapBlockData[99]));
    EXPECT_EQ(std::tuple(_stCopymapInfo::getBlockX(run.arrCopymapBlockData[99]),
                         _stCopymapInfo::getBlockY(run.arrCopymapBlockData[99])),
              std::tuple(12u, 13u));
    EXPECT_EQ(run.arrCopymapExtendData[99][1], 0x141E2832u);
    EXPECT_EQ(std::tuple(run.arrCurrentCopymapRuneSelect[2], run.arrCurrentCopymapRemainsSelect[2]),
              std::tuple(71u, 72u));
    EXPECT_EQ(std::tuple(uint32_t{run.arrCopymapLogData[8]}, run.uMask, run.uBeginTime),
              std::tuple(9u, 1u << 8, 1700000000u));

    // Each body is one byte short of its record and must throw rather than leave the last field
    // unset.
    EXPECT_THROW(ReadWhole<_stItemInfo>(Bytes(20)), MalformedMessage);
    EXPECT_THROW(ReadWhole<_stMolinInfo>(Bytes(156)), MalformedMessage);
    EXPECT_THROW(ReadWhole<_stPetInfo>(Bytes(15)), MalformedMessage);
    EXPECT_THROW(ReadWhole<_stMolinMission>(Bytes(16)), MalformedMessage);
    EXPECT_THROW(ReadWhole<_stCopymapInfo>(Bytes(1315)), MalformedMessage);
}

TEST(Records, PackedWordsKeepTheirOtherParts) {
    _stRankPlayerBase member;
    // The job counts thousand millions and the rest is a separate value: going from job 1 to
    // leader, 2, must keep the 123.
    member.uKeyValue = 1'000'000'123;
    member.SetJob(eGuildJobLeader);
    EXPECT_EQ(member.uKeyValue, 2'000'000'123u);
    // 4294967295 holds four thousand millions, more than the leader's 2, and must still read as
    // leader.
    member.uKeyValue = UINT32_MAX;
    EXPECT_EQ(member.GetJob(), eGuildJobLeader);

    _stCopymapInfo run;
    // The first percentage replaces the low half, 99, and the high half, 77, must stay. The other
    // four fill the second word a byte each: 20, 30, 40, 50 are 14 1E 28 32.
    run.arrCopymapExtendData[3][0] = 77 << 16 | 99;
    run.setExtendDataMonsterHPLosePercent(3, 10, 20, 30, 40, 50);
    EXPECT_EQ(run.arrCopymapExtendData[3], (std::array<uint32_t, 2>{77 << 16 | 10, 0x141E2832}));
    // There are 100 blocks, so -1 and 100 fall outside and must be ignored.
    for (int32_t index : {-1, 99, 100}) run.clearBlock(index);
    EXPECT_TRUE(run.isBlockClear(run.arrCopymapBlockData[99]));
}

TEST(Messages, LoginIsWrittenToTheByte) {
    MSG_INFO_CONNECT login;
    login.szAccount = "me";
    login.szPassword = "pw";
    login.idServer = 3;
    login.szLan = "En";
    Bytes expected(238);
    Put(expected, 0, 'm' | 'e' << 8);
    Put(expected, 130, 'p' | 'w' << 8);
    Put(expected, 162, 3);
    // The test never sets this word; the message fills it in by itself.
    Put(expected, 166, 20220315);
    Put(expected, 202, 'E' | 'n' << 8);
    EXPECT_EQ(login.Buff().ToArray(), expected);
}

TEST(Messages, RewardReplyCarriesItemsThenSignedMoney) {
    // One item of 21 bytes and then 30 money words of 4 bytes. The first word of the reply, 1, is
    // the number of items.
    Bytes body = Reply(actionShopBuy, 1, 0, 21 + 120);
    Put(body, 26 + 4, 5001, 2);
    Put(body, 26 + 21 + 5 * 4, static_cast<uint32_t>(-200));
    MSG_INFO_ACTION reply;
    reply.Debuff(body);
    EXPECT_EQ(reply.arrItemList.at(0)->idData, 5001u);
    EXPECT_EQ(reply.arrMoneyChangeVal[eMoneyCoin], -200);
    // The count is cleared, yet the bytes must match, so `BuffFromServer` has to take it from the
    // list.
    reply.uData1 = 0;
    EXPECT_EQ(reply.BuffFromServer().ToArray(), body);
    // The client's form of the same message is the 26 byte head without a tail.
    EXPECT_EQ(reply.Buff().GetMemStreamLen(), 26);
}

TEST(Messages, TheCodeAndItsWordsChooseTheTail) {
    struct Case {
        uint16_t action;
        uint32_t data1;
        uint32_t data2;
        size_t tail;
    };
    // Some tails grow with a count: 2 heroes of 157 bytes are 314. Others depend on a flag: 117
    // carries a role of 4245 bytes when the first word is 1 and nothing when it is 0. An unknown
    // code, 999, has no tail whatever its words say.
    for (const Case& each : {Case{27, 9, 9, 0},
                             {24, 2, 0, 314},
                             {26, 0, 0, 0},
                             {36, 15, 0, 60},
                             {85, 0, 3, 300},
                             {117, 0, 0, 0},
                             {117, 1, 0, 4245},
                             {120, 0, 0, 138},
                             {125, 0, 1, 0},
                             {125, 0, 0, 438},
                             {137, 1, 0, 0},
                             {156, 0, 0, 1316},
                             {999, 1, 1, 0}}) {
        SCOPED_TRACE(each.action);
        Bytes body = Reply(each.action, each.data1, each.data2, each.tail);
        MSG_INFO_ACTION reply;
        reply.Debuff(body);
        EXPECT_EQ(reply.BuffFromServer().ToArray(), body);
        // Takes one byte from the tail, or from the head when there is no tail. Either way the
        // body is too short.
        body.pop_back();
        EXPECT_THROW(MSG_INFO_ACTION().Debuff(body), MalformedMessage);
    }
}

TEST(Messages, FalseCountsAreMalformed) {
    EXPECT_THROW(MSG_INFO_ROLELIST().Debuff(Bytes(204, 0xFF)), MalformedMessage);
    EXPECT_THROW(MSG_INFO_TALK().Debuff(Bytes(400, 0xFF)), MalformedMessage);
    EXPECT_THROW(MSG_INFO_ACTION().Debuff(Reply(actionReflashPvpTargets, 0, 6, 600)), MalformedMessage);
    // The count claims 4294967295 entries, but the 76 bytes hold a single guild blog record. The
    // product of the two does not fit in 32 bits, so it must not be allowed to wrap and pass.
    EXPECT_THROW(MSG_INFO_ACTION().Debuff(Reply(actionGuildBlog, UINT32_MAX, 0, 76)), MalformedMessage);
}

TEST(Messages, ChatMailAndRanksDifferByDirectionOrType) {
    MSG_INFO_TALK talk;
    talk.listTalkInfo = {std::make_shared<_stTalkInfo>()};
    const Bytes sent = talk.Buff().ToArray();
    // All zero, so the client's form leaves the count at 0 even with one entry in the list. The
    // server's form writes it, in byte 1.
    EXPECT_EQ(sent, Bytes(13 + 336));
    MSG_INFO_TALK received;
    received.DebuffFromClient(sent);
    EXPECT_EQ(received.BuffFromServer().ToArray()[1], 1);

    MSG_INFO_MAIL mail;
    // The text has no length of its own: it is whatever follows the 5 byte head. The client's form
    // leaves it out.
    mail.Debuff({2, 7, 0, 0, 0, 'H', 'i'});
    EXPECT_EQ(mail.szContext, "Hi");
    EXPECT_EQ(mail.Buff().ToArray(), (Bytes{2, 7, 0, 0, 0}));

    // A 17 byte head with the list's type in byte 0 and the count at 13, followed by one guild
    // application of 52 bytes.
    Bytes applications(17 + 52);
    applications[0] = 22;
    applications[13] = 1;
    MSG_INFO_RANK_LIST ranks;
    ranks.Debuff(applications);
    EXPECT_EQ(ranks.listGuildApply.size(), 1u);
}

}  // namespace
}  // namespace tarnvale
