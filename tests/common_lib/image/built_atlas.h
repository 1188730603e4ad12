#pragma once
// Loads one of the atlases the asset build made, from the application
// directory: as loose files under images/atlas/ when they are there, else
// from inside resource.zip, where the game's first start finds them.
#include "runtime/display/texture_atlas.h"

#include <memory>
#include <string>

namespace common_lib_test {

// Null, with the reason in out_error, when the atlas cannot be found or read.
std::shared_ptr<rt::texture_atlas> load_built_atlas(const std::string& in_name, std::string& out_error);

}  // namespace common_lib_test
