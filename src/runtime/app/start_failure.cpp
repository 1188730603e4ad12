#include "runtime/app/start_failure.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace rt {

int report_start_failure(const app_options& in_options, const std::string& in_reason) {
    std::fprintf(stderr, "%s: %s\n", in_options.title.c_str(), in_reason.c_str());
    std::fflush(stderr);
    // SDL allows the box before SDL_Init; without a display it only fails.
    if (!in_options.headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, in_options.title.c_str(), in_reason.c_str(), nullptr);
    return EXIT_FAILURE;
}

}  // namespace rt
