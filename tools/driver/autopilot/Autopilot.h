#pragma once

#include <functional>
#include <optional>
#include <string>

#include "driver/autopilot/Route.h"
#include "driver/autopilot/TrackMap.h"

class Driver;

/// Plays the ride. It sees the track and the hero, and acts as a player does: with one finger on the screen.
class Autopilot {
public:
    struct Style {
        bool reckless = false;  // into wrong blocks, and past whatever heals
        bool usesFever = true;
        bool seeksPits = false;  // into the first gap in the ground
    };

    Autopilot(Driver& driver, Style style) : driver(driver), style(style), map(style.reckless, style.seeksPits) {}
    explicit Autopilot(Driver& driver) : Autopilot(driver, {}) {}
    Autopilot(const Autopilot&) = delete;
    ~Autopilot() { Lift(); }

    /// The hero of the run, or null.
    static SnowBoardPlayer* Hero();

    void Ride(float seconds);
    /// Fails after that many seconds, naming `what`.
    void RideUntil(const std::function<bool()>& condition, const std::string& what, float seconds = 400);
    /// Over the finish line. Fails if he dies on the way.
    void RideToFinish();
    void RideToDeath();
    /// Moves the finger for the coming frame.
    void Act();

private:
    void Steer(const SnowBoardPlayer& hero);
    void Plan(const SnowBoardPlayer& hero);
    void TimeLanding(const SnowBoardPlayer& hero);
    /// Takes two calls while the finger is down: the first lifts it.
    void Tap(const std::string& button);
    void Press(float heroX);
    void Lift();

    Driver& driver;
    Style style;
    TrackMap map;
    Route route;
    std::optional<Vec2> finger;  // while it is down
    float lastStep = -1;         // game time, like the next two
    float nextPlan = 0;
    float flightStart = 0;
    float lastTilt = 0;  // degrees
};
