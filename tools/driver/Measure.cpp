/*
 * Rides with the autopilot, draws each frame and reports time, processor use, drawing load and
 * peak memory. Each pass of the loop lets the autopilot act, then times one Step and the draw
 * after it. The samples are reduced to percentiles and averages at the end.
 */
#include "driver/Measure.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "driver/autopilot/Autopilot.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Takes a copy, so sorting leaves the caller's samples in order. The index is rounded down: of 100
// values, 0.99 * 99 = 98.01 picks index 98, the second largest. There must be at least one value.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return Rounded(values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))]);
}

/// Of this thread alone: the game's own work, and what the renderer does before its drawing threads take over.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB.
    return Rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

nlohmann::ordered_json Measure(Driver& driver, float seconds) {
    Window& window = driver.Display();
    const auto draw = [&] {
        window.Draw();
        window.GetGraphics().Finish();
    };
    draw();  // the first picture compiles the shaders

    Autopilot autopilot(driver);
    std::vector<double> logic, whole;
    std::clock_t processorTime = 0;
    double mainThreadTime = 0;
    Graphics::Stats most;
    // The body runs before the test, so even 0 seconds gives one sample for the percentiles and
    // divisions below. One second makes 60 passes.
    do {
        autopilot.Act();  // no part of the game, so it is not timed
        // std::clock adds up the processor time of all threads, so its figure per frame can exceed
        // the elapsed time; ThreadMilliseconds covers this thread only.
        const std::clock_t processorStart = std::clock();
        const double threadStart = ThreadMilliseconds();
        const Clock::time_point start = Clock::now();
        driver.Step();
        logic.push_back(MillisecondsSince(start));
        draw();
        // Measured from the same start as the logic, so the frame time includes the logic time.
        whole.push_back(MillisecondsSince(start));
        processorTime += std::clock() - processorStart;
        mainThreadTime += ThreadMilliseconds() - threadStart;
        const Graphics::Stats stats = window.GetGraphics().LastFrame();
        // Each maximum is kept by itself, so the two may come from different frames.
        most = {std::max(most.draws, stats.draws), std::max(most.triangles, stats.triangles)};
    } while (static_cast<float>(logic.size()) * Driver::kFrame < seconds);

    const double processorMilliseconds = 1000.0 * static_cast<double>(processorTime) / CLOCKS_PER_SEC;
    return {{"logic_ms_p50", Percentile(logic, 0.5)},
            {"logic_ms_p99", Percentile(logic, 0.99)},
            {"frame_ms_p50", Percentile(whole, 0.5)},
            {"frame_ms_p99", Percentile(whole, 0.99)},
            {"cpu_ms_per_frame", Rounded(processorMilliseconds / static_cast<double>(logic.size()))},
            {"main_thread_cpu_ms_per_frame", Rounded(mainThreadTime / static_cast<double>(logic.size()))},
            {"draws", most.draws},
            {"triangles", most.triangles},
            {"peak_rss_mb", PeakMebibytes()}};
}
