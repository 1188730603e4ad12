/*
 * Shows a costume set's level as it stood before the run and then replays the gain. set_info comes
 * first: it stores the set index and the earlier level that play_ani measures against. During the
 * replay the gauge's level-up event raises the shown number, so text and bar advance together. The
 * record passed in is only checked for null; the figures come from the full set managers.
 */
#include "stages/game/result/success/level.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::success {

namespace {
using logic::dress_room::full_set::full_set_manager;
using logic::dress_room::full_set::info::full_set_info_manager;
constexpr double TEXT_HEIGHT = 36;
constexpr double GAUGE_Y = 40;
}  // namespace

level::level(std::shared_ptr<rt::texture> in_texture, std::shared_ptr<rt::texture> in_texture_bg,
             std::uint32_t in_text_color) {
    // Read here because the texture is moved into the gauge below; 204 stands in when there is no
    // frame.
    const double width = in_texture_bg ? in_texture_bg->width() : 204;
    txt_level_ = ui::util::gpu::util::init_text(nullptr, 0, 0, width, TEXT_HEIGHT, 28, in_text_color,
                                                common_lib::font::font_finder::getInstance().string_font_gpu(),
                                                rt::h_align::left, rt::v_align::center);
    add_child(txt_level_);
    gauge_ = std::make_shared<success::gauge>(std::move(in_texture), std::move(in_texture_bg));
    gauge_->set_position(0, GAUGE_Y);
    add_child(gauge_);
    level_up_listener_ = gauge_->add_listener(gauge::EVENT_LEVEL_UP, [this](rt::event&) {
        ++ui_level_;
        refresh_text();
    });
}

bool level::set_info(const logic::game::game_end_data* in_record) {
    if (!in_record) return false;
    auto& sets = full_set_manager::getInstance();
    full_set_index_ = static_cast<std::int32_t>(sets.current_full_set_index());
    const std::int64_t exp = full_set_info_manager::getInstance().get_prev_exp(static_cast<std::uint32_t>(full_set_index_));
    // A negative level becomes 0, since the cast to unsigned below would turn -1 into a huge
    // number.
    const std::int32_t lv = std::max(0, sets.calc_level(full_set_index_, exp));
    prev_level_ = static_cast<std::uint32_t>(lv);
    ui_level_ = prev_level_;
    refresh_text();
    // Has no effect until the gauge has its bar, so the panel must be on the stage before this
    // call for the starting ratio to show.
    gauge_->set_ratio(sets.calc_levelup_ratio(full_set_index_, lv, exp));
    return true;
}

bool level::play_ani(const logic::game::game_end_data* in_record) {
    if (!in_record) return false;
    auto& sets = full_set_manager::getInstance();
    // Uses the set index stored by set_info, so both levels belong to the same set even if another
    // one has become current.
    const std::int64_t exp = full_set_info_manager::getInstance().get_exp(static_cast<std::uint32_t>(full_set_index_));
    const std::int32_t lv = std::max(0, sets.calc_level(full_set_index_, exp));
    const double ratio = sets.calc_levelup_ratio(full_set_index_, lv, exp);
    // Compared before subtracting, as the unsigned difference would wrap if the level were lower.
    // From level 3 to 5 gives 2, and the text steps through 4 to 5.
    const unsigned gained = static_cast<std::uint32_t>(lv) > prev_level_ ? static_cast<std::uint32_t>(lv) - prev_level_ : 0;
    // With no level gained and the bar already at or past the target, no run starts and no
    // completion event follows; a caller waiting for that event has to go by the false.
    if (0 == gained && gauge_->current_ratio() >= ratio) return false;
    return gauge_->play_ani(ratio, gained);
}

void level::refresh_text() {
    // Tests the shown level, not the final one, so "Max" appears only when the count reaches it.
    const std::string word = full_set_manager::getInstance().is_max_level(full_set_index_, ui_level_)
                                 ? std::string("Max")
                                 : std::to_string(ui_level_);
    txt_level_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_LEVEL) + " " + word);
}

bool level::reset() {
    if (!txt_level_) return false;
    txt_level_->set_text("");
    gauge_->reset();
    return true;
}

bool level::clear() {
    // Dropped before the text goes, because the listener writes to it. After clear, set_info and
    // play_ani must not be given a record again: they use the gauge without checking it.
    level_up_listener_.reset();
    txt_level_ = ui::util::gpu::util::clear_text(txt_level_);
    if (gauge_) {
        gauge_->clear();
        gauge_->remove_from_parent();
    }
    gauge_.reset();
    prev_level_ = 0;
    ui_level_ = 0;
    full_set_index_ = 0;
    return true;
}

}  // namespace stages::game::result::success
