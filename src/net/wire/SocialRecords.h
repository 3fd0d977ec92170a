/*
 * Declares the records for mail, chat, friends, rankings, guilds and the arena log, with enums for
 * some of their number fields. Those that travel derive from WireRecord and override Fields, which
 * passes their members to a visitor; members left out of that list have to be filled separately.
 * _stRankPlayerBase does double duty as ranking entry and guild member, and some of its fields
 * change meaning with the use. _stGuildInfo keeps its members as such entries and looks them up by
 * role id or by position.
 */
#pragma once

#include "core/base/GameEnums.h"
#include "net/wire/WireRecord.h"

namespace tarnvale {

// Stored in the 8-bit ucType of a mail, so a new value must not exceed 255. The numbers have gaps
// and are written out because they travel.
enum eMailType : int32_t {
    eMailTypeSystem = 0,
    eMailTypeWelcome = 1,
    eMailTypeMonthcard = 2,
    eMailTypeSupercard = 3,
    eMailTypePVPDayReward = 4,
    eMailTypeGuildBeKick = 5,
    eMailTypeGuildBreak = 6,
    eMailTypeGuildBoss = 7,
    eMailGM = 8,
    eMailPersonTournament = 9,
    eMailGuildTournament = 10,
    eMailGuildMineLevel = 11,
    eMailTypePVPSeasonReward = 12,
    eMailTypeDoubleTowerAReward = 13,
    eMailTypeDoubleTowerBReward = 14,
    eMailTypeDoubleTowerTotalReward = 15,
    eMailTypeAbyssBestialTideReward = 16,
    eMailRir = 20,
    eMailRirHolidaySmall = 31,
    eMailRirHolidayBig = 32,
    eMailPeakSeasonDayReward = 100,
    eMailPeakSeasonLastReward = 101,
    eMailPeakSeasonGuessRightReward = 102,
    eMailPeakSeasonGuessNotRightReward = 103,
    eMailPeakSeasonNewSeasonRank = 104,
    eMailPeakSeasonGuessTargetNotify = 105,
};

enum eMailFlag : int32_t {
    eMFNew = 0,
    eMFRead = 1,
    eMFGet = 2,
};

enum eFriendSNSFlag : int32_t {
    eFriendSNSAdd = 0,
    eFriendSNSInvite = 1,
    eFriendSNSTogether = 2,
};

enum eFriendFlag : int32_t {
    eFriendFlagNew = 1,
    eFriendFlagGift = 2,
};

// _stTalkInfo has no field for the channel, so a chat line alone does not tell which of these it
// belongs to.
enum eChatChannel : int32_t {
    eCCSystem = 0,
    eCCServer = 1,
    eCCWorld = 2,
    eCCWorldLan = 3,
    eCCGuild = 4,
    eCCPrivate = 5,
};

enum eGuildRankType : int32_t {
    eGRTPowerRank = 0,
    eGRTGuildBossRank = 1,
};

// SetJob multiplies these values by 1,000,000,000 and adds the score in 32 bits. GetJob caps at
// eGuildJobLeader, so a job added above it would read back as leader until that cap is moved.
enum eGuildJob : int32_t {
    eGuildJobNone = 0,
    eGuildJobAdmin = 1,
    eGuildJobLeader = 2,
};

enum eGuildApplyType : int32_t {
    eGuildApplyAutoPass = 0,
    eGuildApplyNeedCheck = 1,
    eGuildApplyClose = 2,
};

enum eGuildOption : int32_t {
    eGOPJoin = 0,
    eGOPLeave = 1,
    eGOPKick = 2,
    eGOPLevelUp = 3,
    eGOPAdminSet = 4,
    eGOPAdminUnSet = 5,
    eGOPPresent = 6,
    eGOPBossMakeDamage = 7,
    eGOPTournamentScores = 8,
    eGOPMineLog = 9,
};

// The part of a mail that can be shown without its text; _stMailInfo adds the text.
struct _stMailHeader : WireRecord {
    uint32_t idMail = 0;
    uint32_t uCreateTime = 0;
    uint8_t ucType = 0;  // an eMailType
    uint8_t ucFlag = 0;
    uint32_t idDropTable = 0;
    uint32_t idItem = 0;
    uint32_t uItemAmount = 0;
    std::string szTitle;

    // Either id is enough, and uItemAmount is not looked at: a mail with idItem set and an amount
    // of 0 still counts.
    bool isItemMail() const { return idDropTable != 0 || idItem != 0; }
    void Fields(FieldVisitor& visit) override;
};

struct _stMailInfo : _stMailHeader {
    std::string szContext;

    // Assigns only the header part and leaves szContext as it was. When a record is reused for
    // another mail, the old text stays until it is replaced.
    void Set(const _stMailHeader& pHeader) { _stMailHeader::operator=(pHeader); }
    void Fields(FieldVisitor& visit) override;
};

// One chat line; idTarget is 0 on a channel.
struct _stTalkInfo : WireRecord {
    uint32_t uTime = 0;
    uint32_t idTalker = 0;
    // Packs face id, frame and frame times into one number, which the three getters below take
    // apart.
    uint32_t uTalkerFace = 0;
    uint32_t idTarget = 0;
    std::string szLan;
    std::string szTalker;
    std::string szContext;

    uint32_t GetFaceId() const { return FaceIdOf(uTalkerFace); }
    uint32_t GetFaceFrame() const { return FaceFrameOf(uTalkerFace); }
    uint32_t GetFaceFrameTimes() const { return FaceFrameTimesOf(uTalkerFace); }
    void Fields(FieldVisitor& visit) override;
};

struct _stPlatformUser : WireRecord {
    // The only field of the base record. It is visited too, so it takes its place at the front of
    // each _stPlatformFriend.
    uint8_t _none_ = 0;

    void Fields(FieldVisitor& visit) override;
};

struct _stPlatformFriend : _stPlatformUser {
    uint32_t idRole = 0;
    std::string szName;
    std::string szSNSKey;
    uint8_t ucProfession = 0;
    uint32_t uFace = 0;
    uint8_t ucSNS = 0;
    uint8_t ucFlag = 0;
    uint8_t ucOnline = 0;
    uint32_t uLastGiftTime = 0;
    uint32_t uPower = 0;
    uint8_t ucVipLevel = 0;
    uint16_t usLevel = 0;

    uint32_t GetFaceId() const { return FaceIdOf(uFace); }
    uint32_t GetFaceFrame() const { return FaceFrameOf(uFace); }
    uint32_t GetFaceFrameTimes() const { return FaceFrameTimesOf(uFace); }
    void Fields(FieldVisitor& visit) override;
};

// One ranking entry or guild member.
struct _stRankPlayerBase : WireRecord {
    uint32_t idRole = 0;
    std::string szName;
    uint32_t uFace = 0;
    uint8_t ucVipLevel = 0;
    uint32_t uLevel = 0;
    uint32_t uTeamPower = 0;
    uint32_t uKeyValue = 0;  // the value ranked on; for guild members, job and score
    uint32_t uKeyExt1 = 0;
    uint32_t uPvpTeamPower = 0;
    uint32_t uPvpMaxScore = 0;
    uint32_t idServer = 0;

    uint32_t GetFaceId() const { return FaceIdOf(uFace); }
    uint32_t GetFaceFrame() const { return FaceFrameOf(uFace); }
    uint32_t GetFaceFrameTimes() const { return FaceFrameTimesOf(uFace); }
    // Meaningful only for guild members. In a ranking uKeyValue is a plain value, and
    // 1,500,000,000 there would read as an admin with a score of 500,000,000.
    eGuildJob GetJob() const;
    // Replaces the job and keeps the score, since both sit in uKeyValue. Assigning uKeyValue
    // directly overwrites both.
    void SetJob(eGuildJob val);
    uint32_t GetGuildScore() const;
    // A guild member's boss damage is read from the field that otherwise holds the arena team
    // power, so writing uPvpTeamPower changes this result too.
    uint32_t GetGuildBossDamageScore() const { return uPvpTeamPower; }
    void Fields(FieldVisitor& visit) override;
};

struct _stGuildInfo : WireRecord {
    uint32_t idGuild = 0;
    uint8_t ucLevel = 0;
    uint32_t uExp = 0;
    uint32_t uTime = 0;
    uint8_t ucIcon = 0;
    uint32_t uTodayScore = 0;
    uint8_t ucApplyType = 0;  // an eGuildApplyType
    uint32_t uApplyLevelLimit = 0;
    std::string szName;
    std::string szNameCreater;
    std::string szNameLeader;
    std::string szLan;
    std::string szDesc;
    // The member count as sent. It is separate from the size of listGuildMember, and
    // DeleteGuildMember does not adjust it.
    uint8_t ucMemCnt = 0;
    uint32_t uPower = 0;
    uint32_t uRank = 0;
    uint32_t uBossScore = 0;
    KXUInt uBossHP;
    uint8_t ucBossLev = 0;
    uint32_t uTournamentSocres = 0;
    uint32_t uLastSeasonTournamentScores = 0;
    uint8_t ucMineLevel = 0;
    uint32_t uMineLevelMask = 0;

    // Not sent.
    uint32_t uBossChallengerFinishTime = 0;
    // Fields does not visit this list, so reading a guild record leaves it untouched. Its order
    // decides what GetGuildMemberByIDX returns.
    RecordList<_stRankPlayerBase> listGuildMember;

    // Gains at most one level. `levels` is the guild table, which lies in a tier above the records.
    template <class GuildTable>
    void AddExp(uint32_t exp, GuildTable* levels) {
        uExp += exp;
        // Looks up the row of the next level, which holds the cost of reaching it. With no such
        // row the guild stays at its level and the experience just added is kept. `levels` itself
        // must not be null.
        const auto* next = levels->GetLevelData(ucLevel + 1);
        if (!next || uExp < next->uUpgradeExpNeed) return;
        // Only the cost is taken off and the rest carries over. With 80 experience, 50 added and a
        // cost of 100, the guild rises one level and keeps 30. With 400 added it keeps 380, and a
        // further level has to wait for the next call.
        uExp -= next->uUpgradeExpNeed;
        ++ucLevel;
    }

    // Counts the entries held locally, so it is 0 until the list is filled, whatever ucMemCnt
    // says.
    uint32_t GetGuildMemberAmount() const { return static_cast<uint32_t>(listGuildMember.size()); }
    // Returns null if no member has this id. The pointer is borrowed from the list entry, so the
    // caller must not delete it or count on it after DeleteGuildMember.
    _stRankPlayerBase* GetGuildMember(uint32_t id) const;
    // Returns null past the end of the list. An index holds only until the list changes.
    _stRankPlayerBase* GetGuildMemberByIDX(uint32_t idx) const;
    void DeleteGuildMember(uint32_t id);
    void Fields(FieldVisitor& visit) override;
};

// A request to join a guild.
struct _stGuildApply : WireRecord {
    uint32_t idPlayer = 0;
    std::string szName;
    uint32_t uFace = 0;
    uint32_t uPower = 0;
    uint32_t uLev = 0;
    uint32_t uTime = 0;

    uint32_t GetFaceId() const { return FaceIdOf(uFace); }
    uint32_t GetFaceFrame() const { return FaceFrameOf(uFace); }
    uint32_t GetFaceFrameTimes() const { return FaceFrameTimesOf(uFace); }
    void Fields(FieldVisitor& visit) override;
};

// One line of the guild log.
struct _stGuildBlog : WireRecord {
    uint32_t uOption = 0;  // an eGuildOption
    uint32_t uData = 0;
    uint32_t uTime = 0;
    std::string szOptionName;
    std::string szTagName;

    void Fields(FieldVisitor& visit) override;
};

// A guild resource request.
struct _stGuildRes : WireRecord {
    uint32_t idResource = 0;
    uint32_t idPlayer = 0;
    uint8_t ucRequestType = 0;
    uint32_t uRequestAmount = 0;
    uint32_t uAmount = 0;
    uint32_t uRequestTime = 0;

    void Fields(FieldVisitor& visit) override;
};

// What a player chooses when founding a guild. The fields share their names with _stGuildInfo but
// follow their own order.
struct _stGuildCreateInfo : WireRecord {
    uint8_t ucIcon = 0;
    uint8_t ucApplyType = 0;  // an eGuildApplyType
    uint32_t uApplyLevelLimit = 0;
    std::string szName;
    std::string szDesc;
    std::string szLan;

    void Fields(FieldVisitor& visit) override;
};

// One line of the arena log; C is the challenger and T the target.
struct _stBattleLog : WireRecord {
    uint32_t id = 0;
    uint8_t ucBattleType = 0;
    uint32_t idChallenger = 0;
    uint32_t uCFace = 0;
    uint32_t uCPower = 0;
    uint32_t uCCup = 0;
    uint32_t idTarget = 0;
    uint32_t uTFace = 0;
    uint32_t uTPower = 0;
    uint32_t uTCup = 0;
    uint8_t ucWinFlag = 0;
    int32_t nExt1 = 0;
    int32_t nExt2 = 0;
    uint32_t uTime = 0;
    std::string szCName;
    std::string szTName;

    // Both sides' faces are packed as in the other records, so they go through the same helpers.
    uint32_t GetCFaceId() const { return FaceIdOf(uCFace); }
    uint32_t GetCFaceFrame() const { return FaceFrameOf(uCFace); }
    uint32_t GetTFaceId() const { return FaceIdOf(uTFace); }
    uint32_t GetTFaceFrame() const { return FaceFrameOf(uTFace); }
    void Fields(FieldVisitor& visit) override;
};

// Wraps a single name so that it can be handled as a record like the others.
struct _stNameInfo : WireRecord {
    std::string szName;

    void Fields(FieldVisitor& visit) override;
};

// The records below belong to the protocol, but no message of this client carries them.

struct _stRedPackHeader : WireRecord {
    uint32_t id = 0;
    uint32_t uTime = 0;
    uint8_t ucMoneyType = 0;
    uint32_t uTotal = 0;
    uint32_t uMaxPlayer = 0;
    uint32_t idServerLimit = 0;
    uint32_t idGuildLimit = 0;
    uint8_t ucRobDayLimit = 0;
    uint32_t uCurrentRob = 0;
    uint32_t uCurrentRobPlayerAmount = 0;
    // Held by value, so a whole ranking entry is part of the header and is visited as its last
    // field.
    _stRankPlayerBase stDistribution;

    void Fields(FieldVisitor& visit) override;
};

// Inherits the Fields of the header, which does not visit listRobInfo, so the list has to be read
// or written apart from it.
struct _stRedPackInfo : _stRedPackHeader {
    RecordList<_stRankPlayerBase> listRobInfo;
};

// Not a WireRecord: it has no Fields and is read through Debuff. vecMember and vecScores run in
// parallel, with entry i of both describing the same role, so they must be changed together.
struct _stExpeditionGroup {
    uint8_t ucRobotFlag = 0;  // not sent
    RecordList<_stRankPlayerBase> vecMember;
    std::vector<uint32_t> vecScores;

    // uAmount is the number of members, not of values: that many entries are read, then as many
    // scores. The caller must know it beforehand, as nothing here reads it from the buffer.
    void Debuff(ByteStreamBuff& buff, uint32_t uAmount);
    // Equal scores do not push the rank down.
    uint32_t GetMyRank(uint32_t idRole, uint32_t uScore) const;
};

struct _stBlog : WireRecord {
    std::string szName;
    uint32_t uData1 = 0;
    uint32_t uData2 = 0;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace tarnvale
