#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

/// What a player could see or count now; docs/testing.md lists the members.
nlohmann::ordered_json GameState();
/// From now on, `counted` in the state tallies what the missions are told of.
void CountMissionEvents();

nlohmann::ordered_json StoredPreferences();
/// An object or an array is stored as its JSON text, and a whole number beyond an int as its decimal text. Throws for
/// one beyond 64 bits, and for a number beyond a float.
void StorePreference(const std::string& key, const nlohmann::ordered_json& value);
