/*
 * Fetches a list of in-house ads from the web service and shows the first one in a window that can
 * also take the place of a reward video. RequestAD posts the request, and OnRequestAD_Finish
 * queues each entry of the reply and may open the window at once. ShowAD fills the window from the
 * front of the queue and notes the day, which holds back later requests on that day. Closing an ad
 * that was shown for a reward removes it from the queue and reports to the channel.
 */
#include "platform/ads/guiKXAd.h"

#include "engine/animation/Tween.h"
#include "engine/host/Device.h"
#include "engine/host/Prefs.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "platform/account/ReplyFields.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr const char* kLastShownKey = "VOST_AD_TODAY";
constexpr float kRequestSeconds = 15;

const WindowClass<guiKXAd> kWindow("layouts/platform/HouseAd");

std::string Today() {
    const DateTime now = Calendar::LocalNow();
    return Format("{0}{1}{2}", now.year, now.month, now.day);
}

void Pulse(Node* glow) {
    constexpr float kSeconds = 0.75f;
    glow->Require<Image>()->SetColor({1, 1, 1, 0.75f});
    Tween::Sequence(glow)
        .Append(Tween::Scale(glow, 1.25f, kSeconds))
        .Join(Tween::Fade(glow, 0, kSeconds))
        .Wait(0.5f)
        .SetLoops(Tween::kForever);
}

}  // namespace

void guiKXAd::OnCreate() {
    _context = Require("Widget/Image(Context)");
    OnClick("Widget/Image(Context)/Image (ad)", [this] { OnClickGo(); });
    _tfGOCN = OnClick("Widget/Image(Context)/Button(GO)", [this] { OnClickGo(); })->GetNode();
    _tfGOEN = OnClick("Widget/Image(Context)/Button(GO) (EN)", [this] { OnClickGo(); })->GetNode();
    CloseOnClick("Widget/Image(Context)/Button(close)");
    SetShown(_tfGOEN, "Image (googleplay)", Channel()->IsDownloadChannel("googleplay"));
    for (const Node* button : {_tfGOCN, _tfGOEN}) Pulse(button->Require("Effect"));
}

// Both the China checks and the stored day stop the request before anything is sent. The day is
// written by ShowAD, so a reply whose ads were never shown does not block the next request.
void guiKXAd::RequestAD() {
    if (Channel()->IsChinaChannel() || Channel()->IsCNCP() || Prefs::GetString(kLastShownKey) == Today()) return;
    const Json request = Json::Object{{"rc", "trovad"},
                                      {"pkgname", Channel()->getPackageName()},
                                      {"lan", Device::LanguageName()},
                                      {"publishchannel", Channel()->GetDownloadChannelInfo()}};
    // The reply can arrive after the window is gone, so the callback holds a handle and tests it
    // rather than keeping a bare `this`.
    PostToService(Net()->GetUrlRoot(), request, kRequestSeconds,
                  [self = Handle<guiKXAd>(this)](const HttpRequest&, const HttpResponse& response) {
                      if (self) self->OnRequestAD_Finish(response);
                  });
}

void guiKXAd::OnRequestAD_Finish(const HttpResponse& response) {
    if (!response.IsSuccess() || response.body.empty()) return;
    try {
        const Json reply = Json::Parse(response.body).value_or(Json());
        if (RequiredField(reply, "result").Text() != "success") return;
        const Json ads = Json::Parse(RequiredField(reply, "adcontextlist").Text()).value();
        // Entries are queued as they are read. If the third of three is malformed, the first two
        // stay queued, but the exception skips `forceshow`.
        for (const Json& ad : ads.Items())
            AddUnit(ad.Items().at(0).Text(), ad.Items().at(1).Text(), ad.Items().at(2).Text());
        if (reply.Has("forceshow") && UnsignedField(reply, "forceshow") != 0) ShowAD(false);
    } catch (const std::exception& failure) {
        Log::Error("the list of ads is malformed: {0}", failure.what());
    }
}

void guiKXAd::AddUnit(std::string szPkg, std::string szUrl, std::string szADTxt) {
    _listADUnit.push_back({std::move(szPkg), std::move(szUrl), std::move(szADTxt)});
}

void guiKXAd::ShowAD(bool bRewardAD) {
    if (!IsAdReady()) return;
    GetNode()->SetActive(true);
    _bRewardAD = bRewardAD;

    const KXAdUnit& ad = _listADUnit.front();
    std::string picture = "ad_" + ad.szPkg;
    // Package "com.foo.bar" gives picture "ad_com_foo_bar", to which the button's name picture
    // adds "_cn" or "_en".
    std::ranges::replace(picture, '.', '_');
    SetText(_context, "Text (ad)", ad.szADTxt);
    SetSprite(_context, "Image (ad)", guiManager::LoadIcon(picture));
    const bool chinese = Channel()->IsCN();
    SetShown(_tfGOCN, chinese);
    SetShown(_tfGOEN, !chinese);
    if (chinese) {
        SetSprite(_tfGOCN, "Image (namecn)", guiManager::LoadIcon(picture + "_cn"));
    } else {
        SetSprite(_tfGOEN, "Image (nameen)", guiManager::LoadIcon(picture + "_en"));
    }

    Node* widget = Require("Widget");
    widget->SetLocalScale(0.1f);
    Tween::Scale(widget, 1, 0.2f);
    Prefs::SetString(kLastShownKey, Today());
    Prefs::Save();
}

void guiKXAd::OnClickGo() {
    // The address must be opened before closing, because closing a reward ad erases the front unit
    // that holds it.
    if (IsAdReady() && !Channel()->IsChinaChannel()) OpenWebAddress(_listADUnit.front().szUrl);
    OnClickClose();
}

void guiKXAd::OnClickClose() {
    uiGameWnd::OnClickClose();
    // Reading and clearing the flag in one step means that a second close cannot earn the reward
    // again.
    if (!std::exchange(_bRewardAD, false)) return;
    if (IsAdReady()) _listADUnit.erase(_listADUnit.begin());
    Channel()->OnRewardVideoFinish();
}

}  // namespace tarnvale
