#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/session/KXServerInfo.h"
#include "platform/account/StoredAccount.h"

namespace tarnvale {

/// A role that the account already has.
struct KXServerRoleInfo {
    uint32_t idServer = 0;
    uint32_t uLevel = 0;
    std::string szName;
};

/// What the last login reply said, beside the stored account: the servers and the choice among them, the account's
/// roles, the notice and the facts of the age gate. It needs no window.
class AccountState : public StoredAccount {
public:
    static constexpr int32_t kAdultAge = 18;

    void ClearServerListInfo();
    void AddServerInfo(KXServerInfo server) { _listServerInfo.push_back(std::move(server)); }
    void AddOldRoleInfo(KXServerRoleInfo role) { _listServerRoleInfo.push_back(std::move(role)); }
    /// Notes how many servers there are, and chooses the stored one or else the newest that has room.
    void OnServerListFinish();
    /// Ignores a server that is not listed.
    void SetSelectServer(uint32_t idServer);
    uint32_t GetSelectServerId() const { return _idSelectServer; }

    uint32_t GetServerAmount() const { return static_cast<uint32_t>(_listServerInfo.size()); }
    const KXServerInfo* GetServerInfoById(uint32_t idServer) override;
    const KXServerInfo* GetServerInfoByIdx(uint32_t index) const;
    /// Rank 0 is the newest server, 1 the one before it.
    const KXServerInfo* GetNewestServer(uint32_t rank = 0) const;
    const KXServerRoleInfo* GetRoleInfoByServerId(uint32_t idServer) const;
    uint32_t GetWorldTotalOnline(uint32_t idworld) override;
    uint32_t GetWorldMaxOnline() override { return _uWorldMaxOnline; }
    uint32_t GetAuditionVersion() const { return _uAuditingVersion; }

    /// Whether the count of servers differs from when the player last looked, and whether it grew since the last reply.
    bool IsNewServer() const { return _bNewServer; }
    bool isNewServerOpen() const { return _bNewServerOpen; }
    void MarkServerListSeen();

    const std::string& GetNotice() const { return _strNotice; }
    bool IsNoticeNew() const { return _bNoticeNew; }
    void SetNotice(std::string notice);

    /// Whether the region demands real-name registration.
    bool IsNeedAnti();
    void SetAntiRule(uint32_t rule);
    /// 0 until a birthday is registered; 20 for everybody where no gate applies.
    int32_t GetAge();
    /// As the decimal number yyyymmdd.
    uint32_t GetBrithday() const { return _uBirthday; }
    void SetBrithday(uint32_t birthday) { _uBirthday = birthday; }
    uint32_t GetMonthIAP() const { return _uMonthIAP; }
    void SetMonthIAP(uint32_t amount) { _uMonthIAP = amount; }

protected:
    /// Oldest first.
    std::vector<KXServerInfo> _listServerInfo;
    uint32_t _uGameServerTime = 0;
    uint32_t _uWorldMaxOnline = 0;
    uint32_t _uAuditingVersion = 0;

private:
    std::vector<KXServerRoleInfo> _listServerRoleInfo;
    uint32_t _idSelectServer = 0;
    bool _bNewServerOpen = false;
    bool _bNewServer = false;
    std::string _strNotice;
    bool _bNoticeNew = false;
    uint32_t _uANTINeedByIPFilter = 0;
    uint32_t _uBirthday = 0;
    uint32_t _uMonthIAP = 0;
};

}  // namespace tarnvale
