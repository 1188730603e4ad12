/*
 * Loads the fever picture when the container first reaches the stage, builds the stacked copies
 * from it and scrolls them. The load is asynchronous: until complete_load has filled img_vec_,
 * reset and move answer false and show reveals an empty container. Visibility doubles as the
 * running state, since move does nothing while hidden. clear drops the images and also cuts off a
 * load still under way.
 */
#include "stages/game/bg/bg_fever.h"

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/log/log.h"
#include "runtime/display/texture.h"
#include "ui/util/gpu/util.h"

namespace stages::game::bg {

namespace {
using gpu_util = ui::util::gpu::util;
}  // namespace

bg_fever::bg_fever() {
    set_touchable(false);
    // Hidden from the start: the scroll asks whether it shows.
    rt::container::set_visible(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        load();
    });
}

bg_fever::~bg_fever() { clear(); }

void bg_fever::load() {
    const std::string url = conf::cdnurl() + logic::enums::IMG_BASE_PATH + PICTURE;
    common_lib::file_loader::file_loader::getInstance().load_img(
        url,
        [this, watch = load_life_.watch(), url](const std::string&, const rt::bitmap& in_bitmap) {
            // clear renews load_life_, so a picture that arrives after clear or after destruction
            // stops here, before any member is touched.
            if (!watch) return;
            // The fever runs without it.
            if (in_bitmap.empty()) {
                logic::log::log::getInstance().print_trace("bg_fever", "cannot read " + url);
                return;
            }
            complete_load(rt::texture::from_bitmap(in_bitmap));
        },
        true);
}

void bg_fever::complete_load(const std::shared_ptr<rt::texture>& in_texture) {
    if (!in_texture) return;
    // If a copy cannot be made the loop ends early; the other methods go by the size of img_vec_,
    // not by BG_COUNT.
    for (int k = 0; k < BG_COUNT; ++k) {
        auto img = gpu_util::init_img_using_texture(self<rt::container>(), in_texture, 0, 0);
        if (!img) break;
        img->set_blending(false);
        gpu_util::set_big_scale(img.get());
        img_vec_.push_back(img);
    }
    img_height_ = img_vec_.empty() ? 0 : img_vec_.front()->height();
    hide();
}

void bg_fever::show() { rt::container::set_visible(true); }

void bg_fever::hide() {
    reset();
    rt::container::set_visible(false);
}

bool bg_fever::reset() {
    if (img_vec_.empty()) return false;
    // If HEIGHT were 800 and the picture 1000 high, the copies would land at -200, -1200 and
    // -2200, each ending where the one below it begins.
    for (std::size_t k = 0; k < img_vec_.size(); ++k)
        img_vec_[k]->set_y(logic::enums::HEIGHT - img_height_ * static_cast<double>(k + 1));
    return true;
}

bool bg_fever::move(double in_dy) {
    if (!visible() || img_vec_.empty()) return false;
    for (auto& img : img_vec_) img->set_y(img->y() + in_dy);
    if (img_vec_.front()->y() >= logic::enums::HEIGHT) reset();
    return true;
}

bool bg_fever::clear() {
    added_.reset();
    load_life_.renew();
    // The copies share one texture: the first releases it.
    for (std::size_t k = 0; k < img_vec_.size(); ++k) gpu_util::clear_img(img_vec_[k], 0 == k);
    img_vec_.clear();
    img_height_ = 0;
    return true;
}

}  // namespace stages::game::bg
