#pragma once

#include <cstdint>

/// The current scene's clock, in seconds. It moves only through `Scene::Advance`, so a test owns time.
namespace tarnvale::Time {

inline constexpr float kFixedStep = 0.02f;

/// Game time of this frame; inside a fixed step, the step's length.
float Delta();
float UnscaledDelta();
/// Game time since the start.
float Now();
/// Time since the start, whatever the scale.
float RealTime();
uint32_t FrameCount();
/// Game seconds per real second. At 0 no fixed step or timed call runs, while frames and input go on.
float Scale();
void SetScale(float scale);

}  // namespace tarnvale::Time
