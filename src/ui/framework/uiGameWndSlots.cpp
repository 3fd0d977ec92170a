/*
 * Fills the slot buttons of game windows with items, skills, heroes, rewards and teams, and opens
 * the window that fits when one is clicked. Parts of a slot are looked up by child name, and
 * optional ones that a layout lacks are passed over. Item slots go from UpdateItemSlot through
 * UpdateItemSlotEx to DrawItem; hero slots end in the overload that takes a data id. A button may
 * be filled again, so what the last content turned on must be turned off.
 */
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "model/Molin.h"
#include "model/Monster.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiScreenTip.h"
#include "ui/heroes/guiAttrInfo.h"
#include "ui/heroes/guiHeroInfo.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {

namespace {

constexpr uint32_t kEmptySlotQuality = 10;
constexpr uint32_t kStarsPerTier = 5;
constexpr Color kResonanceLevelColor = Color::FromBytes(127, 211, 255);
constexpr Color kLevelColor = Color::FromBytes(255, 240, 220);

// Returns the child even when it has just been hidden, so a caller may still write to it. Null
// means that this layout has no such child.
Node* ShowIfPresent(const Node* slot, std::string_view name, bool shown) {
    Node* child = slot->Find(name);
    if (child) child->SetActive(shown);
    return child;
}

void ShowPicture(const Node* slot, std::string_view name, const Sprite* sprite) {
    if (const Node* child = ShowIfPresent(slot, name, true)) SetSprite(child, "", sprite);
}

void HideChildren(const Node* slot) {
    for (Node* child : slot->Children()) child->SetActive(false);
}

void DrawCount(const Node* slot, const ItemData& data, uint32_t count) {
    // A lone piece of gear or remains item shows no number; two of them, or one item of another
    // kind, do.
    const bool unique = count <= 1 && (data.isEquipment() || data.isRelicEquipment() || data.IsRemainsItem());
    if (const Node* label = ShowIfPresent(slot, "Overlay", !unique)) {
        SetText(label, "", unique ? ToText(count) : GobalFun::FormatKMT(count));
    }
}

void DrawStars(const Node* slot, const Item& item) {
    uint32_t level = 0;
    if (item.GetData()->isEquipment() || item.GetData()->isRelicEquipment()) {
        // The relic level goes first, and the ordinary level counts when that is 0. Items that are
        // not equipment stay at 0, which hides the stars.
        level = item.GetRelicEquipmentStrengthenLevel();
        if (level == 0) level = item.GetStrengthenLevel();
    }
    const Node* stars = ShowIfPresent(slot, "SStars", level != 0);
    for (uint32_t i = 0; stars && level != 0 && i < kStarsPerTier; ++i) {
        Node* star = stars->Require(Format("S ({0})", i));
        // Levels count from 1, so one is taken off before the split into tiers. Level 5 lights all
        // five stars of tier 0; level 7 becomes 6, which lights stars 0 and 1 with the sprite of
        // tier 1.
        star->SetActive((level - 1) % kStarsPerTier >= i);
        SetSprite(star, "", guiManager::GetStrengthenStars((level - 1) / kStarsPerTier));
    }
}

/// In the storage, what is ready to be used says so.
void DrawStoreMarks(const Node* slot, const ItemData& data, uint32_t count) {
    if (data.isPack()) ShowIfPresent(slot, "new", true);
    const Node* bar = data._uType == eItemTypeHeroSoulStone ? ShowIfPresent(slot, "Bar", true) : nullptr;
    if (!bar) return;
    // At least 1, so that data of 0 does not divide by zero. With 30 held and 50 needed the bar
    // fills to 0.6, reads 30/50 and the mark stays off.
    const uint32_t need = std::max(data._effectData0, 1u);
    bar->Require<Image>("Fill")->SetFillAmount(static_cast<float>(count) / static_cast<float>(need));
    SetText(bar, "Overlay", Format("{0}/{1}", count, need));
    // The bar has its own count, so the number that DrawCount has just shown goes off again. This
    // must therefore run after it.
    ShowIfPresent(slot, "Overlay", false);
    ShowIfPresent(slot, "new", count >= need);
}

void DrawItem(const Node* slot, const Item& item, bool bBetter, eUIGameWndType eUIType) {
    const ItemData& data = *item.GetData();
    const uint32_t count = item.GetInfo()->usOverlay;
    const uint32_t variant = data.IsRemainsItem() ? 1 : data._uType == eItemTypeRune ? 2 : 0;
    SetSprite(slot, "", guiManager::GetItemSlotQualityBG(item.GetItemQualityLev(), variant));
    ShowPicture(slot, "Icon", data.GetIcon());
    DrawCount(slot, data, count);
    ShowIfPresent(slot, "Better", bBetter);
    DrawStars(slot, item);
    if (data.isEquipment())
        ShowPicture(slot, "EquipPro", guiManager::GetProfessionImg(data._uEquipmentProfessionType, true));
    if (eUIType == eUIStoreType) DrawStoreMarks(slot, data, count);
}

}  // namespace

void uiGameWnd::UpdateItemSlotEx(Button* button, Item* item, bool bBetter, bool bSelect, eUIGameWndType eUIType) {
    const Node* slot = button->GetNode();
    // DrawItem shows these for some kinds of item and leaves them alone for others. Without this,
    // a slot that last held a soul stone would keep its bar.
    for (const char* name : {"Bar", "new", "EquipPro"}) ShowIfPresent(slot, name, false);
    if (item && item->GetData()) {
        DrawItem(slot, *item, bBetter, eUIType);
    } else {
        SetSprite(slot, "", guiManager::GetItemSlotQualityBG(kEmptySlotQuality, 0));
        HideChildren(slot);
    }
    // Set last, because an empty slot has just hidden all its children, this one included.
    ShowIfPresent(slot, "Select", bSelect);
}

void uiGameWnd::UpdateItemSlot(Button* button, Item* item, bool bBetter, bool bSelect, eUIGameWndType type) {
    // eWndMax means that the caller made no choice, and the window's own type decides whether
    // store marks appear.
    UpdateItemSlotEx(button, item, bBetter, bSelect, type == eWndMax ? _eType : type);
}

void uiGameWnd::UpdateSkillSlot(Button* button, const SkillData* skill, bool, uint32_t lev) {
    if (Image* icon = button->GetNode()->Find<Image>("Image/icon")) icon->SetSprite(skill ? skill->GetIcon() : nullptr);
    if (Text* level = button->GetNode()->Find<Text>(kLabel)) level->SetText(ToText(std::max(lev, 1u)));
}

void uiGameWnd::UpdateHeroSlot(Button* button, uint32_t idHeroData, uint32_t uStep, uint32_t uLevel, bool bSelect,
                               bool bLock, bool bRP, bool bSoulResonance, uint32_t) {
    const Node* slot = button->GetNode();
    if (const MolinData* data = Tables()->GetMolinConfig()->GetData(idHeroData)) {
        ShowPicture(slot, "Icon", data->GetIcon());
        ShowPicture(slot, "Color", guiManager::GetHeroSlotQualityBG(uStep, 0));
        ShowPicture(slot, "Race", guiManager::GetRaceImg(data->uRace, 0));
        if (const Node* level = ShowIfPresent(slot, "TextMeshPro Text(level)", true)) {
            SetText(level, "", GameTxt(eGTDLevel, uLevel));
            level->Require<Text>()->SetColor(bSoulResonance ? kResonanceLevelColor : kLevelColor);
        }
        ShowIfPresent(slot, "Lock", bLock);
        ShowIfPresent(slot, "Red", bRP);
    } else {
        HideChildren(slot);
    }
    ShowIfPresent(slot, "Select", bSelect);
}

void uiGameWnd::UpdateHeroSlot(Button* button, IMolin* hero, bool bSelect, bool bLock, bool bRPS) {
    if (!hero || !hero->GetData()) return UpdateHeroSlot(button, 0u, 0u, 0u, bSelect, bLock);
    Molin* owned = dynamic_cast<Molin*>(hero);
    // The equipment is compared when the caller asks for the badge and the hero is a Molin; for
    // any other IMolin the badge stays off.
    const bool badge = owned && bRPS && (owned->hasBetterEquipment() || owned->hasBetterRelicEquipment());
    const IRole* owner = owned ? owned->GetOwner() : nullptr;
    UpdateHeroSlot(button, hero->GetData()->id, hero->GetStepLev(), hero->GetLevel(), bSelect, bLock, badge,
                   owner && owned->IsInSoulResonance(), owner ? owner->GetSoulResonanceLevel() : 0);
}

void uiGameWnd::ShowItemSlot(Button* button, const std::shared_ptr<Item>& item) {
    // The handler holds its own shared pointer, so the item outlives the caller's reference for as
    // long as the handler exists.
    ResetButton(button, [this, item] { OnClickItem(item.get()); });
    UpdateItemSlot(button, item.get());
}

void uiGameWnd::UpdateRewardSlot(uint32_t idDroptable, Buttons buttons, bool bEmptyShow, float fMoneyX) {
    const DroptableData* drop = Tables()->GetDroptableConfig()->GetDroptableData(idDroptable);
    if (!drop) {
        Log::Error("UpdateRewardSlot Lost Droptable {0}", idDroptable);
        for (const Button* button : buttons) {
            if (button) SetShown(button, false);
        }
        return;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        // Button i stands for drop item i. A null button skips its item and does not move the
        // later ones up.
        Item* view = drop->GetDropItemView(static_cast<int32_t>(i));
        std::shared_ptr<Item> item = view ? view->shared_from_this() : nullptr;
        if (item && fMoneyX != 1 && item->GetInfo()->idData < eMoneyMax) {
            // The multiplier applies to money, whose ids lie below eMoneyMax. The amount is
            // written to a clone and not to the item the drop hands out: 200 at a rate of 1.5
            // becomes 300.
            item = item->Clone();
            item->GetInfo()->usOverlay = FloatToUInt(static_cast<float>(item->GetInfo()->usOverlay) * fMoneyX);
        }
        SetShown(buttons[i], item || bEmptyShow);
        if (item) BindSlotClick(buttons[i], [this, item] { OnClickItem(item.get()); });
        if (item || bEmptyShow) UpdateItemSlot(buttons[i], item.get());
    }
}

void uiGameWnd::UpdateTeamSlotInfo(std::shared_ptr<_stRoleInfo> team, Buttons buttons, bool bClickInfo) {
    if (!team) return;
    std::shared_ptr<IRole> side;
    // Level 0 marks a monster side. It is read before the move, which leaves team null.
    if (team->uLevel == 0) {
        side = std::make_shared<Monster>(std::move(team));
    } else {
        side = std::make_shared<IPlayer>();
        static_cast<IPlayer&>(*side).Create(std::move(team));
    }
    UpdateTeamSlotInfo(side->GetTeamList(), buttons, bClickInfo);
}

void uiGameWnd::UpdateTeamSlotInfo(const std::vector<std::shared_ptr<IMolin>>& team, Buttons buttons, bool bClickInfo) {
    for (size_t i = 0; i < std::min<size_t>(kTeamSlots, buttons.size()); ++i) {
        const std::shared_ptr<IMolin> hero = i < team.size() ? team[i] : nullptr;
        // Done before the test for a hero, so that a button whose place is now vacant does not
        // keep the click of its last hero. A team shorter than the row leaves the remaining
        // buttons hidden.
        if (bClickInfo) buttons[i]->onClick.RemoveAll();
        SetShown(buttons[i], hero != nullptr);
        if (!hero) continue;
        // A hero of a side made only for show must keep that side alive.
        const auto side = hero->GetOwner() ? hero->GetOwner()->weak_from_this().lock() : nullptr;
        // An owner that no shared pointer holds gives an empty side instead of an exception,
        // thanks to weak_from_this. The hero is captured too, since the raw pointer passed on
        // click needs something to hold it.
        if (bClickInfo) BindSlotClick(buttons[i], [this, side, hero] { OnClickHeroSlot(hero.get()); });
        UpdateHeroSlot(buttons[i], hero.get());
    }
}

void uiGameWnd::OnClickHeroBook(uint32_t idHero) {
    Gui()->ShowWnd(eUIHeroBookType, static_cast<int32_t>(idHero));
}

void uiGameWnd::OnClickItem(Item* item) {
    if (!item || !item->GetData()) return;
    if (item->GetData()->_uType == eItemTypeHeroStone) return OnClickHeroBook(item->GetData()->_effectData0);
    DescribeItem(item, _eType);
}

void uiGameWnd::OnClickItem(uint32_t idData) {
    // The holder of the display item is a temporary that lasts to the end of this statement, so
    // the raw pointer is valid throughout the inner call.
    OnClickItem(Item::ForDisplay(idData).get());
}

void uiGameWnd::OnClickStatuSlot(uint32_t idStatus, Node* focus) {
    Log::Info("Click Status {0}", idStatus);
    Gui()->GetScreenTip()->ShowStatusInfo(idStatus, focus);
}

void uiGameWnd::OnClickHeroSlot(IMolin* hero) {
    if (!hero) return;
    if (Molin* owned = dynamic_cast<Molin*>(hero)) {
        Gui()->ShowWnd(eUIHeroInfoType);
        Gui()->GetHeroInfoWnd()->ShowHeroInfo(owned);
    } else {
        Gui()->ShowWnd(eUIAttrInfoType);
        Gui()->GetAttrInfoWnd()->ShowHeroInfo(hero, false);
    }
}

}  // namespace tarnvale
