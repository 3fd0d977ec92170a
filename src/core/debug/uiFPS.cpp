#include "core/debug/uiFPS.h"

#include "engine/controls/Text.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

void uiFPS::OnStart() {
    _uiText = GetNode()->GetComponent<Text>();
    if (!_uiText) SetEnabled(false);
    timeleft = updateInterval;
}

void uiFPS::OnUpdate() {
    // A paused game has no frame time to divide by.
    if (Time::Delta() <= 0) return;
    timeleft -= Time::Delta();
    accum += Time::Scale() / Time::Delta();
    ++frames;
    if (timeleft > 0) return;
    _uiText->SetText(Format("{0:f2}", accum / frames));
    accum = frames = 0;
    timeleft = updateInterval;
}

}  // namespace tarnvale
