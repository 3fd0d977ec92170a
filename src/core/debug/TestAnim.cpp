/*
 * Fires animator triggers by the real-time clock. Each update asks which trigger fell due since
 * the previous one and passes it to the node's animator, if there is one.
 */
#include "core/debug/TestAnim.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

std::string_view TestAnim::TriggerBetween(float from, float to) {
    constexpr float kSecondsApart = 5;
    float threshold = 0;
    for (const char* trigger : {"WALK", "IDLE", "DUNT", "ATTACK1", "ATTACK2", "ATTACK3", "ATTACK4", "ROAR", "HIT",
                                "RUN", "COMBO", "SKILL", "DEATH"}) {
        threshold += kSecondsApart;
        // WALK is due at 5 s, IDLE at 10 s and DEATH, the last, at 65 s. The span excludes its
        // end, so a mark exactly at `to` waits for the next call, where it is `from`, and is not
        // fired twice.
        if (from <= threshold && threshold < to) return trigger;
    }
    return {};
}

void TestAnim::OnUpdate() {
    const std::string_view trigger = TriggerBetween(_fLastTime, Time::RealTime());
    _fLastTime = Time::RealTime();
    Animator* animator = trigger.empty() ? nullptr : GetNode()->GetComponent<Animator>();
    if (!animator) return;
    animator->SetTrigger(trigger);
    Log::Info("{0}", trigger);
}

}  // namespace tarnvale
