/*
 * Keeps the game, real and physics clocks and a wall clock that can be set. The frame loop first
 * moves real and game time on by a frame, then asks for physics steps until none is due, so that
 * step time follows game time in strides of kStep. During a step the game-time readers answer with
 * the step's time instead of the frame's.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace {

// Sums are doubles, so that a long sitting does not lose its fractions of a frame.
double gameTime = 0;
double realTime = 0;
double stepTime = 0;
double sceneLoadTime = 0;
float gameDelta = 0;
float realDelta = 0;
float timeScale = 1;
int64_t frameCount = 0;
bool inStep = false;

std::optional<int64_t> wallClockAtStart;  // where the wall clock was set: its reading at real time 0

double PresentTime() {
    return inStep ? stepTime : gameTime;
}

std::tm LocalTime(int64_t moment) {
    const std::time_t seconds = moment / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

namespace Time {

float Delta() {
    return inStep ? kStep : gameDelta;
}
float RealDelta() {
    return realDelta;
}
float Now() {
    return static_cast<float>(PresentTime());
}
float StepNow() {
    return static_cast<float>(stepTime);
}
float SinceSceneLoad() {
    // Step time lags behind game time, so the first steps after a load may lie before the mark;
    // they read 0.
    return static_cast<float>(std::max(0.0, PresentTime() - sceneLoadTime));
}
float RealNow() {
    return static_cast<float>(realTime);
}
int64_t RealMilliseconds() {
    return static_cast<int64_t>(realTime * 1000);
}
int64_t FrameCount() {
    return frameCount;
}
float Scale() {
    return timeScale;
}
void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}
bool InPhysicsStep() {
    return inStep;
}
float StepBlend() {
    // With game time 0.05 and step time 0.04, this is 0.5.
    return std::min(static_cast<float>((gameTime - stepTime) / kStep), 1.0f);
}

void BeginFrame(float realSeconds) {
    ++frameCount;
    realDelta = realSeconds;
    gameDelta = realSeconds * timeScale;
    realTime += realDelta;
    gameTime += gameDelta;
}

bool BeginStep() {
    // From step time 0 and game time 0.05, two calls start steps at 0.02 and 0.04; the third
    // returns false and leaves 0.01 for the next frame. That last call also clears inStep, so a
    // caller must go on until it gets false.
    inStep = stepTime + kStep <= gameTime;
    if (inStep) stepTime += kStep;
    return inStep;
}

void MarkSceneLoad() {
    sceneLoadTime = gameTime;
}

}  // namespace Time

namespace WallClock {

int64_t Now() {
    if (wallClockAtStart) return *wallClockAtStart + Time::RealMilliseconds();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string LocalDate(int64_t moment) {
    const std::tm local = LocalTime(moment);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d", &local)};
}

void Set(int64_t moment) {
    // Set to 5000 at real time 2000, this stores 3000, and Now adds the 2000 back.
    wallClockAtStart = moment - Time::RealMilliseconds();
}

}  // namespace WallClock
