#pragma once
// The two pictures compiled into the program, by name: "bg_white", the
// plain white picture stretched and tinted into overlays and backgrounds,
// and "loading", the login screen's background.
#include <string>

#include "runtime/render/bitmap.h"

namespace common_lib::image {

class embed_image {
public:
    // The decoded picture; empty when the program holds none of that name.
    static rt::bitmap get_bitmap(const std::string& in_name);
};

}  // namespace common_lib::image
