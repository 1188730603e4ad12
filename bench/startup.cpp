// How long the game takes to start: the built program is spawned headless
// and timed from the spawn to the moment the login screen offers its start
// button, once with the cache already unpacked (a warm start) and once with
// an empty cache (a first start, which unpacks the resource archive behind
// the loading gauge). Headless frames run back to back, so the program also
// tells how many frames the update took: at the game's own pacing of 60
// frames a second (the unpacker writes one file a timer tick, and timers
// run once a frame) that is what a player waits. The medians are printed
// against the targets.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr double TARGET_WITH_CACHE_MS = 300;
constexpr double TARGET_FIRST_START_MS = 2000;
constexpr double FRAME_MS = 1000.0 / 60;

fs::path application_dir() {
    if (const char* dir = std::getenv("KOLU_APP_DIR")) return dir;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app";
}

fs::path fresh_dir(const char* in_label) {
    std::string pattern = (fs::temp_directory_path() / (std::string("kolu-start-") + in_label + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data());
}

// The storage and cache homes of one kind of start.
struct homes {
    fs::path data;
    fs::path cache;
};

// One start of the program: wall time from the spawn to the login screen's
// start button, and the frames the resource update took; negative when the
// program did not get there.
struct start_up {
    double wall_ms = -1;
    long update_frames = -1;
    long ready_frame = -1;
};

start_up time_program(const homes& in_homes) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("XDG_DATA_HOME=", 0) == 0 || entry.rfind("XDG_CACHE_HOME=", 0) == 0) continue;
        env_text.push_back(entry);
    }
    env_text.push_back("XDG_DATA_HOME=" + in_homes.data.string());
    env_text.push_back("XDG_CACHE_HOME=" + in_homes.cache.string());
    env_text.push_back("KOLU_QUIT_AT=login_ready");
    env_text.push_back("SDL_AUDIODRIVER=dummy");
    env_text.push_back("SDL_VIDEODRIVER=dummy");
    std::vector<char*> env;
    for (std::string& entry : env_text) env.push_back(entry.data());
    env.push_back(nullptr);

    const std::string program = (application_dir() / "kolu").string();
    std::string name = "kolu", headless = "--headless", frames = "--frames", limit = "3000";
    char* args[] = {name.data(), headless.data(), frames.data(), limit.data(), nullptr};
    // Its standard output tells the frames; its log goes nowhere.
    int report[2];
    if (pipe(report) != 0) return {};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_adddup2(&quiet, report[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&quiet, report[0]);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = clock_type::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, args, env.data());
    posix_spawn_file_actions_destroy(&quiet);
    close(report[1]);
    if (spawned != 0) {
        close(report[0]);
        return {};
    }
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
    long update_frames = -1, ready_frame = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(said.c_str(), "update_frames %ld ready_frame %ld", &update_frames, &ready_frame) != 2)
        return {};
    return {ms, update_frames, ready_frame};
}

double median(std::vector<double> in_values) {
    if (in_values.empty()) return -1;
    std::sort(in_values.begin(), in_values.end());
    return in_values[in_values.size() / 2];
}

// The medians of each kind of start: wall time and the update's frames.
struct starts {
    std::vector<double> wall_ms, update_ms, ready_ms;
};
starts warm, first;

// Runs starts until the benchmark has its iterations; in_homes gives each start its homes.
template <class homes_fn>
void time_starts(benchmark::State& in_state, starts& out_starts, homes_fn&& in_homes) {
    for (auto _ : in_state) {
        const homes h = in_homes();
        const start_up s = time_program(h);
        if (s.wall_ms < 0) {
            in_state.SkipWithError("the program did not reach the login screen's start button");
            break;
        }
        out_starts.wall_ms.push_back(s.wall_ms);
        out_starts.update_ms.push_back(s.update_frames * FRAME_MS);
        out_starts.ready_ms.push_back(s.ready_frame * FRAME_MS);
        in_state.SetIterationTime(s.wall_ms / 1000);
    }
}

void warm_start_to_login_ready(benchmark::State& in_state) {
    homes kept{fresh_dir("data"), fresh_dir("cache")};
    // A first start leaves the cache unpacked for the warm ones.
    if (time_program(kept).wall_ms < 0) {
        in_state.SkipWithError("the archive could not be unpacked");
        return;
    }
    time_starts(in_state, warm, [&] { return kept; });
    fs::remove_all(kept.data);
    fs::remove_all(kept.cache);
}

void first_start_to_login_ready(benchmark::State& in_state) {
    std::vector<homes> made;
    time_starts(in_state, first, [&] { return made.emplace_back(homes{fresh_dir("data"), fresh_dir("cache")}); });
    for (const homes& h : made) {
        fs::remove_all(h.data);
        fs::remove_all(h.cache);
    }
}

BENCHMARK(warm_start_to_login_ready)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(first_start_to_login_ready)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto report = [](const char* in_kind, const starts& in_starts, double in_target_ms) {
        const double wall = median(in_starts.wall_ms);
        std::printf("median %s: launch to login ready %.1f ms headless (target under %.0f ms)%s; "
                    "at the game's own pacing of 60 frames a second %.0f ms, of which the update behind the "
                    "gauge %.0f ms\n",
                    in_kind, wall, in_target_ms, wall >= 0 && wall < in_target_ms ? "" : "  MISSED",
                    median(in_starts.ready_ms), median(in_starts.update_ms));
    };
    std::printf("\n");
    report("warm start, cache unpacked", warm, TARGET_WITH_CACHE_MS);
    report("first start, empty cache", first, TARGET_FIRST_START_MS);
    return 0;
}
