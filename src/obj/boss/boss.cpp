/*
 * Builds its display parts in two stages: reaching the stage runs init, which starts loading the
 * figure and makes the text, and the loaded event then places the figure and gives the box its
 * size. After that update moves it, while check_hurt compares cells with tile_x_ and tile_y_.
 * Those two do not follow x and y by themselves, so the owner has to set them before cells are
 * tested.
 */
#include "obj/boss/boss.h"

#include <algorithm>
#include <utility>

#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/util/side_sweep.h"
#include "obj/tile/util_tile.h"
#include "runtime/display/display_object.h"
#include "runtime/io/join_path.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/armature_set.h"

namespace obj::boss {

namespace {
using gpu_util = ui::util::gpu::util;
// Where the figure stands under its text, on the desktop and on phones.
constexpr double CLIP_X = 69;
constexpr double CLIP_Y = 76;
constexpr double PHONE_CLIP_RATIO = 768.0 / 500.0;
constexpr std::uint32_t WHITE = 16777215;
}  // namespace

boss::boss(std::uint32_t in_type, std::uint32_t in_col, std::string in_file, std::string in_armature_name,
           double in_width, double in_height)
    : type_(in_type),
      tile_x_(in_col),
      loaded_width_(in_width),
      loaded_height_(in_height),
      file_(std::move(in_file)),
      armature_name_(std::move(in_armature_name)) {
    // init calls shared_from_this, which throws inside a constructor, so it waits for the stage.
    // Dropping the subscription first makes it run once, even if the boss is added again.
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        init();
    });
}

boss::~boss() { clear(); }

void boss::init() {
    gpu_util::set_origin_scale3(this);
    armature_set_ = std::make_shared<ui::util::skeleton::armature_set>();
    // Subscribed before loading starts, so an event sent during the call is not missed.
    loaded_ = armature_set_->add_listener(ui::util::skeleton::armature_set::EVENT_LOADED,
                                          [this](rt::event& in_event) { on_loaded(in_event); });
    if (const auto path = rt::join_path(conf::cdnurl(), logic::enums::IMG_BASE_PATH + file_))
        armature_set_->init_using_loader(path->string(), armature_name_);
    hp_text_ = gpu_util::init_text(std::static_pointer_cast<rt::container>(shared_from_this()), 0, 20, 150, 60, 30,
                                   WHITE, common_lib::font::font_finder::getInstance().string_font_gpu(),
                                   rt::h_align::center, rt::v_align::center);
    hp_text_->set_touchable(false);
    refresh_hp_text();
}

void boss::on_loaded(rt::event& in_event) {
    loaded_.reset();
    auto clip = in_event.data[ui::util::skeleton::armature_set::KEY_CLIP].as_object<rt::container>();
    if (!clip) return;
    const double ratio = conf::is_mobile() ? PHONE_CLIP_RATIO : 1;
    // On phones 69 and 76 times 1.536 give 105.984 and 116.736.
    clip->set_position(CLIP_X * ratio, CLIP_Y * ratio);
    // Beneath the text.
    add_child_at(clip, 0);
    // A figure 200 high starts at y -200 and, at 50 a second, lands after 4 seconds.
    set_position(obj::tile::util_tile::calc_tile_list_pos_x(static_cast<int>(tile_x_)), -clip->height());
    width_ = loaded_width_;
    height_ = loaded_height_;
    armature_set_->start();
}

void boss::update(double in_sec) {
    if (0 != y()) {
        // The clamp lands y on exactly 0, which the test above needs to switch to the sweep.
        set_y(std::min(0.0, y() + SPEED * in_sec));
        return;
    }
    set_x(logic::util::side_sweep::step(x(), dir_, SPEED * in_sec, SWEEP_RIGHT_X));
}

bool boss::check_hurt_using_vec(const std::vector<logic::util::position>& in_cells) {
    bool hit = false;
    // check_hurt stands first so that || cannot skip it after a hit: three cells inside take 20
    // down to 17.
    for (const auto& cell : in_cells) hit = check_hurt(cell) || hit;
    return hit;
}

bool boss::check_hurt(const logic::util::position& in_cell) {
    // hp_ is unsigned: one more hit at 0 would wrap it to a huge number.
    if (is_dead()) return false;
    const double col = in_cell.x;
    const double row = in_cell.y;
    if (col < tile_x_ || col > tile_x_ + width_ || row < tile_y_ - height_ || row > tile_y_) return false;
    --hp_;
    refresh_hp_text();
    return true;
}

void boss::refresh_hp_text() {
    if (hp_text_) hp_text_->set_text(hp_ > 0 ? HP_PREFIX + std::to_string(hp_) : "");
}

// Runs twice for a boss that boss_list removes, there and again in the destructor, hence the test
// of armature_set_.
void boss::clear() {
    added_.reset();
    loaded_.reset();
    if (armature_set_) {
        armature_set_->stop();
        armature_set_->clear();
    }
    armature_set_.reset();
    hp_text_ = gpu_util::clear_text(hp_text_);
}

}  // namespace obj::boss
