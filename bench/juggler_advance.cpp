// One display frame of a busy screen: a juggler advance over 2,000 running
// tweens, each writing one property through its setter.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/anim/juggler.h"

namespace {

constexpr int TWEENS = 2000;
constexpr double FRAME = 1.0 / 60;

struct sprite {
    double x = 0;
};

void juggler_advance(benchmark::State& in_state) {
    rt::juggler juggler;
    std::vector<std::shared_ptr<sprite>> sprites;
    for (int i = 0; i < TWEENS; ++i) {
        auto s = std::make_shared<sprite>();
        sprite* raw = s.get();
        // Long enough never to finish while measured, so every frame does the same work.
        juggler.tween(raw, s, 1e9, rt::transition::ease_out_back)
            ->animate({[raw] { return raw->x; }, [raw](double in_v) { raw->x = in_v; }}, 768)
            .on_update([] {});
        sprites.push_back(std::move(s));
    }
    for (auto _ : in_state) {
        juggler.advance_sec(FRAME);
        benchmark::DoNotOptimize(sprites.front()->x);
    }
    in_state.SetItemsProcessed(in_state.iterations() * TWEENS);
}

BENCHMARK(juggler_advance);

}  // namespace

BENCHMARK_MAIN();
