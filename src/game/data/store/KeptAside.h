#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Prefs.h"

/// The stored values that could not be read, kept for whoever can mend them under their key plus "_unreadable": the
/// latest there, and the ones before it under "_unreadable_2" and on. A few at most are kept a key, so that a save
/// damaged at launch after launch cannot grow without bound.
namespace KeptAside {

constexpr int kMostKept = 3;

/// The key of the value kept `age` damages before the latest one, which is of age 0.
std::string Key(std::string_view key, int age = 0);

/// Keeps what was stored under `key`, as the latest. A value that is the latest already is not kept twice, and a key
/// that held nothing has nothing to keep.
void Keep(std::string_view key, const Prefs::Value& value);

}  // namespace KeptAside
