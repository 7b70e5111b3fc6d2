#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <utility>

namespace Log {
namespace {

constexpr size_t kMaxFileSize = 2 << 20;  // bytes; one older file is kept
constexpr size_t kMaxFaults = 100;        // a fault that repeats every frame must not fill the memory
constexpr size_t kMaxEarlyLines = 100;

std::unique_ptr<spdlog::logger> logger;
bool filtersAreOn = false;
std::vector<std::string> faults;
/// Lines written before the log is opened: its file lives in the save folder, which the save is read from first.
std::vector<std::pair<spdlog::level::level_enum, std::string>> earlyLines;

void Write(spdlog::level::level_enum level, std::string_view line) {
    if (logger) {
        logger->log(level, line);
    } else if (earlyLines.size() < kMaxEarlyLines) {
        earlyLines.emplace_back(level, line);
    }
}

}  // namespace

void Info(std::string_view line) {
    Write(spdlog::level::info, line);
}
void Warning(std::string_view line) {
    Write(spdlog::level::warn, line);
}

void Error(std::string_view line) {
    Write(spdlog::level::err, line);
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
}

void Filtered(std::string_view filter, std::string_view line) {
    if (filtersAreOn) Write(spdlog::level::debug, std::string(filter).append(": ").append(line));
}

void Open(const std::filesystem::path& file, bool filtersOn) {
    filtersAreOn = filtersOn;
    try {
        logger = std::make_unique<spdlog::logger>(
            "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileSize, 1));
    } catch (const spdlog::spdlog_ex& error) {
        Error(error.what());
        return;
    }
    logger->set_pattern("%T.%e %L %v");
    logger->set_level(spdlog::level::debug);
    logger->flush_on(spdlog::level::info);
    logger->set_error_handler([](const std::string&) {});  // on a full disk the game goes on without its log
    for (const auto& [level, line] : std::exchange(earlyLines, {})) logger->log(level, line);
}

void Fault(std::string_view what) {
    if (faults.empty() || faults.back() != what) Error(what);
    if (faults.size() == kMaxFaults) faults.pop_back();
    faults.emplace_back(what);
}

std::vector<std::string> TakeFaults() {
    return std::exchange(faults, {});
}

}  // namespace Log
