/*
 * Shows short-lived messages on top of the game: fading tips, a scrolling banner, items flying to
 * the bag, a wait indicator and several pop-ups. Most effects end by themselves, through time
 * counted in OnUpdate or a named Invoke that a new call can restart. Banner texts, summon
 * broadcasts and skill upgrades wait in queues of their own, and the step that ends one entry
 * starts the next. Summon broadcasts pass through two queues, first their own delay and then the
 * banner's. Collected items gather in a list until ShowDelayCollect sends them off together.
 */
#include "ui/framework/guiScreenTip.h"

#include "data/tables/ItemDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "model/Molin.h"
#include "platform/ChannelInterface.h"
#include "ui/framework/Ui.h"
#include "ui/framework/tutorial/guiHelp.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/heroes/guiHeroInfo.h"

namespace tarnvale {
namespace {

// Matches the fades in ShowTips: 0.5 in, 2 held and 0.5 out. A smaller value would cut off the
// fade-out.
constexpr float kTipSeconds = 3;
constexpr float kBannerHalfWidth = 340;
constexpr float kBannerSpeed = 100;
/// The pace by which the banner's fade is timed; it is not the speed at which the text scrolls.
constexpr float kBannerHoldPace = 220;
constexpr float kBannerQuietSeconds = 30;
// Covers the half second in which the number counts up, and leaves another half for reading the
// result.
constexpr float kFightValueSeconds = 1;
const std::string kFlyFolder = "layouts/framework/";
/// Longer than any flight takes.
constexpr float kFlySeconds = 3;
constexpr uint32_t kSkillStars = 3;

const WindowClass<guiScreenTip> kWindow("layouts/framework/ScreenTip");

// The tween is tied to the graphic's node, so Tween::KillAll on that node stops it.
Tween FadeMaterial(Graphic* graphic, float from, float to, float seconds) {
    return Tween::Value(graphic->GetNode(), from, to, seconds,
                        [graphic](float alpha) { graphic->SetMaterialAlpha(alpha); });
}

// Takes twice `fade` plus `hold` in all. The alpha is cleared at once, so the graphic does not
// flash at its old opacity before the first step.
Tween FadeInAndOut(Graphic* graphic, float opacity, float fade, float hold) {
    graphic->SetMaterialAlpha(0);
    return Tween::Sequence(graphic->GetNode())
        .Append(FadeMaterial(graphic, 0, opacity, fade))
        .Wait(hold)
        .Append(FadeMaterial(graphic, opacity, 0, fade));
}

void SetLocalX(Node* node, float x) {
    node->SetLocalPosition({x, node->LocalPosition().y, 0});
}

// The luckier the summon, the finer the banner it is announced on.
constexpr uint32_t kPlainBannerLuck = 2000;
constexpr uint32_t kSilverBannerLuck = 3000;
// These numbers index _arrTVBG and complete the icon's name. Index 0 is the background that comes
// with the layout.
constexpr int32_t kPlainBanner = 1;
constexpr int32_t kSilverBanner = 2;
constexpr int32_t kGoldBanner = 3;
constexpr float kFirstSummonBroadcastDelay = 5;
constexpr float kNextSummonBroadcastDelay = 3;

// Both limits belong to the lower banner: 2000 is still plain, 2001 and 3000 are silver, 3001 is
// gold.
int32_t SkinOfSummon(uint32_t luck) {
    return luck <= kPlainBannerLuck ? kPlainBanner : luck <= kSilverBannerLuck ? kSilverBanner : kGoldBanner;
}

}  // namespace

void guiScreenTip::OnCreate() {
    _imgRoll = Require<Image>("Widget/img");
    _txtRoll = Require<Text>("Widget/img/Image/txt");
    // Kept as skin 0, because ShowNextMessage overwrites the image's sprite and would otherwise
    // have no way back to it.
    _arrTVBG[0] = _imgRoll->GetSprite();
    _imgTip = Require<Image>("Widget/Image (tip)");
    _txtTip = _imgTip->GetNode()->Require<Text>(kLabel);
    _tfFightValueUp = Require("Widget/Image (fightvalueup)");
    _txtFightValueUp = Require<Text>("Widget/TextMeshPro Text(fightvalueup)");
    _txtFightValueDown = Require<Text>("Widget/TextMeshPro Text(fightvaluedown)");
    _txtServerUpdateTip = Require<Text>("Widget/TextMeshPro Text(updatetip)");
    _tfStatusInfo = Require("Widget/Image(StatusInfo)");
    // Without these only their own effect is lost: the wait indicator, the flights, the bag fly.
    _tfLoading = GetNode()->Find("loading");
    _tfCollect = GetNode()->Find("Image (Collect)");
    _tfCollectTag = GetNode()->Find("Image (Top)/Image (CollectTag)");
    _tfCollectAdventureTag = GetNode()->Find("Image (Top)/Image (CollectAdventureTag)");
    _tfCollectAdventureSkillPoint = GetNode()->Find("Image (Top)/Image (CollectSkillPoint)");
    _tfSkillExtraUpgrade =
        OnClick("Image (SkillExtraUpgrade)", [this] { OnClickCloseSkillExtralUpgrade(); })->GetNode();
}

void guiScreenTip::OnUpdate() {
    // The time advances only while the tip is visible, since the first test stops the rest of the
    // condition.
    if (IsShown(_imgTip) && (_fTipPassTime += Time::Delta()) >= kTipSeconds) SetShown(_imgTip, false);
    // Zero means that no fight value is showing. The frame that uses up the rest hides all three
    // nodes once and stores 0, so the block is not entered again.
    if (_fFightValueShowTimeLeave > 0 && (_fFightValueShowTimeLeave -= Time::Delta()) <= 0) {
        _fFightValueShowTimeLeave = 0;
        SetShown(_tfFightValueUp, false);
        SetShown(_txtFightValueUp, false);
        SetShown(_txtFightValueDown, false);
    }
    if (IsShown(_txtServerUpdateTip)) UpdateServerCountdown();
}

void guiScreenTip::ShowTips(const std::string& text, const Color& color) {
    // A new tip replaces the current one and gets the full time, however long the old one has been
    // up.
    _fTipPassTime = 0;
    _txtTip->SetText(text);
    // The caller's alpha is ignored; the fade works on the material's alpha instead.
    _txtTip->SetColor({color.r, color.g, color.b, 1});
    SetShown(_imgTip, true);
    // The old fades must be stopped first, or two sequences would write the same alpha.
    _lastTipSequence.Kill();
    _lastTipImgSequence.Kill();
    _lastTipSequence = FadeInAndOut(_txtTip, 1, 0.5f, 2).OnComplete([this] { OnTipFadeout(); });
    _lastTipImgSequence = FadeInAndOut(_imgTip, 0.6f, 0.5f, 2).OnComplete([this] { OnTipFadeout2(); });
}

void guiScreenTip::ShowTV(const std::string& szTV, int32_t idxSkin) {
    Kernel()->AddChatTV(szTV);
    _listMessage.push_back({.szTip = szTV, .idxSkin = idxSkin});
    // The visible banner doubles as the busy flag. It is hidden only when the queue is empty, so
    // here the front entry is the message just added and its skin is the right one.
    if (!IsShown(_imgRoll)) ShowNextMessage(idxSkin);
}

// The queue must not be empty, as the front entry is read without a check.
void guiScreenTip::ShowNextMessage(int32_t idxSkin) {
    _fLastTVTime = Time::RealTime();
    SetShown(GetNode(), true);
    SetShown(_imgRoll, true);
    // The cast turns a negative skin into a huge number, so one test covers both ends. A skin out
    // of range keeps the sprite of the message before.
    if (static_cast<size_t>(idxSkin) < _arrTVBG.size()) {
        // Each skin is loaded on first use and then kept.
        if (!_arrTVBG[idxSkin]) _arrTVBG[idxSkin] = guiManager::LoadIcon(Format("icon/Img_1_95{0}", idxSkin));
        _imgRoll->SetSprite(_arrTVBG[idxSkin]);
    }
    _txtRoll->SetText(_listMessage.front().szTip);
    _listMessage.pop_front();

    const float middle = _txtRoll->GetNode()->Size().x / 2;
    const float length = _txtRoll->PreferredWidth();
    SetLocalX(_txtRoll->GetNode(), middle + kBannerHalfWidth);
    // The way is the text's length plus the banner's width. With a text node 200 wide and a text
    // of 400, x runs from 100 + 340 = 440 to 100 - 340 - 400 = -640, which is 1080 units.
    _fMoveTarget = middle - kBannerHalfWidth - length;

    constexpr float kWidth = 2 * kBannerHalfWidth;
    // On a screen 1360 wide the pace is 680 / 1360 * 220 = 110, so 1080 units give a hold of about
    // 9.8 seconds. The pace never exceeds 220, even if the screen is narrower than the banner.
    const float hold = (length + kWidth) / std::min(kWidth / ScreenSize().x * kBannerHoldPace, kBannerHoldPace);
    // Fades of the previous message may still be running and would fight over the same alpha.
    for (const Tween& fade : _listRollSeq) fade.Kill();
    _listRollSeq = {FadeInAndOut(_imgRoll, 0.8f, 0.25f, hold), FadeInAndOut(_txtRoll, 1, 0.25f, hold)};
}

void guiScreenTip::OnFixedUpdate() {
    // No target means that no text is scrolling.
    if (!_fMoveTarget) return;
    // In single precision the step is exactly 2; a hair less would be truncated to 1.
    constexpr float kStep = kBannerSpeed * Time::kFixedStep;
    const float x = std::max(_txtRoll->GetNode()->LocalPosition().x - kStep, *_fMoveTarget);
    SetLocalX(_txtRoll->GetNode(), std::trunc(x));
    // The test uses the clamped value, not the truncated position. With a target of -640.5 the
    // text comes to rest at -640, yet the end is still recognised.
    if (x > *_fMoveTarget) return;
    // Cleared before the call below, which may start the next message and set a new target. The
    // other way round, that target would be lost.
    _fMoveTarget.reset();
    OnScorllTextFinish();
}

void guiScreenTip::OnScorllTextFinish() {
    if (_listMessage.empty()) return SetShown(_imgRoll, false);
    ShowNextMessage(_listMessage.front().idxSkin);
}

bool guiScreenTip::IsTVEmptyTime() const {
    // Counts from the start of the last banner message, not from its end.
    return Time::RealTime() - _fLastTVTime > kBannerQuietSeconds;
}

void guiScreenTip::ShowOqiTV(const std::string& szTV, uint32_t uValue) {
    _listOqiTVDelay.push_back({.szTip = szTV, .uValue = uValue});
    // While a timer is pending a new entry only joins the queue. Three summons reported together
    // are passed on after 5, 8 and 11 seconds.
    if (!IsInvoking("DelayShowOqiTV"))
        Invoke("DelayShowOqiTV", kFirstSummonBroadcastDelay, [this] { DelayShowOqiTV(); });
}

void guiScreenTip::DelayShowOqiTV() {
    if (_listOqiTVDelay.empty()) return;
    ShowTV(_listOqiTVDelay.front().szTip, SkinOfSummon(_listOqiTVDelay.front().uValue));
    _listOqiTVDelay.pop_front();
    // With the queue empty no timer is left, so the next summon starts again with the longer first
    // delay.
    if (!_listOqiTVDelay.empty()) Invoke("DelayShowOqiTV", kNextSummonBroadcastDelay, [this] { DelayShowOqiTV(); });
}

// Returns null if the layout has no node for flights or no effect could be made. Otherwise the
// effect removes itself, so callers need not track it.
Node* guiScreenTip::CreateFlyEffect(const std::string& name) {
    if (!_tfCollect) return nullptr;
    Node* effect = Instantiate(LoadTemplate(kFlyFolder + name), _tfCollect);
    if (effect) effect->DestroyAfter(kFlySeconds);
    return effect;
}

void guiScreenTip::PlayCollectEffect(const std::string& name, const Vec3& pos, const Vec3& posTag, uint32_t uOverlay,
                                     const Sprite* icon) {
    Node* effect = CreateFlyEffect(name);
    if (!effect) return;
    effect->SetName(name);
    effect->Require<uiCollectAnimation>()->PlayEffect(pos, posTag, uOverlay, icon);
}

void guiScreenTip::AddDelayCollect(const ItemList& listItem) {
    for (const auto& item : listItem) {
        if (!item || !item->GetData()) continue;
        // Items count as the same if they share one data record. Stacks of 3 and 4 become one
        // entry of 7, and the entry is a clone, so the caller's items keep their own amounts.
        const auto same = std::ranges::find(_listCollectDelayItem, item->GetData(), &Item::GetData);
        if (same == _listCollectDelayItem.end())
            _listCollectDelayItem.push_back(item->Clone());
        else
            (*same)->GetInfo()->usOverlay += item->GetInfo()->usOverlay;
    }
}

void guiScreenTip::ShowDelayCollect() {
    if (_listCollectDelayItem.empty()) return;
    // With a tag missing the items stay queued for a later fly.
    if (!_tfCollectTag || !_tfCollectAdventureTag || !_tfCollectAdventureSkillPoint) return;
    // Restarts the wait, so that a second batch soon after the first is not left without its tag.
    CancelInvoke("HideCollectTag");
    Invoke("HideCollectTag", 1.5f, [this] { HideCollectTag(); });
    // Empties the queue in one step. From here on the batch is used up, even if the effect's
    // template cannot be loaded.
    const ItemList items = std::exchange(_listCollectDelayItem, {});
    const Template* fly = LoadTemplate(kFlyFolder + "Collect");
    if (!fly || !_tfCollect) return;

    Node* tag = App()->IsInAdventure() ? _tfCollectAdventureTag : _tfCollectTag;
    for (size_t i = 0; i < items.size(); ++i) {
        FlyToBag(*items[i], fly, tag);
        // Sound and shake happen once for the whole batch, not for each item.
        if (i != 0) continue;
        Audio()->Play(AudioUI, "ui_collect_002");
        // Ends a shake left over from an earlier batch before a new one starts on the same tag.
        Tween::KillAll(tag);
        Tween::ShakeScale(tag, 1, Vec3(0.5f), 10).SetDelay(0.7f);
    }
}

void guiScreenTip::FlyToBag(const Item& item, const Element* fly, Node* tag) {
    Node* effect = Instantiate(fly, _tfCollect);
    effect->DestroyAfter(kFlySeconds);
    effect->SetName(Format("C_{0}", item.GetData()->_id));
    tag->SetActive(true);
    tag->SetLocalScale(1);
    const Vec2 screen = ScreenSize();
    const auto width = static_cast<int32_t>(screen.x);
    // Spreads the starting points up to about a tenth of the screen to either side of the middle:
    // a width of 1000 gives 0 to 200, less 100.
    const int32_t scatter = GobalFun::GetRandom(0, width / 5) - width / 10;
    effect->Require<uiCollectAnimation>()->PlayEffect({screen.x / 2 + scatter, screen.y / 2, 0}, tag->Position(),
                                                      item.GetInfo()->usOverlay, item.GetData()->GetIcon());
}

void guiScreenTip::HideCollectTag() {
    // Hides all the tags, because the one that was shown depended on whether the player was in an
    // adventure at the time.
    for (Node* tag : {_tfCollectTag, _tfCollectAdventureTag, _tfCollectAdventureSkillPoint}) {
        if (tag) tag->SetActive(false);
    }
    if (Gui()->IsWndShow(eUINolveType)) Gui()->GetHelpWnd()->OnCollectHCoinFinish();
}

void guiScreenTip::ClearCollectEffect() {
    // Cuts off the flights under way; items still waiting in _listCollectDelayItem are not
    // affected.
    if (_tfCollect) _tfCollect->DestroyChildren();
}

void guiScreenTip::ShowNetworkLoading(bool bShow, float fMaxTime) {
    if (!_tfLoading) return;
    _tfLoading->SetActive(bShow);
    if (bShow) {
        // A wait shorter than the delay shows nothing.
        for (Image* image : _tfLoading->GetComponentsInChildren<Image>()) {
            // A repeated call starts the fade afresh, so the old one has to go before the alpha is
            // reset.
            Tween::KillAll(image->GetNode());
            image->SetMaterialAlpha(0);
            // Fully visible after 0.4 seconds: 0.2 of delay and 0.2 of fading.
            FadeMaterial(image, 0, 1, 0.2f).SetDelay(0.2f);
        }
    }
    // Zero sets no time limit, and it leaves a limit from an earlier call running.
    if (fMaxTime == 0) return;
    CancelInvoke("HideNetworkLoading");
    Invoke("HideNetworkLoading", fMaxTime, [this] { HideNetworkLoading(); });
}

void guiScreenTip::HideNetworkLoading() {
    ShowNetworkLoading(false);
}

bool guiScreenTip::isNetworkLoading() const {
    // Already true during the short delay in which the indicator is active but still transparent.
    return _tfLoading && _tfLoading->IsActiveSelf();
}

void guiScreenTip::ShowFightValueChange(IMolin* hero, uint32_t uOld, uint32_t uNew) {
    // Only a rise is announced, and not for a hero who is fighting. The hero may be null, in which
    // case just the numbers count.
    if (uNew <= uOld || (hero && hero->IsFightingStatus())) return;
    ShowFightValueRise(uOld, uNew);
    if (Gui()->IsWndShow(eUIHeroInfoType)) Gui()->GetHeroInfoWnd()->ShowAttrUpgradeFlash();
    _fFightValueShowTimeLeave = kFightValueSeconds;
}

void guiScreenTip::ShowTeamFightValueChange(int32_t nFrom, int32_t nTo) {
    if (nTo >= nFrom) ShowFightValueRise(nFrom, nTo);
    _fFightValueShowTimeLeave = kFightValueSeconds;
}

void guiScreenTip::ShowFightValueRise(int32_t nFrom, int32_t nTo) {
    SetShown(_tfFightValueUp, true);
    SetShown(_txtFightValueUp, true);
    // The two texts exclude each other, so a fall still on screen gives way to the rise.
    SetShown(_txtFightValueDown, false);
    _txtFightValueUp->GetNode()->Require<uiValueTo>()->ValueToFromat2(nFrom, nTo, 0.5f);
}

void guiScreenTip::ShowUpdateServerInfo() {
    SetShown(_txtServerUpdateTip, true);
}

void guiScreenTip::UpdateServerCountdown() {
    const uint32_t left = Kernel()->GetServerUpdateForceExitLeaveSeconds();
    FormatFill(_txtServerUpdateTip, GobalFun::FormatLeaveTime(left, false));
    // Runs only while the countdown is visible, so ShowUpdateServerInfo has to be called before
    // the app can be closed from here.
    if (left == 0) Channel()->QuitApp();
}

void guiScreenTip::ShowStatusInfo(uint32_t idStatus, const Node* focus) {
    const Vec2 centre = focus->BoundsIn(GetNode()->Parent()).Center();
    const Vec2 scale = GetNode()->WorldScale();
    const Vec2 screen = ScreenSize();
    const float width = _tfStatusInfo->Size().x;
    float x = centre.x * scale.x + screen.x * 0.5f / scale.x;
    if (x < width * 0.5f)
        x = width;
    else if (x > screen.x - width)
        x = screen.x - width;
    const float y = centre.y * scale.y - screen.y * 0.5f / scale.y - focus->Size().y * 0.5f / scale.x - 10;
    _tfStatusInfo->SetAnchoredPosition({x, y});

    const StatusData* status = Tables()->GetStatusConfig()->GetStatusData(idStatus);
    // An unknown status leaves the card's text, visibility and running timer as they are.
    if (!status) return;
    _tfStatusInfo->SetActive(true);
    SetText(_tfStatusInfo, "title", status->getName());
    SetText(_tfStatusInfo, "desc", status->getDesc());
    // Gives the new status its full three seconds, instead of what was left for the one before.
    CancelInvoke("HideStatusInfo");
    Invoke("HideStatusInfo", 3, [this] { HideStatusInfo(); });
}

void guiScreenTip::HideStatusInfo() {
    _tfStatusInfo->SetActive(false);
}

void guiScreenTip::ShowSkillExtraUpgradeTip(Molin* m) {
    if (!m) return;
    // One hero is shown at a time. The others wait as weak references, so the queue does not keep
    // a hero alive.
    if (_tfSkillExtraUpgrade->IsActiveSelf())
        return _listMolinUpgradeStars.push_back(std::static_pointer_cast<IMolin>(m->shared_from_this()));
    _fSkillExtraUpgradeShowTime = Time::RealTime();
    _tfSkillExtraUpgrade->SetActive(true);
    FormatFill(_tfSkillExtraUpgrade, kLabel, m->GetName());
    UpdateHeroSlot(_tfSkillExtraUpgrade->Require<Button>("uiMolinSlot100"), m);
    // The star nodes count from 0, so a hero with 2 stars lights nodes 0 and 1 and hides node 2.
    for (uint32_t star = 0; star < kSkillStars; ++star)
        SetShown(_tfSkillExtraUpgrade, Format("Image (stars)/Image ({0})", star), star < m->GetInfo()->getSkillStars());
    Invoke("HideSkillExtraUpgradeTip", 1.5f, [this] { HideSkillExtraUpgradeTip(); });
    Audio()->Play(AudioUI, "ui_skillupgradestars");
}

void guiScreenTip::HideSkillExtraUpgradeTip() {
    // A click can get here before the timer does, and the old timer would then close the next
    // hero's pop-up early.
    CancelInvoke("HideSkillExtraUpgradeTip");
    // Has to come before the loop, since ShowSkillExtraUpgradeTip puts a hero back in the queue
    // while the pop-up is active.
    _tfSkillExtraUpgrade->SetActive(false);
    // A hero who no longer exists locks to null and shows nothing, so the loop moves on until one
    // appears or the queue is empty.
    while (!_listMolinUpgradeStars.empty() && !_tfSkillExtraUpgrade->IsActiveSelf()) {
        const std::shared_ptr<IMolin> next = _listMolinUpgradeStars.front().lock();
        _listMolinUpgradeStars.pop_front();
        ShowSkillExtraUpgradeTip(static_cast<Molin*>(next.get()));
    }
}

void guiScreenTip::OnClickCloseSkillExtralUpgrade() {
    // Clicks in the first second are ignored, so a tap meant for something else does not close the
    // pop-up unread. After 1.5 seconds it closes without a click.
    if (Time::RealTime() - _fSkillExtraUpgradeShowTime >= 1) HideSkillExtraUpgradeTip();
}

}  // namespace tarnvale
