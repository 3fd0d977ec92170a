/*
 * Keeps the mails and words them for display. Headers come as a list or singly; MailFromHeader
 * turns each into a mail and AddMail puts it in its place by date. A content message comes later,
 * finds its mail by id and passes through ReadMail, which marks the mail and fills in its text. A
 * mail must therefore be listed before its content arrives, or the content is ignored.
 */
#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "core/kernel/GameKernel.h"
#include "core/kernel/RecordLists.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "net/session/Network.h"

namespace tarnvale {
namespace {

using namespace RecordLists;

constexpr uint32_t kSimplifiedChinese = 2;
constexpr uint32_t kTraditionalChinese = 3;

// Texts lie in pairs, title first: kind 3 has its title at the base id + 6 and its content at + 7.
// A new kind needs both.
uint32_t TitleTextId(uint32_t kind) {
    return eSystemMailTitleAndContextBegin + 2 * kind;
}
uint32_t ContentTextId(uint32_t kind) {
    return TitleTextId(kind) + 1;
}

bool IsHolidayMail(const _stMailInfo& mail) {
    return mail.ucType == eMailRirHolidaySmall || mail.ucType == eMailRirHolidayBig;
}

// An operator's mail may be a JSON object with a title and a content in two languages. One that does not parse is
// shown as it came.
void PickLanguage(_stMailInfo& mail) {
    // A quick test that spares plain text the parsing.
    if (!Contains(mail.szContext, "\"ent\"") || !Contains(mail.szContext, "\"enc\"")) return;
    const std::optional<Json> json = Json::Parse(mail.szContext);
    if (!json || !json->IsObject()) return;
    const uint32_t language = Tables()->GetLanguageCode();
    // Any language code but these two gets the pair under "ent" and "enc".
    const bool chinese = language == kSimplifiedChinese || language == kTraditionalChinese;
    mail.szTitle = (*json)[chinese ? "cnt" : "ent"].Text();
    mail.szContext = (*json)[chinese ? "cnc" : "enc"].Text();
    if (chinese && IsHolidayMail(mail) && !mail.szContext.empty())
        mail.szContext += GameTxt(ContentTextId(mail.ucType));
}

void AppendFooter(_stMailInfo& mail) {
    if (!Screens().Channel().IsChinaChannel())
        mail.szContext = Format("{0} {1}", mail.szContext, GameTxt(eGTDMailAddon));
}

// A header has no content. An operator's mail fetches its own later; the other kinds are worded here, around the
// number that the server sends as their title.
std::shared_ptr<_stMailInfo> MailFromHeader(const _stMailHeader& header) {
    auto mail = std::make_shared<_stMailInfo>();
    mail->Set(header);
    if (mail->ucType == eMailTypeSystem || IsHolidayMail(*mail)) {
        mail->szTitle = GameTxt(eSystemMailTitleAndContextBegin);
        return mail;
    }
    const std::string format = GameTxt(ContentTextId(mail->ucType));
    // The title "500" fills the {0} of the text. If it is not a number, or the text has no {0},
    // the text is used unchanged. This must precede the next step, which overwrites the title.
    mail->szContext =
        ParseNumber<int32_t>(mail->szTitle) && Contains(format, "{0}") ? Format(format, mail->szTitle) : format;
    mail->szTitle = GameTxt(TitleTextId(mail->ucType));
    if (!mail->szContext.empty()) AppendFooter(*mail);
    return mail;
}

void ReadMail(_stMailInfo& mail, const std::string& content) {
    // Only a new mail changes its flag. One without items skips eMFRead and goes straight to
    // eMFGet.
    if (mail.ucFlag == eMFNew) mail.ucFlag = mail.isItemMail() ? eMFRead : eMFGet;
    // Empty content leaves the text as it was, though the flag has already changed.
    if (!content.empty()) {
        mail.szContext = content;
        // Must come before the footer: it parses the whole content and replaces it, so a footer
        // added earlier would spoil the parse or be lost.
        PickLanguage(mail);
        AppendFooter(mail);
    }
    Log::Info("收到邮件内容!");
}

}  // namespace

void GameKernel::OnMsgCallback_Mail(const MSG_INFO_MAIL& msg) {
    if (msg.ucAction == MSG_INFO_MAIL::kList || msg.ucAction == MSG_INFO_MAIL::kNewMail) {
        for (const auto& header : msg.listMailHeader) AddMail(MailFromHeader(*header));
        if (msg.ucAction == MSG_INFO_MAIL::kNewMail) {
            Log::Info("收到新邮件!");
            Audio()->Play(AudioUI, "ui_newmail2");
        } else {
            Log::Info("收到邮件列表!{0}", GetMailAmount());
        }
        // Mails that come before the player exists are kept, but the windows are not refreshed.
        if (!LocalPlayer()) return;
    } else if (msg.ucAction == MSG_INFO_MAIL::kContent) {
        if (_stMailInfo* mail = GetMail(msg.idMailUnionAmount)) ReadMail(*mail, msg.szContext);
    }
    Screens().Manager().UpdateUIInfo();
}

void GameKernel::AddMail(std::shared_ptr<_stMailInfo> mail) {
    // The list is in order already, so one pass gives what an exchange sort would, ties included.
    for (auto& listed : _listMail) {
        // Each swap hands the displaced mail on to the next place. Adding time 25 to 30, 20, 10
        // gives 30, 25, 20, 10. A newcomer goes behind mails of its own time.
        if (listed->uCreateTime < mail->uCreateTime) std::swap(listed, mail);
    }
    _listMail.push_back(std::move(mail));
}

uint32_t GameKernel::GetMailAmount() const {
    return Count(_listMail);
}

_stMailInfo* GameKernel::GetMailByIdx(uint32_t idx) const {
    return At(_listMail, idx);
}

_stMailInfo* GameKernel::GetMail(uint32_t idMail) const {
    return Find(_listMail, &_stMailInfo::idMail, idMail);
}

void GameKernel::DeleteMail(uint32_t idMail) {
    // The server is told only if the mail was in the list, so a repeated call sends nothing.
    if (EraseFirst(_listMail, &_stMailInfo::idMail, idMail)) Net()->Request_Mail_Action(MSG_INFO_MAIL::kDelete, idMail);
}

}  // namespace tarnvale
