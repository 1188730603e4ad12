#pragma once
// The platform's window and keyboard events, raised by the app and heard by
// the runtime's services (the text-input overlay) and the game, without
// them needing the app itself.
#include "runtime/events/event_dispatcher.h"

namespace rt {

namespace app_events {
inline constexpr const char* ACTIVATE = "activate";          // window focus gained
inline constexpr const char* DEACTIVATE = "deactivate";      // window focus lost
inline constexpr const char* KEY_DOWN = "key_down";          // {key_code}
inline constexpr const char* TEXT_INPUT = "text_input";      // {text}
inline constexpr const char* TEXT_EDITING = "text_editing";  // {text, start, length}: IME composition
inline constexpr const char* EXITING = "exiting";            // the program is about to end
}  // namespace app_events

namespace key_codes {
inline constexpr int BACK = 16777238;
inline constexpr int ENTER = 13;
inline constexpr int BACKSPACE = 8;
}  // namespace key_codes

// The process's dispatcher of app_events.
event_dispatcher& platform_events();

}  // namespace rt
