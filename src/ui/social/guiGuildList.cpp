/*
 * Lists the guilds of the last search and lets the player search, refresh the list or found a
 * guild. Search and refresh go through RequestList and share one time stamp, so either of them
 * makes the other wait. RequestList only sends; the rows are drawn from the kernel's search
 * results when UpdateUIInfo runs. Founding happens in a panel of this window, where name and cost
 * are checked before the wish is sent.
 */
#include "ui/social/guiGuildList.h"

#include "core/screens/Screens.h"
#include "data/tables/GuildConfig.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "ui/social/SocialUi.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiGuildList> kWindow("layouts/social/GuildList");
const LayoutComponent<uiGuildListCellCallback> kCell("uiGuildListCellCallback");

constexpr uint32_t kRequestSpacing = 5;
constexpr int32_t kWorldCampaign = 9;

/// The game text that says why a guild cannot be founded under this name, or 0.
uint32_t FoundingObstacle(const Player& player, const std::string& name) {
    // Refuses an empty name, one or two spaces alone, three spaces in a row anywhere, and
    // quotation marks. Two spaces between words pass; a name of four spaces fails through the test
    // for three.
    if (name.empty() || name == " " || name == "  " || Contains(name, "   ") || Contains(name, "\""))
        return eGTDNameHasCannotUseCharacters;
    // size() counts bytes, not characters, so a name in a multi-byte script reaches the limit with
    // fewer letters. Exactly kNameBytes is already too long.
    if (name.size() >= kNameBytes) return eGTDNameTooLong;
    if (Tables()->CheckBadName(name)) return eGTDUnlawCharacters;
    // Holding exactly the cost is enough.
    if (player.GetDiamond() < Tables()->GetGuildConfig()->uCreateDiamondCost) return eGTDDiamondLess;
    return 0;
}

}  // namespace

void guiGuildList::OnCreate() {
    InitRichInfo();
    _lvsGuildList = Require<RecyclingList>("Image(Context)/Image(List)/List");
    _tfGuildListEmpty = Require("Image(Context)/Image(List)/Image (empty)");
    _inputSearch = Require<InputField>("Image(Context)/Image(Search)/NameInput");
    _inputSearch->onSubmit.Add([this](const std::string&) { OnClickGuildSearch(); });
    _btnCreate = OnClick("Image(Context)/Image(List)/Button(Create)", [this] { OnClickCreate(); });
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Image(List)/Button (Reflash)", [this] { OnClickReflash(true); });
    OnClick("Image(Context)/Image(List)/Button(Shop)", [this] { OnClickGuildShop(); });
    OnClick("Image(Context)/Image(Search)/Button (Search)", [this] { OnClickGuildSearch(); });

    // The whole layer is a button that closes it. Its node is kept because showing and hiding that
    // node is what opens and closes the panel.
    _tfCreate = OnClick("Image(Context)/Image (Create)", [this] { OnClickCloseCreate(); })->GetNode();
    const std::string panel = "Image(Context)/Image (Create)/Image(Info)/";
    _inputCreateGuildName = Require<InputField>(panel + "NameInput");
    OnClick(panel + "Image(BG)/Button", [this] { OnClickCloseCreate(); });
    // The two arrows are named the other way round.
    OnClick(panel + "Button (Next)", [this] { OnClickCreateGuilPreIcon(); });
    OnClick(panel + "Button (Pre)", [this] { OnClickCreateGuilNextIcon(); });
    OnClick(panel + "Button (Ok)", [this] { OnClickCreateGuild(); });
}

void guiGuildList::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, kGuildMusic);
    // Draws the results the kernel already holds, so the window is not left waiting for the
    // request that follows.
    UpdateUIInfo();
    // Without the tip: reopening the window within the waiting time keeps the old results and says
    // nothing.
    OnClickReflash(false);
}

void guiGuildList::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    UpdateList(_lvsGuildList, Kernel()->GetGuildSearchListAmount());
    // Reads the count from the list itself, so this must come after UpdateList.
    SetShown(_tfGuildListEmpty, _lvsGuildList->Count() == 0);
    SetGray(_btnCreate->GetNode(), !CheckSystemOpen(eSLockGuildCreate));
}

void guiGuildList::OnClickBack() {
    OnClickClose();
    // Reads the flag and clears it in one step, so the way back to the world page is taken once
    // and the next Back leads to the plain frame.
    if (!std::exchange(_bHelpGotoFlag, false)) return Gui()->ShowWnd(eUINavFrame);
    Gui()->ShowWnd(eUINavFrame, kNavPageWorld);
    Screens().World().OnClickWorldrFunc(kWorldCampaign);
}

bool guiGuildList::MayRequestList() const {
    // The comparison is strict: after a request at time 100, 105 is still too early and 106 is
    // allowed.
    return Kernel()->GetServerTime() > _uLastReflashGuildListTime + kRequestSpacing;
}

void guiGuildList::RequestList(const std::string& name, uint32_t idGuild) {
    // A plain refresh passes an empty name and id 0; a search fills in one of the two.
    _stNameInfo wanted;
    wanted.szName = name;
    Net()->Request_Action(actionGuildWSearch, wanted, 0, 0, 0, 0, 0, idGuild);
    // Stamped on sending, not on the reply, so a request that brings nothing back also starts the
    // wait.
    _uLastReflashGuildListTime = Kernel()->GetServerTime();
}

void guiGuildList::OnClickReflash(bool bTip) {
    if (MayRequestList()) return RequestList({}, 0);
    if (bTip) Inform(GameTxt(eGTDWaitingAmonent));
}

void guiGuildList::OnClickGuildSearch() {
    const std::string text = _inputSearch->GetText();
    // Both refusals return before the field is cleared, so the player can correct or resend the
    // same text.
    if (text.size() >= kNameBytes) return Gui()->ShowTips(GameTxt(eGTDSearchNameTooLong), Color::Red());
    if (!MayRequestList()) return Gui()->ShowTips(GameTxt(eGTDWaitingAmonent), Color::Green());
    // Text that parses as a number is sent as an id with an empty name, other text as a name with
    // id 0. For example, "42" asks for guild 42.
    const std::optional<uint32_t> id = ParseNumber<uint32_t>(text);
    RequestList(id ? std::string() : text, id.value_or(0));
    _inputSearch->SetText({});
}

void guiGuildList::OnClickGuildShop() {
    Gui()->ShowWnd(eUIShopType, eShopTypeGuild);
}

void guiGuildList::OnClickCreate() {
    const Player* player = LocalPlayer();
    if (!CheckSystemOpen(eSLockGuildCreate, true) || !player) return;
    const uint32_t levelNeeded = Tables()->GetGuildConfig()->uCreateLevelLimit;
    if (player->GetLevel() < levelNeeded) return Warn(GameTxt(eGTDRoleLevel, levelNeeded));
    SetShown(_tfCreate, true);
    // Starts on a random icon; the arrows then move from there, staying within 0 and
    // _GUILD_ICON_MAX_ - 1.
    _idCreateIcon = GobalFun::GetRandom(0, _GUILD_ICON_MAX_ - 1);
    _inputCreateGuildName->SetText({});
    UpdateCreateUIInfo();
}

void guiGuildList::UpdateCreateUIInfo() {
    SetSprite(_tfCreate, "Image(Info)/Icon", guiManager::GetGuildIcon(_idCreateIcon));
    FormatFill(_tfCreate, "Image(Info)/TextMeshPro Text(cost)", Tables()->GetGuildConfig()->uCreateDiamondCost);
}

void guiGuildList::OnClickCloseCreate() {
    SetShown(_tfCreate, false);
}

void guiGuildList::OnClickCreateGuilPreIcon() {
    // The index is unsigned, so stepping down from 0 would wrap to a huge number. The icons do not
    // run round in a circle.
    if (_idCreateIcon > 0) --_idCreateIcon;
    UpdateCreateUIInfo();
}

void guiGuildList::OnClickCreateGuilNextIcon() {
    if (_idCreateIcon + 1 < _GUILD_ICON_MAX_) ++_idCreateIcon;
    UpdateCreateUIInfo();
}

void guiGuildList::OnClickCreateGuild() {
    if (!LocalPlayer()) return;
    _stGuildCreateInfo wish;
    wish.szName = _inputCreateGuildName->GetText();
    // On an obstacle the panel stays open with the typed name, and nothing is sent.
    if (const uint32_t obstacle = FoundingObstacle(*LocalPlayer(), wish.szName)) return Warn(GameTxt(obstacle));
    wish.ucIcon = static_cast<uint8_t>(_idCreateIcon);
    // A new guild starts out accepting applicants automatically; the founder is not asked for a
    // join type here.
    wish.ucApplyType = eGuildApplyAutoPass;
    wish.szLan = Device::LanguageName();
    Net()->Request_Action_CreateGuild(wish);
    OnClickCloseCreate();
}

void uiGuildListCellCallback::ScrollCellIndex(int idx) {
    const _stGuildInfo* guild = Kernel()->GetGuildSearchInfoByIDX(idx);
    if (!guild) return;
    const Node* cell = GetNode();
    SetSprite(cell, "icon", guiManager::GetGuildIcon(guild->ucIcon));
    SetText(cell, "Text(Name)", Literal(guild->szName));
    SetText(cell, "TextMeshPro Text (level)", ToText(guild->ucLevel));
    SetText(cell, "TextMeshPro Text (peoplenum)", ToText(guild->ucMemCnt));
    SetText(cell, "TextMeshPro Text (power)", ToText(guild->uPower));
    // Captures the guild's id rather than the pointer or the row index, so the click still means
    // the guild that was drawn after the results have been replaced or reordered.
    ResetButton(cell->Require<Button>(), [this, id = guild->idGuild] { OnClickGuild(id); });
    NameCell(idx);
}

void uiGuildListCellCallback::OnClickGuild(uint32_t idGuild) {
    // The results may have changed since the row was drawn, and the info window can only show a
    // guild that is still among them.
    if (!Kernel()->GetGuildSearchInfo(idGuild)) return;
    // Asks for the members and opens the window without waiting for them.
    Net()->Request_Action(actionGuildWGetMemList, idGuild);
    Gui()->ShowWnd(eUIGuildInfoType, static_cast<int32_t>(idGuild));
}

}  // namespace tarnvale
