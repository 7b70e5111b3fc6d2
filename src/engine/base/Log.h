#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Lines go to a file in the save folder; only errors reach the terminal. Build texts with `Format`.
namespace Log {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
/// A development line under a named filter. Written only while filters are on.
void Filtered(std::string_view filter, std::string_view line);

void Open(const std::filesystem::path& file, bool filtersOn);

/// Notes an error that the engine caught and went on from. Tests and the driver fail on these.
void Fault(std::string_view what);
/// The faults since the last call.
std::vector<std::string> TakeFaults();

/// Runs game code; what it throws becomes a fault.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Fault(error.what());
    }
}

}  // namespace Log
