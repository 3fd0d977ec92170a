/*
 * Shows the loading window, polling the application's progress on each update. Each Show moves on
 * to the next hero picture. The first Show also leads to OnCNCPSHowFinish, at once or, on the CN
 * channel, after a notice has faded; later ones only pick a new tip.
 */
#include "platform/login/guiLoading.h"

#include <cmath>

#include "data/tables/MolinDataConfig.h"
#include "platform/ChannelInterface.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr std::string_view kNotice = "cncp(warning)";
constexpr Color kNoticeColor{0.8980392f, 0.8980392f, 0.8980392f, 1};
constexpr float kNoticeHoldSeconds = 3;
constexpr float kNoticeFadeSeconds = 1;

const WindowClass<guiLoading> kWindow("layouts/platform/Loading");

}  // namespace

void guiLoading::OnCreate() {
    _uiLoadingBar = Require<Image>("Loading Bar/Fill");
    _txtLoadingPercent = Require<Text>("Loading Bar/Text");
    _arrLoadingHeroInfo = RequireAll(GetNode(), "Image (hero)/Info ({0})", _LOADING_HERO_SHOW_MAX_);
    SetText(GetNode(), "Text (version)", GobalFun::GetVersion());
}

void guiLoading::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    ShowLoadingMask();
    // The counter rises after use, so the first six shows take turns 0 to 5 and the seventh starts
    // again at 0.
    ShowHero(_uShowTimes++ % _LOADING_HERO_SHOW_MAX_);
    // The flag is cleared as it is read, so the notice and the signal to the tables happen once
    // per window.
    if (!std::exchange(_bFirstTime, false)) return ResetLoadingTips();
    if (Channel()->IsCN()) return ShowRegionalNotice();
    OnCNCPSHowFinish();
}

void guiLoading::ShowLoadingMask() {
    ShowProgress(0);
    if (LocalPlayer()) SetShown(GetNode(), "Text (version)", false);
}

void guiLoading::OnUpdate() {
    ShowProgress(App()->GetLoadingPercent());
}

void guiLoading::ShowProgress(float share) {
    _uiLoadingBar->SetFillAmount(share);
    // A share of 0.125 gives 12.5 and shows "12%", while 0.375 gives 37.5 and shows "38%".
    _txtLoadingPercent->SetText(Format("{0}%", FloatToInt(std::nearbyint(share * 100))));  // Halves go to even.
}

// At start-up there are no tables yet, and the layout's own picture stays.
void guiLoading::ShowHero(size_t turn) {
    const MolinData* hero = Tables()->GetMolinConfig()->GetData(_arrHeroIds[turn]);
    if (!hero) return;
    // Pictures are numbered from 1 and turns from 0, so turn 0 loads "icon/Img_load_1".
    SetSprite(GetNode(), "Image (hero)", guiManager::LoadIcon(Format("icon/Img_load_{0}", turn + 1)));
    for (size_t i = 0; i < _arrLoadingHeroInfo.size(); ++i) SetShown(_arrLoadingHeroInfo[i], i == turn);
    const Node* info = _arrLoadingHeroInfo[turn];
    SetSprite(info, "Image (race)", guiManager::GetRaceImg(hero->uRace));
    for (const char* label : {"Text (0)", "Text (1)"}) SetText(info, label, hero->getName());
}

void guiLoading::ShowRegionalNotice() {
    SetShown(GetNode(), kNotice, true);
    Node* text = Require(kNotice)->Require("Text");
    text->Require<Text>()->SetColor(kNoticeColor);
    Tween::Fade(text, 0, kNoticeFadeSeconds).SetDelay(kNoticeHoldSeconds);
    // The text holds for 3 seconds and fades for 1, so the finish is set for 4 seconds, when the
    // fade ends.
    Invoke("OnCNCPSHowFinish", kNoticeHoldSeconds + kNoticeFadeSeconds, [this] { OnCNCPSHowFinish(); });
}

void guiLoading::OnCNCPSHowFinish() {
    SetShown(GetNode(), kNotice, false);
    Tables()->OnCNCPShowFinish();
    ResetLoadingTips();
}

void guiLoading::ResetLoadingTips() {
    SetText(GetNode(), "Text (tips)", Tables()->GetRandomTips());
}

}  // namespace tarnvale
