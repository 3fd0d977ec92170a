#pragma once

#include "net/wire/ActionFlag.h"
#include "net/wire/PlayerRecords.h"
#include "net/wire/Protocol.h"

namespace tarnvale {

enum class Sender { Client, Server };

// The body of one frame. Readers throw MalformedMessage and ignore bytes after the layout; writers take every list's
// count from the list itself.
struct MSG_INFO {
    virtual ~MSG_INFO() = default;

    // The client's side.
    void Debuff(const Bytes& datastream);
    ByteStreamBuff Buff();

    // The server's side. Only actions, mail and chat differ by direction. DebuffFromClient returns the reader, which
    // stands at whatever follows the layout.
    ByteStreamBuff DebuffFromClient(const Bytes& datastream);
    ByteStreamBuff BuffFromServer();

    virtual eProtocalCommand Command() const = 0;
    virtual void Fields(FieldVisitor& visit, Sender sender) = 0;
};

struct MSG_INFO_CONNECT_RESPONSE : MSG_INFO {
    eProtocalCommand Command() const override { return _MSGSCK_CONNECT_RESPONSE; }
    void Fields(FieldVisitor&, Sender) override {}
};

// The login.
struct MSG_INFO_CONNECT : MSG_INFO {
    std::string szAccount;
    std::string szPassword;
    uint32_t idServer = 0;
    uint32_t uProtocolVersion = kProtocolVersion;
    std::string szSNSKEY;
    std::string szLan;
    uint32_t idRoleReconnect = 0;

    eProtocalCommand Command() const override { return _MSG_CONNECT; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

struct MSG_INFO_ROLELIST : MSG_INFO {
    uint32_t uAmount = 0;
    RecordList<_stRoleSynch> _arrInfo;

    eProtocalCommand Command() const override { return _MSG_ROLELIST; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

struct MSG_INFO_ROLE : MSG_INFO {
    static constexpr uint32_t kCreate = 0;
    static constexpr uint32_t kSelect = 1;

    uint32_t uAction = kCreate;
    _stRoleRegInfo stRoleRegInfo;

    eProtocalCommand Command() const override { return _MSG_ROLE; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

// The heartbeat.
struct MSG_INFO_FEEL : MSG_INFO {
    uint32_t uTime = 0;
    uint32_t uFPower = 0;  // from the client its best team power; from the server a count for the weekly event

    eProtocalCommand Command() const override { return _MSG_FEEL; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

struct MSG_INFO_COPYMAP_ACTION : MSG_INFO {
    static constexpr size_t kHeroSlots = 15;

    uint32_t idRole = 0;
    uint16_t usAction = 0;  // an eCopymapAction
    uint16_t xBlock = 0;
    uint16_t yBlock = 0;
    uint16_t xLocal = 0;
    uint16_t yLocal = 0;
    uint16_t usMapLev = 0;
    uint32_t uData1 = 0;
    uint32_t uData2 = 0;
    uint32_t uData3 = 0;
    uint32_t uData4 = 0;
    uint32_t uData5 = 0;
    std::array<uint32_t, kHeroSlots> arrHeroId{};
    std::array<uint32_t, kHeroSlots> arrHeroHPMillionPercent{};

    eProtocalCommand Command() const override { return _MSG_COPYMAP; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

// A game action or its reply. The code decides which members follow a reply's header; the others stay empty or null.
struct MSG_INFO_ACTION : MSG_INFO {
    uint16_t usAction = 0;  // an eActionFlag
    uint32_t idRole = 0;
    uint32_t uData1 = 0;
    uint32_t uData2 = 0;
    uint32_t uData3 = 0;
    uint32_t uData4 = 0;
    uint32_t uData5 = 0;
    std::shared_ptr<_stPlayerData> stPlayerData;
    std::array<int32_t, kMoneyKinds> arrMoneyChangeVal{};
    RecordList<_stItemInfo> arrItemList;
    RecordList<_stMolinInfo> listMolin;
    std::shared_ptr<_stRoleInfo> stRoleInfo;
    std::array<std::shared_ptr<_stRoleSynch>, 5> arrPVPTargets;
    std::array<std::shared_ptr<_stRankPlayerBase>, 2> arrPvpBC;
    std::shared_ptr<_stGuildInfo> stGuildInfo;
    std::shared_ptr<_stGuildApply> stGuildApply;  // never on the wire
    std::shared_ptr<_stRankPlayerBase> stRoleBase;
    std::string szText;
    std::vector<uint32_t> listUInt;
    std::string szContext;
    RecordList<_stGuildRes> listGuildRes;  // never on the wire
    RecordList<_stGuildBlog> listGuildBlog;
    RecordList<_stGuildInfo> listGuildRank;
    std::shared_ptr<_stGuildRes> stGuildResRequest;  // never on the wire
    RecordList<_stBattleLog> listBattleLog;
    std::shared_ptr<_stCopymapInfo> stCopymapInfo;

    // A request's header followed by a tail. The caller puts a list's count in uData1.
    using MSG_INFO::Buff;
    ByteStreamBuff Buff(const std::vector<uint32_t>& listData);
    ByteStreamBuff Buff2(std::string_view text, uint32_t len);
    ByteStreamBuff Buff3(const _stGuildCreateInfo& info);
    ByteStreamBuff Buff4(const _stNameInfo& info);

    // Whether the reply with this code ends in items and money changes.
    static bool CarriesReward(uint32_t action);

    eProtocalCommand Command() const override { return _MSG_ACTION; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

struct MSG_INFO_MAIL : MSG_INFO {
    static constexpr uint8_t kList = 0;
    static constexpr uint8_t kNewMail = 1;
    static constexpr uint8_t kContent = 2;
    static constexpr uint8_t kTakeAttachment = 3;
    static constexpr uint8_t kDelete = 4;

    uint8_t ucAction = 0;
    uint32_t idMailUnionAmount = 0;  // the number of headers in kList and kNewMail, else a mail id
    std::string szContext;
    RecordList<_stMailHeader> listMailHeader;

    eProtocalCommand Command() const override { return _MSG_MAIL; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

struct MSG_INFO_FRIEND_LIST : MSG_INFO {
    uint8_t ucNewAddFlag = 0;
    uint32_t uAmount = 0;
    RecordList<_stPlatformFriend> listFriends;

    eProtocalCommand Command() const override { return _MSG_FRIENDLIST; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

// A ranking or guild list. The type decides which one of the three lists travels.
struct MSG_INFO_RANK_LIST : MSG_INFO {
    static constexpr uint8_t kGuildSearch = 20;
    static constexpr uint8_t kGuildApplications = 22;

    uint8_t ucRankType = 0;
    uint32_t uData1 = 0;
    uint32_t uData2 = 0;
    uint32_t uData3 = 0;
    uint32_t uAmount = 0;
    RecordList<_stRankPlayerBase> listRankInfo;
    RecordList<_stGuildInfo> listGuildInfo;    // kGuildSearch
    RecordList<_stGuildApply> listGuildApply;  // kGuildApplications

    eProtocalCommand Command() const override { return _MSG_RANK; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

// Chat. The client sends exactly one line, whatever uData1 says; the server sends uData1 of them.
struct MSG_INFO_TALK : MSG_INFO {
    uint8_t ucChannel = 0;
    uint32_t uData1 = 0;
    uint32_t uData2 = 0;
    uint32_t uData3 = 0;
    RecordList<_stTalkInfo> listTalkInfo;

    eProtocalCommand Command() const override { return _MSG_TALK; }
    void Fields(FieldVisitor& visit, Sender sender) override;
};

}  // namespace tarnvale
