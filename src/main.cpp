// kolu: the game's program. Until the start-up is built it opens the window
// with its two roots and runs the loop over an empty screen.
#include "runtime/app/app.h"

// The desktop's session bus and font cache keep allocations until the
// process ends; sanitised builds would report them as leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    rt::app_options options = rt::app_options::from_args(argc, argv);
    options.title = "kolu";
    rt::app app(options);
    return app.run();
}
