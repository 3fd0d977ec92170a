/*
 * Presents the heroes of a summon: a 3D model with name, quality, race and profession, buttons to
 * share or to summon ten more, and any item reward that came along. ShowOneSpinModel is the
 * centre, used both for the normal view and for the plainer share picture. An item reward is held
 * back in _listItemResult until the player closes the window or asks for another summon, and is
 * then shown once. It has to be handed over after Show, which clears what was left from before.
 */
#include "ui/shop/guiSpinResult.h"

#include <algorithm>

#include "battle/ModelInfo.h"
#include "core/screens/Screens.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/host/Prefs.h"
#include "model/Molin.h"
#include "platform/ChannelInterface.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/uiCameraOffset.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Summoning.h"

namespace tarnvale {
namespace {

const WindowClass<guiSpinResult> kWindow("layouts/shop/SpinResult");

constexpr uint32_t kSummonsForModelSwitch = 1000;
// From this highest map level on, OnClickSpinAgain passes this window's dialog type along with the
// order; below it, eWndMax.
constexpr uint32_t kFirstGuidedMapLevel = 11;
constexpr int32_t kShareTypes = 4;
// Position and rotation for models that carry no uiCameraOffset of their own. The half turn is
// about the y axis.
constexpr Vec3 kModelPlace{0, -1.25f, 5.5f};
constexpr Vec3 kModelTurn{0, 180, 0};

// The role id in the key gives each role on a device its own setting. Changing the text would lose
// the choices already saved.
std::string ShowHeroKey(const Player& player) {
    return Format("REZUVIVA_NOLVE_SPIN_SHOWHERO_{0}", player.GetPlayerData()->idRole);
}

// Here idMolin is the kind of hero and id the single copy. The id test leaves out the hero itself,
// which may already be in the player's list and would otherwise always match.
bool OwnsAnother(const Player& player, const _stMolinInfo& hero) {
    for (uint32_t i = 0; i < player.GetMolinAmount(); ++i) {
        const _stMolinInfo& owned = *player.GetMolinByIdx(i)->GetInfo();
        if (owned.idMolin == hero.idMolin && owned.id != hero.id) return true;
    }
    return false;
}

void ShowDescription(uint32_t idText) {
    Gui()->ShowTips(GameTxt(idText), Color::White(), true, eCDTTextDesc);
}

}  // namespace

void guiSpinResult::OnCreate() {
    const Node* context = Require("Image(Context)");
    _cards = RequireAll(context, "Image (Info)/card ({0})/card", _UI_SPIN_CARD_MAX_, 1);
    _luck = context->Require("Image (luck)");
    _back = context->Require("Button(Back)");
    _share = context->Require("Button (Share)");
    _again = context->Require("Button(SpinTenAgain)");
    _top = context->Require("Image (Top)");
    _heroInfo = context->Require("Image (HeroInfo)");
    _newMark = context->Require("Image (new)");
    _wishMark = context->Require("Image (wish)");
    _paper = context->Require("Image (Paper)");
    _flash = context->Require("Image (modelfadein)");

    const bool kuaibao = EqualsIgnoreCase(Channel()->GetDownloadChannelInfo(), "KUAIBAO");
    SetSprite(_paper, "Scan", guiManager::LoadIcon(kuaibao ? "icon/scan_kuaibao" : "icon/scan"));

    CloseOnClick("Image(Context)/Button(Back)");
    ResetButton(_luck->Require<Button>(), [this] { OnClickLuckTip(); });
    ResetButton(_share->Require<Button>(), [this] { OnClickShare(); });
    ResetButton(_again->Require<Button>(), [this] { OnClickSpinAgain(); });
    ResetButton(_again->Require<Button>("Button(heroshow)"), [this] { OnClickSwitchHeroShow(); });
    ResetButton(_paper->Require<Button>("Button(Close)"), [this] { OnClickCloseSharePaper(); });
    for (const Node* choice : _share->Require("Image (mini)")->Children()) {
        // The index is captured by value when the window is created, so the order of the children
        // in the layout decides which share type each button reports.
        ResetButton(choice->Require<Button>(), [this, index = choice->SiblingIndex()] { OnClickShareType(index); });
    }
}

void guiSpinResult::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Gui()->Set3DUIParams(true, kSummonBackdrop, true);
    // Drops a reward left from an earlier result, so that it can't turn up with this one. For the
    // same reason SetShowItemResult has to come after Show.
    _listItemResult.reset();
    for (Node* node : {_flash, _paper, _share->Require("Image (mini)"), _newMark, _wishMark}) SetShown(node, false);

    const Player* player = LocalPlayer();
    if (!player) return;
    SetShown(_again, "Button(heroshow)", player->GetPlayerData()->uSpinTotalTimes >= kSummonsForModelSwitch);
    // Reads the saved choice only once; later OnClickSwitchHeroShow keeps the member and the
    // preference in step. The line stands below the player check because the key needs a role, and
    // an early read would use up the flag. With nothing saved, the default of 1 turns models on.
    if (!std::exchange(_bPreferenceRead, true)) _bShowHeroModel = Prefs::GetInt(ShowHeroKey(*player), 1) == 1;
    SetShown(_again, "Button(heroshow)/Image(check)", _bShowHeroModel);
}

// The 3D backdrop is switched off only if the summoning window isn't showing. The held-back reward
// comes last, once the reveal has been cancelled.
void guiSpinResult::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    CancelReveal();
    if (!Gui()->IsWndShow(eUISpinType)) Gui()->Set3DUIParams(false, 0, true);
    ShowWaitingReward();
}

void guiSpinResult::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    const SummonOffer offer(*LocalPlayer(), _eSpinType, kTenSummons);
    // The flag is true for a summon outside the guild when the player has tickets, or when
    // diamonds can't buy it. With no tickets and a diamond price it is false.
    offer.ShowCost(_again, !offer.IsGuild() && (offer.HasTickets() || !offer.IsSoldForDiamonds()));
}

void guiSpinResult::SetShowItemResult(const ItemList& listItem, const std::string& szTip) {
    _listItemResult = listItem;
    _listItemResultTip = szTip;
}

// Empties the store before showing, so a reward appears once even though both Hide and
// OnClickSpinAgain call this. An empty list still counts as waiting, because the optional itself
// is tested. The result tells the caller whether something was shown.
bool guiSpinResult::ShowWaitingReward() {
    const std::optional<ItemList> items = std::exchange(_listItemResult, std::nullopt);
    if (!items) return false;
    Gui()->ShowWnd(eUICommonType);
    Screens().Common().ShowRewardResult(*items, _listItemResultTip);
    return true;
}

// Does nothing for a hero without a table row, so the former model stays. With withExtras false,
// as ShowShare calls it, it stops after the model and the description and leaves the buttons and
// marks alone.
void guiSpinResult::ShowOneSpinModel(const _stMolinInfo& hero, bool withExtras) {
    const MolinData* row = Tables()->GetMolinConfig()->GetData(hero.idMolin);
    if (!row) return;
    PlaceModel(*row);
    DescribeHero(*row, hero.ucStepLev);
    if (!withExtras) return;
    SetShown(_back, true);
    ShowShareButton(hero.ucStepLev >= kHighGradeStep);
    SetShown(_again, false);
    SetShown(_newMark, hero.ucStepLev > 1 && LocalPlayer() && !OwnsAnother(*LocalPlayer(), hero));
    // Zero stands for no wish hero, so it must not be compared with a hero's id.
    SetShown(_wishMark, _idLastWishHero != 0 && hero.id == _idLastWishHero);
    // Comes after PlaceModel, since the talk lines and the animator belong to the new model. The
    // hero stays silent while the share paper is up.
    if (!_paper->IsActiveSelf()) Greet();
}

void guiSpinResult::PlaceModel(const MolinData& row) {
    DestroyModel();
    Node* model = Instantiate(Tables()->Load(row.szTemplate), Gui()->GetUI3DLayer());
    // Stored before the null check, so that a failed load leaves no pointer to the destroyed model
    // and Greet can simply skip.
    _objModelView = model;
    if (!model) return;
    const auto* offset = model->GetComponent<uiCameraOffset>();
    // Applied to the whole tree, because a layer set on the root alone would not reach the child
    // nodes.
    model->SetLayerRecursively(LayerByName("UI3DTOON"));
    model->SetLocalPosition(offset ? offset->_vecOffset : kModelPlace);
    model->SetLocalEuler(offset ? offset->_vecRoation : kModelTurn);
    model->SetLocalScale(row.fUIScale);
}

void guiSpinResult::DestroyModel() {
    if (_objModelView) _objModelView->Destroy();
}

// The quality frame, name and colour come from the step of the summoned hero, not from its table
// row, so two copies of one kind can look different.
void guiSpinResult::DescribeHero(const MolinData& row, uint32_t step) {
    const MolinDataConfig& heroes = *Tables()->GetMolinConfig();
    SetShown(_top, true);
    SetSprite(_top, "frame", guiManager::GetHeroSlotQualityBG(step, 1));
    SetSprite(_top, "frame/icon", row.GetIcon());
    SetText(_top, "Name", row.getName());
    SetText(_top, "Quality", heroes.GetQualityName(step));
    for (const char* label : {"Name", "Quality"}) _top->Require<Text>(label)->SetColor(GetHeroQualityColor(step));

    const uint32_t race = row.uRace;
    const uint32_t profession = row.ucEquipmentProfessionType;
    SetShown(_heroInfo, true);
    SetSprite(_heroInfo, "Button (race)/Icon", guiManager::GetRaceImg(race));
    // Both buttons are set up again for each hero, because their handlers hold that hero's race
    // and profession by value.
    ResetButton(
        _heroInfo->Require<Button>("Button (race)"), [this, race] { OnClickRace(race); }, RaceName(race));
    SetSprite(_heroInfo, "Button (profession)/Icon", guiManager::GetProfessionImg(profession));
    ResetButton(
        _heroInfo->Require<Button>("Button (profession)"), [this, profession] { OnClickProfession(profession); },
        GameTxt(eGTDProfession0 + profession));
}

// Needs a model with at least one talk line; the emptiness check also protects the random index. A
// model without lines skips the special idle animation too.
void guiSpinResult::Greet() {
    const ModelInfo* info = _objModelView ? _objModelView->GetComponent<ModelInfo>() : nullptr;
    if (!info || info->_arrSummonTalk.empty()) return;
    const std::vector<std::string>& lines = info->_arrSummonTalk;
    Audio()->Play(AudioTalk, lines[Random::Cosmetic().Range(0, static_cast<int32_t>(lines.size()))]);
    if (Animator* animator = _objModelView->GetComponentInChildren<Animator>()) {
        animator->ResetTrigger("IDLESPEC");
        animator->SetTrigger("IDLESPEC");
    }
}

// The reward badge depends only on today's shares, not on show. With a daily maximum of 1 it
// appears at 0 shares and is gone after the first.
void guiSpinResult::ShowShareButton(bool show) {
    SetShown(_share, show);
    const GameDataConfig& game = *Tables()->GetGameConfig();
    const Player* player = LocalPlayer();
    SetShown(_share, "Image (reward)",
             player && player->GetPlayerData()->ucTodayShareTimes < game._uPerdayShareRewardTimesMax);
    FormatFill(_share, "Image (reward)/TextMeshPro Text", game._uSharRewardDiamonds);
}

// Sets up the paper for a screenshot, which is taken after a delay of 0.5 so that the changes can
// reach the screen. The steps chain through Invoke: ShareNow takes the picture, and ShareFinish
// follows after a further delay of 1.
void guiSpinResult::ShowShare(const _stMolinInfo& hero, int32_t) {
    HideCards();
    SetShown(_paper, true);
    // Hidden so that it isn't in the picture; ShareFinish brings it back.
    SetShown(_paper, "Button(Close)", false);
    SetShown(_luck, false);
    ShowOneSpinModel(hero, false);
    if (!LocalPlayer()) return;
    const _stPlayerData& data = *LocalPlayer()->GetPlayerData();
    SetShown(_again, false);
    SetText(_paper, "Name", Literal(data.szName));
    // The role id as eight upper-case hex digits, padded with zeros: 255 becomes 000000FF.
    FormatFill(_paper, "Code", ToUpper(Format("{0:x8}", data.idRole)));
    SetSprite(_paper, "Face", guiManager::GetFaceIcon(data.GetFaceId()));
    Invoke("ShareNow", 0.5f, [this] { ShareNow(); });
}

void guiSpinResult::ShareNow() {
    Channel()->SharedScreentshot();
    Invoke("ShareFinish", 1, [this] { ShareFinish(); });
}

void guiSpinResult::ShareFinish() {
    SetShown(_paper, "Button(Close)", true);
}

// The order of the checks matters. A waiting reward is shown in place of the summon, so the player
// has to click again. Only when the bag, the hero room and the order itself all pass does
// PutOutFires run.
void guiSpinResult::OnClickSpinAgain() {
    const Player* player = LocalPlayer();
    if (IsShowingModels() || !player || !RequireFreeSlots()) return;
    if (ShowWaitingReward() || !CheckHeroRoom(*player, kTenSummons)) return;
    const bool guided = player->GetMaxMapLev() >= kFirstGuidedMapLevel;
    const SummonOffer offer(*player, _eSpinType, kTenSummons);
    if (offer.Order(true, guided ? eDialogSpinResultType : eWndMax)) PutOutFires();
}

void guiSpinResult::OnClickHero(uint32_t idHero) {
    // The book covers this window, which stays open with its waiting reward; closing the book shows it again.
    if (!IsTurningCards()) Gui()->ShowWnd(eUIHeroBookType, idHero, eDialogSpinResultType);
}

void guiSpinResult::OnClickLuckTip() {
    if (!Screens().Help().IsMainEventRunning()) Gui()->ShowDialogTip(GameTxt(eGTOQITip));
}

// Relies on the race texts having consecutive ids in the order of the race numbers; professions
// work the same way.
void guiSpinResult::OnClickRace(uint32_t race) {
    ShowDescription(eGTDRace0 + race);
}

void guiSpinResult::OnClickProfession(uint32_t profession) {
    ShowDescription(eGTDProfession0 + profession);
}

// Saves at once, under the key that Show reads.
void guiSpinResult::OnClickSwitchHeroShow() {
    if (!LocalPlayer()) return;
    _bShowHeroModel = !_bShowHeroModel;
    SetShown(_again, "Button(heroshow)/Image(check)", _bShowHeroModel);
    Prefs::SetInt(ShowHeroKey(*LocalPlayer()), _bShowHeroModel);
    Prefs::Save();
}

// Shares the hero with the highest step; on a tie the first wins, so steps 3, 5, 5 pick the second
// hero. The empty check is required because the result of max_element is dereferenced.
void guiSpinResult::OnClickShare() {
    if (Screens().Help().IsMainEventRunning() || _listMolin.empty()) return;
    ShowShare(**std::ranges::max_element(_listMolin, {}, [](const auto& hero) { return uint32_t{hero->ucStepLev}; }));
}

// Any choice closes the small menu. The four valid indexes all lead to the same share, and the
// index goes no further.
void guiSpinResult::OnClickShareType(int32_t index) {
    SetShown(_share, "Image (mini)", false);
    if (index >= 0 && index < kShareTypes) OnClickShare();
}

// Closes the whole window along with the paper, since ShowShare has already put away the cards and
// the button for another summon.
void guiSpinResult::OnClickCloseSharePaper() {
    SetShown(_paper, false);
    OnClickClose();
}

}  // namespace tarnvale
