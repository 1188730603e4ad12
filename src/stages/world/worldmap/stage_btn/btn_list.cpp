/*
 * Makes, numbers, draws and guards the stage buttons of one world. build takes the world's levels
 * from stage_numbering, places a button for each and writes the level back to the stage records.
 * The numbering starts from the total the world map reports, so worlds have to be built in order.
 * The calls that touch every button walk both lists, though only the normal one is filled.
 */
#include "stages/world/worldmap/stage_btn/btn_list.h"

#include <algorithm>
#include <cmath>

#include "conf.h"
#include "logic/enums.h"
#include "logic/friend/friend_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/info/stage_numbering.h"
#include "logic/util/util.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/world_manager.h"
#include "logic/worldmap/local_data.h"
#include "runtime/display/display_object.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::worldmap::stage_btn {

using logic::stage_data::info::stage_info_manager;

btn_list::btn_list(map::map_abstract* in_owner, std::uint32_t in_world_index)
    : owner_(in_owner), world_index_(in_world_index) {}

btn_list::~btn_list() = default;

namespace {
// Room for every level of the world, and a few more at a bounce's size.
std::shared_ptr<rt::text_sheet> make_level_sheet(std::size_t in_levels) {
    constexpr double BOUNCE = 1.3;
    constexpr std::size_t SPARE = 4;
    constexpr int WIDTH = 512;
    // Labels are measured at screen resolution and at the bounce's 1.3 scale, so a level still
    // fits its room when its button is at its largest.
    const double px = logic::enums::RESOLUTION_RATIO * BOUNCE;
    const int label_w = static_cast<int>(std::ceil(stage_btn::LEVEL_BOX_WIDTH * px)) + rt::text_sheet::GAP;
    const int label_h = static_cast<int>(std::ceil(stage_btn::LEVEL_BOX_HEIGHT * px)) + rt::text_sheet::GAP;
    // With labels 100 wide a row holds 5, and 21 levels plus 4 spare need 5 rows. The inner max
    // keeps the division from zero, the outer one keeps a row from holding none.
    const std::size_t per_row = static_cast<std::size_t>(std::max(1, WIDTH / std::max(1, label_w)));
    const int rows = static_cast<int>((in_levels + SPARE + per_row - 1) / per_row);
    // Doubles until the rows fit: 5 rows of 60 need 300 and get 512. It stops at 2048 even if the
    // rows need more.
    int height = 1;
    while (height < rows * label_h && height < WIDTH * 4) height *= 2;
    return std::make_shared<rt::text_sheet>(WIDTH, height);
}
}  // namespace

void btn_list::render(rt::painter& in_painter, const rt::matrix2d& in_to_px, float in_alpha) {
    // The buttons can ask drawing() which half is wanted while the container walks them. Plates go
    // first so the levels lie on top, and the pass returns to none so that a button drawn outside
    // this call is drawn whole.
    drawing_ = pass::plates;
    container::render(in_painter, in_to_px, in_alpha);
    drawing_ = pass::levels;
    container::render(in_painter, in_to_px, in_alpha);
    drawing_ = pass::none;
}

logic::util::position btn_list::grid_pos(std::uint32_t in_ordinal, std::uint32_t in_max_normal_stage) {
    // in_ordinal must not be below in_max_normal_stage, or the unsigned difference wraps. With a
    // table of 20, ordinal 29 gives j = 9, column 1 and row 1: x = 120, y = HEIGHT - 130.
    const std::uint32_t j = in_ordinal - in_max_normal_stage;
    return {GRID_X + GRID_STEP * (j % GRID_COLUMNS), logic::enums::HEIGHT - GRID_BOTTOM + GRID_STEP * (j / GRID_COLUMNS)};
}

// Meant to run once: the lists are not emptied first, so a second call would add a second set of
// buttons. With no table row for the world it makes none.
void btn_list::build() {
    if (!owner_) return;
    const logic::world::data::world_data* world = logic::world::local_data::getInstance().get_data_using_index(world_index_);
    worldmap_data_ = logic::worldmap::local_data::getInstance().get_data_using_index(static_cast<std::int32_t>(world_index_));
    if (!world || !worldmap_data_) return;
    // The level total before this world's own stages; 0 when the owner has no world map.
    last_map_level_ = owner_ && owner_->owner() ? owner_->owner()->get_total_level() : 0;
    stage_info_manager& records = stage_info_manager::getInstance();
    // The levels are the ones the tables were numbered with when they
    // loaded; the walk is shared, so the buttons can never disagree.
    const auto entries =
        logic::stage_data::info::stage_numbering::number_world(*world, static_cast<std::int32_t>(last_map_level_));
    level_sheet_ = make_level_sheet(entries.size());
    for (const auto& entry : entries) {
        // Read before the button is pushed, so ordinals run 0, 1, 2 and match the table's index.
        const auto ordinal = static_cast<std::uint32_t>(normal_stage_data_.size());
        const logic::util::position* table_pos = worldmap_data_->get_normal_pos(ordinal);
        // Table heights still need converting to HEIGHT; grid_pos already answers in it.
        logic::util::position pos = table_pos
                                        ? logic::util::position{table_pos->x, logic::util::util::convert_pos_y_using_enum_height(table_pos->y)}
                                        : grid_pos(ordinal, worldmap_data_->max_normal_stage());
        std::optional<logic::util::position> friend_pos;
        if (const logic::util::position* f = worldmap_data_->get_friend_normal_pos(ordinal))
            friend_pos = logic::util::position{f->x, logic::util::util::convert_pos_y_using_enum_height(f->y)};
        auto button = std::make_shared<stage_btn>(this, static_cast<std::uint32_t>(entry.level), 0, entry.stage_index, friend_pos);
        button->set_position(pos.x, pos.y);
        add_child(button);
        normal_stage_data_.push_back(button);
        // An entry with a negative stage index keeps its button, level and place but has no record
        // to write, and last_level does not move for it.
        if (0 <= entry.stage_index) {
            records.get_data(static_cast<std::uint32_t>(entry.stage_index))->set_level_info(entry.level, 0);
            records.set_last_level(static_cast<std::uint32_t>(entry.level));
        }
    }
}

void btn_list::prepare() {
    for (const auto* list : {&normal_stage_data_, &bonus_stage_data_})
        for (const auto& button : *list) button->prepare();
}

std::shared_ptr<stage_btn> btn_list::get_btn(std::int32_t in_stage_index) const {
    for (const auto* list : {&normal_stage_data_, &bonus_stage_data_})
        for (const auto& button : *list)
            if (button->stage_index() == in_stage_index) return button;
    return nullptr;
}

// The world must be unlocked, and then every stage linked before this one needs a star. A stage
// with no links before it, or not found in the world's table, waits for the previous world's boss.
bool btn_list::check_enable_enter(std::uint32_t in_stage_index) const {
#ifdef KOLU_DEBUG_TOOLS
    if (conf::is_debug() && !conf::is_mobile()) return true;
#endif
    if (!logic::world::info::world_info_manager::getInstance().did_unlock(world_index_)) return false;
    const auto* world = logic::world::local_data::getInstance().get_data_using_index(world_index_);
    std::vector<logic::world::connection_data*> required;
    logic::world::connection_data* node = world ? world->get_connect_data_using_index(static_cast<std::int32_t>(in_stage_index)) : nullptr;
    if (node && !node->prev_vec().empty()) {
        required = node->prev_vec();
    } else {
        // The first stage of a world waits for the previous world's boss.
        logic::world::connection_data* world_node =
            logic::world::world_manager::getInstance().get_world_connect_data(static_cast<std::int32_t>(world_index_));
        logic::world::connection_data* prev_world = world_node ? world_node->first_prev() : nullptr;
        const auto* prev_row = prev_world && 0 <= prev_world->index()
                                   ? logic::world::local_data::getInstance().get_data_using_index(
                                         static_cast<std::uint32_t>(prev_world->index()))
                                   : nullptr;
        // No world before this one, or one without a boss stage, leaves nothing to wait for, so
        // the stage is open.
        if (!prev_row || !prev_row->boss_stage()) return true;
        required.push_back(prev_row->boss_stage());
    }
    stage_info_manager& records = stage_info_manager::getInstance();
    // One miss is enough: required stages with 3 and 0 stars answer false. The sign is tested
    // before the cast, which would turn -1 into a huge index.
    for (const logic::world::connection_data* each : required)
        if (0 > each->index() || 0 == records.get_star(static_cast<std::uint32_t>(each->index()))) return false;
    return true;
}

bool btn_list::fold_friend_info() {
    for (const auto* list : {&normal_stage_data_, &bonus_stage_data_})
        for (const auto& button : *list) button->fold_friend_info();
    return true;
}

bool btn_list::reset_friend_info() {
    for (const auto* list : {&normal_stage_data_, &bonus_stage_data_})
        for (const auto& button : *list) button->reset_friend_info();
    return true;
}

bool btn_list::add_friend_info(const logic::friend_::friend_data* in_data) {
    if (!in_data) return false;
    // Any depth but 0 looks in the empty bonus list and so answers false.
    const auto& list = 0 == in_data->stage_depth() ? normal_stage_data_ : bonus_stage_data_;
    for (const auto& button : list)
        if (button->level() == in_data->stage_level() && button->depth() == in_data->stage_depth()) {
            button->add_friend_info(in_data);
            return true;
        }
    return false;
}

bool btn_list::refresh() {
    for (const auto* list : {&normal_stage_data_, &bonus_stage_data_})
        for (const auto& button : *list) button->refresh();
    show();
    return true;
}

// With false only the list's own flag changes and the buttons keep their state. With true each
// button is hidden too, which show() does not undo, since it sets the list's flag alone.
void btn_list::hide(bool in_is_hide_btn) {
    if (in_is_hide_btn)
        for (const auto* list : {&normal_stage_data_, &bonus_stage_data_})
            for (const auto& button : *list) button->hide();
    set_visible(false);
}

bool btn_list::clear() {
    for (auto* list : {&normal_stage_data_, &bonus_stage_data_}) {
        for (const auto& button : *list) {
            button->clear();
            button->remove_from_parent();
        }
        list->clear();
    }
    // The null owner is what makes a later build do nothing.
    owner_ = nullptr;
    worldmap_data_ = nullptr;
    world_index_ = 0;
    return true;
}

}  // namespace stages::world::worldmap::stage_btn
