/*
 * Shows one skill card in its slot and plays the effects of cards arriving and being used. SetInfo
 * stores the card, and UpdateUIInfo redraws its stars, caster, cool-down and block overlay. For an
 * arrival the slot hides its own card, waits briefly and spawns a copy that is itself a
 * uiSkillCard; Land flies the copy to the slot and puts the real card back. The slot keeps one
 * arriving effect at a time, and DestoryEffect ends it before another begins. A use effect is not
 * kept and removes itself.
 */
#include "ui/battle/uiSkillCard.h"

#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/Skill.h"
#include "data/GameText.h"
#include "data/tables/MolinDataConfig.h"
#include "ui/battle/FightUi.h"

namespace tarnvale {
namespace {

const LayoutComponent<uiSkillCard> kSkillCard("uiSkillCard");

constexpr uint32_t kMostStars = 3;
// The values are the numbers of the overlay's pictures, so their order must match the layout. The
// last one is the count.
enum BlockReason { kStunned, kSilenced, kOtherwiseBlocked, kBlockReasons };

constexpr const char* kDealTimer = "DelayShowGetCardsNow";
constexpr const char* kSpawnTimer = "DelayShowKOSpawnEffect";
/// Lets the hand close up first.
constexpr float kEffectDelay = 0.1f;
constexpr float kFlightTime = 0.2f;
constexpr float kFlashTime = 0.5f;
constexpr float kSpawnTime = 0.75f;
constexpr float kUseTime = 0.65f;

BlockReason ReasonOf(const MStatus& statuses) {
    // Silence is tested first, so a caster both silenced and stunned shows as silenced.
    if (statuses.HasStatusType(eStatusTypeCanotSkill)) return kSilenced;
    const bool stunned = statuses.HasStatusType(eStatusTypeXuanyun) || statuses.HasStatusType(eStatusTypeStoneLike);
    return stunned ? kStunned : kOtherwiseBlocked;
}

}  // namespace

// The offsets are in interface units and are scaled to the screen. On a screen 1920 wide at scale
// 1, -460 and 85 give 500 and 85; at scale 2 they give 40 and 170.
Vec3 uiSkillCard::FromBottomCentre(float x, float y) {
    const Vec3 scale = Gui()->GetNode()->WorldScale();
    return {ScreenSize().x * 0.5f + x * scale.x, y * scale.y, 0};
}

void uiSkillCard::Configure(const Element&) {
    _tfCard = GetNode()->Find("Image/Image (Card)");
    // A node without this card picture stays inert: SetInfo then returns before it stores a card,
    // and the methods that need one stop.
    if (!_tfCard) return;
    _arrStars = RequireAll(_tfCard, "uiMolin/Image (star)/Image ({0})", kMostStars);
    _imgCool = _tfCard->Require<Image>("Cool");
    _imgFadeInout = GetNode()->Find<Image>("Image/Image (fadeinout)");
    _tfCard->Require<Button>()->onClick.Add([this] { OnClickUse(); });
}

void uiSkillCard::SetInfo(SkillCardInfo* card, bool bCurrentCardPool, bool bFlash) {
    if (!_tfCard) {
        if (card) Log::Error("SkillCardInfo SetInfo");
        return;
    }
    // An effect for the previous card, or its waiting timer, must not act on the new one. It may
    // have hidden the card, which is why the card is shown again next.
    DestoryEffect();
    SetShown(_tfCard, true);
    const bool wasEmpty = !_cardinfo;
    // The slot shares ownership of the card, so the card must already be held by a shared pointer.
    _cardinfo = card ? card->shared_from_this() : nullptr;
    _bCurrentCardPool = bCurrentCardPool;
    UpdateUIInfo();
    // The flash marks an empty slot being filled. Replacing one card with another does not flash,
    // which is why the old state is read before the card is stored.
    if (wasEmpty && card && bFlash) ShowCardFadeOut();
}

IMolin* uiSkillCard::Caster() const {
    const Player* player = LocalPlayer();
    return player && _cardinfo && _cardinfo->idMolin != 0 ? player->GetTeamMember(_cardinfo->idMolin) : nullptr;
}

bool uiSkillCard::IsCasterOnField() const {
    return Caster() && Caster()->GetHealthBar();
}

void uiSkillCard::UpdateUIInfo() {
    if (!_cardinfo) return;
    SetShown(_tfCard, "Image (ko)", _cardinfo->IsKOCard());
    // With two stars, pictures 0 and 1 show and picture 2 is hidden.
    for (uint32_t i = 0; i < kMostStars; ++i) SetShown(_arrStars[i], i < _cardinfo->uStar);
    // Cleared first, so that the early returns below leave no old cool-down on the card.
    _imgCool->SetFillAmount(0);

    const IMolin* caster = Caster();
    if (!caster || !caster->GetSkill()) return;
    // The pictures are found by name, which every frame of a fight would feel.
    if (const DrawnCaster drawn{caster->GetData()->id, caster->GetStepLev()}; drawn != _drawnCaster) {
        _drawnCaster = drawn;
        SetSprite(_tfCard, "uiMolin/Icon", caster->GetData()->GetIcon());
        SetSprite(_tfCard, "uiMolin/Color", guiManager::GetHeroSlotQualityBG(caster->GetStepLev()));
        SetSprite(_tfCard, "Image (race)", guiManager::GetRaceImg(caster->GetData()->uRace));
    }
    // Cards outside the current pool, such as the copies in effects, show neither cool-down nor
    // block.
    if (!_bCurrentCardPool) return;
    if (const Skill* skill = caster->GetSkill()->GetSkill(_cardinfo->idSkill))
        _imgCool->SetFillAmount(skill->GetCoolTimePercent());
    UpdateBlocked(*caster);
}

void uiSkillCard::UpdateBlocked(const IMolin& caster) {
    Node* overlay = _tfCard->Require("Image (cannotuse)");
    SetShown(overlay, caster.GetStatus()->GetCannotUseSkillStatus() > 0);
    // When the overlay is hidden the loop ends at once. Otherwise exactly one reason is shown.
    for (int reason = 0; overlay->IsActiveSelf() && reason < kBlockReasons; ++reason)
        SetShown(overlay, Format("Image ({0})", reason), reason == ReasonOf(*caster.GetStatus()));
}

void uiSkillCard::OnClickUse() {
    if (!_cardinfo) return;
    if (Battle()->IsPvp()) return Gui()->ShowTips(GameTxt(eGTDPVPAutoTip), Color::Green());
    Screens().Battle().OnClickUseSkillCard(_cardinfo.get());
}

// --- Effects

void uiSkillCard::DestoryEffect() {
    CancelInvoke(kSpawnTimer);
    // Both timers go as well as the effect, since during the short delay there is a timer but
    // nothing spawned yet.
    CancelInvoke(kDealTimer);
    if (_uiEffect) _uiEffect->Destroy();
}

void uiSkillCard::Flash(float from, float to) {
    if (!_imgFadeInout) return;
    Node* flash = _imgFadeInout->GetNode();
    Tween::KillAll(flash);
    SetShown(flash, true);
    _imgFadeInout->SetAlpha(from);
    Tween::Fade(flash, to, kFlashTime);
}

Node* uiSkillCard::SpawnEffect(std::string_view path, const Vec3& point) const {
    // The effect hangs two levels above the slot, so hiding the slot's own card does not hide it.
    Node* effect = Instantiate(path, GetNode()->Parent()->Parent());
    effect->SetPosition(point);
    return effect;
}

/// Moves an effect to this slot, which may shift meanwhile, and shows the card in its place.
Tween uiSkillCard::Land(Node* effect) {
    const Vec3 start = effect->Position();
    // The start is fixed, but the slot's position is read at each step, so the flight ends on the
    // slot even if it has moved.
    const auto fly = [this, effect, start](float t) { effect->SetPosition(glm::mix(start, GetNode()->Position(), t)); };
    return Tween::Progress(effect, kFlightTime, fly).OnComplete([this] {
        SetShown(_tfCard, true);
        DestoryEffect();
    });
}

void uiSkillCard::ShowGetCards(const Vec3& from) {
    if (!_tfCard) return;
    DestoryEffect();
    SetShown(_tfCard, false);
    if (_imgFadeInout) SetShown(_imgFadeInout, false);
    // Kept in a field because the effect is spawned only when the timer fires.
    _vShowGetCardFromPosition = from;
    Invoke(kDealTimer, kEffectDelay, [this] { DelayShowGetCardsNow(); });
}

void uiSkillCard::DelayShowGetCardsNow() {
    if (!_cardinfo) return;
    Node* effect = _uiEffect = SpawnEffect("skillanim(get)", _vShowGetCardFromPosition);
    effect->SetLocalScale(0.65f);
    // The copy begins empty, so passing true for the flash makes it light up as it appears.
    effect->Require<uiSkillCard>("SkillCard")->SetInfo(_cardinfo.get(), false, true);
    Tween::Sequence(effect).Append(Tween::Scale(effect, 1, 0.1f)).Append(Land(effect));
}

void uiSkillCard::ShowKOSpawnEffect() {
    if (!_tfCard) return;
    DestoryEffect();
    SetShown(_tfCard, false);
    if (_imgFadeInout) SetShown(_imgFadeInout, false);
    Invoke(kSpawnTimer, kEffectDelay, [this] { DelayShowKOSpawnEffect(); });
}

void uiSkillCard::DelayShowKOSpawnEffect() {
    // The card was hidden when the timer was set. Without a caster there is no effect to bring it
    // back, so it is shown here.
    if (!IsCasterOnField()) return SetShown(_tfCard, true);
    Node* effect = _uiEffect = SpawnEffect("skillanim (koskillspwan)", FromBottomCentre(-460, 85));
    auto* card = effect->Require<uiSkillCard>("SkillCard (0)");
    card->SetInfo(_cardinfo.get(), false, false);
    // Hidden after SetInfo, and shown again when the 0.75 seconds of the spawn have passed, just
    // before the flight.
    SetShown(card, false);
    Tween::Sequence(effect).Wait(kSpawnTime).Call([card] { SetShown(card, true); }).Append(Land(effect));
}

void uiSkillCard::ShowUseEffect() {
    DestoryEffect();
    if (!IsCasterOnField()) return;
    // Kept out of the field for arriving effects, so a new card dealt into this slot does not cut
    // it short.
    Node* effect = SpawnEffect("skillanim (use)", GetNode()->Position());
    auto* card = effect->Require<uiSkillCard>("SkillCard (0)");
    card->SetInfo(_cardinfo.get(), false, false);
    card->ShowCardFadeIn();
    // The copy flies to the middle of the screen at 30 percent of its height, 960 and 324 on 1920
    // by 1080. It vanishes there after 0.2 seconds, while the rest of the effect plays on until
    // 0.65.
    Tween::Move(effect, Vec3(ScreenSize() * Vec2(0.5f, 0.3f), 0), kFlightTime).OnComplete([card] {
        SetShown(card, false);
    });
    effect->DestroyAfter(kUseTime);
}

}  // namespace tarnvale
