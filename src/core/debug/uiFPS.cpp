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
    // The frame's own length, so that a faster game shows a higher rate; a frame may take no time at all.
    const float frameTime = Time::UnscaledDelta();
    if (frameTime <= 0) return;
    timeleft -= frameTime;
    accum += Time::Scale() / frameTime;
    ++frames;
    if (timeleft > 0) return;
    _uiText->SetText(Format("{0:f2}", accum / frames));
    accum = frames = 0;
    timeleft = updateInterval;
}

}  // namespace tarnvale
