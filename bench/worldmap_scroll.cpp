// The world map's frame as the player sees it: the whole program started
// headless on a first start and taken with real taps through the login and
// the prologue to world 1 with its decorations, its door, its chaser, the
// heroine and the play marker. Each frame is the application's own (the
// game's root frame handler, skeletons, tweens, clips and frame listeners,
// the culling and the tile window with its picture loads, and the walk of
// the display tree into the recording backend, which batches and counts
// draw calls as a window does but rasterises nothing).
// Two sets of frames: the map left alone, and real finger flicks up to
// world 4 and back down to world 1, each flick let glide to rest.
// KOLU_BENCH_SHOTS=<folder> saves a screenshot of the map idle and after
// each of the first flicks at rest, to compare the pictures of two builds.
// Targets: idle at most 150 us median CPU, flicking at most 250 us with no
// frame over 1 ms, at most 24 draw calls in any frame.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "draw_call_owners.h"
#include "frame_samples.h"
#include "logic/enums.h"
#include "support/app/program_road.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/util/util_scroll.h"
#include "stages/world/worldmap/worldmap.h"

namespace {

constexpr int IDLE_FRAMES = 600;
constexpr int FLICK_FRAMES = 1800;
constexpr double IDLE_TARGET_US = 150;
constexpr double FLICK_TARGET_US = 250;
constexpr double FRAME_LIMIT_US = 1000;
constexpr double CALLS_TARGET = 24;

using stages::world::worldmap::worldmap;

// A finger drawn over the middle of the screen for a few frames and let go,
// down (the map moves up: the worlds above come) or up.
void flick(kolu_test::program_road& io_road, bool in_upward, kolu_bench::frame_samples& io_samples) {
    rt::app& app = io_road.app();
    const double x = app.width_px() / 2.0;
    const double step = (in_upward ? 1 : -1) * app.height_px() * 0.05;
    double y = app.height_px() / 2.0 - 3 * step;
    app.pointer_down(x, y);
    io_samples.add(kolu_bench::timed_frame(app));
    for (int i = 0; i < 6; ++i) {
        y += step;
        app.pointer_move(x, y, true);
        io_samples.add(kolu_bench::timed_frame(app));
    }
    app.pointer_up(x, y);
    io_samples.add(kolu_bench::timed_frame(app));
}

void save_shot(rt::app& io_app, const std::string& in_name) {
    static const char* folder = std::getenv("KOLU_BENCH_SHOTS");
    if (folder) rt::app::save_picture(io_app.screenshot(), std::string(folder) + "/" + in_name + ".png");
}

bool view_inside(const worldmap& in_map, int in_level) {
    const auto* world = in_map.get_map_using_world_level(in_level);
    const double top = -in_map.y();
    return world && world->is_inside(top) && world->is_inside(top + logic::enums::HEIGHT);
}

}  // namespace

int main() {
    kolu_test::program_road road;
    if (!road.to_world_map()) {
        std::printf("worldmap_scroll: %s\n", road.failure().c_str());
        return 1;
    }
    worldmap* map = road.world()->get_worldmap();
    if (!map->get_map_using_world_level(4)) {
        std::printf("worldmap_scroll: the map has no world 4\n");
        return 1;
    }
    // The heroine's walk and the marker's entrance are over.
    road.program().frames(120);

    kolu_bench::frame_samples idle;
    for (int i = 0; i < IDLE_FRAMES; ++i) idle.add(kolu_bench::timed_frame(road.app()));
    if (kolu_bench::batches_asked()) kolu_bench::print_batches(road.app(), "world 1 idle");
    save_shot(road.app(), "idle");

    kolu_bench::frame_samples flicking;
    bool upward = true;
    int flicks = 0, round_trips = 0;
    while (static_cast<int>(flicking.size()) < FLICK_FRAMES) {
        flick(road, upward, flicking);
        ++flicks;
        for (int i = 0; i < 600 && map->util_scroll()->velocity() != 0; ++i)
            flicking.add(kolu_bench::timed_frame(road.app()));
        if (flicks <= 12) save_shot(road.app(), "flick_" + std::to_string(flicks));
        if (upward && view_inside(*map, 4)) {
            upward = false;
            if (kolu_bench::batches_asked()) kolu_bench::print_batches(road.app(), "world 4 reached");
        } else if (!upward && view_inside(*map, 1)) {
            upward = true;
            ++round_trips;
        }
    }

    std::printf("worldmap_scroll (world 1 of a first start, %d x %d px):\n", road.app().width_px(),
                road.app().height_px());
    idle.print("  idle", IDLE_TARGET_US, CALLS_TARGET);
    flicking.print("  flicking", FLICK_TARGET_US, CALLS_TARGET);
    const std::size_t over = flicking.cpu_over(FRAME_LIMIT_US);
    std::printf("  flicking: %d flicks, %d round trips from world 1 to world 4; %zu frames over %.0f us of CPU "
                "(target 0)%s\n",
                flicks, round_trips, over, FRAME_LIMIT_US, 0 == over ? " ok" : " MISSED");
    return 0;
}
