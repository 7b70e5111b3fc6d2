#pragma once

#include <map>
#include <string>

/// A JSON object of no fixed form: each member as text, a string bare and any other value as its JSON.
using JsonMembers = std::map<std::string, std::string>;
