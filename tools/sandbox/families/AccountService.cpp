// The account web service: regions, sign-in, real names, recovery, house ads and the log sink.
#include <fstream>

#include "engine/base/Strings.h"
#include "engine/host/Encoding.h"
#include "sandbox/kit/Accounts.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kFirstServerNameText = 1000;
constexpr size_t kPhoneDigits = 11;
constexpr uint32_t kCodeLifeSeconds = 600;
constexpr uint32_t kCodeWaitSeconds = 30;
constexpr uint32_t kCodeAttempts = 5;
// A file may pass this size by one entry, because AppendToFile looks at the size before it writes.
// The entry after that empties the file and starts it over.
constexpr uintmax_t kLargestFile = 8 << 20;
constexpr const char* kNotice =
    "<b>Welcome to Tarnvale!</b>\nThis world runs on your own machine. Summon heroes, build a team and see how far "
    "the road leads. Purchases here cost nothing real.\n\n<b>A gift for new arrivals</b>\nEnter the invitation "
    "code 00000001 on the Community tab of the events.";

Json Result(const char* result) {
    return Json().Set("result", result);
}

Json Failure(const char* message) {
    return Result("error").Set("message", message);
}

// True for an empty text as well, which is why SendPhoneCode also checks the length.
bool AllDigits(const std::string& text) {
    return text.find_first_not_of("0123456789") == text.npos;
}

void AppendToFile(const World& world, const char* name, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path path = world.options.data / name;
    const bool full = fs::exists(path) && fs::file_size(path) > kLargestFile;
    std::ofstream file(path, full ? std::ios::trunc : std::ios::app);
    // The rights can only be set once the stream above has created the file, and they are narrowed
    // before the text goes in. When the file could not be created, this call throws instead of
    // losing the text silently.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    file << text << '\n';
}

// There is no telephone network here, so a text message is a line in a file.
void SendTextMessage(const World& world, const std::string& phone, const std::string& text) {
    AppendToFile(world, "text-messages.txt", phone + " " + text);
    Log::Info("sandbox: a text message is waiting in {0}", (world.options.data / "text-messages.txt").string());
}

// Xors each byte of the device id with the signing key, repeating the key as often as needed, and
// compares the outcome with the token sent along. The xor can yield bytes that are not UTF-8, so
// the result goes through ToValidUtf8 before it is compared with text out of JSON. The key must
// hold at least one character, since the index is taken modulo its length.
bool IsSigned(const Json& request) {
    const std::string& key = CurrentSettings().signingKey;
    std::string token = request["devid"].Text();
    for (size_t i = 0; i < token.size(); ++i) token[i] ^= key[i % key.size()];
    return Encoding::ToValidUtf8(token) == request["signtoken"].Text();
}

// Builds a list with one row whose values are told apart by position alone, so their order must
// stay. The list is dumped to a string, so the reply carries JSON as text inside JSON. A
// listedPort of 0 means that the real game port is shown.
Json ServerList(const World& world) {
    const auto online = std::ranges::count_if(world.Roles(), &Role::IsOnline);
    const Json::Array server{kServerId,
                             kFirstServerNameText + kServerId,
                             Calendar::ShortDate(DateOf(world.OpenedAt())),
                             0,
                             0,
                             kServerId,
                             "127.0.0.1",
                             world.options.listedPort ? world.options.listedPort : world.options.port,
                             online,
                             world.Now()};
    return Json().Append(server).Dump();
}

// The account is left blank here because a client that signed in with a name and password knows
// them already. WelcomeWithPassword fills it in for the other ways in.
Json Welcome(const World& world, const Account& account) {
    Json::Array roles;
    for (const Role* role : world.RolesOf(account.name)) {
        roles.push_back(
            Json().Set("idserver", kServerId).Set("level", role->data.uLevel).Set("name", role->data.szName));
    }
    return Result("success")
        .Set("serverlist", ServerList(world))
        .Set("servertime", world.Now())
        .Set("rolelist", roles)
        .Set("account", "")
        .Set("notice", kNotice)
        .Set("brithday", account.birthday);
}

// For sign-ins whose password is derived on the server. The reply has to carry name and password,
// or the client could not use the pair later as openid and openkey of a plain login.
Json WelcomeWithPassword(World& world, const std::string& name, const std::string& password) {
    return Welcome(world, EnsureAccount(world, name, password)).Set("account", name).Set("password", password);
}

// Name and password both follow from the device id, so the same device comes back to the same
// guest without a table of devices. The two prefixes keep the name from giving away the password,
// and changing either would cut existing guests off from their accounts.
Json GuestLogin(World& world, const std::string& device) {
    if (device.empty()) return Failure("register failed");
    return WelcomeWithPassword(world, "guest" + DeriveSecret(world, "name " + device),
                               DeriveSecret(world, "guest " + device));
}

Json SendPhoneCode(World& world, const std::string& phone) {
    if (phone.size() != kPhoneDigits || !AllDigits(phone)) return Failure("register failed");
    Json& pending = world.State("phone." + phone);
    // A new code is refused 29 seconds after the last one and granted after 30.
    if (world.Now() - NumberOf(pending["sent"]) < kCodeWaitSeconds) return Failure("phonereg-waiting");
    std::string code;
    // The unsigned type keeps the remainder from going negative: a byte of 203 becomes the digit
    // 3.
    for (const unsigned char byte : Encoding::SecureRandomBytes(6)) code += static_cast<char>('0' + byte % 10);
    // Only a derived form of the code is stored. Replacing the whole object also drops the old
    // count of attempts, so a new code starts with a full set.
    pending = Json().Set("sent", world.Now()).Set("code", DeriveSecret(world, "code " + code));
    SendTextMessage(world, phone, "code " + code + " (for the phone sign-in)");
    return Result("phonecodesend");
}

Json PhoneLogin(World& world, const std::string& phone, const std::string& code) {
    Json& pending = world.State("phone." + phone);
    if (!pending.Has("code")) return Failure("phonereg-codeerror1");
    // The attempt is counted before the code is compared, so a wrong guess costs one too. The
    // fifth is still compared; the sixth is refused even with the right code.
    const uint32_t attempts = NumberOf(pending["attempts"]) + 1;
    pending.Set("attempts", attempts);
    if (attempts > kCodeAttempts || world.Now() - NumberOf(pending["sent"]) > kCodeLifeSeconds)
        return Failure("phonereg-codeerror3");
    if (pending["code"].Text() != DeriveSecret(world, "code " + code)) return Failure("phonereg-codeerror2");
    // A code works once. The next try finds no code and gets the first of the three code errors.
    pending = {};
    return WelcomeWithPassword(world, phone, DeriveSecret(world, "phone " + phone));
}

// The openid is a device, a phone number or an account name depending on the action, and the
// openkey a phone code or a password. The first three actions need no existing account; the rest
// must pass SignIn, deletion included.
Json Login(World& world, const Json& request) {
    if (!IsSigned(request)) return Failure("phonereg-signtoken");
    const std::string action = request["action"].Text();
    const std::string id = request["openid"].Text();
    const std::string key = request["openkey"].Text();
    if (action == "guestlogin") return GuestLogin(world, id);
    if (action == "phoneregister") return SendPhoneCode(world, id);
    if (action == "phonelogin") return PhoneLogin(world, id, key);
    Require(action == "login" || action == "autologin" || action == "deleteaccount", "unknown sign-in action");

    const std::optional<Account> account = SignIn(world, id, key);
    if (!account) return Failure("accountorpassworderror");
    if (action != "deleteaccount") return Welcome(world, *account);
    world.DeleteAccount(id);
    return Result("deleteaccount");
}

Json Region(World& world, const Json&) {
    const std::string root = Format("http://127.0.0.1:{0}", world.options.webPort);
    return Result("success")
        .Set("regionbest", root)
        .Set("regionlist", root)
        .Set("regionselect", 0)
        .Set("anti", world.options.realName ? 1 : 0);
}

// An identity number holds the birthday from its seventh digit on; the old, shorter form leaves out the century.
uint32_t BirthdayIn(const std::string& identity) {
    // In the long form, characters 7 to 14 such as 19900512 give month 5 and day 12. The short
    // form supplies 900512, which becomes the same date once 19 is put in front. Anything
    // unreadable turns into 0, which callers take as no birthday.
    if (identity.size() != 18 && identity.size() != 15) return 0;
    const uint32_t date =
        ParseNumber<uint32_t>(identity.size() == 18 ? identity.substr(6, 8) : "19" + identity.substr(6, 6)).value_or(0);
    const uint32_t month = date / 100 % 100;
    const uint32_t day = date % 100;
    return date > 19000000 && month >= 1 && month <= 12 && day >= 1 && day <= 31 ? date : 0;
}

Json RegisterRealName(World& world, const Json& request) {
    std::optional<Account> account = SignIn(world, request["account"].Text(), request["password"].Text());
    // A birthday other than 0 means that the account is registered already, so a real name can be
    // entered only once.
    if (!account || account->birthday != 0) return Failure("account not found");
    // Upper case makes an identity typed with x or X lead to the same holder below.
    const std::string identity = ToUpper(request["peopleid"].Text());
    account->birthday = request["name"].Text().empty() ? 0 : BirthdayIn(identity);
    if (account->birthday == 0) return Failure("peopleid error").Set("resp", "invalid");
    Json& holder = world.State("identity." + DeriveSecret(world, "identity " + identity));
    // A claim by another account counts only while that account exists, so deleting an account
    // frees its identity for a new one.
    if (holder.Text() != account->name && world.store.FindAccount(holder.Text())) return Failure("peopleid repeat");
    holder = account->name;
    // The account is a copy, so without this call the birthday would be lost.
    world.store.SaveAccount(*account);
    return Result("success").Set("brithday", account->birthday);
}

Json RecoverAccount(World& world, const Json& request) {
    const std::string phone = request["phoneoremail"].Text();
    if (!AllDigits(phone) || !world.store.FindAccount(phone)) return Failure("blind account not found");
    // Messages end up in a file, where no password belongs. A code for the phone sign-in leads back just as well.
    const Json sent = SendPhoneCode(world, phone);
    // Only Failure sets a message, so its presence tells a refused code from a sent one.
    return sent.Has("message") ? sent : Result("success");
}

Json WeChatLogin(World& world, const Json& request) {
    if (request["code"].Text().empty()) return Failure("no code");
    return Result("success").Set("openid", "wx" + DeriveSecret(world, "wechat " + request["code"].Text()));
}

Json HouseAds(World&, const Json&) {
    const Settings& settings = CurrentSettings();
    const Json::Array ad{settings.packageName, settings.moreGamesUrl,
                         "Tarnvale: gather your heroes and take to the road."};
    return Result("success").Set("adcontextlist", Json().Append(ad).Dump()).Set("forceshow", 0);
}

Json KeepClientLog(World& world, const Json& request) {
    AppendToFile(world, "client.log",
                 Format("--- role {0} at {1}\n{2}", NumberOf(request["playerid"]), world.Now(), request["log"].Text()));
    return Result("success");
}

// A body that is not base64 or not JSON becomes an empty request, which then fails as an unknown
// one. The table of services is shared, so services registered by other families are answered here
// too. Every reply goes out in base64 except the one to trovad.
std::string Serve(World& world, const std::string& body) {
    const Json request = Json::Parse(Encoding::FromBase64(body).value_or("")).value_or(Json());
    const std::string name = request["rc"].Text();
    const std::string reply = Found(world.rules.services.Find(name), "unknown request")(world, request).Dump();
    return name == "trovad" ? reply : Encoding::ToBase64(reply);
}

}  // namespace

void RegisterAccountService(Rules& rules) {
    rules.routes.Add("/trov.php", Serve);
    rules.services.Add("trovregion", Region);
    rules.services.Add("trovlogin", Login);
    rules.services.Add("wechatlogin", WeChatLogin);
    rules.services.Add("trovanti", RegisterRealName);
    rules.services.Add("trovaccountgetsms", RecoverAccount);
    rules.services.Add("trovad", HouseAds);
    rules.services.Add("trovlog", KeepClientLog);
    // For the login window's developer button.
    rules.worldOpened.Add([](World& world) { EnsureAccount(world, "TEST001", CurrentSettings().localPassword); });
}

}  // namespace tarnvale::sandbox
