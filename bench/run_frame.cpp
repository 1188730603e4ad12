// A frame of play as the player sees it: the whole program started
// headless on a first start and taken with real taps through the login, the
// prologue and the world map into stage 1, whose lesson is played through
// to its success form, back to the map, and from its play marker through
// the start information and the first-time tips into stage 2, the player's
// first plain run, which is timed in play. Each frame is the
// application's own: the game's root frame handler with the play state, the
// board, the heroine, the pets and enemies, their skeletons, the tweens,
// clips and frame listeners, and the walk of the display tree into the
// recording backend, which batches and counts draw calls as a window does
// but rasterises nothing. Only frames of play count: a tip that pauses the
// run is confirmed, and its frames are left out.
// Targets: at most 20 us median CPU and at most 12 draw calls a frame.
#include <cstdio>
#include <string>

#include "draw_call_owners.h"
#include "frame_samples.h"
#include "support/app/program_road.h"

namespace {

constexpr int PLAY_FRAMES = 600;
constexpr double CPU_TARGET_US = 20;
constexpr double CALLS_TARGET = 12;

}  // namespace

int main() {
    kolu_test::program_road road;
    if (!road.to_world_map() || !road.through_lesson() || !road.lesson_to_map() ||
        !road.to_play()) {
        std::printf("run_frame: %s\n", road.failure().c_str());
        return 1;
    }
    kolu_bench::frame_samples play;
    int tips = 0, paused = 0;
    for (int frame = 0; frame < 4 * PLAY_FRAMES && static_cast<int>(play.size()) < PLAY_FRAMES; ++frame) {
        if (road.confirm_tip()) ++tips;
        if (!kolu_test::program_road::in_play()) {
            ++paused;
            road.program().frames(1);
            continue;
        }
        const kolu_bench::frame_sample sample = kolu_bench::timed_frame(road.app());
        // The first frame that draws the most calls so far shows where they go.
        if (kolu_bench::batches_asked() && sample.draw_calls > play.most_calls()) {
            const std::string label = "stage 2 in play, frame " + std::to_string(play.size());
            kolu_bench::print_batches(road.app(), label.c_str());
        }
        play.add(sample);
    }
    if (play.empty()) {
        std::printf("run_frame: the run never was in play\n");
        return 1;
    }
    std::printf("run_frame (stage 2 of a first start, after the lesson, %d x %d px; %d tips confirmed, %d frames out of play left out):\n",
                road.app().width_px(), road.app().height_px(), tips, paused);
    play.print("  in play", CPU_TARGET_US, CALLS_TARGET);
    return 0;
}
