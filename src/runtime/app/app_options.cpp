/*
 * Turns the command line into an app_options, leaving defaults for flags not given and passing
 * over unknown words silently.
 */
#include "runtime/app/app_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rt {

app_options app_options::from_args(int in_argc, char** in_argv) {
    app_options o;
    for (int i = 1; i < in_argc; ++i) {
        std::string a = in_argv[i];
        // Moves i past the value, so it is not read as a flag itself; a flag at the very end gets
        // an empty string.
        auto next = [&]() -> std::string { return i + 1 < in_argc ? in_argv[++i] : std::string(); };
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") o.frames = std::strtol(next().c_str(), nullptr, 10);
        else if (a == "--screenshot") o.screenshot = next();
        else if (a == "--script") o.script = next();
        else if (a == "--size") {
            std::string v = next();
            int w = 0, h = 0;
            // Both numbers must be read and positive: "800x600" is taken, "800" is reported and
            // ignored.
            if (std::sscanf(v.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
                o.width = w;
                o.height = h;
            } else {
                std::fprintf(stderr, "ignoring --size %s (expected WxH)\n", v.c_str());
            }
        }
    }
    return o;
}

}  // namespace rt
