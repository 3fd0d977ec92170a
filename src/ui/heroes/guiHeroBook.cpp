/*
 * Shows one kind of hero at a time on a model stage, beside a list of the kinds that the race menu
 * admits. UpdateUIInfo refills that list with units made for display, and _idxSelect is a position
 * in the filtered list, so it has to be reset or looked up again when the race changes. The arrows
 * and the taps on the list go through MoveTo, which redraws the window. UpdateDetails remembers
 * the data row of the hero it drew, and the clicks on race, profession and skills work from that
 * row.
 */
#include "ui/heroes/guiHeroBook.h"

#include "battle/IMolin.h"
#include "data/tables/MolinDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/uiRaceMenu.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {

namespace {

const WindowClass<guiHeroBook> kWindow("layouts/heroes/HeroBook");

constexpr Vec3 kModelPlace{-0.93f, -1, 4.5f};

// The book also lists kinds the player does not own, so the unit is made from the id of the kind
// alone.
std::shared_ptr<IMolin> DisplayUnit(const MolinData& kind) {
    auto unit = std::make_shared<IMolin>();
    unit->Create(kind.id);
    return unit;
}

void Describe(uint32_t idText) {
    Gui()->ShowTipEx(eCDTTextDesc, static_cast<int32_t>(idText), 0, {});
}

}  // namespace

void guiHeroBook::OnCreate() {
    InitRichInfo();
    _uiRaceMenu = Require<uiRaceMenu>("Image(Context)/Panel/Image(racemenu)");
    _uiRaceMenu->SetGameWnd(this);
    _list = Require<RecyclingList>("Image(Context)/Panel/List");
    _hero = Require("Image(Context)/Hero");
    _skills = RequireAll<Button>(_hero, "Skill ({0})", kShownSkillTypes.size());
    for (size_t slot = 0; slot < _skills.size(); ++slot) {
        _skills[slot]->onClick.Add([this, slot] { OnClickSkillSlots(slot); });
    }
    CloseOnClick("Image(Context)/Button(Back)");
    OnClick("Image(Context)/Hero/Button (Pre)", [this] { OnClickPre(); });
    OnClick("Image(Context)/Hero/Button (Next)", [this] { OnClickNext(); });
    OnClick("Image(Context)/Hero/Heading/Button (race)", [this] { OnClickRace(); });
    OnClick("Image(Context)/Hero/Heading/Button (profession)", [this] { OnClickProfession(); });
    SetShown(OnClick("Image(Context)/Hero/Button (newmodel)", [this] { OnClickLookNewModel(); }), false);
}

void guiHeroBook::Show(int32_t kind, int32_t reopen, int32_t nData3) {
    Gui()->BringToFront(this);
    uiGameWnd::Show(kind, reopen, nData3);
    _nExtData1 = kind;
    _nExtData2 = reopen;
    Gui()->Set3DUIParams(true, 0, true);
    if (kind == 0) {
        _uiRaceMenu->OnClickRaceMenu(eRaceGod);
    } else if (const MolinData* row = Tables()->GetMolinConfig()->GetData(kind)) {
        // OnSelectRaceMenu sets the index to 0 and refills the list by race, so the position of
        // the kind is looked up only after the race is chosen.
        _uiRaceMenu->OnClickRaceMenu(row->uRace);
        _idxSelect = PositionOf(row->id);
    }
    UpdateUIInfo();
}

void guiHeroBook::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    _stage.Clear();
    Gui()->Set3DUIParams(false, 0, true);
    // Opened without a kind, or with the hero list showing, the book goes back to the hero list
    // page. The window named by `reopen` comes up after that.
    if (_nExtData1 == 0 || Gui()->IsWndShow(eUIHeroListType)) {
        Gui()->ShowWnd(eUINavFrame);
        NavFrameScreen::CurrentScreen().ShowNavPage(eUIHeroListType, 0, true);
        Gui()->ShowWnd(eUIHeroListType);
    }
    if (_nExtData2 != 0) Gui()->ShowWnd(static_cast<eUIGameWndType>(_nExtData2));
}

void guiHeroBook::OnUpdate() {
    const float degrees = _stage.TurnByDrag();
    if (const Node* others = NewModels()) {
        for (Node* model : others->Children()) model->Rotate(-kUp, degrees);
    }
}

void guiHeroBook::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    _uiRaceMenu->UpdateUIInfo();

    const MolinDataConfig& config = *Tables()->GetMolinConfig();
    // Clearing the list releases its units, so a pointer from GetHeroFilter must not be kept
    // across a refresh.
    _listHero.clear();
    for (uint32_t i = 0; i < config.GetMolinBookAmount(); ++i) {
        const MolinData& kind = *config.GetMolinBookDataByIdx(i);
        if (_uiRaceMenu->Admits(kind.uRace)) _listHero.push_back(DisplayUnit(kind));
    }
    RefreshList(_list, _listHero.size());
    SetShown(_hero, "Button (Pre)", _idxSelect > 0);
    // With five heroes, position 3 still offers the next one and position 4 does not. An empty
    // list at position 0 offers neither button.
    SetShown(_hero, "Button (Next)", _idxSelect + 1 < std::ssize(_listHero));
    if (const IMolin* hero = GetHeroFilter(_idxSelect)) UpdateDetails(*hero);
}

void guiHeroBook::UpdateDetails(const IMolin& hero) {
    // The row is remembered rather than the unit, because the next refill throws the units away
    // while the click handlers still need the data.
    const MolinData& kind = *(_lastMolinData = hero.GetData());
    DrawSkills(*this, _skills, hero);
    DrawKind(_hero->Require("Heading"), kind);
    // The greeting and the flourish run only when the stage answers true, so a refresh for which
    // it answers false stays quiet.
    if (!_stage.Show(kind.szTemplate, {kModelPlace, kind.fUIScale})) return;
    _stage.Greet(kind.id);
    _stage.Flourish();
}

IMolin* guiHeroBook::GetHeroFilter(int32_t n) const {
    return n >= 0 && n < std::ssize(_listHero) ? _listHero[n].get() : nullptr;
}

int32_t guiHeroBook::PositionOf(uint32_t kind) const {
    const auto found = std::ranges::find(_listHero, kind, [](const auto& hero) { return hero->GetData()->id; });
    return static_cast<int32_t>(found - _listHero.begin());
}

void guiHeroBook::OnSelectRaceMenu(_eRaceType) {
    _idxSelect = 0;
    UpdateUIInfo();
}

void guiHeroBook::OnClickHerolot(uint32_t kind) {
    MoveTo(PositionOf(kind));
}

void guiHeroBook::MoveTo(int32_t position) {
    // Stepping back from position 0 asks for -1, and PositionOf gives the list length for a
    // missing kind. GetHeroFilter finds no hero at either, so the selection stays.
    if (position == _idxSelect || !GetHeroFilter(position)) return;
    _idxSelect = position;
    UpdateUIInfo();
}

void guiHeroBook::OnClickRace() {
    if (_lastMolinData) Describe(RaceDescriptionId(*_lastMolinData));
}

void guiHeroBook::OnClickProfession() {
    if (_lastMolinData) Describe(ProfessionDescriptionId(*_lastMolinData));
}

void guiHeroBook::OnClickSkillSlots(size_t slot) {
    if (_lastMolinData) ShowSkillDescription(*DisplayUnit(*_lastMolinData), slot);
}

Node* guiHeroBook::NewModels() const {
    return _stage.Model() ? _stage.Model()->Parent()->Find("NewModel") : nullptr;
}

void guiHeroBook::OnClickLookNewModel() {
    const Node* others = NewModels();
    if (!others || others->ChildCount() == 0) return;
    SetShown(_stage.Model(), false);
    // With three models the counter values 0, 1, 2, 3 pick children 0, 1, 2, 0. The counter runs
    // on when another hero is shown.
    const Node* next = others->Child(static_cast<int>(_uIndexNewModel++ % others->ChildCount()));
    for (Node* model : others->Children()) SetShown(model, model == next);
}

}  // namespace tarnvale
