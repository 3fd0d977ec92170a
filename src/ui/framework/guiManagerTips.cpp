/*
 * Shows the short-lived messages: tips, floating texts, item gains, the battle banner and the
 * black mask. Item gains run from `ShowDropItemPopList` through `OnDropItem` to `AddScreenPopTxt`,
 * which spaces them by `_fLastPopTxtLeaveTime`, the delay that `OnUpdate` counts down.
 * `AddScreenTxt` instead stacks texts by the frame and point it remembers from the last one. Both
 * return null when no node can be made, and `SetMoveOffset` and `SetDelayVisible` accept that
 * null, so their calls can be chained.
 */
#include "data/tables/ItemDataConfig.h"
#include "engine/base/Strings.h"
#include "ui/framework/DropBonus.h"
#include "ui/framework/Ui.h"
#include "ui/framework/dialogs/uiCommonDialog.h"
#include "ui/framework/widgets/uiFightValueEffect.h"

namespace tarnvale {

namespace {

constexpr uint32_t kScreenTxtStyles = 10;
constexpr float kScreenTxtStacking = 25;

// Only adds a note; the amount already in `text` is left as it is. With a bonus of 20 percent,
// "Gold +100" becomes "Gold +100 (+20%)", while a gathering block gets a word in place of the
// number.
std::string WithBonusNote(const std::string& text, uint32_t uClearFunc) {
    if (IsGatheringBlock(uClearFunc)) return Format("{0} {1}", text, GameTxt(eGTDDouble));
    return Format("{0} (+{1}%)", text, DropBonusPercent(uClearFunc));
}

}  // namespace

void guiManager::PopIn(Node* node, float scale) {
    node->SetLocalScale(0.1f);
    Tween::Scale(node, scale, 0.25f).SetEase(Ease::InOutBack).SetUnscaled();
}

// The plain tip ignores `dlgtype`, and the dialog ignores `color`.
void guiManager::ShowTips(const std::string& text, const Color& color, bool bDlgTip, _eCommonDialogType dlgtype) {
    if (!bDlgTip) return ScreenTipScreen::CurrentScreen().ShowTips(text, color);
    ShowWnd(eUICommonType);
    CommonScreen::CurrentScreen().ShowCommonInfo(dlgtype, 0, 0, text);
}

void guiManager::ShowTipEx(_eCommonDialogType kind, int32_t nData1, int32_t nData2, const std::string& text) {
    const Node* dialog = uiCommonDialog::Create("CommonTip", GetNode());
    if (!dialog) return;
    // This one pops in even during a lesson.
    if (Node* context = dialog->Find("Image(Context)")) PopIn(context, 1);
    dialog->Require<uiCommonDialog>()->ShowCommonInfo(kind, nData1, nData2, text);
}

Node* guiManager::AddScreenTxt(bool bBattle, const std::string& text, const Color& color, const Vec3& screenPoint,
                               uint32_t idStyle, const std::string& iconPath) {
    if (!_txtScreenTxtNode || idStyle >= kScreenTxtStyles) return nullptr;
    Node* node = Instantiate(Tables()->Load(Format("screentxt{0}", idStyle)),
                             bBattle ? _tfBattleScrenTxtNode : _txtScreenTxtNode);
    if (!node) return nullptr;
    // Texts added at one point within one frame would cover each other, so each is raised a step
    // further: three of them get counts 0, 1 and 2 and sit 0, 25 and 50 higher. A new frame or
    // another point starts again at 0.
    const bool samePoint =
        _fLastScreentTxtTime == Time::FrameCount() && glm::distance(screenPoint, _vecLastScreenTxtPos) < 1e-5f;
    _nScreenTxtSamePosTimes = samePoint ? _nScreenTxtSamePosTimes + 1 : 0;
    _fLastScreentTxtTime = Time::FrameCount();
    _vecLastScreenTxtPos = screenPoint;

    Text* label = node->Require<Text>();
    label->SetText(text);
    label->SetColor(color);
    if (Image* icon = node->Find<Image>("icon")) {
        SetShown(icon, !iconPath.empty());
        // Placed from the label's centre towards its left edge, so the text must be set before its
        // width is read: a width of 200 gives x = -60.
        if (!iconPath.empty()) icon->GetNode()->SetAnchoredPosition({-label->PreferredWidth() / 2 + 50 - 10, -10});
        if (const Sprite* sprite = LoadSprite(iconPath)) icon->SetSprite(sprite);
    }
    // Dividing by the world scale turns screen pixels into layout units, and taking off half the
    // size moves the origin from the corner to the centre. With scale 2 and size 960 by 540, the
    // point (960, 540) becomes (0, 0).
    node->SetAnchoredPosition(Vec2(screenPoint) / Vec2(_txtScreenTxtNode->WorldScale()) -
                              _txtScreenTxtNode->Size() / 2.0f +
                              Vec2(0, kScreenTxtStacking * static_cast<float>(_nScreenTxtSamePosTimes)));
    return node;
}

Node* guiManager::AddScreenPopTxt(uint32_t idItemData, const std::string& text, const Color& color) {
    constexpr int kCentredLength = 16;
    Node* node = _txtScreenTxtNode ? Instantiate(Tables()->Load("screenpoptxt"), _txtScreenTxtNode) : nullptr;
    if (!node) return nullptr;
    uiGameWnd::UpdateItemSlotEx(node->Require<Button>("icon"), Item::ForDisplay(idItemData).get());
    SetShown(node, "icon/Overlay", false);
    SetShown(node, "icon/EquipPro", false);
    Text* label = node->Require<Text>(kLabel);
    label->SetText(text);
    label->SetColor(color);
    // Shifts a short text right by 10 for each character below 16: 12 characters give 40, and 16
    // or more give 0. The length is made signed first so that a longer text yields a negative
    // number, which `max` raises to 0.
    node->SetAnchoredPosition(Vec2(std::max(kCentredLength - static_cast<int>(Utf16Length(text)), 0) * 10, 0));
    // Takes the current delay, then books a second for the next text: three gains added at once
    // from 0 wait 0, 1 and 2 seconds.
    SetDelayVisible(node, _fLastPopTxtLeaveTime);
    _fLastPopTxtLeaveTime += 1;
    return node;
}

void guiManager::SetMoveOffset(Node* floatingText, const Vec3& offset) {
    if (floatingText) floatingText->Require<uiFightValueEffect>()->SetMoveOffset(offset);
}

void guiManager::SetDelayVisible(Node* floatingText, float seconds) {
    if (floatingText) floatingText->Require<uiFightValueEffect>()->SetDelayVisible(seconds);
}

void guiManager::ShowDropItemPopList(const ItemList& listItem, uint32_t uClearFunc, uint32_t idRemainExtra,
                                     uint32_t uAddonMask, bool bShowRemainsTip) {
    for (const auto& item : listItem) {
        // `OnDropItem` dereferences the item's data, so entries without an item or data are left
        // out here.
        if (item && item->GetData()) OnDropItem(*item, uClearFunc, idRemainExtra, uAddonMask, bShowRemainsTip);
    }
}

void guiManager::OnDropItem(const Item& item, uint32_t uClearFunc, uint32_t idRemainExtra, uint32_t uAddonMask,
                            bool bShowRemainsTip) {
    const ItemData& data = *item.GetData();
    std::string text = Format("{0} +{1}", data.getName(), item.GetInfo()->usOverlay);
    if (data.IsRemainsItem() && bShowRemainsTip) ShowWnd(eUICommonType, eCDTRemainTips, static_cast<int32_t>(data._id));
    // Zero stands for no extra item. A match gets the extra note and skips the bonus note, so a
    // text carries at most one of them.
    if (idRemainExtra != 0 && idRemainExtra == item.GetID()) {
        text = Format("{0} {1}", text, GameTxt(eGTDExtra));
    } else if (IsBoostedMoney(data._id, uAddonMask)) {
        text = WithBonusNote(text, uClearFunc);
    }
    SetMoveOffset(AddScreenPopTxt(data._id, text, Item::GetItemQualityLevColor(item.GetItemQualityLev())), {0, -30, 0});
}

// Battle texts hang under another node and stay.
void guiManager::ClearScreentTxt() {
    if (_txtScreenTxtNode) _txtScreenTxtNode->DestroyChildren();
}

void guiManager::ShowBattleTip(bool bBoss) {
    Node* banner = _tfBattleTip;
    if (!banner) return;
    banner->SetActive(true);
    SetText(banner, "Text (TMP)", GameTxt(bBoss ? eGTDChallengeTipBoss : eGTDChallengeTipNormal));
    SetSprite(banner, "", LoadIcon(bBoss ? "icon/Img_battle_05_001" : "icon/Img_battle_05_001_"));
    const float width = ScreenSize().x;
    banner->SetLocalPosition({-width, banner->LocalPosition().y, 0});
    const float y = banner->Position().y;
    // An earlier run must be stopped, or its closing call would switch off the banner just
    // started. The new one slides in from the left, rests at the middle for 0.9 seconds and leaves
    // to the right, 1.3 seconds in all; on a width of 1920 the stops are x = 960 and 2880.
    Tween::KillAll(banner);
    Tween::Sequence(banner)
        .Append(Tween::Move(banner, {width / 2, y, 0}, 0.2f))
        .Wait(0.9f)
        .Append(Tween::Move(banner, {width * 1.5f, y, 0}, 0.2f))
        .Call([banner] { banner->SetActive(false); });
}

void guiManager::ShowMaskFadeOut() {
    if (!_mask) return;
    // A hide still pending from an earlier call would cut this fade short: called again after 0.6
    // seconds, the mask would vanish 0.4 seconds into the new fade.
    CancelInvoke("HideMask");
    SetShown(_mask, true);
    // Also restores full opacity, which the previous fade took down to 0.
    _mask->SetColor(Color::Black());
    Tween::KillAll(_mask->GetNode());
    Tween::Fade(_mask->GetNode(), 0, 1);
    Invoke("HideMask", 1, [this] { HideMask(); });
}

void guiManager::HideMask() {
    if (_mask) SetShown(_mask, false);
}

}  // namespace tarnvale
