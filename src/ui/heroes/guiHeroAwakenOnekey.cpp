// The panel of the awakening window that awakens many heroes at once.
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "model/PlayerBookkeeping.h"
#include "ui/framework/Ui.h"
#include "ui/framework/uiGameCell.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/HeroRef.h"
#include "ui/heroes/guiHeroAwaken.h"

namespace tarnvale {

namespace {

// The mark is also the stored state of the select-all button: DrawPairs sets it and
// OnClickOnkeySelectAll reads it back.
constexpr std::string_view kSelectAllMark = "Panel/Button (all)/Checkmark";

/// One proposed awakening: the hero, what it becomes, and what it takes.
class uiMolinOnekeyAwakenCell : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override {
        const _stOnekeyAwakenPair* pair = Gui()->GetHeroAwakenWnd()->GetOnekeyAwakenPair(idx);
        Molin* hero = pair ? OwnedHero(pair->idMolin) : nullptr;
        if (!hero) return;
        UpdateHeroSlot(Require<Button>("Source"), hero);
        // The target is the same hero one step higher with its level kept, so a hero at step 5 and
        // level 80 is drawn at step 6 and level 80.
        UpdateHeroSlot(Require<Button>("Target"), hero->GetData()->id, hero->GetStepLev() + 1, hero->GetLevel(), false,
                       false, false, hero->IsInSoulResonance());
        // There are three slots, the window's four less the main hero. With two materials in the
        // pair, the third lookup finds no hero and its slot is hidden.
        for (int32_t i = 0; Button * slot : RequireAll<Button>(GetNode(), "Material ({0})", kMaterials, 1)) {
            Molin* material = OwnedHeroAt(pair->listMaterial, i++);
            SetShown(slot, material != nullptr);
            UpdateHeroSlot(slot, material);
        }
        SetShown(GetNode(), kMark, pair->bSelect);
        // The cell can be filled again for another pair, so the button is bound anew to the index
        // it now stands for.
        ResetButton(Require<Button>("Button (select)"), [this, idx] { OnClickSelect(idx); });
        NameCell(idx);
    }

    void OnClickSelect(int idx) {
        SetShown(GetNode(), kMark, Gui()->GetHeroAwakenWnd()->SetOnekeyAwakenPairSelect(idx));
    }

private:
    static constexpr size_t kMaterials = guiHeroAwaken::_AWAKEN_SLOTS_ - 1;
    static constexpr std::string_view kMark = "Button (select)/Checkmark";
};

const LayoutComponent<uiMolinOnekeyAwakenCell> kCell("uiMolinOnekeyAwakenCell");

}  // namespace

void guiHeroAwaken::BindOnekey() {
    _onekey = Require("Onekey");
    OnClick("Image(Context)/Button (onekey)", [this] { OnClickOpenOnekey(); });
    OnClick("Onekey/Background", [this] { OnClickCloseOnekey(); });
    OnClick("Onekey/Panel/Button(Close)", [this] { OnClickCloseOnekey(); });
    OnClick("Onekey/Panel/Button (all)", [this] { OnClickOnkeySelectAll(); });
    OnClick("Onekey/Panel/Button (Confirm)", [this] { OnClickOnekey(); });
}

void guiHeroAwaken::RebuildPairs() {
    // The old pairs are set aside for their ticks. While the panel is closed, the new pairs keep
    // the ticks PairForAwakening gave them, and only the opening button and its badge are updated.
    const auto before = std::exchange(_listOnekeyAwakenPair, PairForAwakening(*LocalPlayer()));
    Button* open = Require<Button>("Image(Context)/Button (onekey)");
    SetDisabled(open, _listOnekeyAwakenPair.empty());
    SetShown(open->GetNode(), "new", !_listOnekeyAwakenPair.empty());
    if (!_onekey->IsActiveSelf()) return;

    // Nothing may become ticked under the player's eyes, or confirming would use up heroes they meant to keep.
    for (_stOnekeyAwakenPair& pair : _listOnekeyAwakenPair) {
        // Hero 7 ticked with materials 3 and 5 stays ticked if the same pair comes back, but loses
        // its tick if the materials are now 3 and 6.
        pair.bSelect = std::ranges::any_of(before, [&](const _stOnekeyAwakenPair& old) {
            return old.bSelect && old.idMolin == pair.idMolin && old.listMaterial == pair.listMaterial;
        });
    }
    DrawPairs(_listOnekeyAwakenPair.size() != before.size());
}

void guiHeroAwaken::UpdateOnekeyUIInfo() {
    DrawPairs(true);
}

void guiHeroAwaken::DrawPairs(bool fromTop) {
    FillList(_onekey->Require<RecyclingList>("Panel/List"), _listOnekeyAwakenPair.size(), fromTop);
    UpdateOnekeyConfirm();
    // An empty list passes all_of and none_of alike, so it shows the mark and disables the confirm
    // button.
    SetShown(_onekey, kSelectAllMark, std::ranges::all_of(_listOnekeyAwakenPair, &_stOnekeyAwakenPair::bSelect));
}

void guiHeroAwaken::UpdateOnekeyConfirm() {
    SetDisabled(_onekey->Require<Button>("Panel/Button (Confirm)"),
                std::ranges::none_of(_listOnekeyAwakenPair, &_stOnekeyAwakenPair::bSelect));
}

// The pointer leads into the list itself and is good only until RebuildPairs or OnClickOnekey
// replaces the list.
const _stOnekeyAwakenPair* guiHeroAwaken::GetOnekeyAwakenPair(int32_t n) const {
    return bookkeeping::InRange(_listOnekeyAwakenPair, n) ? &_listOnekeyAwakenPair[n] : nullptr;
}

bool guiHeroAwaken::SetOnekeyAwakenPairSelect(int32_t n) {
    if (!GetOnekeyAwakenPair(n)) return false;
    bool& ticked = _listOnekeyAwakenPair[n].bSelect;
    ticked = !ticked;
    UpdateOnekeyConfirm();
    return ticked;
}

bool guiHeroAwaken::IsInOnekeyAwakenList(uint32_t id) const {
    return std::ranges::any_of(_listOnekeyAwakenPair, [id](const _stOnekeyAwakenPair& pair) {
        return pair.idMolin == id || std::ranges::count(pair.listMaterial, id) != 0;
    });
}

void guiHeroAwaken::OnClickOpenOnekey() {
    SetShown(_onekey, true);
    PlayTransformPopAniamtion(_onekey->Require("Panel"));
    // RebuildPairs does not draw while the panel is closed, so the list has to be drawn on
    // opening.
    UpdateOnekeyUIInfo();
}

void guiHeroAwaken::OnClickOnkeySelectAll() {
    const bool tick = !_onekey->Require(kSelectAllMark)->IsActiveSelf();
    for (_stOnekeyAwakenPair& pair : _listOnekeyAwakenPair) pair.bSelect = tick;
    UpdateOnekeyUIInfo();
}

void guiHeroAwaken::OnClickCloseOnekey() {
    SetShown(_onekey, false);
}

void guiHeroAwaken::OnClickOnekey() {
    // The list is emptied before the first request goes out, so a second click before the next
    // RebuildPairs finds no pair and does not ask for the same awakening again.
    for (const _stOnekeyAwakenPair& pair : std::exchange(_listOnekeyAwakenPair, {})) {
        const auto material = [&](size_t i) { return bookkeeping::ValueAt(pair.listMaterial, i); };
        if (pair.bSelect)
            Net()->Request_Action(actionMolinAwaken, material(0), material(1), material(2), 0, 0, pair.idMolin);
    }
    OnClickCloseOnekey();
    // Heroes put into the slots by hand may be among those the requests use up, so the slots start
    // empty again.
    _arrAwakenSlotId = {};
}

}  // namespace tarnvale
