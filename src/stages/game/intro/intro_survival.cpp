/*
 * Builds one tall scene from pictures fetched one at a time, then decorates it and reports it
 * loaded. init() fills the queue, and load_next() starts itself again from each answer until the
 * queue is empty and finish() takes over. An unreadable picture is left out, so the later steps
 * must cope with fewer than three, even with none. reset() stacks what has loaded upwards from the
 * screen's bottom edge and works out the end that is_stop() tests.
 */
#include "stages/game/intro/intro_survival.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/log/log.h"
#include "runtime/display/texture.h"
#include "ui/util/gpu/util.h"

namespace stages::game::intro {

namespace {

using gpu_util = ui::util::gpu::util;

constexpr const char* FOLDER = "survival_intro/";
constexpr const char* HOST_FILE = "skeleton_anim/survival/survival_intro_devu";
constexpr const char* STONE_FILE = "skeleton_anim/worldmap/world2/stone";
constexpr const char* LINE = "worldmap/deco/line";
// Offsets above the screen's bottom edge.
constexpr double HOST_AT[] = {510, 642};
constexpr double STONES_AT[][2] = {{230, 580},  {64, 1057},  {467, 1197}, {-18, 1443},
                                   {413, 1676}, {39, 2082}, {490, 2286}};

std::string url_of(const std::string& in_name) {
    return conf::cdnurl() + logic::enums::IMG_BASE_PATH + FOLDER + in_name;
}

}  // namespace

// These textures are made here from loaded bitmaps instead of coming from an atlas, so they belong
// to the pictures.
intro_survival::intro_survival(intro_list* in_owner) : intro_abstract(in_owner, 0, true) { owns_textures_ = true; }

void intro_survival::init() {
    // Loaded from the back of the queue: "1.jpg" first.
    load_queue_ = {"3.jpg", "2.jpg", "1.jpg"};
    load_next();
}

void intro_survival::load_next() {
    // The queue must not be empty here: init() has just filled it, and the callback below tests it
    // before calling again.
    const std::string url = url_of(load_queue_.back());
    load_queue_.pop_back();
    auto& loader = common_lib::file_loader::file_loader::getInstance();
    loader.load_img(url, [this, watch = load_life_.watch(), url](const std::string&, const rt::bitmap& in_bitmap) {
        // clear() renews load_life_, so an answer that arrives after it ends here, before any
        // member is touched.
        if (!watch) return;
        auto& loader = common_lib::file_loader::file_loader::getInstance();
        if (in_bitmap.empty()) {
            // The run must not wait for ever on a picture: it goes on without it.
            logic::log::log::getInstance().print_trace("intro", "cannot read " + url + ", left out");
        } else {
            auto texture = rt::texture::from_bitmap(in_bitmap);
            loader.dispose_img(url);
            if (auto img = gpu_util::init_img_using_texture(self<rt::container>(), texture)) {
                img->set_blending(false);
                gpu_util::set_big_scale(img.get());
                img_vec_.push_back(img);
            }
        }
        // The next picture is requested only once this one is handled, which keeps img_vec_ in
        // loading order, the order reset() stacks in.
        if (load_queue_.empty()) finish();
        else load_next();
    });
}

void intro_survival::finish() {
    // With no picture loaded this changes nothing: end_y_ stays 0 and is_stop() is true from y 0
    // on.
    reset();
    hide();
    const double height = logic::enums::HEIGHT;
    make_deco(HOST_FILE, "survival_intro_devu", HOST_AT[0], height - HOST_AT[1]);
    for (const auto& stone : STONES_AT) make_deco(STONE_FILE, "stone", stone[0], height - stone[1]);
    make_line(height - 950, true);
    make_line(height - 1448, false);
    make_line(height - 1948, true);
    report_loaded();
}

void intro_survival::make_line(double in_top, bool in_mirrored) {
    auto atlas = common_lib::image::image_manager::getInstance().get_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME);
    auto img = gpu_util::init_img(self<rt::container>(), atlas, LINE, 0, in_top);
    if (!img) return;
    gpu_util::set_big_scale(img.get());
    if (in_mirrored) {
        // Flipped in place: it covers the same area.
        const double width = img->width();
        img->set_scale_x(-img->scale_x());
        img->set_x(width);
    }
    img_deco_vec_.push_back(img);
}

bool intro_survival::reset() {
    if (img_vec_.empty()) return false;
    set_y(0);
    double stacked = 0;
    for (const auto& img : img_vec_) {
        stacked += img->height();
        img->set_y(logic::enums::HEIGHT - stacked);
        img->set_visible(true);
    }
    total_y_ = stacked;
    // The last picture's height is not counted. Three pictures 1000 high stand at HEIGHT - 1000, -
    // 2000 and - 3000; total_y_ is 3000 and end_y_ is HEIGHT + 2000.
    end_y_ = logic::enums::HEIGHT + stacked - img_vec_.back()->height();
    return true;
}

bool intro_survival::is_stop() { return y() >= end_y_; }

bool intro_survival::clear() {
    load_life_.renew();
    intro_abstract::clear();
    for (auto& img : img_deco_vec_) gpu_util::clear_img(img, false);
    img_deco_vec_.clear();
    return true;
}

}  // namespace stages::game::intro
