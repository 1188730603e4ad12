// Decoding a 2048 × 2048 atlas sheet from PNG and uploading it to the
// renderer (the first draw that uses it), as a screen does when it loads
// its atlas.
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/codec/picture_encoder.h"
#include "runtime/render/bitmap.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/render/texture_source.h"

namespace {

std::vector<std::uint8_t> sheet_png() {
    rt::bitmap sheet(2048, 2048);
    for (int y = 0; y < 2048; ++y)
        for (int x = 0; x < 2048; ++x)
            sheet.set_pixel(x, y, ((x / 64 + y / 64) % 2 ? 0xF2994AFFu : 0x56CCF2FFu) ^ ((x * 7 + y * 13) & 0xFF) << 8);
    return *rt::picture_encoder::png(sheet);
}

void atlas_decode_and_upload(benchmark::State& state) {
    static const std::vector<std::uint8_t> png = sheet_png();
    rt::headless_renderer renderer(64, 64);
    rt::painter painter(renderer);
    for (auto _ : state) {
        auto source = std::make_shared<rt::texture_source>(rt::bitmap::decode(png));
        rt::quad q;
        q.texture = source.get();
        q.corners[0] = {0, 0};
        q.corners[1] = {64, 0};
        q.corners[2] = {0, 64};
        q.corners[3] = {64, 64};
        q.uv_px = {0, 0, 2048, 2048};
        painter.begin_frame(0);
        painter.draw_quad(q);
        painter.end_frame();
        benchmark::DoNotOptimize(source);
    }
    state.SetBytesProcessed(state.iterations() * 2048LL * 2048 * 4);
}
BENCHMARK(atlas_decode_and_upload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
