// A frame that saves a dozen times: twelve store flushes in one loop turn,
// each an atomic whole-record rewrite, with the disk sync coalesced at the
// end of the turn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/core/loop.h"
#include "runtime/io/local_store.h"

namespace {

constexpr int FLUSHES_PER_TURN = 12;

void store_flush_burst(benchmark::State& in_state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kolu-bench-XXXXXX").string();
    std::filesystem::path dir = ::mkdtemp(pattern.data());
    auto& loop = rt::loop::reset(rt::clock::mode::stepped);
    {
        rt::local_store store("user_data", dir);
        store.load();
        // About the size of a real record: an enciphered blob and a few numbers.
        store.set("e", std::string(2048, 'Q'));
        store.set("c_l", 0);
        int level = 0;
        for (auto _ : in_state) {
            loop.begin_turn();
            for (int i = 0; i < FLUSHES_PER_TURN; ++i) {
                store.set("c_l", ++level);
                benchmark::DoNotOptimize(store.flush());
            }
            loop.end_turn();
        }
        in_state.SetItemsProcessed(in_state.iterations() * FLUSHES_PER_TURN);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(store_flush_burst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
