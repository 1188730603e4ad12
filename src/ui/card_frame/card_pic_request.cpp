/*
 * Loads one picture at a time for a card face; cancelling leaves the loader alone and merely makes
 * the late result be ignored.
 */
#include "ui/card_frame/card_pic_request.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "conf.h"

namespace ui::card_frame {

void card_pic_request::request(const std::string& in_relative_url, bool in_one_by_one, texture_fn in_callback) {
    // Renewed before the watch is taken: earlier watches end here, and the new one belongs to this
    // request.
    life_.renew();
    url_ = conf::cdnurl() + in_relative_url;
    rt::liveness_watch alive = life_.watch();
    auto arrived = [alive, callback = std::move(in_callback)](const std::string&, const rt::bitmap& in_bitmap) {
        // An empty bitmap ends silently, so the face stays as it was.
        if (!alive || in_bitmap.empty()) return;
        callback(rt::texture::from_bitmap(in_bitmap));
    };
    if (in_one_by_one) {
        common_lib::file_loader::file_loader_one_by_one::getInstance().add_load_img(url_, std::move(arrived), true);
    } else {
        common_lib::file_loader::file_loader::getInstance().load_img(url_, std::move(arrived), true);
    }
}

void card_pic_request::cancel() {
    life_.renew();
    url_.clear();
}

}  // namespace ui::card_frame
