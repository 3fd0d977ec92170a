// Invitations, the new-server subscription, likes and the share track.
#include <charconv>
#include <regex>

#include "data/GameTextIds.h"
#include "data/tables/GameDataConfig.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "model/Molin.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/StepTrack.h"
#include "ui/events/guiRirActivity.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/shop/guiSpinResult.h"

namespace tarnvale {
namespace {

using namespace activity;

/// The social channel that a share or a like goes to.
enum _eRirLikeType : int32_t { eRirLikeTypeWechat, eRirLikeTypeQQ, eRirLikeTypeFacebook, kLikeTypes };

// Ascending score thresholds. Index i ties together the threshold, the cell "Cell (i)" and the
// reward id _RIR_DEF_RECOMMEND_SCORE_REWARD1_ID_ + i, so adding a step also needs a matching cell
// in the layout and a reward with the next id.
constexpr std::array<uint32_t, 5> _RIR_RECOMMEND_SCORES_STEP_ = {50, 200, 500, 1000, 3000};
constexpr uint32_t _RIR_DEF_RECOMMEND_REWARD_ID_ = 80201;
constexpr uint32_t _RIR_DEF_RECOMMEND_PERDAYREWARD_ID_ = 80202;
constexpr uint32_t _RIR_DEF_RECOMMEND_SCORE_REWARD1_ID_ = 80301;
// OwnCode and RoleOfCode must agree on this width, because a code of another length is refused.
constexpr size_t kCodeLength = 8;
constexpr size_t kPhoneNumberLength = 11;

// Writes the role id as upper-case hexadecimal, padded to eight digits: role 255 becomes
// "000000FF". RoleOfCode is the inverse.
std::string OwnCode() {
    return ToUpper(Format("{0:x8}", LocalPlayer()->GetRoleId()));
}

// Reads a code back into a role id. The parse must consume the whole text, so "000000FG" gives
// nullopt, as does a code that isn't exactly eight characters long. Eight hexadecimal digits
// always fit 32 bits, so overflow can't occur. Letters may be in either case.
std::optional<uint32_t> RoleOfCode(std::string_view code) {
    uint32_t id = 0;
    const char* end = code.data() + code.size();
    if (code.size() != kCodeLength || std::from_chars(code.data(), end, id, 16).ptr != end) return std::nullopt;
    return id;
}

bool IsContact(const std::string& text) {
    // Static, so the pattern is compiled once, on the first call, and reused. regex_match requires
    // the entire text to fit the address pattern, not just a part of it.
    static const std::regex address(
        R"(^([\w.-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
    return Utf16Length(text) == kPhoneNumberLength || std::regex_match(text, address);
}

std::array<Button*, 1> RewardSlotIn(const Node* parent, std::string_view cell) {
    return {parent->Require(cell)->Require<Button>("Slot (Reward)")};
}

// Picks the hero with the highest step level and uses the level only to break ties: step 3 at
// level 10 beats step 2 at level 90. Returns null when the player has no heroes.
const Molin* FinestHero(const Player& player) {
    const auto rank = [](const Molin* hero) { return std::pair(hero->GetInfo()->ucStepLev, hero->GetInfo()->usLevel); };
    const Molin* finest = nullptr;
    for (uint32_t i = 0; i < player.GetMolinAmount(); ++i) {
        const Molin* hero = player.GetMolinByIdx(i);
        // The strict comparison keeps the earlier hero when two rank the same.
        if (!finest || rank(hero) > rank(finest)) finest = hero;
    }
    return finest;
}

// Draws a random hero from the campaign team. Slots without a hero are left out before the draw,
// so it can't land on a gap. Returns null when the team is empty.
const Molin* AnyCampaignHero(const Player& player) {
    std::vector<const Molin*> team;
    for (int32_t position = 0; position < static_cast<int32_t>(kTeamSlots); ++position) {
        if (const Molin* hero = player.GetMolin(Record().GetTeamSettting(eActivityTypeCampaign, position)))
            team.push_back(hero);
    }
    return team.empty() ? nullptr : team[GobalFun::GetRandom(0, static_cast<int32_t>(team.size()))];
}

RepeatingTrack ShareTrack() {
    const std::vector<uint32_t>& steps = Tables()->GetGameConfig()->listSharedRewardStep;
    // The last step closes the cycle, so its value is also passed as the cycle's length. Calling
    // back() on an empty list would be undefined, hence the fallback to 0.
    return {steps, steps.empty() ? 0 : steps.back(), Record().uSharedTimes, Record().uAccumulateSharedRewardStep};
}

}  // namespace

// The invitation.

void guiRirActivity::BindInvitation() {
    const Node* page = Page(kOtherTab, kInvitation);
    const Node* invite = page->Require("Image (invite)");
    SetSprite(invite, "Button (scan)/Image",
              guiManager::LoadIcon(Channel()->IsDownloadChannel("KUAIBAO") ? "icon/scan_kuaibao" : "icon/scan"));
    OnTap(page, "Image (reward)/Image (code)/Button", [this] { Other_ForUs_OnClickForusCopyCode(); });
    OnTap(invite, "Image (url)/Button", [this] { Other_ForUs_OnClickForusCopyUrl(); });
    OnTap(invite, "Button (scan)", [this] { Other_ForUs_OnClickForusScanShared(); });
    // The button's number in the layout is the _eRirLikeType value itself. The handler captures
    // kind by value because the loop variable is gone by the time of a tap.
    for (int32_t kind = 0; kind < kLikeTypes; ++kind)
        OnTap(invite, Format("Image (shared)/Button ({0})", kind),
              [this, kind] { Other_ForUs_OnClickForusShared(kind); });
    OnTap(invite, "Button (perday)", [this] { Other_ForUs_OnClickForusGetPerdayReward(); });
    OnTap(invite, "Button (BBS)", [this] { Other_ForUs_OnClickForusGoBBS(); });
    OnTap(page, "Image (recommend)/Button (bbs)", [this] { Other_ForUs_OnClickForusGoBBS(); });
    OnTap(page, "Image (recommend)/Button (Blind)", [this] { Other_ForUs_OnClickForusBlind(); });
}

// Shows one of two panels, chosen by eRecommendGetReward. Without the flag the player sees the
// field for an inviter's code; the reply to that request sets the flag and the next refresh
// switches to the sharing panel.
void guiRirActivity::Other_ForUs_UpdateUIInfo() {
    Node* invite = Page(kOtherTab, kInvitation)->Require("Image (invite)");
    Node* bind = Page(kOtherTab, kInvitation)->Require("Image (recommend)");
    const bool bound = HasFlag(eRecommendGetReward);
    SetShown(invite, bound);
    SetShown(bind, !bound);
    if (bound) {
        const bool claimed = HasFlag(eRecommendPerdayReward);
        SetText(invite, "Image (url)/TextMeshPro Text", Channel()->GetMarketUrl());
        SetShown(invite, "Button (perday)", !claimed);
        // Takes over once the daily reward is claimed, and only outside the China channels, where
        // Other_ForUs_OnClickForusGoBBS does nothing.
        SetShown(invite, "Button (BBS)", claimed && !Channel()->IsChinaChannel());
        if (!claimed)
            UpdateRewardSlot(_RIR_DEF_RECOMMEND_PERDAYREWARD_ID_, RewardSlotIn(invite, "Button (perday)/Cell (0)"));
    } else {
        UpdateRewardSlot(_RIR_DEF_RECOMMEND_REWARD_ID_, RewardSlotIn(bind, "Cell (0)"));
    }
    DrawInvitationScore();
}

// Draws the score, the player's own code and the reward steps. Until a score has been loaded or
// received _uForusScores holds kNoScore, which shows as blank text with no step reached; a real 0
// shows as "0".
void guiRirActivity::DrawInvitationScore() {
    const Node* track = Page(kOtherTab, kInvitation)->Require("Image (reward)");
    const bool known = _uForusScores != kNoScore;
    SetText(track, "TextMeshPro Text (score)", known ? ToText(_uForusScores) : "");
    SetText(track, "Image (code)/TextMeshPro Text", OwnCode());
    float stepsReached = 0;
    for (uint32_t i = 0; i < _RIR_RECOMMEND_SCORES_STEP_.size(); ++i) {
        const Node* cell = track->Require(Format("Image (rewards)/Cell ({0})", i));
        const bool reached = known && _uForusScores >= _RIR_RECOMMEND_SCORES_STEP_[i];
        UpdateRewardSlot(_RIR_DEF_RECOMMEND_SCORE_REWARD1_ID_ + i, RewardSlotIn(cell, ""));
        SetText(cell, "TextMeshPro Text (score)", ToText(_RIR_RECOMMEND_SCORES_STEP_[i]));
        SetShown(cell, "Slot (Reward)/Image (got)", reached);
        SetShown(cell, "Slot (Reward)/new", false);
        if (reached) ++stepsReached;
    }
    // The bar advances by steps, not in proportion to the score: 600 points pass 50, 200 and 500,
    // so it fills to 3 / 5 = 0.6. The counter is a float so that this isn't an integer division.
    track->Require<Image>("Image(Bar)/Bar")->SetFillAmount(stepsReached / _RIR_RECOMMEND_SCORES_STEP_.size());
}

void guiRirActivity::Other_ForUs_OnClickForusCopyCode() {
    Device::SetClipboard(GameTxt(eGTDRecomendCode, OwnCode(), Channel()->GetMarketUrl()));
    Gui()->ShowTip(Color::Green(), GameTxt(eGTDCopyTip));
}

void guiRirActivity::Other_ForUs_OnClickForusScanShared() {
    Other_ForUs_OnClickForusShared(Channel()->IsCN() ? eRirLikeTypeWechat : eRirLikeTypeFacebook);
}

// The first share shows the finest hero and later ones a random member of the campaign team. The
// counter moves only once a hero was found, so a tap without one doesn't use up the first share.
void guiRirActivity::Other_ForUs_OnClickForusShared(int32_t kind) {
    const Molin* hero = _idxShared == 0 ? FinestHero(*LocalPlayer()) : AnyCampaignHero(*LocalPlayer());
    if (!hero) return;
    ++_idxShared;
    Gui()->ShowWnd(eDialogSpinResultType);
    Gui()->GetSpinResult()->ShowShare(*hero->GetInfo(), kind);
}

// Only sends the request; the button disappears on a redraw that finds eRecommendPerdayReward set.
void guiRirActivity::Other_ForUs_OnClickForusGetPerdayReward() {
    if (!HasFlag(eRecommendPerdayReward)) Net()->Request_Action(actionSetRIRFlag, eRecommendPerdayReward);
}

// A code that can't be read ends here silently, while the player's own code gets a tip. Otherwise
// the inviter's decimal role id, not the code as typed, goes out as data1.
void guiRirActivity::Other_ForUs_OnClickForusBlind() {
    const auto* field = Page(kOtherTab, kInvitation)->Require<InputField>("Image (recommend)/InputField (code)");
    const std::optional<uint32_t> inviter = RoleOfCode(field->GetText());
    if (!inviter) return;
    if (*inviter == LocalPlayer()->GetRoleId())
        return Gui()->ShowTips(GameTxt(eGTDRecommendNeedOther), Color::Red(), true);
    RequestRirAction(__ACTION_RECOMMEND__, ToText(*inviter), "", "", true);
}

void guiRirActivity::Other_ForUs_OnClickForusGoBBS() {
    if (!Channel()->IsChinaChannel()) OpenConfiguredPage(Channel()->GetMarketUrl());
}

// The subscription, likes and shares.

void guiRirActivity::BindOther() {
    OnTap(Page(kOtherTab, kNewServer), "Button", [this] { Other_NewServer_OnClickSubscribeNewServer(); });
    for (uint32_t kind = 0; kind < kLikeTypes; ++kind)
        OnTap(Page(kOtherTab, kLike), Format("Image (like)/Image ({0})", kind),
              [this, kind] { Other_Like_OnClickLikeGo(kind); });
    const Node* track = Page(kOtherTab, kShare)->Require("Image (Info)");
    // The share page has a single button, which always uses the WeChat kind, unlike the invitation
    // page with one button per kind.
    OnTap(track, "Button (share)", [this] { Other_ForUs_OnClickForusShared(eRirLikeTypeWechat); });
    BindStepTrack(track, [this](uint32_t step, bool) { Month_Shared_OnClickStepReward(step); });
}

void guiRirActivity::Other_NewServer_UpdateUIInfo() {
    SetShown(Page(kOtherTab, kNewServer), "Button", !HasFlag(eAccountSubscribeNewServer));
    SetShown(Page(kOtherTab, kNewServer), "Image (finish)", HasFlag(eAccountSubscribeNewServer));
}

// The contact is checked before anything is sent. The reply goes through Grant, which sets
// eAccountSubscribeNewServer and so swaps the button for the finished image.
void guiRirActivity::Other_NewServer_OnClickSubscribeNewServer() {
    const std::string contact = Page(kOtherTab, kNewServer)->Require<InputField>("InputField (Phone)")->GetText();
    if (!IsContact(contact)) return Gui()->ShowTips(GameTxt(eGTDRirContactError), Color::Red());
    RequestRirAction(__ACTION_NEWSERVER_SUBSCRIBE__, contact, "", "", true);
}

void guiRirActivity::Other_Like_UpdateUIInfo() {
    const Node* page = Page(kOtherTab, kLike);
    // One like button is offered per channel, QQ when IsCN() holds and Facebook otherwise; the
    // loop hides the others.
    const int32_t offered = Channel()->IsCN() ? eRirLikeTypeQQ : eRirLikeTypeFacebook;
    SetShown(page, "Image (wechatfollow)", Channel()->IsCN());
    for (int32_t kind = 0; kind < kLikeTypes; ++kind) {
        Node* button = page->Require(Format("Image (like)/Image ({0})", kind));
        SetShown(button, kind == offered);
        SetShown(button, "new", IsRedPointLogic(BadgeOf(kOtherTab, kLike)));
    }
}

void guiRirActivity::Other_Like_OnClickLikeGo(uint32_t kind) {
    Channel()->OpenService();
    // Relies on the like flags following eAccountLikeWechat in the same order as _eRirLikeType.
    // Reordering either would mark the wrong channel.
    const uint32_t flag = eAccountLikeWechat + kind;
    if (HasFlag(flag)) return;
    // Set before the reply arrives, so a second tap in the meantime stops at the check above and
    // sends no second request.
    SetFlag(flag);
    // The service counts like types from 1: Facebook, 2 here, is sent as "3", and OnLikeReply
    // subtracts the 1 again.
    RequestRirAction(__ACTION_LIKE__, ToText(kind + 1), "", "", true);
}

// Checks for a player first, so it can be asked while nobody is logged in without reading the
// record.
bool guiRirActivity::Month_Shared_CanGetStepReward() {
    return LocalPlayer() && ShareTrack().CanClaim();
}

void guiRirActivity::Month_Shared_UpdateUIInfo() {
    const Node* info = Page(kOtherTab, kShare)->Require("Image (Info)");
    const bool shared = Record().ucTodayShareTimes != 0;
    uiButtonDisable::Of(info->Require<Button>("Button (share)"))->SetDisable(shared, !shared, true);
    const RepeatingTrack track = ShareTrack();
    // The steps are drawn for the cycle after those already claimed, so they move on as rewards
    // are taken, while the text below shows the running count.
    DrawStepTrack(info, track.Steps(track.CyclesClaimed()), track.CountInCycle());
    SetText(info, "Image (score)/TextMeshPro Text (score)", ToText(track.count));
}

// One handler for claiming and previewing. If a reward is due, a tap on any step claims it and the
// request carries no step number; otherwise the tap opens the gift box of the tapped step, whose
// id is idSharedRewardBegin + step.
void guiRirActivity::Month_Shared_OnClickStepReward(uint32_t step) {
    if (Month_Shared_CanGetStepReward()) return Claim(actionGetAccumulateSharedReward);
    OpenGiftBoxInfo(Tables()->GetGameConfig()->idSharedRewardBegin + step);
}

}  // namespace tarnvale
