/*
 * Shows the loading circle, requests the folder's background and passes the bitmap to the caller's
 * callback if the scene still lives.
 */
#include "ui/util/share_background.h"

#include <utility>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"

namespace ui::util {

void load_share_background(const std::string& in_folder, loading::loading_hold& io_circle, rt::liveness_watch in_alive,
                           std::function<void(const rt::bitmap&)> in_loaded) {
    io_circle = loading::loading_manager::getInstance().show_circle();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + in_folder + "bg.png",
        [&io_circle, alive = std::move(in_alive), loaded = std::move(in_loaded)](const std::string&,
                                                                                 const rt::bitmap& in_bitmap) {
            // Must come first: io_circle is captured by reference and belongs to the scene, so
            // in_alive has to end no later than that hold does.
            if (!alive) return;
            io_circle.release(false);
            loaded(in_bitmap);
        },
        true);
}

}  // namespace ui::util
