// The game's speed figures, from the real scenes. Every row is measured once, cold, in a process of its own.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "driver/Measure.h"
#include "driver/StartLevel.h"
#include "driver/autopilot/Autopilot.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"

namespace {

using Figures = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// The order is part of the meaning: the index plus one is the level handed to StartLevel, so
// Arctic is level 1 and Neo City level 8. The 16 rides that warm up SceneChanges are two laps only
// while there are eight entries.
constexpr std::array kChapters{"Arctic", "Seoul", "China", "Japan", "Egypt", "Italy", "Sea", "Neo City"};

double MillisecondsOf(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

DriverOptions Options(const std::string& line) {
    DriverOptions options;
    options.Parse(SplitWords(line));
    return options;
}

/// How long the longest frame of `travel` took: the one that built the scene.
double LongestFrame(Driver& driver, const std::function<void()>& travel) {
    double longest = 0;
    Clock::time_point last = Clock::now();
    // The hook runs at the end of each Step, so the first gap counts from just before the travel
    // and each later one from the frame before it. The lambda holds references to locals, so it is
    // removed before they go out of scope.
    driver.afterFrame = [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count());
    };
    travel();
    driver.afterFrame = nullptr;
    return longest;
}

Figures Ride(int level, int samples) {
    Driver driver(Options("--msaa " + std::to_string(samples)));
    const double build = LongestFrame(driver, [&] { StartLevel(driver, level); });
    Figures figures = Measure(driver, 30);
    figures["build_ms"] = build;
    return figures;
}

Figures Menu(int samples) {
    Driver driver(Options("--scene main_runtime --msaa " + std::to_string(samples)));
    const double build = LongestFrame(driver, [&] { driver.Wait(2); });
    Figures figures = Measure(driver, 5);
    figures["build_ms"] = build;
    return figures;
}

Figures FirstFrame() {
    // Declared outside the timed work, so the driver's construction counts towards the figure but
    // its destruction does not.
    std::optional<Driver> driver;
    return {{"first_frame_ms", MillisecondsOf([&] {
                 Window& window = driver.emplace(Options("")).Display();
                 driver->Step();
                 window.Draw();
                 // Waits for the graphics work to complete, so the time covers the drawing and not
                 // just the handing over of commands.
                 window.GetGraphics().Finish();
             })}};
}

Figures RideToFinish(int level) {
    Driver driver(Options(""));
    StartLevel(driver, level);
    const int64_t before = driver.FramesRun();
    const double spent = MillisecondsOf([&] { Autopilot(driver).RideToFinish(); });
    // Game seconds times 1000 over the real milliseconds spent: 60 s of play run in 2000 ms gives
    // 30.
    return {{"times_real_speed", static_cast<double>(driver.FramesRun() - before) * Driver::kFrame * 1000 / spent}};
}

/// Two laps of the chapters fill every cache; the fifty changes after them should add nothing.
Figures SceneChanges() {
    Driver driver(Options("--msaa 0"));
    // Shared by both calls of heapAfter, so the second goes on where the first stopped: after 16
    // rides it starts again at 16 % 8 + 1 = 1.
    int level = 0;
    const auto heapAfter = [&](int rides) {
        for (int i = 0; i < rides; ++i) {
            StartLevel(driver, level++ % std::ssize(kChapters) + 1);
            driver.Wait(1);
            driver.Display().Draw();
        }
        // Both readings are taken back in the menu, so that they compare the same scene.
        Scenes::Load(SceneNames::kMenu);
        driver.Wait(2);
        driver.Display().Draw();
        // Sums the bytes in use in the arenas and those of blocks mapped on their own, then turns
        // them into MiB. The fields of mallinfo2 are size_t, so large heaps do not overflow them.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    const double before = heapAfter(16);
    return {{"heap_before_mb", before},
            {"heap_after_mb", heapAfter(25)}};  // a ride is two changes, with its loading screen
}

void Register(const std::string& name, const std::function<Figures()>& measure) {
    const auto run = [measure](benchmark::State& state) {
        const TemporaryFolder folder;
        const std::filesystem::path result = folder.Path() / "figures.json";
        // Starts as a failure: if fork fails, waitpid finds no child and leaves the value alone.
        int status = 1;
        for ([[maybe_unused]] const auto once : state) {
            // The child inherits a copy of whatever stdio still buffers, which could otherwise be
            // printed twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child == 0) {
                // The temporary stream closes at the end of this statement, so the figures are on
                // disk before _exit, which runs no destructors or exit handlers of the state
                // copied from the parent.
                std::ofstream(result) << measure();
                _exit(0);
            }
            waitpid(child, &status, 0);
        }
        if (status != 0) return state.SkipWithError("the game failed");
        const Figures figures = Figures::parse(std::ifstream(result));
        for (const auto& [key, value] : figures.items()) state.counters[key] = value.get<double>();
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace

int main(int argc, char** argv) {
    for (const int samples : {4, 0}) {
        const std::string suffix = "/msaa" + std::to_string(samples);
        for (int i = 0; i < std::ssize(kChapters); ++i) {
            // Captured by value, because the measurement runs long after the loop variables are
            // gone.
            Register(kChapters.at(i) + suffix, [=] { return Ride(i + 1, samples); });
        }
        Register("Menu" + suffix, [=] { return Menu(samples); });
    }
    for (const int level : {1, 8})
        Register("RideToFinish/" + std::to_string(level), [=] { return RideToFinish(level); });
    Register("FirstFrame", FirstFrame);
    Register("SceneChanges", SceneChanges);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
