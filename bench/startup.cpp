// How long the game takes to start, as a player launches it: the built
// program is spawned headless, with the audio the machine has, and timed
// from the spawn to the lines it prints as they come (src/main.cpp): its
// first screen showing, and the login screen offering its start button.
// Twice over: with the cache already unpacked (a warm start) and with empty
// storage and cache (a first start, which unpacks the resource archive
// behind the loading gauge). Headless frames run back to back, so the
// program also tells the frames each wait took: at the game's own pacing of
// 60 frames a second (the headless clock steps 1/60 s a frame, and the
// unpacker writes a file for each 1 ms tick of it) that is what a player
// waits. The medians are printed; launch to the first screen is judged
// against its target, and a first start's wait for the start button and
// for the update behind the gauge against theirs.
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

constexpr double FIRST_SCREEN_TARGET_MS = 150;
// A first start at the game's pacing, the logos included.
constexpr double FIRST_START_READY_TARGET_MS = 6500;
constexpr double FIRST_START_UPDATE_TARGET_MS = 1000;
constexpr double FRAME_MS = 1000.0 / 60;
constexpr int WARM_STARTS = 9;
constexpr int FIRST_STARTS = 5;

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

// One start: wall times from the spawn to the first screen and to the
// login screen's start button, and the frames at which they came and that
// the resource update took; negative when the program did not get there.
struct start_up {
    double first_screen_ms = -1;
    double login_ready_ms = -1;
    long first_screen_frame = -1;
    long update_frames = -1;
    long ready_frame = -1;
};

double since(clock_type::time_point in_start) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - in_start).count();
}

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
    env_text.push_back("SDL_VIDEODRIVER=dummy");
    std::vector<char*> env;
    for (std::string& entry : env_text) env.push_back(entry.data());
    env.push_back(nullptr);

    const std::string program = (application_dir() / "kolu").string();
    std::string name = "kolu", headless = "--headless", frames = "--frames", limit = "3000";
    char* args[] = {name.data(), headless.data(), frames.data(), limit.data(), nullptr};
    // Its standard output tells the moments; its log goes nowhere.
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
    start_up out;
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(n));
        if (out.first_screen_ms < 0 && said.find("first_screen") != std::string::npos) out.first_screen_ms = since(start);
        if (out.login_ready_ms < 0 && said.find("ready_frame") != std::string::npos) out.login_ready_ms = since(start);
    }
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::size_t update_line = said.find("update_frames");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(said.c_str(), "first_screen frame %ld", &out.first_screen_frame) != 1 ||
        std::string::npos == update_line ||
        std::sscanf(said.c_str() + update_line, "update_frames %ld ready_frame %ld", &out.update_frames,
                    &out.ready_frame) != 2)
        return {};
    return out;
}

double median(std::vector<double> in_values) {
    if (in_values.empty()) return -1;
    std::sort(in_values.begin(), in_values.end());
    return in_values[in_values.size() / 2];
}

struct starts {
    std::vector<double> first_screen_ms, login_ready_ms, first_screen_paced_ms, update_paced_ms, ready_paced_ms;

    bool add(const start_up& in_start) {
        if (in_start.first_screen_ms < 0 || in_start.login_ready_ms < 0) return false;
        first_screen_ms.push_back(in_start.first_screen_ms);
        login_ready_ms.push_back(in_start.login_ready_ms);
        first_screen_paced_ms.push_back(static_cast<double>(in_start.first_screen_frame) * FRAME_MS);
        update_paced_ms.push_back(static_cast<double>(in_start.update_frames) * FRAME_MS);
        ready_paced_ms.push_back(static_cast<double>(in_start.ready_frame) * FRAME_MS);
        return true;
    }

    static const char* judged(double in_value, double in_target) { return in_value <= in_target ? "ok" : "MISSED"; }

    void print(const char* in_kind) const {
        const double first = median(first_screen_ms);
        std::printf("%s (median of %zu): launch to first screen %.1f ms headless (target <= %.0f) %s; "
                    "to the login screen's start button %.1f ms.\n"
                    "  At the game's own pacing of 60 frames a second: first screen at %.0f ms, start button at "
                    "%.0f ms, of which the update behind the gauge %.0f ms\n",
                    in_kind, first_screen_ms.size(), first, FIRST_SCREEN_TARGET_MS,
                    judged(first, FIRST_SCREEN_TARGET_MS), median(login_ready_ms),
                    median(first_screen_paced_ms), median(ready_paced_ms), median(update_paced_ms));
    }

    void judge_first_start() const {
        const double ready = median(ready_paced_ms), update = median(update_paced_ms);
        std::printf("  start button at %.0f ms (target <= %.0f) %s; update behind the gauge %.0f ms (target <= %.0f) %s\n",
                    ready, FIRST_START_READY_TARGET_MS, judged(ready, FIRST_START_READY_TARGET_MS), update,
                    FIRST_START_UPDATE_TARGET_MS, judged(update, FIRST_START_UPDATE_TARGET_MS));
    }
};

void remove_homes(const homes& in_homes) {
    fs::remove_all(in_homes.data);
    fs::remove_all(in_homes.cache);
}

}  // namespace

int main() {
    starts warm, first;
    const homes kept{fresh_dir("data"), fresh_dir("cache")};
    // A first start leaves the cache unpacked for the warm ones.
    bool ok = first.add(time_program(kept));
    for (int i = 0; ok && i < WARM_STARTS; ++i) ok = warm.add(time_program(kept));
    remove_homes(kept);
    for (int i = 1; ok && i < FIRST_STARTS; ++i) {
        const homes fresh{fresh_dir("data"), fresh_dir("cache")};
        ok = first.add(time_program(fresh));
        remove_homes(fresh);
    }
    if (!ok) {
        std::printf("startup: the program did not reach the login screen's start button\n");
        return 1;
    }
    warm.print("warm start, cache unpacked");
    first.print("first start, empty storage and cache");
    first.judge_first_start();
    return 0;
}
