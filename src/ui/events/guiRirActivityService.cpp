// The activity web service. Its replies only name the flags to set and the mails to fetch from the game server.
#include <stdexcept>

#include "core/screens/Screens.h"
#include "data/GameTextIds.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "engine/host/Encoding.h"
#include "engine/host/HttpLog.h"
#include "engine/host/Prefs.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "platform/account/guiKXAccount.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/guiRirActivity.h"

namespace tarnvale {
namespace {

constexpr const char* kService = "pgixadz";
constexpr const char* kVersionCode = "100010093";
constexpr uint32_t kDone = 0;
// The non-zero result codes belong to their action: 1 means an already bound contact in one reply
// and no invitations in another. Compare each only in the handler of its own action.
constexpr uint32_t kLikedBefore = 2;
constexpr uint32_t kContactBoundBefore = 1;
constexpr uint32_t kNoInvitations = 1;
constexpr uint32_t kLikeTypes = 3;
/// Below this campaign level a role counts as new on its server.
constexpr uint32_t kSettledLevel = 2;
/// By result code, from 1: redeemed before, expired, unknown.
constexpr std::array<const char*, 3> kCodeRefusals = {"该兑换码已领取!请查收邮件!", "该兑换码已过期!", "祝你生活愉快!"};

// Thrown while a reply is being read and caught in OnRequestRirActionFinishNotHold, which logs it
// and skips the redraw. Throw it before changing state, since nothing is rolled back.
struct MalformedReply : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a number the reply must contain. Text that doesn't parse throws instead of yielding 0,
// because 0 is also kDone and would pass for success.
uint32_t NumberIn(const Json& value) {
    if (const auto number = ParseNumber<uint32_t>(value.Text())) return *number;
    throw MalformedReply("a number is missing");
}

void Tip(const std::string& text) {
    Gui()->ShowTips(text, Color::Green());
}

void TipErrorCode(uint32_t res) {
    Tip(GameTxt(eGTDRirErrorCode) + ToText(res));
}

void FetchMail(uint32_t idMail) {
    Net()->Request_Action(actionNewRirMailCTS, idMail);
}

/// Sets a flag on both sides, fetches the mail that rewards it, and says so.
void Grant(uint32_t flag, std::optional<uint32_t> idMail, uint32_t idText) {
    activity::SetFlag(flag);
    Net()->Request_Action(actionSetRIRFlag, flag);
    // The new-server subscription passes nullopt, as its grant has no mail to fetch.
    if (idMail) FetchMail(*idMail);
    Gui()->ShowTips(GameTxt(idText), Color::Green(), true);
}

void OnLikeReply(uint32_t res, uint32_t idMail, const Json& reply) {
    if (res != kDone && res != kLikedBefore) return TipErrorCode(res);
    const uint32_t type = NumberIn(reply["liketype"]);
    // Any other number would name a flag that is not the service's to set.
    if (type < 1 || type > kLikeTypes) throw MalformedReply("no such like type");
    // Undoes the 1 added in Other_Like_OnClickLikeGo: like type 3 gives eAccountLikeWechat + 2,
    // the Facebook flag.
    const uint32_t flag = eAccountLikeWechat + type - 1;
    if (res == kDone) return Grant(flag, idMail, eGTDLikeRewardGot);
    // Liked before: the flag is only brought up to date on this side, with no mail fetched and no
    // flag request sent.
    activity::SetFlag(flag);
    Tip(GameTxt(eGTDLikeRewardGot));
}

void OnContactReply(uint32_t res, uint32_t idMail) {
    if (res == kDone) return Grant(eAccountBlindContact, idMail, eGTDBlindAccountSuccess);
    if (res != kContactBoundBefore) return TipErrorCode(res);
    activity::SetFlag(eAccountBlindContact);
    Tip(GameTxt(eGTDRirBlindContactHas));
}

void AnnounceMail(uint32_t idMail, uint32_t idText) {
    FetchMail(idMail);
    Tip(GameTxt(idText));
}

// Code 0 has returned before the lookup, so res - 1 can't wrap below zero. Codes 1 to 3 map to
// entries 0 to 2; a higher code shows nothing.
void OnCodeReply(uint32_t res, uint32_t idMail) {
    if (res == kDone) return AnnounceMail(idMail, eGTDRirCommandExchangeSuccess);
    if (res <= kCodeRefusals.size()) Tip(kCodeRefusals[res - 1]);
}

}  // namespace

// Prepares the preference keys for the current role, then sends one request. The keys contain the
// role id, so roles on the same device keep separate values. It has to run before
// OnInvitationScore, which saves under _RIR_FSCORE_KEY_.
void guiRirActivity::RequestOnLogin() {
    const Player* player = LocalPlayer();
    if (!player) return;
    _RIR_TODAY_KEY_ = Format("VOST_RIR_TODAY_{0}", player->GetRoleId());
    _RIR_FSCORE_KEY_ = Format("VOST_RIR_FSCORE{0}", player->GetRoleId());

    const DateTime date = Calendar::LocalNow();
    if (const std::string today = Format("{0}{1}{2}", date.year, date.month, date.day);
        Prefs::GetString(_RIR_TODAY_KEY_) != today) {
        Prefs::SetString(_RIR_TODAY_KEY_, today);
        Prefs::Save();
    }

    // A role below campaign level 2 is given a score of 0 and asks for the new-server reward
    // instead of the invitation score.
    if (player->GetMaxMapLev() < kSettledLevel) {
        _uForusScores = 0;
        return RequestRirAction(__ACTION_GETNSSREWARD__, "", "", "", false);
    }
    // Shows the score saved last time until the reply brings the current one.
    if (Prefs::HasKey(_RIR_FSCORE_KEY_)) _uForusScores = static_cast<uint32_t>(Prefs::GetInt(_RIR_FSCORE_KEY_));
    RequestRirAction(__ACTION_GETRECOMMEND_REWARD__, "", "", "", false);
}

void guiRirActivity::RequestCommandGet(const std::string& code) {
    RequestRirAction(__ACTION_COMMAND_GET__, "0", code, "", true);
}

// Builds the fields common to every request. GetAccount fills both strings, but the password isn't
// put into the request. If it fails, the account is sent empty, whatever was written to it.
Json guiRirActivity::AllocBaseParam(std::string_view action) {
    std::string account, password;
    if (!Gui()->GetAccountWnd()->GetAccount(account, password)) account.clear();
    return Json()
        .Set("rc", kService)
        .Set("versioncode", kVersionCode)
        .Set("devid", Gui()->GetAccountWnd()->GetUUID())
        .Set("lan", Device::LanguageName())
        .Set("publishchannel", Channel()->GetDownloadChannelInfo())
        .Set("pkgname", Channel()->getPackageName())
        .Set("action", action)
        .Set("idserver", Net()->GetServerId())
        .Set("account", account);
}

// Sends one action with up to three values whose meaning depends on the action. bLoadingHold shows
// the loading overlay until the reply and also selects the callback that hides it, so both uses
// must stay in step.
void guiRirActivity::RequestRirAction(std::string_view action, const std::string& data1, const std::string& data2,
                                      const std::string& data3, bool bLoadingHold) {
    if (!LocalPlayer()) return;
    Json request = AllocBaseParam(action);
    request.Set("idplayer", LocalPlayer()->GetRoleId()).Set("data1", data1).Set("data2", data2).Set("data3", data3);
    PostToService(
        Net()->GetUrlRoot(), request, HttpRequest().timeout,
        [self = Handle<guiRirActivity>(this), bLoadingHold](const HttpRequest&, const HttpResponse& response) {
            // The reply may arrive after the window is gone; the handle is then empty and the
            // reply is dropped.
            if (!self) return;
            if (bLoadingHold) return self->OnRequestRirActionFinish(response);
            self->OnRequestRirActionFinishNotHold(response);
        });
    if (bLoadingHold) Screens().ScreenTip().ShowNetworkLoading(true);
}

void guiRirActivity::OnRequestRirActionFinish(const HttpResponse& response) {
    // Hidden before the reply is examined, so no early return or malformed body can leave the
    // overlay up.
    Screens().ScreenTip().ShowNetworkLoading(false);
    OnRequestRirActionFinishNotHold(response);
}

void guiRirActivity::OnRequestRirActionFinishNotHold(const HttpResponse& response) {
    // The player may have logged out while the request was under way.
    if (!LocalPlayer()) return;
    try {
        if (response.IsSuccess()) {
            // A body that doesn't decode or parse ends up as an empty object, which ApplyReply
            // rejects for having no result. Bad encoding and missing fields thus share one path.
            ApplyReply(Json::Parse(Encoding::FromBase64(response.body).value_or("")).value_or(Json()));
        } else {
            LogFailure(response);
        }
        // Also runs after a failed HTTP request, but not after a malformed reply, whose exception
        // jumps past it.
        UpdateUIInfo();
    } catch (const MalformedReply& fault) {
        Log::Warning("dropped a reply of the activity service: {0}", fault.what());
    }
}

// Checks the envelope, then dispatches by action. The action is lower-cased first, so the
// constants it is compared with must be lower case. A missing "idmail" counts as 0, but one that
// is present must be a number.
void guiRirActivity::ApplyReply(const Json& reply) {
    if (!reply.Has("result")) throw MalformedReply("it has no result");
    if (reply["result"].Text() != "success") return;
    if (!reply.Has("action")) throw MalformedReply("it names no action");
    const std::string action = ToLower(reply["action"].Text());
    const uint32_t res = NumberIn(reply["res"]);
    const uint32_t idMail = reply.Has("idmail") ? NumberIn(reply["idmail"]) : 0;

    if (action == __ACTION_LIKE__) return OnLikeReply(res, idMail, reply);
    if (action == __ACTION_BLINDCONTACT__) return OnContactReply(res, idMail);
    if (action == __ACTION_COMMAND_GET__) return OnCodeReply(res, idMail);
    if (action == __ACTION_GETRECOMMEND_REWARD__) return OnInvitationScore(res, reply);
    // The four handlers above interpret non-zero codes themselves; the actions below act only on
    // success.
    if (res != kDone) return;
    if (action == __ACTION_NEWSERVER_SUBSCRIBE__)
        Grant(eAccountSubscribeNewServer, std::nullopt, eGTDRirNewServerSubscribeSuccess);
    if (action == __ACTION_GETNSSREWARD__) AnnounceMail(idMail, eGTDNewServerSubscribeMailTip);
    if (action == __ACTION_RECOMMEND__) Grant(eRecommendGetReward, idMail, eGTDRecommendBlindSuccess);
}

// Codes other than success and no invitations leave the known score as it is. No invitations is a
// real answer: it stores 0, which replaces kNoScore.
void guiRirActivity::OnInvitationScore(uint32_t res, const Json& reply) {
    if (res != kDone && res != kNoInvitations) return;
    _uForusScores = res == kDone ? NumberIn(reply["totalscore"]) : 0;
    Prefs::SetInt(_RIR_FSCORE_KEY_, static_cast<int32_t>(_uForusScores));
    Prefs::Save();
    if (res != kDone) return;
    for (const Json& entry : reply["listmail"].Items()) {
        // A mail id of 0 stands for no mail and is skipped.
        if (const uint32_t idMail = NumberIn(entry)) FetchMail(idMail);
    }
}

}  // namespace tarnvale
