#pragma once
// The background picture a share scene is drawn on: its folder's "bg.png"
// on the content server, loaded behind the loading circle. The circle goes
// before the picture is handed on, so that it is never in the shared
// picture; the answer of a scene already gone is dropped.
#include <functional>
#include <string>

#include "loading/loading_hold.h"
#include "runtime/core/liveness.h"
#include "runtime/render/bitmap.h"

namespace ui::util {

// io_circle is the scene's own hold (its clear lets the circle go too);
// in_loaded hears the picture, empty when it could not be loaded, while
// in_alive holds.
void load_share_background(const std::string& in_folder, loading::loading_hold& io_circle, rt::liveness_watch in_alive,
                           std::function<void(const rt::bitmap&)> in_loaded);

}  // namespace ui::util
