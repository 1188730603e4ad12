/*
 * Runs the tile board: it scrolls down, gains rows at the top, loses them at the bottom, and
 * passes moves and breaks on to its containers, the hero, the enemies and the score. update()
 * drives the scrolling and row changes, while check_break_tile() resolves a moved tile either as a
 * magic dice or as an ordinary match. Guides can halt the board, and the move and break handlers
 * let it go on once none is near. The containers exist from the moment the board joins the stage
 * until clear(), so many methods test for them first.
 */
#include "stages/game/tile/tile_list.h"

#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/enums.h"
#include "obj/boss/boss_list.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/character/hero/ihero.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/monster/monster_manager.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "obj/wall/wall_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/state/fastup/state_fastup.h"
#include "stages/game/tile/backup_tiles.h"
#include "stages/game/tile/container/bomb_tiles.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/help_tile/container_highlight.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/tile/tile_kinds.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/tile/util/tile_break/tile_break_queue.h"
#include "stages/game/tile/util/tile_break/util_tile_break.h"
#include "stages/game/tile/util/util_tile_list_touch.h"
#include "stages/game/tile/util/util_tile_list_tween.h"
#include "stages/game/tile/util/util_tile_move.h"
#include "tutorial/logic/tile_swap_guide_data.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::tile {

namespace {
using logic::tile::tile_enum;
obj::tile::logic::tile_generator& generator() { return obj::tile::logic::tile_generator::getInstance(); }

// The running wall pattern's enemies: balls and robots seven rows ahead are
// announced over their columns, and the enemies of the row just made enter
// (taking their column's warning away). Neither while the board races or
// is swept.
void warn_and_make_wall_monsters(tile_list& in_board, istage_field& in_stage) {
    constexpr std::int32_t WARNING_ROWS_AHEAD = 7;
    if (in_stage.brain().is_fastup_mode() || in_stage.brain().is_tile_breaker_mode()) return;
    const auto& walls = obj::wall::wall_manager::getInstance();
    const auto& table = obj::monster::local_data::getInstance();
    stages::game::game_ui::danger::danger_list* dangers = in_stage.danger();
    // Sickles are left out of the advance warning, but they still enter with their row below.
    if (const auto ahead = walls.get_in_front_of_monster_vec(WARNING_ROWS_AHEAD); ahead && dangers)
        for (const obj::wall::monster_appear_data& entry : *ahead)
            if (obj::monster::monster_enum::TYPE_SICKLE != entry.type)
                dangers->show(entry.type, entry.col, table.get_data(entry.type), true);
    obj::monster::monster_list* enemies = in_stage.monster_list();
    const auto here = walls.get_current_row_monster_vec();
    if (!here || !enemies) return;
    for (const obj::wall::monster_appear_data& entry : *here) {
        // Stays empty for other types; a sickle gets extra data worked out from the current board.
        std::optional<obj::monster::sickle_additional_data> ride;
        if (obj::monster::monster_enum::TYPE_SICKLE == entry.type)
            ride = obj::monster::monster_manager::getInstance().make_additional_data_for_sickle(&in_board);
        enemies->make_item(entry.type, entry.col, table.get_data(entry.type), ride);
        if (dangers) dangers->remove_item_using_tile_x(static_cast<int>(entry.col));
    }
}
}  // namespace

tile_list::tile_list(istage_field& in_owner)
    : owner_(&in_owner),
      util_tile_move_(std::make_unique<util::util_tile_move>()),
      util_tile_break_(std::make_unique<util::tile_break::util_tile_break>()) {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { on_added_to_stage(); });
}

tile_list::~tile_list() = default;

// Runs once, as it drops its own listener first. The helpers built here take the board by
// reference, so they must not outlive it.
void tile_list::on_added_to_stage() {
    added_.reset();
    // The board's y at which its lowest row counts as gone; remove_row_if_needed() compares
    // against it.
    out_of_sight_ = logic::enums::hero_start_pos_y() + OUT_OF_SIGHT_OFFSET;
    container_special_tiles_ = std::make_unique<stages::game::tile::container::special_tiles>(*this);
    container_tiles_ = std::make_unique<stages::game::tile::container::container_tiles>(*this);
    container_bomb_tiles_ = std::make_unique<stages::game::tile::container::bomb_tiles>(*this);
    container_highlight_ = std::make_unique<help_tile::container_highlight>(*this);
    container_tile_guide_ = std::make_unique<help_tile::container_tile_guide>(*this);
    container_bridge_tiles_ = std::make_unique<stages::game::tile::container::bridge_tiles>(*this);
    util_tile_list_touch_ = std::make_unique<util::util_tile_list_touch>(*this);
    util_tile_list_tween_ = std::make_unique<util::util_tile_list_tween>(*this);
    util_tile_list_tween_->init_tween();
    backup_tiles_ = std::make_unique<tile::backup_tiles>();
    tile_break_queue_ = std::make_unique<util::tile_break::tile_break_queue>(*this);
}

bool tile_list::init_pool() { return generator().init_pool(*this); }

bool tile_list::clear_pool() { return generator().clear_pool(); }

void tile_list::clear_containers() {
    // Boxes first: the grid's removals would otherwise hit them one by one.
    if (container_special_tiles_) container_special_tiles_->clear_tiles();
    if (container_tiles_) container_tiles_->clear_tiles();
    if (container_bomb_tiles_) container_bomb_tiles_->clear_tiles();
    if (container_bridge_tiles_) container_bridge_tiles_->clear_tiles();
    if (container_highlight_) container_highlight_->clear();
    if (container_tile_guide_) container_tile_guide_->clear();
}

void tile_list::reset() {
    // The start rows of an earlier run must not land on this one.
    start_row_timers_.clear();
    // A pending conversion would otherwise fire on the cleared board of the next run.
    convert_timers_.clear();
    util_physics_.reset();
    set_touchable(true);
    set_y(tile_enum::START_TILE_Y);
    clear_containers();
    if (tile_break_queue_) tile_break_queue_->clear();
    if (backup_tiles_) backup_tiles_->reset();
    if (util_tile_list_touch_) util_tile_list_touch_->reset();
}

bool tile_list::set_level(const chapter::chapter_data* in_chapter, logic::tile::tile_index in_ban_tile_index) {
    if (!in_chapter || !owner_) return false;
    util_physics_.set_velocity(*owner_, in_chapter);
    chapter_data_.set_info(in_chapter, in_ban_tile_index);
    return true;
}

bool tile_list::set_ready() {
    // Start rows still pending from an earlier call are dropped, so two calls do not stack their
    // rows.
    start_row_timers_.clear();
    // The rows come one by one: the first after 0 ms, the third after twice the interval. The
    // column -1 says that there is no hero position to take into account.
    for (std::uint32_t i = 0; i < tile_enum::START_ROW_COUNT; ++i)
        start_row_timers_.push_back(rt::loop::current().call_after_ms(i * START_ROW_INTERVAL_MS, [this] {
            if (make_row(-1)) do_after_make_tiles();
        }));
    return true;
}

bool tile_list::make_row(int in_hero_col) { return container_tiles_ && container_tiles_->make_tiles(in_hero_col); }

// The order matters. The help tiles and enemies read the wall manager's current row, so
// find_next_wall(), which may reset the pattern, comes after them. The row is added to the
// distance last, after the next wall's distance has been worked out.
void tile_list::do_after_make_tiles() {
    make_help_tiles();
    if (owner_) warn_and_make_wall_monsters(*this, *owner_);
    find_next_wall();
    if (owner_) owner_->add_distance(1);
}

// The highlights, then the guides, of the pattern row just handed out stand on the new top row.
void tile_list::make_help_tiles() {
    if (!container_tiles_ || 0 == container_tiles_->length()) return;
    // The new row is the last one in the grid: with 12 rows it has index 11.
    const int row = static_cast<int>(container_tiles_->length()) - 1;
    const auto& walls = obj::wall::wall_manager::getInstance();
    if (const auto highlights = walls.get_current_row_highlight_vec(); highlights && container_highlight_)
        container_highlight_->make(row, *highlights);
    if (const auto guides = walls.get_current_row_guide_vec(); guides && container_tile_guide_)
        container_tile_guide_->make(row, *guides);
}

void tile_list::find_next_wall() {
    auto& walls = obj::wall::wall_manager::getInstance();
    // A length other than 0 means that a pattern is still being handed out, and it must not be
    // reset halfway.
    if (0 != walls.current_type_length() || !owner_) return;
    walls.reset_current_type();
    walls.calc_appear_distance(owner_->brain().calc_current_chapter_remain_dist());
}

// Puts the board back to its backed-up tiles. The containers are emptied before the restore so
// that old tiles do not mix with restored ones, and the restored board is then backed up again,
// ready for a further retry.
bool tile_list::retry(bool in_reset_y) {
    if (in_reset_y) set_y(tile_enum::RETRY_TILE_Y);
    clear_containers();
    if (tile_break_queue_) tile_break_queue_->clear();
    if (util_tile_list_touch_) util_tile_list_touch_->reset();
    if (backup_tiles_) {
        backup_tiles_->restore_tiles(*this);
        backup_tiles_->backup_all_tiles(this);
    }
    return true;
}

bool tile_list::set_fps(double in_fps) { return container_tiles_ && container_tiles_->set_fps(in_fps); }

bool tile_list::clear() {
    // reset() works through the containers and helpers, so it must run while they still exist.
    reset();
    if (util_tile_list_touch_) util_tile_list_touch_->clear();
    if (util_tile_list_tween_) util_tile_list_tween_->clear();
    if (util_tile_break_) util_tile_break_->clear();
    // The helpers go before the containers they work with. Once the board has been on stage,
    // nothing here is rebuilt by adding it again, because the stage listener has already been
    // dropped.
    util_tile_list_touch_.reset();
    util_tile_list_tween_.reset();
    util_tile_break_.reset();
    util_tile_move_.reset();
    tile_break_queue_.reset();
    container_tiles_.reset();
    container_special_tiles_.reset();
    container_bomb_tiles_.reset();
    container_highlight_.reset();
    container_tile_guide_.reset();
    container_bridge_tiles_.reset();
    backup_tiles_.reset();
    clear_pool();
    // Cleared last; the methods that test owner_ then do nothing if they are called late.
    owner_ = nullptr;
    return true;
}

// The board moves first, so the break queue, the touch handling and the guide check all work with
// this frame's position. Rows are made and dropped last, after those steps have used the current
// row numbers.
void tile_list::update(double in_dt) {
    double board_y = y();
    util_physics_.move(board_y, in_dt);
    set_y(board_y);
    update_tile_break_queue(in_dt);
    update_tile_list_touch(in_dt);
    check_stop_near_guide();
    // The fast-up sweep breaks the rows it began with: none is made or
    // dropped meanwhile. Its return (which allows tile moves) refills.
    if (owner_ && owner_->brain().is_fastup_mode() && !owner_->brain().is_enable_tile_move_mode()) return;
    make_tiles_if_needed();
    remove_row_if_needed();
}

void tile_list::make_tiles_if_needed() {
    if (!owner_ || !container_tiles_) return;
    // A reserved end makes no more rows, unless a boss still shows.
    const obj::boss::boss_list* bosses = owner_->boss_list();
    if (!(bosses && bosses->is_show()) && owner_->game_data().is_reserved_stage_end()) return;
    const int rows = static_cast<int>(container_tiles_->length());
    // An empty board gets a row at once, without a position test, since there is no top row to
    // measure.
    if (0 == rows) {
        if (make_row(-1)) do_after_make_tiles();
        return;
    }
    // Measures the top row on screen, index 11 of 12 rows for example. While it is still above the
    // start line there is no room for another. At most one row is made per update.
    const int top_y = obj::tile::util_tile::calc_real_pos_y(rows - 1, static_cast<int>(y()));
    if (top_y < tile_enum::START_TILE_Y) return;
    obj::character::hero::ihero* hero = owner_->hero();
    if (make_row(hero ? hero->current_tile_x() : -1)) do_after_make_tiles();
}

void tile_list::remove_row_if_needed() {
    // container_tiles_ also stands for the other containers and helpers used below without a test,
    // as they are created together when the board joins the stage.
    if (!owner_ || !container_tiles_ || y() < out_of_sight_ || 0 == container_tiles_->length()) return;
    container_tiles_->clear_row(0, false);
    container_tiles_->remove_first_row();
    // Marks on row 0 have to go before the update_tile_pos() calls. Those lower the row numbers,
    // and a mark left behind would end up on row -1, where clear_row(0) no longer finds it.
    container_highlight_->clear_row(0);
    container_tile_guide_->clear_row(0);
    container_bridge_tiles_->clear_row(0);
    // The board jumps up one tile height while the marks on it move down by as much, so the
    // renumbering does not show on screen.
    set_y(y() - tile_enum::TILE_HEIGHT);
    container_tiles_->update_tile_pos();
    container_special_tiles_->update_tile_pos();
    container_bomb_tiles_->update_tile_pos();
    container_highlight_->update_tile_pos();
    container_tile_guide_->update_tile_pos();
    container_bridge_tiles_->update_tile_pos();
    util_tile_list_tween_->update_tween_pos();
    tile_break_queue_->update_tile_pos();
    util_tile_list_touch_->update_tile_pos();
    if (obj::character::hero::ihero* hero = owner_->hero()) {
        // The hero's row is refreshed before auto_move(), which would otherwise plan with the
        // numbering from before the drop.
        hero->update_current_tile_y();
        hero->auto_move();
    }
    // Distance is normally added with each new row. Once the end is reserved and no boss shows, no
    // rows are made, so the rows leaving the board are counted to keep the distance growing.
    if (owner_->game_data().is_reserved_stage_end()) owner_->add_distance(1);
    owner_->check_game_end();
}

bool tile_list::break_tile(const std::shared_ptr<obj::tile::tile>& in_tile, std::uint32_t in_break_type,
                           bool in_make_coin, logic::tile::tile_index in_coin_type) {
    if (!in_tile || !container_tiles_) return false;
    // Kind and cell are read before the removal, because they are still needed once the tile has
    // left the grid.
    const logic::tile::tile_index index = in_tile->index();
    const int col = in_tile->array_pos_x();
    const int row = in_tile->array_pos_y();
    if (effect::tile_effect* effect = owner_ ? owner_->tile_effect() : nullptr) {
        // A lock gets two effects, this one with a normal tile's kind and then the common one
        // below.
        if (tile_enum::TILE_LOCK == index || tile_enum::TILE_LOCK_HIDDEN == index)
            effect->make_effect(in_tile.get(), in_break_type, tile_enum::TILE_NORMAL_1, false);
        effect->make_effect(in_tile.get(), in_break_type, tile_enum::TILE_NONE, false);
    }
    // Under a box the hit only takes one of the box's lives: the creature stays.
    const bool emptied = container_tiles_->remove_tile(in_tile, true);
    // A hidden lock may turn into a bread box instead of a coin, so in_make_coin has no effect for
    // it.
    if (tile_enum::TILE_LOCK_HIDDEN == index) {
        check_make_bread(col, row);
        return true;
    }
    // Without the emptied test, a coin would replace a creature that is still standing under its
    // box.
    if (in_make_coin && emptied) {
        container_tiles_->remove_tile_totally_by_index(col, row, false);
        container_tiles_->make_tile(col, row, in_coin_type);
    }
    return true;
}

bool tile_list::check_make_bread(int in_col, int in_row) {
    if (!container_tiles_) return false;
    // With a ratio of 0.1, a roll of 0.35 leaves the cell as it is and a roll of 0.05 puts a bread
    // box there.
    if (rt::loop::current().rng().next() > chapter_data_.bread_appear_ratio()) return false;
    container_tiles_->remove_tile_totally_by_index(in_col, in_row, false);
    container_tiles_->make_tile(in_col, in_row, tile_enum::TILE_BREAD_BOX);
    return true;
}

std::size_t tile_list::tile_length() const { return container_tiles_ ? container_tiles_->length() : 0; }

// True when a box or a bridge covers the cell, which means that its tile cannot be moved.
bool tile_list::has_not_enable_move_tile(int in_col, int in_row) const {
    return (container_special_tiles_ && container_special_tiles_->get_tile(in_col, in_row)) ||
           (container_bridge_tiles_ && container_bridge_tiles_->get_tile(in_col, in_row));
}

bool tile_list::has_bridge(int in_col, int in_hero_row) const {
    if (!container_bridge_tiles_) return false;
    // Looks at the hero's row and the one above it. Row 3 checks rows 3 and 4, and a hero still
    // below the board, at row -1, checks rows 0 and 1.
    const int row = std::max(in_hero_row, 0);
    return container_bridge_tiles_->get_tile(in_col, row) || container_bridge_tiles_->get_tile(in_col, row + 1);
}

std::uint32_t tile_list::find_auto_move_target(
    const obj::character::hero::ihero* in_hero,
    const std::vector<util::waypoint::util_tile_waypoint::enemy>& in_enemies) {
    if (!in_hero) return util::waypoint::util_tile_waypoint::NO_TARGET;
    return util_tile_waypoint_.find_auto_move_target(this, in_hero, in_enemies);
}

bool tile_list::remove_child(obj::tile::tile* in_tile) {
    if (!in_tile) return false;
    // The qualified name reaches the base class; an unqualified call with a tile pointer would
    // come back to this method without end.
    rt::container::remove_child(in_tile);
    return true;
}

void tile_list::update_tile_break_queue(double in_dt) {
    if (tile_break_queue_) tile_break_queue_->update(in_dt);
}

void tile_list::update_tile_list_touch(double in_dt) {
    if (util_tile_list_touch_) util_tile_list_touch_->update(in_dt, y());
}

void tile_list::add_touch_event() {
    if (util_tile_list_touch_) util_tile_list_touch_->add_touch_event();
}

void tile_list::remove_touch_event() {
    if (util_tile_list_touch_) util_tile_list_touch_->remove_touch_event();
}

// The touch selection and the tweens refer to tiles by address, so both let go of this one before
// it leaves the board.
void tile_list::before_tile_removed(const obj::tile::tile& in_tile) {
    if (util_tile_list_touch_) util_tile_list_touch_->check_reset_select(&in_tile);
    if (util_tile_list_tween_) util_tile_list_tween_->stop_tween(&in_tile);
}

bool tile_list::do_after_tile_move(int in_col, int in_row) {
    if (container_highlight_) container_highlight_->check_break(in_col, in_row);
    if (container_tile_guide_) {
        // The cell given is the one the tile has left. A type 5 guide on column 3, row 4 first
        // leaves a type 1 guide on column 2, row 4, and is then removed. In the opposite order
        // there would be no guide left to derive the second step from.
        container_tile_guide_->check_make_x2(in_col, in_row);
        container_tile_guide_->check_break(in_col, in_row);
    }
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_TILE_MOVE);
    // Comes after the guide changes, since it asks whether a guide is still near; the second step
    // of a two-step guide can keep the board halted.
    check_leave_stop_near_guide();
    return true;
}

bool tile_list::do_after_tile_break(const cell_list* in_cells) {
    if (!in_cells) return false;
    obj::character::hero::ihero* hero = owner_ ? owner_->hero() : nullptr;
    // A move that broke nothing can still have opened a path or satisfied a guide, so both are
    // checked before returning false.
    if (in_cells->empty()) {
        if (hero) hero->auto_move();
        check_leave_stop_near_guide();
        return false;
    }
    // The fast-up check runs even without a hero. If it starts the mode, the hero is not sent
    // walking from here.
    if (!check_start_fastup() && hero) hero->auto_move();
    if (container_highlight_) container_highlight_->check_break_using_vec(*in_cells);
    if (container_tile_guide_) container_tile_guide_->check_break_using_vec(*in_cells);
    hurt_figures(*in_cells);
    // Has to follow the removal of the guides on broken cells, or a guide that has just been
    // broken would keep the board halted.
    check_leave_stop_near_guide();
    return true;
}

// A moving board halts when the heroine comes close before a guide.
bool tile_list::check_stop_near_guide() {
    // A board that is already standing still has nothing to halt, so this does not trigger again
    // on every frame of a stop.
    if (!owner_ || 0 == util_physics_.tile_velocity()) return false;
    help_tile::tile_guide* guide = find_stop_near_guide();
    if (!guide) return false;
    auto& lessons = ::tutorial::logic::tutorial_manager::getInstance();
    if (!lessons.is_playing_game_tuto()) return owner_->change_state_stop_near_guide();
    // In a lesson the guide in reach shows itself and takes the lesson on,
    // as long as the lesson's step waits for the screen.
    if (!lessons.is_waiting_for_screen()) return false;
    guide->show_by_current_state();
    // The lesson step receives the guide's column, row and direction, that is, the swap the player
    // is expected to make.
    const ::tutorial::logic::tile_swap_guide_data move{static_cast<std::uint32_t>(guide->tile_x()),
                                                      static_cast<std::uint32_t>(guide->tile_y()), guide->dir()};
    return lessons.next_step(0, move.to_payload());
}

// Once the player's move has cleared the way, play goes on.
bool tile_list::check_leave_stop_near_guide() {
    // Other modes are left alone: play resumes just from the guide stop, and not while a guide is
    // still in reach.
    if (!owner_ || !owner_->brain().is_stop_near_guide_mode() || find_stop_near_guide()) return false;
    return owner_->change_state_play();
}

// The boss and the runaway take the broken cells.
void tile_list::hurt_figures(const cell_list& in_cells) {
    if (!owner_) return;
    if (obj::boss::boss_list* bosses = owner_->boss_list()) bosses->hurt_using_vec(&in_cells);
    if (obj::character::runaway::runaway_list* runaways = owner_->runaway_list()) runaways->hurt_using_vec(&in_cells);
}

// Takes the marks off a cell whose tile was destroyed. Unlike do_after_tile_move(), it leaves no
// second-step guide, because no tile has moved on.
bool tile_list::check_break_help_tile(int in_col, int in_row) {
    if (container_highlight_) container_highlight_->check_break(in_col, in_row);
    if (container_tile_guide_) container_tile_guide_->check_break(in_col, in_row);
    return true;
}

help_tile::tile_guide* tile_list::find_stop_near_guide() const {
    obj::character::hero::ihero* hero = owner_ ? owner_->hero() : nullptr;
    if (!hero || !container_tile_guide_ || 0 == container_tile_guide_->data_size()) return nullptr;
    const int hero_y = static_cast<int>(hero->y());
    const int board_y = static_cast<int>(y());
    // A cheap way out that compares the hero with the board's own y before any row is looked at.
    if (hero_y - board_y > STOP_NEAR_GUIDE_INTERVAL) return nullptr;
    // Searches upwards from the row above the hero, so the nearest guide wins. With the hero on
    // row 5 the first row tried is 6. The column plays no part: a guide anywhere in the row counts
    // if the row is close enough.
    for (int row = hero->current_tile_y() + 1; row <= hero->current_tile_y() + STOP_NEAR_GUIDE_ROWS; ++row) {
        help_tile::tile_guide* guide = container_tile_guide_->find_tile_using_array_y(row);
        if (guide && hero_y - obj::tile::util_tile::calc_real_pos_y(row, board_y) <= STOP_NEAR_GUIDE_INTERVAL)
            return guide;
    }
    return nullptr;
}

// Resolves a tile after its move. A dice with a kind to convert takes over completely and skips
// the matching; otherwise the broken cells, possibly none, go to do_after_tile_break().
bool tile_list::check_break_tile(const std::shared_ptr<obj::tile::tile>& in_tile, int in_prev_col, int in_prev_row) {
    if (!in_tile || !util_tile_break_) return false;
    if (check_make_empty_tiles(in_tile, in_prev_col, in_prev_row)) return true;
    const cell_list broken = util_tile_break_->break_tile(*this, in_tile, in_tile->array_pos_x(),
                                                          in_tile->array_pos_y(), in_prev_col, in_prev_row);
    return do_after_tile_break(&broken);
}

bool tile_list::check_set_make_empty_tile_convert_type(obj::tile::tile* in_first, obj::tile::tile* in_second) {
    if (!in_first || !in_second) return false;
    // Either of the two swapped tiles may be the dice. If both are, the first one takes the dice
    // kind from the second, which check_make_empty_tiles() later treats as a double dice.
    auto* dice = dynamic_cast<obj::tile::tile_make_empty*>(in_first);
    obj::tile::tile* other = in_second;
    if (!dice) {
        dice = dynamic_cast<obj::tile::tile_make_empty*>(in_second);
        other = in_first;
    }
    if (!dice) return false;
    // The dice accepts a normal tile or another dice; swapping it with anything else leaves its
    // convert type unchanged.
    const bool takes = tile_enum::TILE_MAKE_EMPTY == other->index() ||
                       tile_enum::TYPE_NORMAL == logic::tile::tile_info_manager::getInstance().type(other->index());
    if (!takes) return false;
    dice->set_convert_type(other->index());
    return true;
}

bool tile_list::check_make_empty_tiles(const std::shared_ptr<obj::tile::tile>& in_tile, int in_prev_col,
                                       int in_prev_row) {
    auto* dice = dynamic_cast<obj::tile::tile_make_empty*>(in_tile.get());
    // A dice that has not been given a kind is not handled here and goes on to the ordinary
    // matching.
    if (!dice || tile_enum::TILE_NONE == dice->convert_type() || !container_tiles_ || !owner_) return false;
    // Copied before explode() takes the dice off the board.
    const logic::tile::tile_index kind = dice->convert_type();
    auto explode = [this](const std::shared_ptr<obj::tile::tile>& in_dice) {
        if (auto* effect = owner_->tile_effect())
            effect->make_effect(in_dice.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
        container_tiles_->remove_tile_totally(in_dice, true);
    };
    explode(in_tile);
    // Two dice start the fast-up sweep instead of a conversion. During fever this branch is
    // skipped, and the conversion below runs with the dice kind itself.
    if (tile_enum::TILE_MAKE_EMPTY == kind && !owner_->brain().is_fever_mode()) {
        // After the swap the second dice stands on the cell that the first one came from.
        if (auto other = container_tiles_->get_tile(in_prev_col, in_prev_row)) explode(other);
        reserve_dice_blast();
        owner_->add_combo(tile_enum::MATCH_TILE_5);
        // Set before the mode starts, so the flag is already in place when start_fastup_mode()
        // runs.
        state::fastup::state_fastup::getInstance().set_is_play_by_5tile(true);
        owner_->start_fastup_mode();
        return true;
    }
    return convert_same_type_to_empty_tile_start(kind);
}

// A magic dice that went off counts for its achievement when the run ends.
void tile_list::reserve_dice_blast() {
    using logic::achievement::achievement_enum;
    logic::achievement::achievement_manager::getInstance().reserve_value_in_game(
        achievement_enum::TYPE_USE_ITEM_BOMB, achievement_enum::CONDITION_USE_ITEM_BOMB, 1);
}

// First half of a conversion: it marks the matching tiles and leaves them standing, while the
// second half scores and replaces them after a delay. TILE_NONE asks for the most frequent normal
// kind on screen.
bool tile_list::convert_same_type_to_empty_tile_start(logic::tile::tile_index in_kind) {
    if (!container_tiles_) return true;
    logic::tile::tile_index kind = in_kind;
    if (tile_enum::TILE_NONE == kind) {
        // Ties: the last of the equals visited, by ascending index.
        std::uint32_t most = 0;
        // With counts of 4 for index 1, 6 for index 2 and 6 for index 5, the result is 5, as an
        // equal count replaces the earlier choice.
        for (const auto& [index, count] : container_tiles_->calc_normal_tile_count_in_screen())
            if (count >= most) {
                most = count;
                kind = logic::tile::to_tile_index(index);
            }
        if (tile_enum::TILE_NONE == kind) return true;
    }
    const int board_y = static_cast<int>(y());
    const auto& rows = container_tiles_->tiles();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // Rows still above the limit line are skipped, so tiles that have not come far enough down
        // are not converted.
        if (obj::tile::util_tile::calc_real_pos_y(row, board_y) < tile_enum::TILE_BREK_LIMIT_Y) continue;
        for (const auto& cell : rows[static_cast<std::size_t>(row)]) {
            if (!cell || cell->index() != kind) continue;
            container_bomb_tiles_->make(cell->array_pos_x(), row);
            if (auto* effect = owner_ ? owner_->tile_effect() : nullptr)
                effect->make_effect(cell.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_BOMB, false);
        }
    }
    // The callback uses this board, so its handle is kept where reset() can drop it.
    convert_timers_.push_back(
        rt::loop::current().call_after_ms(CONVERT_DELAY_MS, [this] { convert_same_type_to_empty_tile_end(); }));
    return true;
}

// Second half of the conversion. Rows may have been dropped during the delay, but the marks were
// renumbered along with the grid, so they still name the right cells.
void tile_list::convert_same_type_to_empty_tile_end() {
    if (!owner_ || !container_bomb_tiles_ || container_bomb_tiles_->tiles().empty()) return;
    using logic::score::score_enum;
    const bool is_fever = owner_->brain().is_fever_mode();
    auto& scores = logic::score::local_data::getInstance();
    const std::uint32_t plain = scores.get_score(is_fever ? score_enum::TYPE_FEVER_5TILE_ITEM_MATCHING
                                                          : score_enum::TYPE_5TILE_ITEM_MATCHING);
    const std::uint32_t boxed = scores.get_score(is_fever ? score_enum::TYPE_FEVER_SPECIAL_TILE
                                                          : score_enum::TYPE_SPECIAL_TILE);
    const std::uint32_t boxed2 = scores.get_score(is_fever ? score_enum::TYPE_FEVER_SPECIAL_TILEx2
                                                           : score_enum::TYPE_SPECIAL_TILEx2);
    obj::boss::boss_list* bosses = owner_->boss_list();
    obj::character::runaway::runaway_list* runaways = owner_->runaway_list();
    // The bosses' cells are brought up to date before the loop tests the marks against them.
    if (bosses) bosses->refresh_tile_pos();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_TILE_MATCHING_MAGIC_DICE);
    // However many marks lie by the runaway, one conversion hurts it once.
    bool did_hurt_runaway = false;
    // The loop runs over a copy, so changes to the mark container during the removals cannot
    // disturb it.
    const auto marks = container_bomb_tiles_->tiles();
    for (const auto& mark : marks) {
        const int col = mark->array_pos_x();
        const int row = mark->array_pos_y();
        auto cell = container_tiles_->get_tile(col, row);
        // The tile may have gone since it was marked; such a mark earns no score and hurts nobody.
        if (!cell) continue;
        auto* box = dynamic_cast<obj::tile::tile_special_tile*>(container_special_tiles_->get_tile(col, row).get());
        // Read before remove_tile() takes a life from the box. A box with 2 lives pays the x2
        // score, another box the single one, and a bare tile the plain score.
        const std::uint32_t points = !box ? plain : 2 == box->life() ? boxed2 : boxed;
        owner_->add_score(points, istage_field::NO_MATCH_KIND);
        if (auto* effect = owner_->tile_effect())
            effect->make_effect(cell.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
        if (auto* numbers = owner_->score_effect())
            numbers->make_effect(logic::util::position(col, row), points, y(),
                                 obj::tile::util_tile::get_tile_text_color(cell->index()));
        const logic::util::position at(col, row);
        if (bosses) bosses->hurt(at);
        if (runaways && !did_hurt_runaway) did_hurt_runaway = runaways->hurt(at);
        check_break_help_tile(col, row);
        // A coin appears just where the cell was emptied; under a box the creature stays and the
        // hit costs the box a life.
        if (container_tiles_->remove_tile(cell, true))
            container_tiles_->make_tile(col, row, is_fever ? calc_coin_type_when_fever_mode() : tile_enum::TILE_COIN);
    }
    // Clearing the marks also makes a further call of this method return at its first test.
    container_bomb_tiles_->clear_tiles();
    reserve_dice_blast();
    owner_->add_combo(tile_enum::MATCH_TILE_5);
    // The converted tiles may have taken the guide that holds the board.
    check_leave_stop_near_guide();
    // When the fast-up sweep starts, the hero is not moved from here, as in do_after_tile_break().
    if (check_start_fastup()) return;
    if (obj::character::hero::ihero* hero = owner_->hero()) hero->auto_move();
}

bool tile_list::check_start_fastup() {
    // Fever and the fast-up sweep do not overlap from here: during fever the tile count is not
    // even looked at.
    if (!owner_ || owner_->brain().is_fever_mode()) return false;
    return state::fastup::state_fastup::getInstance().check_start_by_tile_count(
        *this, owner_->game_data().current_level_clear_probability());
}

// Outside fever, or for a fever level without a data row, the result is a plain coin.
logic::tile::tile_index tile_list::calc_coin_type_when_fever_mode() const {
    if (!owner_ || !owner_->brain().is_fever_mode()) return tile_enum::TILE_COIN;
    const auto* row = stages::game::fever::logic::local_data::getInstance().get_data(owner_->game_data().fever_level());
    if (!row) return tile_enum::TILE_COIN;
    const int roll = static_cast<int>(rt::loop::current().rng().next() * 100);
    // The ratios are added up into rising limits. Ratios of 10, 20 and 30 give limits of 10, 30
    // and 60, so a roll of 25 yields a coin set, 45 a coin box and 75 a plain coin.
    const int a = static_cast<int>(row->make_tile5_coin1_ratio());
    const int b = a + static_cast<int>(row->make_tile5_coin2_ratio());
    const int c = b + static_cast<int>(row->make_tile5_coin3_ratio());
    if (roll <= a) return tile_enum::TILE_KING_COIN;
    if (roll <= b) return tile_enum::TILE_COIN_SET;
    if (roll <= c) return tile_enum::TILE_COIN_BOX;
    return tile_enum::TILE_COIN;
}

}  // namespace stages::game::tile
