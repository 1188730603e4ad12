#pragma once
// Every frame of a whole-program road timed as the loop pays for it (the
// CPU time of the loop's thread), each with the screen the player saw once
// it was drawn: the screen, the popup on top, the loading overlays, and
// whether it was a loading screen (the tips screen, the curtain fully in,
// the login screen's gauge, the start before any screen; the frame that
// puts one up or takes it down counts as its). Printed for the
// whole road: the five slowest frames with their screens, how many frames
// exceed 8, 16 and 33 ms, and the verdict against the session's budget: no
// frame over 8 ms, the loading screens' included (a phone four times
// slower than this machine still draws 30 frames a second, and the
// curtain's animation and the loading circle never hitch while the next
// screen is built behind them).
// KOLU_BENCH_FRAMES_OVER=<us> also lists every frame over that CPU time as
// it ends, with when it ran on the monotonic clock.
// Header-only: the benchmarks that use it link the game and the test app.
#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "frame_samples.h"
#include "loading/loading_manager.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/stage_login.h"
#include "support/app/whole_program.h"
#include "ui/popup/gpu/popup_manager.h"

namespace kolu_bench {

class session_frames {
public:
    static constexpr double FRAME_TARGET_US = 8000;
    static constexpr double ONE_FRAME_US = 16000;
    static constexpr double TWO_FRAMES_US = 33000;

    // From now on every frame of the program is timed and kept.
    explicit session_frames(kolu_test::whole_program& io_program) : program_(io_program) {
        if (const char* over = std::getenv("KOLU_BENCH_FRAMES_OVER")) list_over_us_ = std::atof(over);
        frames_.reserve(RESERVED_FRAMES);
        program_.set_frame_runner([this](rt::app& io_app) {
            const bool loading_before = loading_screen();
            const double start_us = clock_us(CLOCK_MONOTONIC);
            const frame_sample sample = timed_frame(io_app);
            // The frame that puts a loading screen up or takes it down is its own.
            const bool loading = loading_before || loading_screen();
            frames_.push_back({static_cast<float>(sample.cpu_us), static_cast<float>(sample.wall_us),
                               screen_index(what_is_shown()), part_, loading});
            if (list_over_us_ <= 0 || sample.cpu_us <= list_over_us_) return;
            // When it ran, for a profile of the whole road (perf record -k CLOCK_MONOTONIC).
            std::printf("    monotonic %.6f s to %.6f s:\n", start_us / 1e6, (start_us + sample.wall_us) / 1e6);
            print_frame(frames_.size() - 1, "");
        });
    }
    ~session_frames() { program_.set_frame_runner({}); }
    session_frames(const session_frames&) = delete;
    session_frames& operator=(const session_frames&) = delete;

    // The part of the road the next frames belong to.
    void set_road_part(const char* in_part) {
        part_ = static_cast<std::uint16_t>(parts_.size());
        parts_.emplace_back(in_part);
    }

    // The figures of the whole road; true when they meet the budget.
    bool print() const {
        std::vector<std::size_t> worst(frames_.size());
        for (std::size_t i = 0; i < worst.size(); ++i) worst[i] = i;
        std::sort(worst.begin(), worst.end(), [&](std::size_t a, std::size_t b) { return frames_[a].cpu_us > frames_[b].cpu_us; });
        std::size_t play_over = 0, over_8 = 0, over_16 = 0, over_33 = 0;
        double most_play = 0, most_loading = 0;
        for (const frame& f : frames_) {
            over_8 += f.cpu_us > FRAME_TARGET_US;
            over_16 += f.cpu_us > ONE_FRAME_US;
            over_33 += f.cpu_us > TWO_FRAMES_US;
            if (f.loading) {
                most_loading = std::max<double>(most_loading, f.cpu_us);
            } else {
                most_play = std::max<double>(most_play, f.cpu_us);
                play_over += f.cpu_us > FRAME_TARGET_US;
            }
        }
        std::printf("  frames of the whole road: %zu (%zu on loading screens); CPU of the loop's thread:\n",
                    frames_.size(), loading_count());
        for (std::size_t i = 0; i < worst.size() && i < 5; ++i) print_frame(worst[i], "  ");
        const bool met = 0 == over_8;
        std::printf("    over 8 ms: %zu frames (%zu outside the loading screens), over 16 ms: %zu, over 33 ms: %zu\n",
                    over_8, play_over, over_16, over_33);
        std::printf("    every frame most %.2f ms (target <= %.0f)%s: outside the loading screens %.2f ms, on them "
                    "%.2f ms\n",
                    std::max(most_play, most_loading) / 1000, FRAME_TARGET_US / 1000, met ? " ok" : " MISSED",
                    most_play / 1000, most_loading / 1000);
        // Told, not judged: a busy machine stretches wall time, and a frame
        // waits there for work done off the loop that is not yet over.
        const auto slowest_wall = std::max_element(
            frames_.begin(), frames_.end(), [](const frame& a, const frame& b) { return a.wall_us < b.wall_us; });
        if (slowest_wall != frames_.end()) {
            std::printf("    the most wall time:\n");
            print_frame(static_cast<std::size_t>(slowest_wall - frames_.begin()), "  ");
        }
        return met;
    }

private:
    // Small, so that keeping every frame of the road weighs little beside
    // the memory the road measures.
    struct frame {
        float cpu_us;
        float wall_us;
        std::uint16_t screen;
        std::uint16_t part;
        bool loading;
    };
    // Frames reserved before the road: a whole road takes about 20,000.
    static constexpr std::size_t RESERVED_FRAMES = 1 << 15;

    void print_frame(std::size_t in_number, const char* in_indent) const {
        const frame& f = frames_[in_number];
        std::printf("    %s%.2f ms (wall %.2f ms)  frame %zu, %s%s (%s)\n", in_indent, f.cpu_us / 1000,
                    f.wall_us / 1000, in_number, screens_[f.screen].c_str(), f.loading ? " [loading screen]" : "",
                    parts_[f.part].c_str());
    }

    // The index of a screen's name in the names met so far.
    std::uint16_t screen_index(const std::string& in_name) {
        if (screens_.empty() || screens_[last_screen_] != in_name) {
            const auto found = std::find(screens_.begin(), screens_.end(), in_name);
            last_screen_ = static_cast<std::uint16_t>(found - screens_.begin());
            if (found == screens_.end()) screens_.push_back(in_name);
        }
        return last_screen_;
    }

    // The name of an object's class, without its namespaces.
    template <class T>
    static std::string class_name(const T& in_object) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(in_object).name(), nullptr, nullptr, &status), std::free);
        std::string name = 0 == status && full ? full.get() : typeid(in_object).name();
        const std::size_t colons = name.rfind("::");
        return std::string::npos == colons ? name : name.substr(colons + 2);
    }

    static bool shown(const std::shared_ptr<rt::display_object>& in_overlay) {
        return in_overlay && in_overlay->visible();
    }

    // The screen, the popup on top and the overlays, as "stage_world + shop, circle".
    static std::string what_is_shown() {
        const auto& screens = common_lib::stage::stage_manager::getInstance();
        const auto current = screens ? screens->current_stage() : nullptr;
        std::string out = current ? class_name(*current) : "no screen";
        if (const auto top = ui::popup::gpu::popup_manager::getInstance().top_open_popup())
            out += " + " + class_name(*top);
        const auto& loading = loading::loading_manager::getInstance();
        if (shown(loading.tuto())) out += ", tips screen";
        if (shown(loading.curtain())) out += ", curtain";
        if (shown(loading.circle())) out += ", circle";
        return out;
    }

    // What stands for a loading screen to the player.
    static bool loading_screen() {
        using common_lib::stage::stage_enum;
        const auto& screens = common_lib::stage::stage_manager::getInstance();
        if (!screens || stage_enum::ID_NONE == screens->current_stage_id()) return true;
        const auto& loading = loading::loading_manager::getInstance();
        if (shown(loading.tuto())) return true;
        if (shown(loading.curtain()) && loading.curtain()->alpha() >= 1) return true;
        if (stage_enum::ID_LOGIN != screens->current_stage_id()) return false;
        auto login = std::dynamic_pointer_cast<stages::login::stage_login>(screens->current_stage());
        return login && login->gauge() && login->gauge()->visible();
    }

    std::size_t loading_count() const {
        return static_cast<std::size_t>(
            std::count_if(frames_.begin(), frames_.end(), [](const frame& f) { return f.loading; }));
    }

    kolu_test::whole_program& program_;
    std::vector<frame> frames_;
    std::vector<std::string> screens_;
    std::uint16_t last_screen_ = 0;
    std::vector<std::string> parts_{""};
    std::uint16_t part_ = 0;
    double list_over_us_ = 0;
};

}  // namespace kolu_bench
