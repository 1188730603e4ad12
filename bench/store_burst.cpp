// A burst of store writes as the game makes them when a run ends: twelve
// records of the size of the game's own (an enciphered blob and a few
// numbers) each written once in one loop turn, in a storage directory on
// the disk the program's own storage lives on (the data home, not a memory
// file system). Each turn is timed in wall time, the burst's and the thirty
// after it, paced at 60 a second on the real clock so that writes put off to
// later turns or timers are timed too; the longest turn of each burst is
// the frame it blocks. Printed: the median and the most of that over the
// bursts, and the median CPU time of the burst's turn.
// Target: a burst blocks a frame at most 2 ms (median).
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/io/local_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int WRITES = 12;
constexpr int BURSTS = 20;
constexpr int TURNS_AFTER = 30;
constexpr double TARGET_MS = 2;
constexpr auto FRAME = std::chrono::microseconds(16667);

fs::path data_home() {
    if (const char* dir = std::getenv("XDG_DATA_HOME"); dir && *dir) return dir;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    return fs::temp_directory_path();
}

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> in_values) {
    std::nth_element(in_values.begin(), in_values.begin() + in_values.size() / 2, in_values.end());
    return in_values[in_values.size() / 2];
}

}  // namespace

int main() {
    fs::create_directories(data_home());
    std::string pattern = (data_home() / "kolu-store-burst-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::printf("store_burst: no storage directory in %s\n", data_home().c_str());
        return 1;
    }
    const fs::path dir = pattern;
    auto& loop = rt::loop::reset(rt::clock::mode::real);
    std::vector<double> blocks, burst_cpu;
    {
        std::vector<std::unique_ptr<rt::local_store>> stores;
        for (int i = 0; i < WRITES; ++i) {
            stores.push_back(std::make_unique<rt::local_store>("record_" + std::to_string(i), dir));
            stores.back()->load();
            stores.back()->set("e", std::string(2048, 'Q'));
        }
        using clock_type = std::chrono::steady_clock;
        auto next_frame = clock_type::now();
        int level = 0;
        for (int burst = 0; burst < BURSTS; ++burst) {
            double longest = 0;
            for (int turn = 0; turn <= TURNS_AFTER; ++turn) {
                std::this_thread::sleep_until(next_frame);
                next_frame += FRAME;
                const auto start = clock_type::now();
                const double cpu = cpu_ms();
                loop.begin_turn();
                loop.run_timers();
                loop.deliver();
                if (0 == turn) {
                    ++level;
                    for (auto& store : stores) {
                        store->set("c_l", level);
                        store->flush();
                    }
                }
                loop.end_turn();
                if (0 == turn) burst_cpu.push_back(cpu_ms() - cpu);
                longest = std::max(longest, std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
            }
            blocks.push_back(longest);
        }
    }
    fs::remove_all(dir);
    const double typical = median(blocks);
    std::printf("store_burst (%d records written in one turn, %d bursts, in %s): longest frame block median %.2f ms "
                "(target <= %.0f)%s, most %.2f ms; the burst's turn %.2f ms of CPU (median)\n",
                WRITES, BURSTS, data_home().c_str(), typical, TARGET_MS, typical <= TARGET_MS ? " ok" : " MISSED",
                *std::max_element(blocks.begin(), blocks.end()), median(burst_cpu));
    return 0;
}
