#pragma once

#include <nlohmann/json_fwd.hpp>

class Driver;

/// Rides for that long, drawing every frame, and tells what the frames cost.
nlohmann::ordered_json Measure(Driver& driver, float seconds);
