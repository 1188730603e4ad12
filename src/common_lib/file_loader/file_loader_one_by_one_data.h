#pragma once
// One picture request of the one-by-one queue.
#include <string>

#include "common_lib/file_loader/file_loader_data.h"

namespace common_lib::file_loader {

struct file_loader_one_by_one_data {
    std::string url;
    image_fn callback;
    bool is_dispose_after_complete = false;
};

}  // namespace common_lib::file_loader
