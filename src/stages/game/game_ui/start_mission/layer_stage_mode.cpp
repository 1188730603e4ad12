/*
 * Lays out what an ordinary stage or a costume trial asks of the player. The constructor builds
 * the texts, icon list, move display and card row once, and set_info then rewrites them for each
 * run. A trial branches off early and shows only a set name and its line. Any other run picks its
 * icons and its one line from the chase flag and the clear type, with tile targets handled apart
 * because they may give several icons. clear() releases the children that set_info works on, so it
 * has to be the last call.
 */
#include "stages/game/game_ui/start_mission/layer_stage_mode.h"

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "stages/game/game_ui/start_mission/panel_cards.h"
#include "stages/game/game_ui/start_mission/panel_text.h"

namespace stages::game::game_ui::start_mission {

namespace {
using logic::lang::lang_enum;
using logic::lang::lang_format;
using logic::lang::text_of;
using logic::tile::tile_enum;

constexpr double TITLE_Y = 24;
constexpr double TITLE_HEIGHT = 52;
constexpr double TITLE_SIZE = 40;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr double LIST_Y = 86;
constexpr double DETAIL_Y = 196;
constexpr double DETAIL_HEIGHT = 48;
constexpr double SINGLE_SIZE = 30;
constexpr double MULTI_SIZE = 24;
constexpr std::uint32_t DETAIL_COLOR = 0x4A2C1A;
constexpr double MOVE_Y = 254;
constexpr double MOVE_X = 120;
// The clear types of the costume trials of full sets 1 to 4.
constexpr std::uint32_t FIRST_TRIAL_TYPE = 6;
// Both ends are inclusive, and the distance from the first type gives the full set's number: 6 is
// set 1 and 9 is set 4.
constexpr std::uint32_t LAST_TRIAL_TYPE = 9;

// The values go in as finished strings, so a caller formats its numbers first: plain for levels
// and tile counts, with thousands separators for distances, times and scores.
std::string fill(std::int32_t in_id, std::initializer_list<std::string> in_values) {
    return lang_format::fill(text_of(in_id), in_values);
}

std::string separated(double in_amount) { return logic::game::UserCurrency::thousandsSeperate(in_amount); }
}  // namespace

layer_stage_mode::layer_stage_mode() {
    set_touchable(false);
    txt_stage_ = panel_text(TITLE_Y, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR);
    add_child(txt_stage_);
    mission_list_ = std::make_shared<mission_list>();
    // Centres the narrower list in the layer: (600 - 540) / 2 puts it at x 30.
    mission_list_->set_position((WIDTH - mission_list::WIDTH) / 2, LIST_Y);
    add_child(mission_list_);
    txt_detail_ = panel_text(DETAIL_Y, DETAIL_HEIGHT, SINGLE_SIZE, DETAIL_COLOR);
    add_child(txt_detail_);
    move_info_ = std::make_shared<move_info>();
    move_info_->set_position(MOVE_X, MOVE_Y);
    add_child(move_info_);
    card_group_ = panel_cards(WIDTH);
    add_child(card_group_);
}

// Size 30 at y 196. The text field is reused from run to run, so each path sets this style before
// it writes its line; otherwise the small style of an earlier multi-target run would stay.
void layer_stage_mode::set_single_style() {
    txt_detail_->set_font_size(SINGLE_SIZE);
    txt_detail_->set_y(DETAIL_Y);
}

// Size 24 at y 200: the general line used with several icons is smaller and sits 4 lower than a
// single mission's line.
void layer_stage_mode::set_multi_style() {
    txt_detail_->set_font_size(MULTI_SIZE);
    txt_detail_->set_y(DETAIL_Y + 4);
}

// The stage record is required even for a trial, which then uses nothing but the clear type. The
// table matters only for clear type 3, the tile mission; the other types take their numbers from
// the stage record.
bool layer_stage_mode::set_info(const logic::stage_data::data::stage_data* in_stage,
                                const mission_list::condition_table* in_table, std::int32_t in_move_count,
                                bool in_is_trial, std::uint32_t in_clear_type) {
    if (!in_stage) return false;
    if (in_is_trial) return set_trial_info(in_clear_type);
    set_single_style();
    if (in_stage->index() >= 0) {
        // The index is signed, and the test above keeps a negative one from turning into a huge
        // unsigned key in this cast. A record with a negative level likewise writes no title.
        const auto* progress = logic::stage_data::info::stage_info_manager::getInstance().get_data(
            static_cast<std::uint32_t>(in_stage->index()));
        if (progress && progress->level() >= 0)
            txt_stage_->set_text(fill(lang_enum::TXT_STAGE, {std::to_string(progress->level())}));
    }
    // The list appends whatever it is given, so the earlier run's icons must go before any branch
    // below adds new ones.
    mission_list_->clear_items();
    const bool chase = logic::stage_data::stage_data_enum::is_chase_mode(in_stage->base_type());
    const std::uint32_t type = in_clear_type;
    // A run without a mission line (a boss) shows none rather than an earlier run's.
    txt_detail_->set_text("");
    // A chase stage with clear type 3 needs both the chase icon and its tile targets, so this test
    // comes before the plain chase branch. With any other clear type a chase shows its own icon
    // and a fixed line, whatever the type says. A type from 4 up outside a chase adds no icon and
    // leaves the line blank.
    if (chase && 3 == type) {
        set_tile_mission(in_table, true);
    } else if (chase) {
        mission_list_->set_chase_mission();
        txt_detail_->set_text(text_of(lang_enum::TXT_HELP_DESC_MISSION_ZIZI));
    } else if (0 == type) {
        mission_list_->set_distance_mission();
        txt_detail_->set_text(get_mission_text_distance(*in_stage));
    } else if (1 == type) {
        // This mission has a line but no icon, so the list stays empty.
        txt_detail_->set_text(get_mission_text_bonus_gold(*in_stage));
    } else if (2 == type) {
        mission_list_->set_score_mission();
        txt_detail_->set_text(get_mission_text_score(*in_stage));
    } else if (3 == type) {
        set_tile_mission(in_table, false);
    }
    move_info_->set_info(in_move_count);
    refresh_panel_cards(*card_group_);
    return true;
}

// Counts the icons that were really added and picks the line by that number: none leaves the line
// blank, one describes that target, more give the general line. A chase with one tile target
// counts 1 + 1 = 2 and so gets the general line.
void layer_stage_mode::set_tile_mission(const mission_list::condition_table* in_table, bool in_is_chase) {
    std::uint32_t count = 0;
    // The chase icon counts only when its picture was found; the list then continues from this
    // number instead of starting at 0.
    if (in_is_chase && mission_list_->set_chase_mission()) count = 1;
    count = mission_list_->set_info(in_table, count);
    if (0 == count) return;
    if (count > 1) {
        set_multi_style();
        txt_detail_->set_text(text_of(lang_enum::TXT_MULTI_MISSION));
        return;
    }
    // A count of 1 without a table comes from the chase icon alone, so there is no tile to
    // describe.
    if (!in_table) return;
    for (const auto& [index, need] : *in_table) {
        // Cuts fractions exactly as mission_list::set_info does, so both skip the same entries:
        // 12.7 asks for 12, while 0.5 and negative needs count as 0.
        const auto required = need > 0 ? static_cast<std::uint32_t>(need) : 0u;
        if (0 == required) continue;
        const auto tile = logic::tile::to_tile_index(index);
        auto& tiles = logic::tile::tile_info_manager::getInstance();
        // The line for tiles that match none of the kinds tested below.
        std::int32_t line = lang_enum::TXT_MISSION_SPECIAL_TILE;
        // This tile has a fixed line without name or number, so it returns before the kind is
        // looked up.
        if (tile_enum::TILE_MAKE_EMPTY == tile) {
            txt_detail_->set_text(text_of(lang_enum::TXT_MISSION_MAGIC_DICE));
            return;
        }
        const std::uint32_t kind = tiles.type(tile);
        if (tile_enum::TYPE_NORMAL == kind) line = lang_enum::TXT_MISSION_TILE;
        if (tile_enum::TYPE_ITEM == kind || tile_enum::TYPE_GAME_ITEM == kind) line = lang_enum::TXT_MISSION_GET_ITEM;
        txt_detail_->set_text(fill(line, {tiles.get_name(tile), std::to_string(required)}));
        return;
    }
}

// Checks the type before touching anything, so a type such as 5 or 10 returns false and leaves the
// layer as it was. The range check also keeps the unsigned subtraction below from wrapping around.
bool layer_stage_mode::set_trial_info(std::uint32_t in_clear_type) {
    if (in_clear_type < FIRST_TRIAL_TYPE || in_clear_type > LAST_TRIAL_TYPE) return false;
    const std::uint32_t full_set = in_clear_type - FIRST_TRIAL_TYPE + 1;
    const std::string name = logic::dress_room::full_set::full_set_manager::getInstance().get_full_name(full_set);
    txt_stage_->set_text(name);
    set_single_style();
    txt_detail_->set_text(fill(lang_enum::TXT_DRESS_TRIAL_DESC, {name}));
    // A trial has neither a move display nor icons; both may still be there from an earlier stage
    // run on this same layer.
    move_info_->hide();
    mission_list_->clear_items();
    return true;
}

std::string layer_stage_mode::get_mission_text_distance(const logic::stage_data::data::stage_data& in_stage) const {
    return fill(lang_enum::TXT_MISSION_DISTANCE, {separated(in_stage.chapter_distance())});
}

// A stage with a positive blitz time states the mission by time; otherwise the chapter distance is
// the measure.
std::string layer_stage_mode::get_mission_text_bonus_gold(const logic::stage_data::data::stage_data& in_stage) const {
    if (in_stage.blitz_time() > 0)
        return fill(lang_enum::TXT_MISSION_BONUS_GOLD_TIME, {separated(in_stage.blitz_time())});
    return fill(lang_enum::TXT_MISSION_BONUS_GOLD_DISTANCE, {separated(in_stage.chapter_distance())});
}

// The score asked for is the stage's first star condition.
std::string layer_stage_mode::get_mission_text_score(const logic::stage_data::data::stage_data& in_stage) const {
    return fill(lang_enum::TXT_MISSION_SCORE, {separated(in_stage.condition_star1())});
}

// The parts are cleared while their pointers are still held, then detached, then released. The
// null tests let a second call pass over parts that are already gone.
bool layer_stage_mode::clear() {
    if (mission_list_) mission_list_->clear();
    if (move_info_) move_info_->clear();
    if (card_group_) card_group_->clear();
    remove_children(true);
    mission_list_.reset();
    move_info_.reset();
    card_group_.reset();
    txt_stage_.reset();
    txt_detail_.reset();
    return true;
}

}  // namespace stages::game::game_ui::start_mission
