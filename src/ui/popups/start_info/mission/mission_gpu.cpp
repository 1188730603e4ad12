/*
 * Lays the panel out once and refills it for each stage. set_info wipes what the last stage left,
 * chooses icons and a sentence by clear type, and ends by refreshing the bubble. Taps on the
 * question button or the bubble run on_question, presses on the move box run on_move_count_touch,
 * and both ask the help manager for a popup. They meet in help_type_, which set_info stores and
 * the bubble and on_question read. set_info uses the texts and lists unchecked, so it belongs
 * between construction and clear.
 */
#include "ui/popups/start_info/mission/mission_gpu.h"

#include <map>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::mission {

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using logic::stage_data::stage_data_enum;
using logic::tile::tile_enum;
using ui::util::gpu::util;

// Stands in for the picture's width when the background is missing.
constexpr double PANEL_WIDTH = 540;
constexpr std::uint32_t TITLE_COLOR = 0x8A5A36;
constexpr std::uint32_t DESC_COLOR = 0x4A2C1A;

// The equipped cards give no extra moves and no lighter goals in this
// game: the card routines that would tell them are empty.
constexpr std::int32_t CARD_ADD_MOVES = 0;
// A fraction of the count: a quarter off would be 0.25, not 25.
constexpr double CARD_REDUCE_PERCENT = 0;

std::string fill(std::int32_t in_id, const std::vector<std::string>& in_values) {
    return logic::lang::lang_format::fill(text_of(in_id), in_values);
}

// The sentence of one tile goal, by the tile's kind.
std::string goal_sentence(std::uint32_t in_tile, std::uint32_t in_count, double in_reduce) {
    auto& tiles = logic::tile::tile_info_manager::getInstance();
    const logic::tile::tile_index tile = logic::tile::to_tile_index(in_tile);
    const std::uint32_t kind = tiles.type(tile);
    std::int32_t id = lang_enum::TXT_MISSION_SPECIAL_TILE;
    // Tested first, because this tile is told by its index, whatever its kind. Kinds that match no
    // branch keep the special tile sentence set above.
    if (tile_enum::TILE_MAKE_EMPTY == tile)
        id = lang_enum::TXT_MISSION_MAGIC_DICE;
    else if (tile_enum::TYPE_NORMAL == kind)
        id = lang_enum::TXT_MISSION_TILE;
    else if (tile_enum::TYPE_ITEM == kind || tile_enum::TYPE_GAME_ITEM == kind)
        id = lang_enum::TXT_MISSION_GET_ITEM;
    // The cast drops the fraction: 10 with a reduction of 0.25 gives 7.5 and shows 7. With a
    // reduction of 0 the count stays as it is.
    const auto shown = static_cast<std::uint32_t>(in_count - in_count * in_reduce);
    return fill(id, {tiles.get_name(tile), std::to_string(shown)});
}

}  // namespace

mission_gpu::mission_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    img_bg_ = util::init_img(nullptr, in_atlas, "mission/bg");
    if (img_bg_) {
        util::set_big_scale(img_bg_.get());
        add_child(img_bg_);
    }
    // Read after the scaling, so it is the width on screen. The rest is laid out from it: at 540
    // the sentence gets 540 - 40 = 500 and the move box stands at 540 - 98 = 442.
    const double width = img_bg_ ? img_bg_->width() : PANEL_WIDTH;
    const std::string title_font = common_lib::font::font_finder::getInstance().title_font_gpu();
    txt_title_ = util::init_text(nullptr, 0, 14, width, 40, 28, TITLE_COLOR, title_font, rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_STAGE_CLEAR_CONDITION));
    add_child(txt_title_);
    mission_list_ = std::make_shared<mission_list>();
    mission_list_->set_position(LIST_X, LIST_Y);
    add_child(mission_list_);
    txt_desc_ = util::init_text(nullptr, 20, DESC_Y, width - 40, 60, 26, DESC_COLOR,
                                common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                rt::v_align::center);
    add_child(txt_desc_);
    // The handlers hold a plain pointer to the panel, so neither the button nor the bubble may
    // fire once the panel is gone.
    btn_question_ = util::init_btn(nullptr, in_atlas, "mission/btn_info", "", [this](rt::event&) { on_question(); }, 10,
                                   10, true);
    if (btn_question_) add_child(btn_question_);
    move_count_ = std::make_shared<move_count>();
    move_count_->set_position(width - 98, 10);
    add_child(move_count_);
    // The subscription is kept in a member so that clear can end it before the move box goes.
    move_count_listener_ =
        move_count_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_move_count_touch(in_event); });
    // Without this texture there is no bubble, which is why the other methods test bubble_ before
    // using it.
    if (auto texture = in_atlas ? in_atlas->get_texture("mission/bubble_new") : nullptr) {
        bubble_ = std::make_shared<bubble>(texture, [this](rt::event&) { on_question(); });
        bubble_->set_position(2, -36);
        add_child(bubble_);
    }
}

bool mission_gpu::set_info(const logic::stage_data::data::stage_data* in_stage_data, bool in_is_tuto_stage,
                           logic::help::help_type in_help_type) {
    // Leaves before anything is touched, so the panel keeps the last stage's content.
    if (!in_stage_data) return false;
    help_type_ = in_help_type;
    // Emptied first, because a tile stage without goals may write no sentence and would otherwise
    // keep the old one.
    txt_desc_->set_text("");
    move_count_->hide();
    mission_list_->clear_items();
    const bool is_chase = stage_data_enum::is_chase_mode(in_stage_data->base_type());
    const std::uint32_t clear_type = in_stage_data->type();
    bool has_question = true;
    // Comes before the chase test, because a chase stage can have tile goals as well; the flag
    // goes along so that both are shown. A chase stage of another clear type takes the next
    // branch, ahead of distance and score.
    if (stage_data_enum::CLEAR_TYPE_BREAK_TILE == clear_type) {
        fill_tile_goals(*in_stage_data, is_chase);
    } else if (is_chase) {
        mission_list_->set_chase_mission();
        txt_desc_->set_text(text_of(lang_enum::TXT_HELP_DESC_MISSION_ZIZI));
    } else if (stage_data_enum::CLEAR_TYPE_DISTANCE == clear_type) {
        mission_list_->set_distance_mission();
        txt_desc_->set_text(fill(lang_enum::TXT_MISSION_DISTANCE,
                                 {logic::game::UserCurrency::thousandsSeperate(in_stage_data->chapter_distance())}));
        // Distance is the one mission that hides the question button. The flag does not touch the
        // bubble, which follows the help type alone.
        has_question = false;
    } else {
        // Score is the fallback for every clear type not caught above.
        mission_list_->set_score_mission();
        txt_desc_->set_text(fill(lang_enum::TXT_MISSION_SCORE,
                                 {logic::game::UserCurrency::thousandsSeperate(in_stage_data->condition_star1())}));
    }
    if (btn_question_) btn_question_->set_visible(has_question);
    // Runs after the branches so that it replaces their sentence; the icons stay.
    if (in_is_tuto_stage) txt_desc_->set_text(text_of(lang_enum::TXT_TUTORIAL_STAGE));
    move_count_->set_count(in_stage_data->move_count(), CARD_ADD_MOVES);
    // Needs the help type stored at the top of this method.
    check_show_bubble();
    return true;
}

void mission_gpu::fill_tile_goals(const logic::stage_data::data::stage_data& in_stage, bool in_is_chase) {
    // By tile index: a later goal for the same tile replaces the earlier one.
    std::map<std::uint32_t, std::uint32_t> goals;
    for (const auto& goal : in_stage.tile_break_vec()) {
        // A goal with count 0 is skipped and does not erase an earlier one: 10 then 4 for a tile
        // leaves 4, but 10 then 0 leaves 10.
        if (0 != goal.count()) goals[goal.index()] = goal.count();
    }
    std::uint32_t total = 0;
    if (in_is_chase) {
        mission_list_->set_chase_mission();
        // The chase counts as one goal, and the list is given this start value before it returns
        // the total tested below.
        total = 1;
    }
    total = mission_list_->set_info(goals, CARD_REDUCE_PERCENT, total);
    // A total of 2 or 3 gets the general sentence. Any other total names only the goal with the
    // lowest tile index, as the map is sorted by it; with no goals the sentence stays empty.
    if (2 == total || 3 == total) {
        txt_desc_->set_text(text_of(lang_enum::TXT_COMPLETE_THIS_MISSION));
    } else if (!goals.empty()) {
        const auto& [tile, count] = *goals.begin();
        txt_desc_->set_text(goal_sentence(tile, count, CARD_REDUCE_PERCENT));
    }
}

bool mission_gpu::check_show_bubble() {
    // Having no bubble counts as success.
    if (!bubble_) return true;
    if (logic::help::help_enum::TYPE_NONE == help_type_ || logic::help::help_manager::getInstance().is_exist(help_type_))
        bubble_->hide();
    else
        bubble_->show();
    return true;
}

void mission_gpu::on_question() {
    // The help manager refuses type 0: the bubble, spring and sound still come.
    logic::help::help_manager::getInstance().check_show_popup(help_type_, true, {}, false);
    // Hidden outright, without asking whether the help has been seen; the next check_show_bubble
    // decides afresh.
    if (bubble_) bubble_->hide();
    if (btn_question_) ui::tween::tween_button_manager::getInstance().add(btn_question_);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

void mission_gpu::on_move_count_touch(rt::event& in_event) {
    // Acts only as a touch begins on the box, so moving or lifting the finger does not ask for the
    // help again.
    if (!rt::get_touch(in_event, move_count_.get(), rt::touch_phase::began)) return;
    ui::tween::tween_button_manager::getInstance().add(move_count_);
    logic::help::help_manager::getInstance().check_show_popup(logic::help::help_enum::TYPE_MOVE_LIMIT, true, {}, false);
}

bool mission_gpu::clear() {
    // Ended first, so that no touch reaches the handler while the parts it uses are being let go.
    move_count_listener_.reset();
    img_bg_ = util::clear_img(img_bg_, false);
    btn_question_ = util::clear_btn(btn_question_);
    txt_title_ = util::clear_text(txt_title_);
    txt_desc_ = util::clear_text(txt_desc_);
    if (mission_list_) {
        // The list clears its own content before the next line overwrites the pointer to it; the
        // move box and the bubble below follow the same order.
        mission_list_->clear();
        mission_list_ = util::clear_sprite(mission_list_);
    }
    if (move_count_) {
        move_count_->clear();
        move_count_ = util::clear_sprite(move_count_);
    }
    if (bubble_) {
        bubble_->clear();
        bubble_ = util::clear_sprite(bubble_);
    }
    help_type_ = logic::help::help_enum::TYPE_NONE;
    return true;
}

}  // namespace ui::popups::start_info::mission
