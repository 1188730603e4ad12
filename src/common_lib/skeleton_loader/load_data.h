#pragma once
// One skeleton load in flight, or one caller waiting for a load of its
// name that is already under way (a waiter holds no loader).
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/io/load_handle.h"

namespace common_lib::skeleton_loader {

// True when the skeleton is registered and its armatures can be built.
using skeleton_ready_fn = std::function<void(bool in_ok)>;

struct load_data {
    // The caller's key: the skeleton file's address.
    std::string name;
    skeleton_ready_fn callback;
    // Tells which load an answer belongs to; 0 for a waiter.
    std::uint64_t loader_id = 0;
    // Dropping it silences the library's answer.
    rt::load_handle loader_obj;
};

}  // namespace common_lib::skeleton_loader
