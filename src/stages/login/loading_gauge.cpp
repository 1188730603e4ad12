/*
 * Shows loading progress as a bar with a line above and a line below, driven by a count that
 * creeps upwards by itself. Levels announced on the game bus choose the texts and the cap at which
 * the count waits, while percent events and file loader progress feed the figure in the lower
 * line. Every source ends in the same frame step, whose two timers set the pace. Starting the
 * gauge subscribes it to these sources; hiding, completing or clearing it drops them again.
 */
#include "stages/login/loading_gauge.h"

#include <algorithm>
#include <cmath>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"

namespace stages::login {

namespace {

constexpr double LINE_HEIGHT = 40;
constexpr double FONT_SIZE = 26;
// From the plate's top edge to the upper line's box.
constexpr double PLATE_MARGIN = 6;
constexpr std::uint32_t WHITE = 0xFFFFFF;

using logic::lang::text_of;

// The box spans the full gauge width, so centring the text in it centres the line on the gauge
// without measuring words.
std::shared_ptr<rt::text_field> make_line(rt::container& in_parent, double in_y) {
    auto line = std::make_shared<rt::text_field>(loading_gauge::WIDTH, LINE_HEIGHT, "",
                                                 common_lib::font::font_finder::getInstance().string_font_gpu(),
                                                 FONT_SIZE, WHITE);
    line->set_h_align(rt::h_align::center);
    line->set_v_align(rt::v_align::center);
    line->set_y(in_y);
    in_parent.add_child(line);
    return line;
}

}  // namespace

loading_gauge::loading_gauge(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    using logic::lang::lang_enum;
    // A row's position is its level number, and its figure is the cap for the count. On level 1
    // the bar creeps to 40 and waits there for the next level.
    const std::array<std::pair<int, std::int32_t>, LEVEL_COUNT> table{{
        {10, lang_enum::TXT_LOADING_STR1},
        {40, lang_enum::TXT_LOADING_STR2},
        {70, lang_enum::TXT_LOADING_STR3},
        {80, lang_enum::TXT_LOADING_STR4},
        {90, lang_enum::TXT_LOADING_STR5},
        {95, lang_enum::TXT_LOADING_STR6},
        {99, lang_enum::TXT_LOADING_STR7},
    }};
    // The current level is kept as a pointer into this vector, so it must not grow once a level
    // has been set.
    for (const auto& [cap, id] : table) levels_.push_back({cap, text_of(id)});
    build(in_atlas);
}

loading_gauge::~loading_gauge() = default;

void loading_gauge::build(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // A dark plate under the lines and the bar keeps the white words and the
    // fill readable over whatever the login landscape shows there.
    const std::shared_ptr<rt::texture> plate = in_atlas ? in_atlas->get_texture("gauge_plate") : nullptr;
    if (plate) {
        plate_ = std::make_shared<rt::image>(plate);
        plate_->set_position((WIDTH - plate_->width()) / 2, -PLATE_MARGIN);
        add_child(plate_);
    }
    upper_ = make_line(*this, 0);
    const std::shared_ptr<rt::texture> frame = in_atlas ? in_atlas->get_texture("frame") : nullptr;
    const std::shared_ptr<rt::texture> fill = in_atlas ? in_atlas->get_texture("gauge") : nullptr;
    // Tracks the lowest edge drawn so far, which places the lower line. A frame 30 high and a fill
    // 20 high give a fill at y 45 ending at 65, so the frame's 70 wins; with neither image the
    // line sits at 40.
    double bar_bottom = LINE_HEIGHT;
    if (frame) {
        frame_ = std::make_shared<rt::image>(frame);
        frame_->set_x((WIDTH - frame_->width()) / 2);
        frame_->set_y(LINE_HEIGHT);
        add_child(frame_);
        bar_bottom = LINE_HEIGHT + frame_->height();
    }
    if (fill) {
        bar_ = std::make_shared<rt::gauge_image>(fill);
        // The fill sits centred inside the frame.
        const double frame_w = frame_ ? frame_->width() : WIDTH;
        const double frame_h = frame_ ? frame_->height() : bar_->height();
        bar_->set_x((WIDTH - frame_w) / 2 + (frame_w - bar_->width()) / 2);
        bar_->set_y(LINE_HEIGHT + (frame_h - bar_->height()) / 2);
        bar_->set_ratio(0);
        add_child(bar_);
        bar_bottom = std::max(bar_bottom, bar_->y() + bar_->height());
    }
    lower_ = make_line(*this, bar_bottom);
}

// Dividing by 100.0 keeps the fraction, which integer division would lose; the clamp holds the bar
// between empty and full.
double loading_gauge::ratio() const { return std::clamp(loading_count_ / 100.0, 0.0, 1.0); }

std::string loading_gauge::upper_text() const { return upper_ ? upper_->text() : std::string(); }

std::string loading_gauge::lower_text() const { return lower_ ? lower_->text() : std::string(); }

void loading_gauge::start() {
    set_visible(true);
    set_loading_count(0);
    set_ticking(true);
    set_level(LEVEL_FILE_VERSION_REQ);
}

void loading_gauge::hide() {
    set_ticking(false);
    set_visible(false);
}

void loading_gauge::complete() {
    // Ticking stops first, since another frame step could write the lower line and the old count
    // over the finished picture.
    set_ticking(false);
    if (lower_) lower_->set_text(text_of(logic::lang::lang_enum::TXT_LOADING_COMPLETE));
    // Full without touching the count: the bar and the line show 100 %.
    if (bar_) bar_->set_ratio(1);
    if (upper_) upper_->set_text(logic::lang::lang_format::fill("{0}({1}%)", {str_loading_, "100"}));
}

// Tears the gauge down for good: the level table goes too, so a later set_level finds no valid
// level and returns.
void loading_gauge::clear() {
    set_ticking(false);
    for (const auto& child : {std::static_pointer_cast<rt::display_object>(plate_),
                              std::static_pointer_cast<rt::display_object>(upper_),
                              std::static_pointer_cast<rt::display_object>(frame_),
                              std::static_pointer_cast<rt::display_object>(bar_),
                              std::static_pointer_cast<rt::display_object>(lower_)}) {
        if (child) remove_child(child.get());
    }
    plate_.reset();
    upper_.reset();
    frame_.reset();
    bar_.reset();
    lower_.reset();
    loading_count_ = 0;
    loading_percent_ = 0;
    current_level_ = 0;
    // Must not outlive the table it points into, which is emptied just below.
    current_level_data_ = nullptr;
    str_.clear();
    str_loading_.clear();
    levels_.clear();
}

void loading_gauge::set_level(int in_level) {
    // Also catches the -1 that the level event yields when it carries no number; the gauge then
    // keeps its present level.
    if (in_level < 0 || in_level >= static_cast<int>(levels_.size())) return;
    current_level_data_ = &levels_[static_cast<std::size_t>(in_level)];
    str_ = current_level_data_->str;
    // A new step starts without the percent of the one before. The count is left alone, so the bar
    // goes on from where it stood.
    loading_percent_ = 0;
    current_level_ = in_level;
    using logic::lang::lang_enum;
    const bool is_file_step = LEVEL_FILE_LOADING == in_level || LEVEL_FILE_UNZIP == in_level;
    str_loading_ = text_of(is_file_step ? lang_enum::TXT_LOADING : lang_enum::TXT_LOADING_HARD);
}

void loading_gauge::set_percent(int in_percent) {
    loading_percent_ = std::clamp(in_percent, 0, 100);
    // Shows the new figure without waiting for the next frame, provided the line's period has
    // passed.
    step_frame();
}

void loading_gauge::set_ticking(bool in_on) {
    // A repeated call does nothing, so the listeners are not registered twice and the count gets
    // no second driver.
    if (in_on == did_add_event_) return;
    did_add_event_ = in_on;
    if (!in_on) {
        // Giving up the handles is how the gauge unsubscribes. The lambdas hold a bare this, so
        // the handles belong in the gauge itself.
        listeners_.clear();
        return;
    }
    using logic::game::game_enum;
    rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
    listeners_.push_back(add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) { step_frame(); }));
    listeners_.push_back(bus.add_listener(game_enum::EVENT_SET_LOADING_LEVEL, [this](rt::event& in_event) {
        set_level(static_cast<int>(in_event.data["data"].as_int(-1)));
    }));
    listeners_.push_back(bus.add_listener(game_enum::EVENT_SET_LOADING_PERCENT, [this](rt::event& in_event) {
        set_percent(static_cast<int>(in_event.data["data"].as_int(0)));
    }));
    listeners_.push_back(common_lib::file_loader::file_loader::getInstance().add_listener(
        common_lib::file_loader::file_loader::EVENT_PROGRESS,
        [this](rt::event& in_event) { on_progress(in_event.data); }));
}

void loading_gauge::on_progress(const rt::payload& in_data) {
    using common_lib::file_loader::file_loader;
    // Only the archive download has a byte count worth showing.
    if (LEVEL_FILE_LOADING == current_level_) {
        const double total = static_cast<double>(in_data[file_loader::KEY_BYTES_TOTAL].as_int(0));
        const double loaded = static_cast<double>(in_data[file_loader::KEY_BYTES_LOADED].as_int(0));
        // 300 of 1200 bytes give 25. Rounding down keeps 100 back until the last byte is in, and
        // an unknown total of 0 leaves the earlier percent standing.
        if (total > 0) loading_percent_ = std::clamp(static_cast<int>(std::floor(loaded / total * 100)), 0, 100);
    }
    step_frame();
}

// Sets count, bar and upper line together; writing the count alone would leave the picture behind.
void loading_gauge::set_loading_count(int in_count) {
    loading_count_ = in_count;
    if (bar_) bar_->set_ratio(ratio());
    redraw_upper();
}

void loading_gauge::redraw_upper() {
    if (!upper_) return;
    // Rounded, not cut: 0.29 * 100 is slightly under 29 in floating point, and cutting would show
    // 28.
    const long shown = std::lround(ratio() * 100);
    upper_->set_text(logic::lang::lang_format::fill("{0}({1}%)", {str_loading_, std::to_string(shown)}));
}

// May run several times per frame, as percent and progress events call it too. Each part checks
// its own period, so extra calls do not speed up the count.
void loading_gauge::step_frame() {
    const std::int64_t now = rt::loop::current().time().timer_ms();
    if (now - prev_line_tick_ >= LINE_PERIOD_MS) {
        prev_line_tick_ = now;
        // A whole ellipsis: a line caught between running dots ("로그인하고
        // 있어요..") read as a slip, above all while the gauge stands paused
        // under the name popup. The bar and its percent show the progress.
        std::string line = str_ + ELLIPSIS;
        // Steps that report no percent stay at 0 and show just their text.
        if (loading_percent_ > 0) line += "(" + std::to_string(loading_percent_) + "%)";
        if (lower_) lower_->set_text(std::move(line));
    }
    if (loading_count_ <= MAX_WAIT_COUNT && now - prev_count_tick_ >= COUNT_PERIOD_MS) {
        prev_count_tick_ = now;
        int next = loading_count_ + 1;
        // With a cap of 10 the count goes from 9 to 10, and the next try, 11, is set back to 10
        // until a higher level comes. Before a level is set there is no such cap.
        if (current_level_data_ && next >= current_level_data_->max_gauge) next = current_level_data_->max_gauge;
        set_loading_count(next);
    }
}

}  // namespace stages::login
