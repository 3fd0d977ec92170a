// Mailboxes, and the letters that greet a new role.
#include "sandbox/families/social/Mailbox.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// In a full mailbox SendMail drops the oldest mail to make room for the new one.
constexpr size_t kCapacity = 100;
constexpr uint32_t kLifetime = 30 * Calendar::kSecondsPerDay;
constexpr uint32_t kWelcomeDiamonds = 100;
constexpr uint32_t kVeteranCoins = 50'000;

using Mailbox = std::vector<_stMailInfo>;

// Expired mails are removed from the returned copy only; they leave the stored state with the next
// Save. A mail whose age is exactly kLifetime is already gone.
Mailbox Load(Role& role) {
    Mailbox mails;
    for (const Json& packed : role.State("mail").Items()) Unpack(packed, mails.emplace_back());
    std::erase_if(mails, [&](const _stMailInfo& mail) { return role.world.Now() - mail.uCreateTime >= kLifetime; });
    return mails;
}

// Replaces the whole stored list, so it must be given everything that Load returned along with the
// changes.
void Save(Role& role, const Mailbox& mails) {
    Json::Array packed;
    for (const _stMailInfo& mail : mails) packed.push_back(Pack(mail));
    role.State("mail") = std::move(packed);
}

// Only the header part of each mail is copied into the message; the body goes out when the client
// asks for the content.
void SendHeaders(const Role& role, uint8_t action, const Mailbox& mails) {
    MSG_INFO_MAIL message;
    message.ucAction = action;
    for (const _stMailHeader& header : mails) message.listMailHeader.push_back(std::make_shared<_stMailHeader>(header));
    role.Send(message);
}

void Read(const Role& role, _stMailInfo& mail) {
    // A mail without an attachment is finished once it is read, while one with an attachment stays
    // at eMFRead until it is taken. The change reaches the stored state through the Save in
    // Answer.
    if (mail.ucFlag == eMFNew) mail.ucFlag = mail.isItemMail() ? eMFRead : eMFGet;
    MSG_INFO_MAIL message;
    message.ucAction = MSG_INFO_MAIL::kContent;
    message.idMailUnionAmount = mail.idMail;
    message.szContext = mail.szContext;
    role.Send(message);
}

void TakeAttachment(Role& role, _stMailInfo& mail) {
    Require(mail.isItemMail() && mail.ucFlag != eMFGet, "nothing to take");
    // A fixed item takes precedence, and the drop table is rolled only when the mail names no
    // item.
    const Reward reward =
        mail.idItem ? Reward(role.world).Add(mail.idItem, mail.uItemAmount) : role.Roll(mail.idDropTable);
    // Room is tested before the mail is marked as taken, counting one free slot for each item of
    // the reward.
    RequireOrTell(reward.items.size() <= role.Bag().FreeSlots(), "Your backpack is too full for that parcel.");
    mail.ucFlag = eMFGet;
    role.SendReward(actionMailGetItem, {.role = mail.idMail}, reward);
}

void Answer(Role& role, const MSG_INFO_MAIL& request) {
    Mailbox mails = Load(role);
    const auto mail = std::ranges::find(mails, request.idMailUnionAmount, &_stMailInfo::idMail);
    Require(mail != mails.end(), "no such mail");
    if (request.ucAction == MSG_INFO_MAIL::kContent) Read(role, *mail);
    if (request.ucAction == MSG_INFO_MAIL::kTakeAttachment) TakeAttachment(role, *mail);
    // Must stay the last of the three, since erasing invalidates the iterator that the other two
    // use.
    if (request.ucAction == MSG_INFO_MAIL::kDelete) mails.erase(mail);
    Save(role, mails);
}

void Greet(Role& role) {
    SendMail(role, {.body = "Rewards that reach you while you are away wait here for thirty days. Rankings, the arena "
                            "and your guild all pay by post, so look in now and then."});
    SendMail(role, {.kind = eMailTypeWelcome, .idItem = eMoneyDiamond, .amount = kWelcomeDiamonds});
}

}  // namespace

void SendMail(Role& role, const Letter& letter) {
    _stMailInfo mail;
    mail.idMail = role.world.NextId("mail");
    mail.uCreateTime = role.world.Now();
    mail.ucType = static_cast<uint8_t>(letter.kind);
    mail.idDropTable = letter.idDroptable;
    mail.idItem = letter.idItem;
    // Without an item the amount is dropped, so a letter that pays by drop table carries no stray
    // number.
    mail.uItemAmount = letter.idItem ? letter.amount : 0;
    // The number, such as a place in a ranking, travels as text in the title.
    mail.szTitle = ToText(letter.number);
    mail.szContext = letter.body;

    Mailbox mails = Load(role);
    // New mails are added at the end, so the first one is the oldest.
    if (mails.size() >= kCapacity) mails.erase(mails.begin());
    mails.push_back(mail);
    Save(role, mails);
    // The client appends whatever it is sent, so a mail that the login's list will hold must not come twice.
    if (role.State("mailListed").IsTrue()) SendHeaders(role, MSG_INFO_MAIL::kNewMail, {mail});
}

void RegisterMail(Rules& rules) {
    rules.mail.Add(Answer);
    rules.newRole.Add(Greet);
    rules.veteran.Add(
        [](Role& role) { SendMail(role, {.kind = eMailGM, .idItem = eMoneyCoin, .amount = kVeteranCoins}); });
    // Off from here until the list has gone out: a mail sent in between is only stored and reaches
    // the client with the list, while later ones are announced one by one.
    rules.entering.Add([](Role& role) { role.State("mailListed") = false; });
    rules.entered.Add([](Role& role) {
        SendHeaders(role, MSG_INFO_MAIL::kList, Load(role));
        role.State("mailListed") = true;
    });
}

}  // namespace tarnvale::sandbox
