#pragma once
// One load of the file loader in flight, or one image request waiting for
// a load of its address that is already under way (a waiter has no loader).
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/io/load_handle.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/font_pack.h"

namespace common_lib::file_loader {

// An empty bitmap means the picture could not be loaded.
using image_fn = std::function<void(const std::string& in_url, const rt::bitmap& in_bitmap)>;
using bytes_fn = std::function<void(const std::string& in_url, std::vector<std::uint8_t> in_bytes)>;
using text_fn = std::function<void(const std::string& in_url, const std::string& in_text)>;
// No faces means the package could not be loaded or read.
using font_fn = std::function<void(const std::string& in_url, const std::vector<rt::font_pack_face>& in_faces)>;
using fail_fn = std::function<void(const std::string& in_url)>;

struct file_loader_data {
    unsigned type = 0;
    std::string url;
    // Tells which load an answer belongs to; 0 for a waiter.
    std::uint64_t loader_id = 0;
    // Dropping it stops the load.
    rt::load_handle loader_obj;
    std::variant<std::monostate, image_fn, bytes_fn, text_fn, font_fn> callback;
    // Raw-byte and text loads only.
    fail_fn fail_callback;
    // Images only: the cache keeps nothing once the callbacks have run.
    bool is_dispose_after_complete = false;
};

}  // namespace common_lib::file_loader
