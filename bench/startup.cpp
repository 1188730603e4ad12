// How long the game takes to start: the built program is spawned headless,
// told to end as soon as its first screen shows, and timed from the spawn
// to its exit; once with the cache already unpacked and once with an empty
// cache, as on a first start. Unpacking the archive is timed apart with the
// game's own updater on a real clock, since the login screen asks for it
// after the first screen. The medians are printed against the targets.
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

#include "logic/game/game_enum.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "update/data_update.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr double TARGET_WITH_CACHE_MS = 300;
constexpr double TARGET_FIRST_START_MS = 2000;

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

// Runs the program until its first screen shows; the wall time in ms, or a
// negative value when it did not end well.
double time_program(const homes& in_homes) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("XDG_DATA_HOME=", 0) == 0 || entry.rfind("XDG_CACHE_HOME=", 0) == 0) continue;
        env_text.push_back(entry);
    }
    env_text.push_back("XDG_DATA_HOME=" + in_homes.data.string());
    env_text.push_back("XDG_CACHE_HOME=" + in_homes.cache.string());
    env_text.push_back("KOLU_QUIT_AT_FIRST_SCREEN=1");
    env_text.push_back("SDL_AUDIODRIVER=dummy");
    env_text.push_back("SDL_VIDEODRIVER=dummy");
    std::vector<char*> env;
    for (std::string& entry : env_text) env.push_back(entry.data());
    env.push_back(nullptr);

    const std::string program = (application_dir() / "kolu").string();
    std::string name = "kolu", headless = "--headless", frames = "--frames", limit = "3000";
    char* args[] = {name.data(), headless.data(), frames.data(), limit.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = clock_type::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, args, env.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// Unpacks the packaged archive into the homes' cache with the game's
// updater on a real clock; the wall time in ms, negative on failure.
double unpack_archive(const homes& in_homes) {
    rt::file_roots& roots = rt::file_roots::current();
    roots.set_application_dir(application_dir());
    roots.set_storage_dir(in_homes.data / rt::file_roots::DEFAULT_APPLICATION_NAME);
    roots.set_cache_dir(in_homes.cache / rt::file_roots::DEFAULT_APPLICATION_NAME);
    rt::loop& loop = rt::loop::reset(rt::clock::mode::real);
    bool done = false;
    update::data_update updater([&](const std::string& in_event, rt::payload) {
        if (in_event == logic::game::game_enum::EVENT_COMPLETE_UPDATE_DATA) done = true;
    });
    const auto start = clock_type::now();
    updater.update();
    while (!done && clock_type::now() - start < std::chrono::seconds(60)) loop.run_turn();
    const double ms = std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
    // Let the version file be written before the next start reads it.
    const auto settle = clock_type::now();
    while (clock_type::now() - settle < std::chrono::milliseconds(300)) loop.run_turn();
    return done ? ms : -1;
}

double median(std::vector<double> in_values) {
    if (in_values.empty()) return -1;
    std::sort(in_values.begin(), in_values.end());
    return in_values[in_values.size() / 2];
}

std::vector<double> with_cache_ms, empty_cache_ms, unpack_ms;

void first_screen_with_the_cache_unpacked(benchmark::State& in_state) {
    homes kept{fresh_dir("data"), fresh_dir("cache")};
    if (unpack_archive(kept) < 0) {
        in_state.SkipWithError("the archive could not be unpacked");
        return;
    }
    for (auto _ : in_state) {
        const double ms = time_program(kept);
        if (ms < 0) {
            in_state.SkipWithError("the program did not reach its first screen");
            break;
        }
        with_cache_ms.push_back(ms);
        in_state.SetIterationTime(ms / 1000);
    }
    fs::remove_all(kept.data);
    fs::remove_all(kept.cache);
}

void first_screen_with_an_empty_cache(benchmark::State& in_state) {
    for (auto _ : in_state) {
        homes empty{fresh_dir("data"), fresh_dir("cache")};
        const double ms = time_program(empty);
        fs::remove_all(empty.data);
        fs::remove_all(empty.cache);
        if (ms < 0) {
            in_state.SkipWithError("the program did not reach its first screen");
            break;
        }
        empty_cache_ms.push_back(ms);
        in_state.SetIterationTime(ms / 1000);
    }
}

void unpacking_the_archive(benchmark::State& in_state) {
    for (auto _ : in_state) {
        homes empty{fresh_dir("data"), fresh_dir("cache")};
        const double ms = unpack_archive(empty);
        fs::remove_all(empty.data);
        fs::remove_all(empty.cache);
        if (ms < 0) {
            in_state.SkipWithError("the archive could not be unpacked");
            break;
        }
        unpack_ms.push_back(ms);
        in_state.SetIterationTime(ms / 1000);
    }
}

BENCHMARK(first_screen_with_the_cache_unpacked)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(first_screen_with_an_empty_cache)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(unpacking_the_archive)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double with_cache = median(with_cache_ms);
    const double first_start = median(empty_cache_ms) + median(unpack_ms);
    std::printf("\nmedian start to the first screen, cache unpacked: %.1f ms (target under %.0f ms)%s\n", with_cache,
                TARGET_WITH_CACHE_MS, with_cache >= 0 && with_cache < TARGET_WITH_CACHE_MS ? "" : "  MISSED");
    std::printf("median first start, empty cache: %.1f ms to the first screen + %.1f ms unpacking = %.1f ms "
                "(target under %.0f ms)%s\n",
                median(empty_cache_ms), median(unpack_ms), first_start, TARGET_FIRST_START_MS,
                first_start >= 0 && first_start < TARGET_FIRST_START_MS ? "" : "  MISSED");
    return 0;
}
