#pragma once
// What every loader hands back, local file or remote address alike: the
// kind asked for, the outcome (bytes, text or a decoded picture, or a
// reason for the failure) and the callbacks a requester gives. Loaders of
// other sources reuse these so callers never care where a file came from.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/render/bitmap.h"

namespace rt {

enum class load_kind { bytes, text, image };

struct load_result {
    bool ok = false;
    std::string error;                // why the load failed; empty on success
    int status = 0;                   // the HTTP status of a remote load; 0 for local files
    std::vector<std::uint8_t> bytes;  // load_kind::bytes
    std::string text;                 // load_kind::text: UTF-8, a leading BOM dropped
    rt::bitmap image;                 // load_kind::image: decoded RGBA pixels

    static load_result failure(std::string in_error, int in_status = 0);
};

// Turns the raw bytes of a finished transfer into the result its kind asks
// for: text drops a leading UTF-8 BOM, an image is decoded (PNG, JPEG or an
// ATF sheet; a failure when the bytes are not a picture), bytes stay as they are.
load_result make_load_result(load_kind in_kind, std::vector<std::uint8_t> in_bytes, int in_status = 0);

struct load_callbacks {
    // Called exactly once, in a later loop turn, unless the load is cancelled.
    std::function<void(load_result)> on_complete;
    // Bytes received so far and the expected total (0 when not known).
    std::function<void(std::uint64_t in_loaded, std::uint64_t in_total)> on_progress;
};

}  // namespace rt
