#pragma once

class Driver;

/// Taps visible buttons, drags and presses keys at random for that many seconds; it never confirms quitting.
/// Fails on a negative balance, and on a screen that offers nothing to press for a minute.
void RunMonkey(Driver& driver, float seconds);
