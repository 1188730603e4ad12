/*
 * Holds the lock pictures and skeleton decorations of an intro and scrolls them down the screen as
 * one container. Building waits until the container is first added to the stage, which calls
 * init(). What make_world() creates is kept in two lists that show(), hide() and clear() work
 * through. reset() puts the container back at its starting height, and move() carries it down from
 * there until is_stop() holds.
 */
#include "stages/game/intro/intro_abstract.h"

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "stages/game/intro/intro_list.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::intro {

namespace {

constexpr double LOCK_SIZE = 108;
// Child positions are relative to the container, so after a reset a decoration at y 1194 appears
// at 94 on the screen, while a lock at 205 is at -895, above it.
constexpr double RESET_Y = -1100;
constexpr double LOCK_SPOTS[][2] = {{80, 205}, {620, 205}, {80, 500}, {620, 500}};

}  // namespace

intro_abstract::intro_abstract(intro_list* in_owner, std::int32_t in_world_level, bool in_is_survival_mode)
    : owner_(in_owner), world_level_(in_world_level), is_survival_mode_(in_is_survival_mode) {
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // Dropped before init(), so adding the container to the stage again does not build it
        // twice.
        added_listener_.reset();
        init();
    });
}

intro_abstract::~intro_abstract() = default;

// The list is built on the first call and shared from then on, so the returned reference stays
// valid.
const std::vector<intro_abstract::deco_spot>& intro_abstract::point_set_a() {
    static const std::vector<deco_spot> spots = {{150, 320},  {660, 40},  {610, 800}, {600, 1194},
                                                 {50, 1364}, {580, 1574}, {80, 1804}};
    return spots;
}

// Differs from the other set only in its first spot, which is {80, 10} instead of {150, 320}.
const std::vector<intro_abstract::deco_spot>& intro_abstract::point_set_b() {
    static const std::vector<deco_spot> spots = {{80, 10},   {660, 40},  {610, 800}, {600, 1194},
                                                 {50, 1364}, {580, 1574}, {80, 1804}};
    return spots;
}

bool intro_abstract::make_deco(const std::string& in_file, const std::string& in_armature, double in_x, double in_y,
                               const std::string& in_part_name, const std::string& in_picture, double in_scale_x) {
    auto deco = ui::util::skeleton::util::init_deco(self<rt::container>(), in_file, in_armature, in_x, in_y, false,
                                                    in_scale_x, 1, in_part_name, in_picture);
    // Only decorations that were really made enter the list, so the loops over it need no null
    // test.
    if (!deco) return false;
    deco_vec_.push_back(deco);
    return true;
}

bool intro_abstract::make_img(double in_x, double in_y) {
    auto atlas = common_lib::image::image_manager::getInstance().get_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_INGAME);
    const std::string name =
        logic::tile::tile_info_manager::getInstance().get_normal_img_path(logic::tile::tile_enum::TILE_LOCK);
    auto img = ui::util::gpu::util::init_img(self<rt::container>(), atlas, name, in_x, in_y);
    if (!img) return true;
    // Fixes the lock at 108 by 108 whatever the size of its texture.
    img->set_width(LOCK_SIZE);
    img->set_height(LOCK_SIZE);
    img_vec_.push_back(img);
    return true;
}

// Results are not checked: a spot that yields nothing is skipped and the others are still filled.
void intro_abstract::make_world(const std::string& in_file, const std::string& in_armature,
                                const std::vector<deco_spot>& in_spots, const std::string& in_part_name,
                                const std::string& in_picture) {
    for (const auto& spot : LOCK_SPOTS) make_img(spot[0], spot[1]);
    for (const auto& spot : in_spots) make_deco(in_file, in_armature, spot.x, spot.y, in_part_name, in_picture);
}

void intro_abstract::report_loaded() {
    // There may be no owner, and clear() removes it, so a late report is then ignored.
    if (owner_) owner_->complete_load();
}

// The result is false in either case, so ask is_stop() for the end. The last step is not clamped:
// 30 from HEIGHT - 10 ends at HEIGHT + 20.
bool intro_abstract::move(double in_distance) {
    if (!is_stop()) set_y(y() + in_distance);
    return false;
}

// True once the container's top edge has reached the bottom of the screen.
bool intro_abstract::is_stop() { return y() >= logic::enums::HEIGHT; }

bool intro_abstract::reset() {
    set_y(RESET_Y);
    return true;
}

void intro_abstract::show() {
    for (const auto& deco : deco_vec_) deco->show();
    set_visible(true);
}

void intro_abstract::hide() {
    for (const auto& deco : deco_vec_) deco->hide();
    set_visible(false);
}

bool intro_abstract::clear() {
    for (auto& img : img_vec_) ui::util::gpu::util::clear_img(img, owns_textures_);
    img_vec_.clear();
    for (auto& deco : deco_vec_) ui::util::skeleton::util::clear_deco(deco);
    deco_vec_.clear();
    // Keeps an intro cleared before it reached the stage from building itself when added later.
    added_listener_.reset();
    world_level_ = -1;
    is_survival_mode_ = false;
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::intro
