// kolu: the game's program. The document root on the stage starts the game.
#include "main.h"

#include "runtime/app/app.h"
#include "runtime/display/stage.h"

// The desktop's session bus and font cache keep allocations until the
// process ends; sanitised builds would report them as leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    rt::app_options options = rt::app_options::from_args(argc, argv);
    options.title = "kolu";
    rt::app app(options);
    app.get_stage()->classic_root()->add_child(main::create());
    return app.run();
}
