/*
 * Keeps the text in text_ and mirrors each change to SDL's clipboard, but only while its video
 * subsystem is initialised.
 */
#include "runtime/device/clipboard.h"

#include <SDL.h>

namespace rt {

namespace {
bool video_is_up() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void clipboard::clear() {
    text_.clear();
    if (video_is_up()) SDL_SetClipboardText("");
}

void clipboard::put_text(const std::string& in_text) {
    clear();
    text_ = in_text;
    if (video_is_up()) SDL_SetClipboardText(text_.c_str());
}

}  // namespace rt
