// kolu: the game's program. The document root on the stage starts the game.
//
// With the environment variable KOLU_QUIT_AT_FIRST_SCREEN set, the program
// ends as soon as its first screen shows; the start-up benchmark times that.
#include <cstdlib>

#include "common_lib/stage/stage_manager.h"
#include "main.h"
#include "runtime/app/app.h"
#include "runtime/core/loop.h"
#include "runtime/display/stage.h"

// The desktop's session bus and font cache keep allocations until the
// process ends; sanitised builds would report them as leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    rt::app_options options = rt::app_options::from_args(argc, argv);
    options.title = "kolu";
    rt::app app(options);
    app.get_stage()->classic_root()->add_child(main::create());
    rt::hook_handle quit_at_first_screen;
    if (std::getenv("KOLU_QUIT_AT_FIRST_SCREEN")) {
        quit_at_first_screen = rt::loop::current().add_service([&app] {
            const auto& screen = common_lib::stage::stage_manager::getInstance()->current_stage();
            if (screen && screen->visible()) app.quit();
        });
    }
    return app.run();
}
