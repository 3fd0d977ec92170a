/*
 * Holds the server list, the chosen server, the notice and the age facts of a login, and keeps in
 * the preferences what must outlast the session. A new list is taken in order: clear the old one,
 * add the servers oldest first, then finish, which compares the count with the stored ones and
 * picks a server. The position in the list is what makes a server new, so the order of adding
 * matters. The anti rule decides whether the age is worked out from the birthday at all.
 */
#include "platform/account/AccountState.h"

#include <algorithm>
#include <ranges>

#include "core/screens/Screens.h"
#include "engine/base/Strings.h"
#include "engine/host/Calendar.h"
#include "engine/host/Prefs.h"

namespace tarnvale {
namespace {

constexpr const char* kListedCountKey = "KXGAME_SERVERAMOUNT";
constexpr const char* kSeenCountKey = "KXSERVERAMOUNT";
constexpr const char* kChosenServerKey = "KXGAME_SELECT_SERVERID";
constexpr const char* kNoticeKey = "KXGAMENOTICE";
constexpr const char* kAntiRuleKey = "VOST_ANTI_NEED_FLAG";

/// A notice is recognised by this many characters at its start.
constexpr size_t kNoticeHeadLength = 20;
constexpr std::string_view kFollowUsHeading = "<b>〓关注我们";
constexpr int32_t kUngatedAge = 20;
constexpr int64_t kChinaZoneOffset = 8 * Calendar::kSecondsPerHour;

void Store(const char* key, uint32_t value) {
    Prefs::SetInt(key, static_cast<int32_t>(value));
    Prefs::Save();
}

std::optional<uint32_t> Stored(const char* key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    return static_cast<uint32_t>(Prefs::GetInt(key));
}

}  // namespace

// Pointers handed out by the lookups point into these vectors, so clearing or adding can make them
// invalid.
void AccountState::ClearServerListInfo() {
    _listServerInfo.clear();
    _listServerRoleInfo.clear();
    _idSelectServer = 0;
}

void AccountState::OnServerListFinish() {
    const uint32_t count = GetServerAmount();
    // With nothing stored the count is compared with itself, so a first run announces no opening;
    // going from 5 to 6 does.
    if (Stored(kListedCountKey).value_or(count) < count) _bNewServerOpen = true;
    // Here a missing value does differ from the count, so a player who has never looked sees the
    // servers as new.
    if (Stored(kSeenCountKey) != count) _bNewServer = true;
    Store(kListedCountKey, count);

    if (const std::optional<uint32_t> chosen = Stored(kChosenServerKey); chosen && GetServerInfoById(*chosen))
        return SetSelectServer(*chosen);
    // Newest first. With the maximum still at 0 no server has room, and the fallback below takes
    // the newest.
    for (const KXServerInfo& server : _listServerInfo | std::views::reverse) {
        if (server.uOnlineNum < _uWorldMaxOnline) return SetSelectServer(server.idserver);
    }
    if (const KXServerInfo* newest = GetNewestServer()) SetSelectServer(newest->idserver);
}

void AccountState::SetSelectServer(uint32_t idServer) {
    if (!GetServerInfoById(idServer)) return;
    _idSelectServer = idServer;
    Store(kChosenServerKey, idServer);
}

const KXServerInfo* AccountState::GetServerInfoById(uint32_t idServer) {
    const auto found = std::ranges::find(_listServerInfo, idServer, &KXServerInfo::idserver);
    return found == _listServerInfo.end() ? nullptr : &*found;
}

const KXServerInfo* AccountState::GetServerInfoByIdx(uint32_t index) const {
    return index < GetServerAmount() ? &_listServerInfo[index] : nullptr;
}

const KXServerInfo* AccountState::GetNewestServer(uint32_t rank) const {
    // The test comes first because the unsigned subtraction would wrap: of 5 servers rank 4 is
    // index 0, and rank 5 gives null.
    return rank < GetServerAmount() ? GetServerInfoByIdx(GetServerAmount() - 1 - rank) : nullptr;
}

const KXServerRoleInfo* AccountState::GetRoleInfoByServerId(uint32_t idServer) const {
    const auto found = std::ranges::find(_listServerRoleInfo, idServer, &KXServerRoleInfo::idServer);
    return found == _listServerRoleInfo.end() ? nullptr : &*found;
}

uint32_t AccountState::GetWorldTotalOnline(uint32_t idworld) {
    uint32_t total = 0;
    for (const KXServerInfo& server : _listServerInfo) {
        if (server.idworld == idworld) total += server.uOnlineNum;
    }
    return total;
}

void AccountState::MarkServerListSeen() {
    Store(kSeenCountKey, GetServerAmount());
}

void AccountState::SetNotice(std::string notice) {
    // The China channel does not allow the closing section that points to other platforms.
    const size_t section = notice.find(kFollowUsHeading);
    // Cuts only when the heading occurs exactly once, that is when the first and the last find
    // agree.
    if (section != notice.npos && section == notice.rfind(kFollowUsHeading) && Screens().Channel().IsChinaChannel())
        notice.resize(section);
    _strNotice = std::move(notice);

    const std::string head = FirstUtf16Units(_strNotice, kNoticeHeadLength);
    const bool known = Prefs::HasKey(kNoticeKey);
    if (known && Utf16Length(_strNotice) > kNoticeHeadLength && Prefs::GetString(kNoticeKey) != head)
        _bNoticeNew = true;
    // The first notice ever is stored without being flagged; later the stored head changes only
    // once a notice counts as new.
    if (known && !_bNoticeNew) return;
    Prefs::SetString(kNoticeKey, head);
    Prefs::Save();
}

bool AccountState::IsNeedAnti() {
    _uANTINeedByIPFilter = Stored(kAntiRuleKey).value_or(_uANTINeedByIPFilter);
    return _uANTINeedByIPFilter == 1;
}

void AccountState::SetAntiRule(uint32_t rule) {
    _uANTINeedByIPFilter = rule;
    // A rule of 0 is not stored, so an earlier stored rule still wins in IsNeedAnti.
    if (rule != 0) Store(kAntiRuleKey, rule);
}

int32_t AccountState::GetAge() {
    if (!IsNeedAnti() || Screens().Channel().IsChinaChannel()) return kUngatedAge;
    if (_uGameServerTime == 0 || _uBirthday == 0) return 0;
    const DateTime today = DateTime::FromSeconds(_uGameServerTime + kChinaZoneOffset);
    // Born 20080615, the difference is 179999 on 20260614 and 180000 on 20260615, so the division
    // gives 17 and then 18.
    const int64_t date = today.year * 10000 + today.month * 100 + today.day;
    // A birthday in the future counts as none, so that it cannot slip past the gate.
    return static_cast<int32_t>(std::max<int64_t>(date - _uBirthday, 0) / 10000);
}

}  // namespace tarnvale
