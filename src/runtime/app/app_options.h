#pragma once
// The command-line flags every program built on the runtime takes:
//   --headless          no window: the headless backend on the stepped clock
//                       (one frame = 1/60 s)
//   --frames N          stop after N frames
//   --screenshot FILE   write the last frame (PNG, or JPEG for .jpg/.jpeg)
//   --script FILE       play a timed input script (see input_script.h)
//   --size WxH          the window or headless surface size in pixels
#include <string>

namespace rt {

struct app_options {
    std::string title = "kolu";
    bool headless = false;
    long frames = -1;            // -1: until quit
    std::string screenshot;
    std::string script;
    int width = 0;               // 0: chosen by the app
    int height = 0;

    static app_options from_args(int in_argc, char** in_argv);
};

}  // namespace rt
