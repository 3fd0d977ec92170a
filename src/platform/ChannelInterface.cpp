// The calls into the activity, and the channel rules.

#include "platform/ChannelInterface.h"

#include <stdexcept>

#include "core/base/Settings.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "net/session/Network.h"
#include "platform/WebService.h"
#include "platform/account/guiKXAccount.h"
#include "platform/host/DesktopActivity.h"
#include "platform/store/MyIAPManager.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

// Any name holding "zh-" or "Chinese" counts, except exactly "ChineseTraditional".
// "ChineseSimplified" gives true and "English" false.
bool ReadsSimplifiedChinese() {
    const std::string language = Device::LanguageName();
    const bool chinese =
        Contains(language, "zh-") || Contains(language, "Chinese") || EqualsIgnoreCase(language, "Chinese");
    return chinese && language != "ChineseTraditional";
}

}  // namespace

// The desktop host is attached first, so calls have a target even if SetActivity is never used.
// SetActivity swaps the pointer only, and the component stays on the node.
void ChannelInterface::OnCreate() {
    SceneSingleton::OnCreate();
    _activity = GetNode()->AddComponent<DesktopActivity>();
}

std::string ChannelInterface::CallActivity(const std::string& method, std::initializer_list<Argument> arguments) {
    std::vector<std::string> given;
    for (const Argument& argument : arguments) {
        // Stopping here keeps positions honest: with a = "x", b missing and c = "y", only "x" is
        // passed, and "y" never slides into b's place.
        if (!argument) break;
        given.push_back(*argument);
    }
    try {
        return _activity->Call(method, given);
    } catch (const std::exception& failure) {
        // The operation that made the call ends, and the log says which call it was.
        throw std::runtime_error(Format("the platform call {0} failed: {1}", method, failure.what()));
    }
}

std::string ChannelInterface::CallAndroidFunc(const std::string& method, Argument a, Argument b, Argument c) {
    return CallActivity(method, {a, b, c});
}

void ChannelInterface::CallAndroidVoidFunc(const std::string& method, Argument a, Argument b, Argument c, Argument d) {
    CallActivity(method, {a, b, c, d});
}

// An empty answer means no. Otherwise the trimmed text must be a number, and 1 alone is yes: " 1 "
// gives true, "0" and "2" give false.
bool ChannelInterface::CallAndroidFuncB(const std::string& method, Argument a, Argument b, Argument c) {
    const std::string answer = CallActivity(method, {a, b, c});
    if (answer.empty()) return false;
    const std::optional<uint32_t> number = ParseNumber<uint32_t>(Trim(answer));
    if (!number)
        throw std::runtime_error(Format("the platform call {0} answered \"{1}\", not a number", method, answer));
    return *number == 1;
}

std::string ChannelInterface::GetDownloadChannelInfo() {
    // Asked of the activity until it gives a name, then kept for good. An empty answer is not
    // remembered, so the next call asks again.
    if (_szChannel.empty()) _szChannel = CallAndroidFunc("GetDownloadChannelInfo");
    return _szChannel;
}

bool ChannelInterface::IsDownloadChannel(std::string_view name) {
    return EqualsIgnoreCase(GetDownloadChannelInfo(), name);
}

bool ChannelInterface::IsChinaChannel() {
    return CallAndroidFuncB("IsChinaChannel");
}

// The sources are tried in order: the China channel, then the account window once the URL root is
// known, then the download channel. Only the last is remembered, so the answer can change during
// sign-in when the URL root arrives.
bool ChannelInterface::IsCN() {
    if (IsChinaChannel()) return true;
    if (guiKXAccount* account = Gui()->GetAccountWnd(); account && !Net()->GetUrlRoot().empty())
        return account->IsNeedAnti();
    // The exchange sets the flag and returns its old value, so DecideRegion runs the first time
    // control gets here and later calls reuse _bCN.
    if (!std::exchange(_bTestCN, true)) _bCN = DecideRegion();
    return _bCN;
}

// On iOS the device language decides. Elsewhere every download channel but "googleplay" counts as
// Chinese, a channel without a name included.
bool ChannelInterface::DecideRegion() {
    if (IsDownloadChannel("IOS")) return ReadsSimplifiedChinese();
    return !IsDownloadChannel("googleplay");
}

// Depends on the language code of the tables alone, so it can differ from IsCN.
bool ChannelInterface::IsCNLan() {
    return Tables()->GetLanguageCode() == GameText::kDisplaySlot;
}

std::string ChannelInterface::getPackageName() {
    return CurrentSettings().packageName;
}

std::string ChannelInterface::GetMarketUrl() {
    return IsDownloadChannel("IOS") ? CurrentSettings().storeUrl : CallAndroidFunc("getMarketUrl");
}

// The text passed along for an unknown name ends in the id, so id 7 still shows which server was
// meant. On the China channel the prefix is fetched from the activity at each call.
std::string ChannelInterface::GetServerName(uint32_t idName) {
    const std::string name = Tables()->GetGameText(idName, GameTxt(eGTDUnknowServerName) + std::to_string(idName));
    return IsChinaChannel() ? CallAndroidFunc("ChinaChannelGetName") + name : name;
}

// A price the store has reported for iap_gems_1 gives its currency code. Until there is one, the
// sign follows the region.
std::string ChannelInterface::GetCurrencyCode() {
    if (IsChinaChannel()) return "<sprite=55>";
    if (const MyIAPManager* purchaser = Purchaser()) {
        if (const auto price = purchaser->GetStorePrice(MyIAPManager::iap_gems_1)) return price->isoCurrencyCode;
    }
    return IsCN() ? "￥" : "$";
}

void ChannelInterface::OpenMoreGamePage() {
    if (IsChinaChannel()) return;
    const Settings& settings = CurrentSettings();
    OpenConfiguredPage(IsCN() ? settings.chinaMoreGamesUrl : settings.moreGamesUrl, "/moregames/index.php");
}

void ChannelInterface::OpenService() {
    if (IsChinaChannel()) return;
    if (IsCN()) return OnekeyQQGrounp();
    OpenConfiguredPage(CurrentSettings().socialUrl);
}

void ChannelInterface::SetQQGrounpInfo(const std::string& id, const std::string& key) {
    _strQQGrounpId = id;
    _strQQGrounpKey = key;
}

// Does nothing until SetQQGrounpInfo has given both values. The id is only tested, and the key
// alone is sent.
void ChannelInterface::OnekeyQQGrounp() {
    if (!_strQQGrounpId.empty() && !_strQQGrounpKey.empty()) CallAndroidVoidFunc("UCOnekeyQQGrounp", _strQQGrounpKey);
}

void ChannelInterface::ShowQuitDialog() {
    CallAndroidVoidFunc("UCQuitApp");
}

void ChannelInterface::QuitApp() {
    if (IsChinaChannel()) return CallAndroidVoidFunc("ChinaChannelQuitApp");
    Device::RequestQuit();
}

// The answer is dropped, but a failed call still throws to the caller.
void ChannelInterface::ShowRate() {
    CallAndroidFunc("UCShowRateDlg");
}

void ChannelInterface::OnAccountLoginSuccess() {
    CallAndroidFunc("UCOnAccountLoginSuccess");
}

bool ChannelInterface::IsPlatformLoginSupport(const std::string& platform) {
    return CallAndroidFuncB("IsPlatformLoginSupport", platform);
}

}  // namespace tarnvale
