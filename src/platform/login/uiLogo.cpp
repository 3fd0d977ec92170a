/*
 * Swaps a lit and an unlit picture on a repeating tick, then stops the tick and tells the
 * interface that the logo has had its time. Fading out is a separate call, which ends by
 * destroying the node.
 */
#include "platform/login/uiLogo.h"

#include <algorithm>

#include "core/base/GobalFun.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

constexpr const char* kFlicker = "LogoLightEffect";
constexpr float kFlickerDelay = 0.5f;
constexpr float kTickSeconds = 0.1f;
constexpr std::array<uint32_t, 4> kLitTicks{1, 3, 4, 7};
constexpr uint32_t kLastTick = 20;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

uiLogo* uiLogo::Attach(Node* place) {
    Node* node = Instantiate("layouts/platform/Logo", place->Parent());
    // The index is read before the placeholder goes, so the logo takes over its position among the
    // siblings.
    node->SetSiblingIndex(place->SiblingIndex());
    place->Destroy();
    return node->AddComponent<uiLogo>();
}

void uiLogo::OnCreate() {
    SetShown(GetNode(), "Image (2)", GobalFun::ReadsChinese());
    InvokeRepeating(kFlicker, kFlickerDelay, kTickSeconds, [this] { LogoLightEffect(); });
}

void uiLogo::LogoLightEffect() {
    const bool lit = std::ranges::count(kLitTicks, _uLogoLightTime) > 0;
    SetShown(GetNode(), "Image (1)", lit);
    SetShown(GetNode(), "Image (0)", !lit);
    // The count from before the increment is compared: calls see 0 to 20, so the 21st ends the
    // flicker.
    if (_uLogoLightTime++ != kLastTick) return;
    CancelInvoke(kFlicker);
    Gui()->OnLogoShowFinish();
}

void uiLogo::StartFadeOut() {
    Tween::Fade(GetNode(), 0, kFadeSeconds);
    Invoke("DestoryWhenFadeOutFinish", kFadeSeconds, [this] { GetNode()->Destroy(); });
}

}  // namespace tarnvale
