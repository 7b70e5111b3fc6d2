#pragma once

#include <cstdint>
#include <string>

/// The clocks, in seconds. Game time runs at the time scale; real time does not, but stands still with the application.
namespace Time {

inline constexpr float kStep = 0.02f;  // of a physics step

/// Game time of this frame; `kStep` inside a physics step.
float Delta();
float RealDelta();
/// Game time since the start; that of the step inside a physics step.
float Now();
/// Game time of the latest physics step.
float StepNow();
float SinceSceneLoad();
float RealNow();
/// Real time since the start, in whole milliseconds.
int64_t RealMilliseconds();
int64_t FrameCount();
float Scale();
void SetScale(float scale);
bool InPhysicsStep();
/// How far the frame lies between the last physics step and the next, from 0 to 1.
float StepBlend();

// For the frame loop.
void BeginFrame(float realSeconds);
/// Starts the next physics step if one is due.
bool BeginStep();
void MarkSceneLoad();

}  // namespace Time

/// The date and time of day.
namespace WallClock {

/// Milliseconds since 1970-01-01 UTC.
int64_t Now();
/// The local date as "yyyy-MM-dd".
std::string LocalDate(int64_t moment = Now());
/// Leaves the system's clock: from `moment` on, the time advances with the frames.
void Set(int64_t moment);

}  // namespace WallClock
