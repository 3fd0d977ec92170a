// The timed course of a reveal: cards, models and the burning of heroes that are dismissed automatically.
#include "data/tables/MolinDataConfig.h"
#include "engine/animation/Tween.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/shop/Summoning.h"
#include "ui/shop/guiSpinResult.h"

namespace tarnvale {
namespace {

// The names of the timed calls.
constexpr std::string_view kOneModel = "DelayShowOneSpinModel";
// IsInvoking and CancelInvoke find a pending step by these strings, so the names double as the
// state of the reveal.
constexpr std::string_view kFirstCard = "DelayShowMoreSpins";
constexpr std::string_view kNextCard = "ShowMoreSpinsOneByOne";
constexpr std::string_view kNextModel = "DelayShowMoreSpinModel";
constexpr std::string_view kBurn = "DelayMoreSpinFireShow";
constexpr std::string_view kHideBurnt = "DelayHideFireCard";
constexpr std::string_view kBurnResult = "DelayShowFireReusult";

// Serves both as the growth time of a card and as the pause before the next one, so an ordinary
// card is full size just as its successor starts.
constexpr float kCardSeconds = 0.1f;
constexpr float kHighGradeCardSeconds = 1.5f;
constexpr float kModelSeconds = 3.5f;

// The luck panel counts the third step with the second, unlike the summoner's achievement.
constexpr uint32_t kCommonLuck = 10;
constexpr uint32_t kUncommonLuck = 100;
constexpr uint32_t kRareLuck = 1000;

// Steps outside 1 to 3, including 0, count as rare. Heroes of steps 1, 3 and 4 add up to 10 + 100
// + 1000 = 1110.
uint32_t LuckOf(uint32_t step) {
    if (step == 1) return kCommonLuck;
    return step == 2 || step == 3 ? kUncommonLuck : kRareLuck;
}

const MolinData* RowOf(const _stMolinInfo& hero) {
    return Tables()->GetMolinConfig()->GetData(hero.idMolin);
}

bool DismissesAutomatically() {
    return LocalPlayer() && (LocalPlayer()->GetPlayerData()->uMyFlag & GobalFun::GetBitsMask(eAutoFireLowQualityHero));
}

bool IsDismissed(const _stMolinInfo& hero) {
    return LocalPlayer() && LocalPlayer()->IsDismissedOnSummon(hero);
}

// Steps count from 1 and the list from 0, so step 1 reads entry 0. The lower bound keeps step 0
// from wrapping the index, and a step beyond the list yields 0.
uint32_t DismissalMaterial(uint32_t step) {
    const std::vector<DataPairUint>& materials = Tables()->GetMolinConfig()->_listMolinDecomposeMaterial;
    return step >= 1 && step <= materials.size() ? uint32_t{materials[step - 1].uKey2} : 0;
}

// The fire hangs from the card's parent, not from the card, so it goes on showing after
// DelayHideFireCard has hidden the card.
Node* FireOf(const Node* card) {
    return card->Parent()->Require("fire");
}

void SetSummonEffect(bool on) {
    const Node* layer = Gui()->GetUI3DLayer();
    if (Node* effect = layer ? layer->FindDescendant("SpinOneEffect") : nullptr) effect->SetActive(on);
}

void TurnUp(Node* card, bool highGrade) {
    SetShown(card, true);
    card->SetLocalScale(0.01f);
    const Tween turn = Tween::Sequence(card).Append(Tween::Scale(card, 1, kCardSeconds));
    if (!highGrade) return;
    Node* glare = card->Require("frame (bg)");
    SetShown(glare, true);
    glare->Require<Image>()->SetAlpha(1);
    turn.Append(Tween::ShakePosition(card, 1.3f, Vec3(20, 20, 0), 30))
        .Append(Tween::Fade(glare, 0, 0.1f))
        .Call([glare] { SetShown(glare, false); });
}

// An earlier fade has to end before the alpha is reset, or it would go on dimming the new flash
// and then hide it.
void Flash(Node* screen) {
    Tween::KillAll(screen, true);
    SetShown(screen, true);
    screen->Require<Image>()->SetAlpha(1);
    Tween::Fade(screen, 0, 0.5f).OnComplete([screen] { SetShown(screen, false); });
}

}  // namespace

// The guards come before CancelReveal, so a call with nothing to show leaves a running reveal
// alone. CancelReveal in turn has to come before _listMolin is replaced, because the pending steps
// index that list.
void guiSpinResult::ShowResult(const Heroes& listM, uint32_t eSpinType, uint32_t idWishHero) {
    if (listM.empty() || !LocalPlayer() || _cards.empty()) return;
    // Several hero stones open in a row, and the last reveal replaces the others.
    CancelReveal();
    HideCards();
    for (Node* node : {_luck, _top, _back, _share, _again, _heroInfo}) SetShown(node, false);
    _idLastWishHero = idWishHero;
    _eSpinType = eSpinType;
    _listMolin = listM;
    // Entry i of _listCardUI belongs to entry i of _listMolin, and the later steps rely on it. A
    // single hero leaves the list empty. Heroes beyond the number of cards get no card, though
    // OnAllCardsUp still considers them for a model.
    _listCardUI.clear();
    UpdateUIInfo();
    SetSummonEffect(true);
    Audio()->Play(AudioUI, "ui_beginsummon");
    if (listM.size() == 1) return Invoke(kOneModel, 2, [this] { DelayShowOneSpinModel(); });

    _uLuckValue = 0;
    for (size_t i = 0; i < _cards.size(); ++i) {
        SetShown(_cards[i]->Parent(), i < listM.size());
        if (i >= listM.size()) continue;
        _listCardUI.push_back(_cards[i]);
        // A hero without a table row still occupies its place in _listCardUI, which keeps the
        // indices aligned, but its card is not filled and adds no luck.
        if (const MolinData* row = RowOf(*listM[i])) DealCard(_cards[i], *listM[i], *row);
    }
    _idxMoreSpinsShow = 0;
    Invoke(kFirstCard, 2.5f, [this] { DelayShowMoreSpins(); });
}

void guiSpinResult::CancelReveal() {
    // A new timed step must be added here as well, or it would fire into the next reveal. Of the
    // two names left out, kBurn is cancelled by PutOutFires and kBurnResult is handled below.
    for (const std::string_view call : {kOneModel, kFirstCard, kNextCard, kNextModel, kHideBurnt}) CancelInvoke(call);
    PutOutFires();
    // A pending result is brought forward rather than dropped, since it also hands over the reward
    // held back for the end of the reveal.
    if (IsInvoking(kBurnResult)) {
        CancelInvoke(kBurnResult);
        DelayShowFireReusult();
    }
    _listMoreSpinModel.clear();
    DestroyModel();
    SetSummonEffect(false);
}

// Already true in the half second between the last card and the first model, even if no model is
// going to follow.
bool guiSpinResult::IsShowingModels() const {
    return IsInvoking(kNextModel);
}

// Since kBurn is armed in OnAllCardsUp, this stays true through the models too, until the burning
// is due.
bool guiSpinResult::IsTurningCards() const {
    return IsInvoking(kFirstCard) || IsInvoking(kNextCard) || IsInvoking(kBurn);
}

void guiSpinResult::HideCards() {
    for (Node* card : _cards) {
        Tween::KillAll(card, true);
        SetShown(card, false);
    }
}

// Fills in the face while the card is still hidden; TurnUp shows it later. Luck is summed here, so
// _uLuckValue must be zeroed before the first card is dealt.
void guiSpinResult::DealCard(Node* card, const _stMolinInfo& hero, const MolinData& row) {
    const uint32_t step = hero.ucStepLev;
    _uLuckValue += LuckOf(step);
    SetShown(card, "Image (wish)", _idLastWishHero != 0 && hero.id == _idLastWishHero);
    SetShown(card, "frame (bg)", false);
    SetSprite(card, "icon", row.GetIcon());
    SetSprite(card, "frame", guiManager::GetHeroSlotQualityBG(step));
    SetSprite(card, "race", guiManager::GetRaceImg(row.uRace));
    SetText(card, "name", row.getName());
    for (const char* effect : {"effect (0)", "effect (1)"}) {
        card->Require<Image>(effect)->SetColor(GetHeroQualityColor(step));
    }
    // Step 1 gets no glow, step 4 gets the second effect, and the other steps above 1 get the
    // first.
    SetShown(card, "effect (0)", step > 1 && step != kHighGradeStep);
    SetShown(card, "effect (1)", step == kHighGradeStep);
    ResetButton(card->Require<Button>(), [this, id = row.id] { OnClickHero(id); });
}

void guiSpinResult::DelayShowMoreSpins() {
    Invoke(kNextCard, 0.15f, [this] { ShowMoreSpinsOneByOne(); });
}

// Arms itself again after each card, and the call after the last card moves on to OnAllCardsUp.
// Nine ordinary cards and one of high grade take 9 × 0.1 + 1.5 = 2.4 s.
void guiSpinResult::ShowMoreSpinsOneByOne() {
    Audio()->Play(AudioUI, "summoncard");
    if (_idxMoreSpinsShow >= _listCardUI.size()) return OnAllCardsUp();
    const _stMolinInfo& hero = *_listMolin[_idxMoreSpinsShow];
    const bool highGrade = hero.ucStepLev >= kHighGradeStep;
    // A hero without a row has its turn and its pause, but its card stays hidden.
    if (RowOf(hero)) TurnUp(_listCardUI[_idxMoreSpinsShow], highGrade);
    ++_idxMoreSpinsShow;
    Invoke(kNextCard, highGrade ? kHighGradeCardSeconds : kCardSeconds, [this] { ShowMoreSpinsOneByOne(); });
}

void guiSpinResult::OnAllCardsUp() {
    SetShown(_back, true);
    SetShown(_luck, _uLuckValue > 0);
    FormatFill(_luck, "Value", _uLuckValue);
    bool anyHighGrade = false;
    for (const auto& hero : _listMolin) {
        const bool highGrade = hero->ucStepLev >= kHighGradeStep;
        const bool wished = _idLastWishHero != 0 && hero->id == _idLastWishHero;
        // The wished hero gets a model whatever its grade and even when hero models are switched
        // off.
        if ((highGrade && _bShowHeroModel) || wished) _listMoreSpinModel.push_back(hero);
        anyHighGrade |= highGrade;
    }
    ShowShareButton(anyHighGrade);
    SetShown(_again, _listMolin.size() == kTenSummons);
    _idxMoreSpinModel = 0;
    Invoke(kNextModel, 0.5f, [this] { DelayShowMoreSpinModel(); });
    // Both timers start now, so this one has to outlast the models. With two of them, the cards
    // return at 0.5 + 2 × 3.5 = 7.5 s and the burning starts at 7.75 s.
    Invoke(kBurn, static_cast<float>(_listMoreSpinModel.size()) * kModelSeconds + 0.75f,
           [this] { DelayMoreSpinFireShow(); });
}

void guiSpinResult::DelayShowMoreSpinModel() {
    if (_idxMoreSpinModel >= _listMoreSpinModel.size()) return OnAllModelsShown();
    HideCards();
    ShowOneSpinModel(*_listMoreSpinModel[_idxMoreSpinModel++], true);
    SetShown(_share, false);
    SetShown(_back, false);
    Invoke(kNextModel, kModelSeconds, [this] { DelayShowMoreSpinModel(); });
    Flash(_flash);
}

void guiSpinResult::OnAllModelsShown() {
    DestroyModel();
    // Cards without a table row were never filled in, so they stay hidden here as well.
    for (size_t i = 0; i < _listCardUI.size(); ++i) SetShown(_listCardUI[i], RowOf(*_listMolin[i]) != nullptr);
    for (Node* node : {_newMark, _wishMark, _top, _heroInfo}) SetShown(node, false);
    SetShown(_back, true);
    SetShown(_again, _listMolin.size() == kTenSummons);
    // Has to be read before the list is cleared. With no models shown, the button stays as
    // OnAllCardsUp left it.
    if (!_listMoreSpinModel.empty()) ShowShareButton(true);
    _listMoreSpinModel.clear();
}

void guiSpinResult::DelayShowOneSpinModel() {
    const _stMolinInfo& hero = *_listMolin.front();
    ShowOneSpinModel(hero, true);
    SetShown(_back, true);  // even for a hero that the table lacks
    // A single hero has no card to burn, so only the result follows, one second after the model.
    if (IsDismissed(hero)) {
        Invoke(kBurnResult, 1, [this] { DelayShowFireReusult(); });
    }
}

// Fires start at once, the burnt cards vanish after 1 s and the result follows at 1.75 s. The
// material total only decides whether there is a result to announce; the amount itself is not
// displayed.
void guiSpinResult::DelayMoreSpinFireShow() {
    if (!DismissesAutomatically()) return;
    Invoke(kHideBurnt, 1, [this] { DelayHideFireCard(); });
    uint32_t material = 0;
    for (size_t i = 0; i < _listCardUI.size(); ++i) {
        if (!IsDismissed(*_listMolin[i])) continue;
        Node* fire = FireOf(_listCardUI[i]);
        SetShown(fire, true);
        fire->Require<uiPicAnim>()->PlaAnim(0);
        material += DismissalMaterial(_listMolin[i]->ucStepLev);
    }
    if (material > 0) Invoke(kBurnResult, 1.75f, [this] { DelayShowFireReusult(); });
}

void guiSpinResult::DelayHideFireCard() {
    for (size_t i = 0; i < _listCardUI.size(); ++i) {
        if (IsDismissed(*_listMolin[i])) SetShown(_listCardUI[i], false);
    }
}

// Reached by timer after the cards burn or after a single dismissed hero, and directly from
// CancelReveal.
void guiSpinResult::DelayShowFireReusult() {
    if (!LocalPlayer()) return;
    Gui()->ShowTips(GameTxt(eGTDAutoFireHero), Color::Green());
    Audio()->Play(AudioUI, "ui_firehero");
    ShowWaitingReward();
}

// Leaves kHideBurnt and kBurnResult pending; CancelReveal deals with those two itself.
void guiSpinResult::PutOutFires() {
    for (const Node* card : _cards) SetShown(FireOf(card), false);
    CancelInvoke(kBurn);
}

}  // namespace tarnvale
