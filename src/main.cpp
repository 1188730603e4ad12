// kolu: the game's program. The document root on the stage starts the game.
//
// A settings file it cannot start with is told to the player (a message
// box, or a line on standard error when headless) and ends it with a
// non-zero exit code before its first frame.
//
// The start-up benchmark runs it with the environment variable KOLU_QUIT_AT,
// and times the lines it prints on standard output as they come: at either
// value it prints "first_screen frame N" in the frame its first screen
// shows; "first_screen" then ends it; "login_ready" ends it once the login
// screen offers its start button, after printing how many frames the
// resource update took and at which frame the button came
// ("update_frames N ready_frame M").
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "main.h"
#include "runtime/app/app.h"
#include "runtime/app/start_failure.h"
#include "runtime/core/loop.h"
#include "runtime/display/stage.h"

// The desktop's session bus and font cache keep allocations until the
// process ends; sanitised builds would report them as leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

namespace {

// What the benchmark asked to stop at; the handles live as long as the program.
struct start_up_probe {
    static constexpr double QUIT_DELAY_MS = 250;

    rt::hook_handle service;
    std::vector<rt::subscription> listeners;
    rt::timer_handle quit_later;
    long update_started = -1;
    bool first_screen_told = false;

    void watch(rt::app& in_app, const std::string& in_stop_at) {
        const bool quit_at_first_screen = in_stop_at == "first_screen";
        service = rt::loop::current().add_service([this, &in_app, quit_at_first_screen] {
            const auto& screen = common_lib::stage::stage_manager::getInstance()->current_stage();
            if (first_screen_told || !screen || !screen->visible()) return;
            first_screen_told = true;
            std::printf("first_screen frame %ld\n", in_app.frame_count());
            std::fflush(stdout);
            service.remove();
            if (quit_at_first_screen) in_app.quit();
        });
        if (in_stop_at == "login_ready") {
            using logic::game::game_enum;
            rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
            listeners.push_back(bus.add_listener(game_enum::EVENT_UPDATE_DATA, [this, &in_app](rt::event&) {
                if (update_started < 0) update_started = in_app.frame_count();
            }));
            listeners.push_back(bus.add_listener(game_enum::EVENT_COMPLETE_UPDATE_DATA, [this, &in_app](rt::event&) {
                const long now = in_app.frame_count();
                std::printf("update_frames %ld ready_frame %ld\n", update_started < 0 ? 0 : now - update_started, now);
                std::fflush(stdout);
                // The updater notes the unpacked version a moment later; a
                // start that ended before that would unpack again next time.
                quit_later = rt::loop::current().call_after_ms(QUIT_DELAY_MS, [&in_app] { in_app.quit(); });
            }));
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    rt::app_options options = rt::app_options::from_args(argc, argv);
    options.title = "kolu";
    if (const std::string problem = main::start_problem(); !problem.empty())
        return rt::report_start_failure(options, "the game cannot start: " + problem + ".");
    int exit_code = 0;
    {
        rt::app app(options);
        app.get_stage()->classic_root()->add_child(main::create());
        start_up_probe probe;
        if (const char* stop_at = std::getenv("KOLU_QUIT_AT")) probe.watch(app, stop_at);
        exit_code = app.run();
    }
    main::end_game();
    return exit_code;
}
