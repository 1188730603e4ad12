/*
 * Passes each line to one process-wide sink, or prints it to stderr with a prefix while that sink
 * is empty.
 */
#include "runtime/device/device_log.h"

#include <cstdio>
#include <utility>

namespace rt::device_log {

namespace {
sink_fn& current_sink() {
    static sink_fn sink;
    return sink;
}
}  // namespace

void write(std::string_view in_line) {
    if (auto& sink = current_sink()) {
        sink(in_line);
        return;
    }
    // A string_view need not end in a null character, so its length bounds the print.
    std::fprintf(stderr, "kolu device: %.*s\n", static_cast<int>(in_line.size()), in_line.data());
}

sink_fn set_sink(sink_fn in_sink) { return std::exchange(current_sink(), std::move(in_sink)); }

}  // namespace rt::device_log
