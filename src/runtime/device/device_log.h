#pragma once
// The trace of the device, store and share stand-ins: what a phone would
// have done (a vibration, a notification, a share) is written here instead.
// Lines go to stderr unless a sink replaces it (tests read them back).
// Nothing secret is ever written here.
#include <functional>
#include <string_view>

namespace rt::device_log {

using sink_fn = std::function<void(std::string_view in_line)>;

void write(std::string_view in_line);
// Replaces where lines go and returns the sink it replaced; an empty sink
// means stderr.
sink_fn set_sink(sink_fn in_sink);

}  // namespace rt::device_log
