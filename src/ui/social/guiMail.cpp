/*
 * Shows the mailbox as a list beside a reader and handles taking and deleting. ShowMailInfo makes
 * a mail current, asks the server for its text where needed and redraws everything through
 * UpdateUIInfo. The reader and the list cells share the current mail's id, which has to be set
 * before a redraw so that the highlighted row matches the open mail. A mail's flag decides its
 * buttons, its marks in the list and whether it may be deleted in bulk. Attachments are requested
 * from the server, while deletion goes through the kernel.
 */
#include "ui/social/guiMail.h"

#include "platform/ChannelInterface.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/ItemRules.h"
#include "ui/social/SocialUi.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiMail> kWindow("layouts/social/Mail");
const LayoutComponent<uiMailCellCallback> kCell("uiMailCellCallback");

// The count shown as the limit; from here on the counter changes colour.
constexpr uint32_t kCapacity = 100;
// From this count on, opening the window warns that the mailbox is filling up.
constexpr uint32_t kNearlyFull = 90;
// Used only to show the remaining days in the list; nothing is deleted here when it runs out.
constexpr uint32_t kLifetime = 30 * Calendar::kSecondsPerDay;
constexpr size_t kReaderSlots = 10;
constexpr size_t kCellSlots = 5;

bool HasUntakenParcel(const _stMailInfo& mail) {
    return mail.isItemMail() && mail.ucFlag != eMFGet;
}

// A mail that has been read still counts while its parcel has not been taken.
bool NeedsAttention(const _stMailInfo& mail) {
    return HasUntakenParcel(mail) || mail.ucFlag == eMFNew;
}

/// The server's clock may be a moment ahead of ours.
uint32_t AgeOf(const _stMailInfo& mail) {
    // Raising the server time to at least the creation time keeps the unsigned difference from
    // wrapping: created at 1000 with the clock at 998 gives 0.
    return std::max(Kernel()->GetServerTime(), mail.uCreateTime) - mail.uCreateTime;
}

std::string DateOf(const _stMailInfo& mail) {
    return GobalFun::GetTimeTextByPass(static_cast<int32_t>(AgeOf(mail)));
}

/// Draws the attached item, which is returned, or else the attached drop table.
std::shared_ptr<Item> DrawAttachments(uiGameWnd& window, const _stMailInfo& mail, uiGameWnd::Buttons slots) {
    // An item takes precedence; the drop table is used only when no item is attached.
    if (mail.idItem == 0 && mail.idDropTable != 0) {
        window.UpdateRewardSlot(mail.idDropTable, slots);
        return nullptr;
    }
    std::shared_ptr<Item> item = mail.idItem != 0 ? Item::ForDisplay(mail.idItem, mail.uItemAmount) : nullptr;
    // At most the first slot is used for a single item. The others are hidden explicitly, as they
    // may still be visible from a mail with a drop table.
    for (const Button* slot : slots) SetShown(slot, item && slot == slots.front());
    if (item) window.ShowItemSlot(slots.front(), item);
    return item;
}

}  // namespace

void guiMail::OnCreate() {
    _lvsMail = Require<RecyclingList>("Image(Context)/Image(List)/List");
    _tfReader = Require("Image(Context)/Image(Info)");
    _arrMailAddonItemSlots = RequireAll<Button>(_tfReader, "Image (addon)/Grid (item)/Slot ({0})", kReaderSlots);
    CloseOnClick("Image(Context)/Button(Back)");
    OnClick("Image(Context)/Button(onekeydelete)", [this] { OnClickOnekeyDelete(); });
    OnClick("Image(Context)/Button(onekeyget)", [this] { OnClickOnekeyGet(); });
    const std::string buttons = "Image(Context)/Image(Info)/Image (addon)/Grid (buttons)/";
    OnClick(buttons + "Button(Get)", [this] { OnClickMailGet(); });
    OnClick(buttons + "Button(Delete)", [this] { OnClickMailDelete(); });
    OnClick(buttons + "Button(QQ)", [this] { OnClickMailFollow(); });
    OnClick("Image(Context)/Image(Info)/Text (puretext)/Grid (buttons)/Button(Delete)",
            [this] { OnClickMailDelete(); });
}

// Opens the given mail, or the first one when the id is 0 or unknown. The base class comes first
// because UpdateUIInfo draws nothing while the window does not count as showing.
void guiMail::Show(int32_t idMail, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(idMail, nData2, nData3);
    idMail != 0 && Kernel()->GetMail(idMail) ? ShowMailInfo(idMail) : ShowFirstMail();
    if (Kernel()->GetMailAmount() >= kNearlyFull) Warn(GameTxt(eGTMailWillFullClearTip));
}

void guiMail::ShowFirstMail() {
    const _stMailInfo* first = Kernel()->GetMailByIdx(0);
    // With an empty mailbox there is still a redraw, which hides the reader and shows the empty
    // picture.
    first ? ShowMailInfo(first->idMail) : UpdateUIInfo();
}

void guiMail::ShowMailInfo(uint32_t idMail) {
    _stMailInfo* mail = Kernel()->GetMail(idMail);
    if (!mail) return;
    _idCurrentMail = idMail;
    const bool hasBody = !mail->szContext.empty();
    // Content is requested when the text is absent or the mail is new, so a read mail with its
    // text causes no traffic. A new mail that already has its text is marked as read at once; one
    // without text keeps its flag here.
    if (!hasBody || mail->ucFlag == eMFNew) Net()->Request_Mail_Action(MSG_INFO_MAIL::kContent, idMail);
    if (hasBody && mail->ucFlag == eMFNew) mail->ucFlag = eMFRead;
    UpdateUIInfo();
}

void guiMail::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    const uint32_t count = Kernel()->GetMailAmount();
    UpdateList(_lvsMail, count);
    FormatFill(GetNode(), "Image(Context)/TextMeshPro Text (cap)", count, kCapacity);
    Require<uiColorSelecter>("Image(Context)/TextMeshPro Text (cap)")->ChangeColor(count >= kCapacity ? 1 : 0);
    SetShown(GetNode(), "Image(Context)/Image (empty)", count == 0);

    // Looked up by id on each redraw instead of keeping a pointer, so a mail deleted meanwhile
    // just hides the reader.
    const _stMailInfo* mail = Kernel()->GetMail(_idCurrentMail);
    SetShown(_tfReader, mail != nullptr);
    if (!mail) return;
    FormatFill(_tfReader, "Text (pre)", Literal(LocalPlayer()->GetName()));
    SetShown(_tfReader, "Image (addon)", mail->isItemMail());
    SetShown(_tfReader, "Text (puretext)", !mail->isItemMail());
    if (mail->isItemMail()) return DrawParcel(*mail);
    SetText(_tfReader, "Text (puretext)", mail->szContext);
    SetText(_tfReader, "Text (puretext)/TextMeshPro Text (time)", DateOf(*mail));
}

// Fills the reader for a mail with a parcel. Whether it has been taken switches the buttons: Get
// before, Delete after, so a parcel cannot be deleted from here unclaimed.
void guiMail::DrawParcel(const _stMailInfo& mail) {
    const Node* view = _tfReader->Require("Image (addon)");
    const bool taken = mail.ucFlag == eMFGet;
    SetText(view, "Text (context)", mail.szContext);
    SetText(view, "TextMeshPro Text (time)", DateOf(mail));
    // Kept for OnClickMailItem. Null for a drop table, so that click then does nothing.
    _itemMail = DrawAttachments(*this, mail, _arrMailAddonItemSlots);
    for (const Button* slot : _arrMailAddonItemSlots) SetShown(slot->GetNode(), "Image (Got)", taken);
    SetShown(view, "Image (got)", taken);
    SetShown(view, "Grid (buttons)/Button(Get)", !taken);
    SetShown(view, "Grid (buttons)/Button(Delete)", taken);
    SetShown(view, "Grid (buttons)/Button(QQ)", taken && !Channel()->IsChinaChannel());
}

// The red point shows if at least one mail is new or holds an untaken parcel; the index is not
// used.
bool guiMail::IsRedPointLogic(uint32_t) {
    return LocalPlayer() &&
           std::ranges::any_of(Kernel()->_listMail, [](const auto& mail) { return NeedsAttention(*mail); });
}

void guiMail::OnClickMailGet() {
    // The flag is not changed here, so the Get button stays until the mail's data says that the
    // parcel was taken.
    if (LocalPlayer() && RequireFreeSlots()) Net()->Request_Mail_Action(MSG_INFO_MAIL::kTakeAttachment, _idCurrentMail);
}

void guiMail::OnClickMailDelete() {
    Kernel()->DeleteMail(_idCurrentMail);
    // The current id no longer names a mail, so another one is selected, which also redraws the
    // list.
    ShowFirstMail();
}

void guiMail::OnClickOnekeyGet() {
    if (!LocalPlayer()) return;
    for (const auto& mail : Kernel()->_listMail) {
        // One request for each untaken parcel. Mails without a parcel, or with one already taken,
        // are passed over.
        if (HasUntakenParcel(*mail)) Net()->Request_Mail_Action(MSG_INFO_MAIL::kTakeAttachment, mail->idMail);
    }
}

void guiMail::OnClickOnekeyDelete() {
    if (!LocalPlayer()) return;
    // Loops over a copy, because deleting changes the kernel's own list while the loop is running.
    const auto mails = Kernel()->_listMail;
    for (const auto& mail : mails) {
        // Deletes only mails whose parcel has been taken. Mails that are merely read are kept, as
        // are those with something left to take.
        if (mail->ucFlag == eMFGet) Kernel()->DeleteMail(mail->idMail);
    }
    UpdateUIInfo();
}

void guiMail::OnClickMailFollow() {
    Channel()->OpenService();
}

void guiMail::OnClickMailItem() {
    if (_itemMail) OnClickItem(_itemMail.get());
}

void uiMailCellCallback::ScrollCellIndex(int idx) {
    const _stMailInfo* mail = Kernel()->GetMailByIdx(idx);
    if (!LocalPlayer() || !mail) return;
    const Node* cell = GetNode();
    SetShown(cell, "Image (select)", mail->idMail == Gui()->GetMailWnd()->GetCurrentMailId());
    SetText(cell, "Text (title)", mail->szTitle);
    // Opened and needing attention are separate marks: a read mail with an untaken parcel gets the
    // open mask and the "new" node together.
    const bool opened = mail->ucFlag == eMFRead || mail->ucFlag == eMFGet;
    SetShown(cell, "Image (openmask)", opened);
    SetShown(cell, "Image (new)", !opened);
    SetShown(cell, "new", NeedsAttention(*mail));

    Text* expiry = Require<Text>("TextMeshPro Text (expire)");
    const uint32_t age = AgeOf(*mail);
    // Shows whole days, rounded down: after a day and a half, 28.5 days remain and 28 is shown,
    // and the last day shows 0. The test guards the unsigned subtraction; from 30 days on the
    // label is cleared.
    age < kLifetime ? FormatFill(expiry, (kLifetime - age) / Calendar::kSecondsPerDay) : expiry->SetText({});
    SetText(cell, "TextMeshPro Text (date)", DateOf(*mail));
    DrawAttachments(*this, *mail, RequireAll<Button>(cell, "Grid(rewards)/Slot ({0})", kCellSlots));
    // The id is captured because the reused cell will later stand for other mails.
    ResetButton(cell->Require<Button>(), [this, id = mail->idMail] { OnClick(id); });
    NameCell(idx);
}

void uiMailCellCallback::OnClick(uint32_t idMail) {
    Gui()->GetMailWnd()->ShowMailInfo(idMail);
}

void guiMailInfo::OnCreate() {
    GetNode()->Require<Button>()->onClick.Add([this] { OnClickClose(); });
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

}  // namespace tarnvale
