/*
 * Loads one background picture and shows it as a stack of identical images that can be faded in
 * and out. The path is chosen when the object joins the stage; the first get_img_vec call after
 * that starts the load, and later calls return null until it has been reported. complete_load_img
 * builds the images hidden, report_load tells the owning list, and reset_pos with show or
 * show_tween makes them visible. clear cuts all ties to the list and to a load still under way.
 */
#include "stages/game/bg/bg.h"

#include <cmath>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/log/log.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "runtime/display/texture.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/game_data.h"
#include "stages/game/istage_field.h"
#include "ui/util/gpu/util.h"

namespace stages::game::bg {

namespace {

using gpu_util = ui::util::gpu::util;

// Sits between the image base path and the picture's own path, so world 2 ends in
// "bg/world2/bg.jpg".
constexpr const char* FOLDER = "bg/";
// The images share one texture, so further copies need no further load.
constexpr int COPIES = 3;
// A load before the run starts reports a moment after the circle went.
constexpr double REPORT_DELAY_SECONDS = 0.0002;
// The plain picture shown when a background cannot be read: a calm night
// blue, stored at half size like the pictures.
constexpr std::uint32_t PLAIN_COLOUR = 0x27304aff;

bool is_current_boss_stage() {
    const auto& stages = logic::stage_data::stage_data_manager::getInstance();
    const auto* stage = stages.current_stage();
    // With no current stage the answer is false, which gives world 6 the first survival picture.
    return stage && stages.is_boss_stage(stage->index());
}

}  // namespace

bg::bg(bg_list* in_owner, std::int32_t in_world_level, std::int32_t in_survival_level, std::int32_t in_stage_index)
    : owner_(in_owner), world_level_(in_world_level), survival_level_(in_survival_level), stage_index_(in_stage_index) {
    // Until this runs path_vec_ is empty and get_img_vec starts nothing. Choosing the path here
    // also means the boss check sees the stage that is current on joining, not at construction. It
    // happens once: joining again does not refill the path.
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        // World 6 borrows the survival pictures: the second on a boss stage.
        if (6 == world_level_)
            path_vec_ = {picture_path(SURVIVAL_WORLD_LEVEL, is_current_boss_stage() ? 2 : 1)};
        else
            path_vec_ = {picture_path(world_level_, survival_level_)};
    });
}

bg::~bg() = default;

// A world without a case of its own falls back to world 1: 4 gives "world4/bg.jpg", 9 gives
// "world1/bg.jpg". In survival, each level but 1 gives the second picture.
std::string bg::picture_path(std::int32_t in_world_level, std::int32_t in_survival_level) {
    if (SURVIVAL_WORLD_LEVEL == in_world_level) return 1 == in_survival_level ? "survival/bg.jpg" : "survival/bg2.jpg";
    switch (in_world_level) {
        case 2: case 3: case 4: case 5: case 7: case 8:
            return "world" + std::to_string(in_world_level) + "/bg.jpg";
        default:
            return "world1/bg.jpg";
    }
}

// Meant to be asked again until it returns the images. The path is used up by the load, so after
// clear the answer is null and no new load starts.
const std::vector<std::shared_ptr<rt::image>>* bg::get_img_vec() {
    if (is_loading_) return nullptr;
    if (img_vec_.empty()) {
        if (!path_vec_.empty()) load();
        return nullptr;
    }
    return &img_vec_;
}

void bg::load() {
    // The loading circle is shown only before the run starts, so play is not covered by it.
    const bool started = owner_ && owner_->owner() && owner_->owner()->game_data().is_game_start();
    if (!started) circle_ = loading::loading_manager::getInstance().show_circle();
    // Set before the request, so that a further get_img_vec call cannot start a second load.
    is_loading_ = true;
    const std::string path = path_vec_.back();
    path_vec_.pop_back();
    const std::string url = conf::cdnurl() + logic::enums::IMG_BASE_PATH + FOLDER + path;
    common_lib::file_loader::file_loader::getInstance().load_img(
        url,
        [this, watch = load_life_.watch(), url](const std::string&, const rt::bitmap& in_bitmap) {
            // clear renews load_life_, so a picture arriving after it is dropped before this is
            // touched.
            if (!watch) return;
            if (!in_bitmap.empty()) {
                complete_load_img(rt::texture::from_bitmap(in_bitmap));
                return;
            }
            // A run must not wait for ever on a picture: it gets a plain one.
            logic::log::log::getInstance().print_trace("bg", "cannot read " + url + ", a plain background instead");
            complete_load_img(rt::texture::from_bitmap(
                rt::bitmap(static_cast<int>(logic::enums::WIDTH / 2),
                           static_cast<int>(std::ceil(logic::enums::HEIGHT / 2)), PLAIN_COLOUR)));
        },
        true);
}

void bg::complete_load_img(const std::shared_ptr<rt::texture>& in_texture) {
    if (in_texture) {
        for (int k = 0; k < COPIES; ++k) {
            auto img = gpu_util::init_img_using_texture(self<rt::container>(), in_texture, 0, 0);
            if (!img) break;
            img->set_blending(false);
            img->set_visible(false);
            gpu_util::set_big_scale(img.get());
            img_vec_.push_back(img);
        }
    }
    // Measured after the scaling. Rounding down makes neighbouring copies overlap by less than a
    // pixel instead of leaving a gap.
    img_height_ = img_vec_.empty() ? 0 : std::floor(img_vec_.front()->height());
    set_visible(false);
    const bool started = owner_ && owner_->owner() && owner_->owner()->game_data().is_game_start();
    if (started) {
        report_load();
        return;
    }
    circle_.release();
    // The handle is kept so that clear can cancel a report still to come.
    report_call_ = rt::juggler::main().delayed_call_sec(REPORT_DELAY_SECONDS, [this] { report_load(); });
}

void bg::report_load() {
    // Lowered before the list is told, so that it can fetch the images with get_img_vec from
    // inside complete_load.
    is_loading_ = false;
    if (owner_) owner_->complete_load(world_level_, survival_level_);
}

bool bg::reset_pos() {
    if (img_vec_.empty()) return false;
    for (std::size_t k = 0; k < img_vec_.size(); ++k) {
        // Stacks the copies upwards: at a height of 1280 they stand at 0, -1280 and -2560.
        img_vec_[k]->set_y(-img_height_ * static_cast<double>(k));
        img_vec_[k]->set_visible(true);
    }
    return true;
}

void bg::fade(double in_to, std::function<void()> in_done) {
    // Two fades at once would both write the alpha, so the older one stops first.
    if (tween_) tween_->stop();
    tween_ = std::make_shared<rt::tween>();
    tween_->reset(self<bg>(), TWEEN_DURATION, rt::transition::quad_ease_out);
    tween_->animate(rt::props::alpha(self<bg>()), in_to);
    if (in_done) tween_->on_complete(std::move(in_done));
    rt::juggler::main().add(tween_);
}

void bg::show_tween() {
    set_visible(true);
    set_alpha(0);
    // Weak, because this object holds tween_, which holds the callback; a strong pointer would
    // close a ring. After clear owner_ is null and the end of the fade does nothing.
    std::weak_ptr<bg> me = self<bg>();
    fade(1, [me] {
        auto shown = me.lock();
        if (shown && shown->owner_) shown->owner_->clear_prev_bg();
    });
}

void bg::hide_tween(std::function<void()> in_callback) {
    // Without a callback nothing happens at all: the picture stays as it is.
    if (!in_callback) return;
    // The fade outlives a reset of the list, which drops this background at
    // once, and its end still swaps the next one in: the tween keeps the
    // faded picture's container until it ends (the images are released).
    if (tween_) tween_->stop();
    // Held in a local and not in tween_, since clear stops whatever tween_ holds.
    auto fading = std::make_shared<rt::tween>();
    fading->reset(self<bg>(), TWEEN_DURATION, rt::transition::quad_ease_out);
    fading->animate(rt::props::alpha(self<bg>()), 0);
    fading->on_complete([keep = self<bg>(), done = std::move(in_callback)] { done(); });
    rt::juggler::main().add(fading);
}

void bg::show() {
    set_visible(true);
    set_alpha(1);
}

bool bg::clear() {
    if (tween_) tween_->stop();
    tween_.reset();
    // The load, the delayed report and the circle are let go before the images and the owner, so
    // nothing late can reach the list or add images to a cleared background.
    load_life_.renew();
    report_call_.cancel();
    circle_.release();
    for (auto& img : img_vec_) gpu_util::clear_img(img, true);
    img_vec_.clear();
    path_vec_.clear();
    added_listener_.reset();
    owner_ = nullptr;
    world_level_ = survival_level_ = stage_index_ = -1;
    img_height_ = 0;
    is_loading_ = false;
    return true;
}

}  // namespace stages::game::bg
