// The activity web service, and the two actions by which a client brings its answers to the game server.
//
// The service grants nothing itself. It promises a mail under an id, which the client then asks the game server for.
#include "engine/base/Strings.h"
#include "sandbox/families/social/Mailbox.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kDone = 0;
constexpr uint32_t kRefused = 1;
constexpr uint32_t kLikedBefore = 2;
constexpr uint32_t kCodeExpired = 2;
constexpr uint32_t kCodeUnknown = 3;

constexpr uint32_t kLikeTypes = 3;
constexpr uint32_t kInvitedReward = 80201;
constexpr uint32_t kDailyInvitedReward = 80202;
constexpr uint32_t kFirstScoreReward = 80301;
constexpr uint32_t kThankYouReward = 80302;
constexpr std::array<uint32_t, 5> kScoreSteps = {50, 200, 500, 1000, 3000};
constexpr uint32_t kScorePerGuest = 50;
// Few people visit a sandbox, so a shared hero card counts as half a guest.
constexpr uint32_t kScorePerShare = 25;

struct GiftCode {
    const char* word;
    uint32_t idDroptable;  // 0 once it has expired
};
constexpr GiftCode kGiftCodes[] = {{"WELCOME", 80304}, {"TARNVALE", 80305}, {"OLDROAD", 0}};

// Notes a deed that pays once; false when it was noted before.
bool FirstTime(Role& role, const std::string& deed) {
    Json& deeds = role.State("service.deeds");
    if (deeds.Has(deed)) return false;
    deeds.Set(deed, true);
    return true;
}

uint32_t PromiseMail(Role& role, uint32_t idDroptable) {
    const uint32_t id = role.world.NextId("service.mail");
    role.State("service.mail").Set(ToText(id), idDroptable);
    return id;
}

Json Res(uint32_t code) {
    return Json().Set("res", code);
}

Json Rewarded(Role& role, uint32_t idDroptable) {
    return Res(kDone).Set("idmail", PromiseMail(role, idDroptable));
}

Json Like(Role& role, const Json& request) {
    const uint32_t type = NumberOf(request["data1"]);
    if (type < 1 || type > kLikeTypes) return Res(kRefused);
    Json reply = FirstTime(role, Format("like {0}", type)) ? Rewarded(role, kThankYouReward) : Res(kLikedBefore);
    return reply.Set("liketype", type);
}

// Nobody is ever written to, so the address is not kept.
Json Subscribe(Role& role, const Json& request) {
    if (request["data1"].Text().empty()) return Res(kRefused);
    role.State("service.subscribed") = true;
    return Res(kDone);
}

// There is only one server, so the gift for starting on a new one is paid at the subscriber's next login.
Json SubscriberGift(Role& role, const Json&) {
    if (!role.State("service.subscribed").IsTrue() || !FirstTime(role, "subscriber gift")) return Res(kRefused);
    return Rewarded(role, kThankYouReward);
}

// Robots may invite as well, so that a lone player has a code to enter.
Json BindInviter(Role& role, const Json& request) {
    const uint32_t idInviter = NumberOf(request["data1"]);
    if (idInviter == role.Id() || !role.world.Profile(idInviter) || !FirstTime(role, "invited")) return Res(kRefused);
    if (Role* inviter = role.world.EditRole(idInviter))
        inviter->State("service.guests") = NumberOf(inviter->State("service.guests")) + 1;
    return Rewarded(role, kInvitedReward);
}

// Lists every mail still unfetched, which makes good a reply that was lost.
Json InvitationScore(Role& role, const Json&) {
    const uint32_t score =
        NumberOf(role.State("service.guests")) * kScorePerGuest + role.data.uSharedTimes * kScorePerShare;
    for (uint32_t step = 0; step < kScoreSteps.size() && score >= kScoreSteps[step]; ++step) {
        if (FirstTime(role, Format("score {0}", step))) PromiseMail(role, kFirstScoreReward + step);
    }
    Json::Array mails;
    for (const auto& promised : role.State("service.mail").Members()) mails.emplace_back(promised.first);
    return Res(kDone).Set("totalscore", score).Set("listmail", mails);
}

Json Redeem(Role& role, const Json& request) {
    const std::string word = ToUpper(Trim(request["data2"].Text()));
    const auto* code = std::ranges::find_if(kGiftCodes, [&](const GiftCode& each) { return word == each.word; });
    if (code == std::end(kGiftCodes)) return Res(kCodeUnknown);
    if (code->idDroptable == 0) return Res(kCodeExpired);
    return FirstTime(role, "code " + word) ? Rewarded(role, code->idDroptable) : Res(kRefused);
}

Json Serve(World& world, const Json& request) {
    static const std::map<std::string, Json (*)(Role&, const Json&)> handlers = {
        {"like", Like},
        {"newserver", Subscribe},
        {"getnewserversubscribereward", SubscriberGift},
        {"recommend", BindInviter},
        {"getrecommendscoreorreward", InvitationScore},
        {"commandget", Redeem},
    };
    const auto handler = handlers.find(request["action"].Text());
    Role* role = world.EditRole(NumberOf(request["idplayer"]));
    if (handler == handlers.end() || !role || role->account != request["account"].Text())
        return Json().Set("result", "fail");
    return handler->second(*role, request).Set("result", "success").Set("action", handler->first);
}

void DeliverMail(Role& role, Request& request) {
    Json& promised = role.State("service.mail");
    const std::string id = ToText(request.d1);
    Require(promised.Has(id), "no such mail was promised");
    const uint32_t idDroptable = NumberOf(promised[id]);
    promised.Remove(id);
    SendMail(role, {.kind = eMailRir, .idDroptable = idDroptable});
}

void SetServiceFlag(Role& role, Request& request) {
    Require(request.d1 >= eAccountBlindContact && request.d1 <= eRecommendPerdayReward, "not a flag of the service");
    Reward reward(role.world);
    if (request.d1 >= eRecommendGetReward) Require(role.State("service.deeds").Has("invited"), "nobody invited them");
    if (request.d1 == eRecommendPerdayReward) {
        ClaimBit(role.data.uMyFlag, request.d1);
        reward.Roll(kDailyInvitedReward);
    }
    SetBit(role.data.uMyFlag, request.d1);
    role.SendReward(actionSetRIRFlag, {.role = role.data.uMyFlag}, reward);
}

}  // namespace

void RegisterActivityService(Rules& rules) {
    rules.services.Add("pgixadz", Serve);
    rules.actions.Add(actionNewRirMailCTS, DeliverMail);
    rules.actions.Add(actionSetRIRFlag, SetServiceFlag);
}

}  // namespace tarnvale::sandbox
