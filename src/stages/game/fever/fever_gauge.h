#pragma once
// The fever bar of survival runs. Matches, combos, fever potions and some
// sweeps fill it; when a combo chain ends it drains at the fever level's
// rate; once full in a state that allows it, it empties itself and starts
// the fever. Its value lives in the run record, not here: the bar shows it
// and changes it. Hidden in every other run, and a hidden gauge takes no
// gain, so fever happens only in survival runs.
#include <cstdint>
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"

namespace stages::game {
class istage_field;
}
namespace stages::game::fever::logic {
class fever_data;
}

namespace stages::game::fever {

class fever_gauge : public rt::container {
public:
    static constexpr std::int32_t MAX_GAUGE = 2000;
    // What the two fever potions give.
    static constexpr std::int32_t FEVER1_GAUGE = 200;
    static constexpr std::int32_t FEVER2_GAUGE = 1000;
    // Seconds a gain takes to draw a full bar.
    static constexpr double FULL_BAR_SECONDS = 3;

    fever_gauge();
    ~fever_gauge() override;

    void set_owner(istage_field* in_owner) { owner_ = in_owner; }
    void show() { rt::container::set_visible(true); }
    // Pauses a drain first, so showing the gauge again can resume it.
    void hide();
    void set_visible(bool in_visible) { in_visible ? show() : hide(); }

    // False before the gauge is built; else empties value, bar and level text.
    bool reset();
    // Keeps the level's row and writes the number of the coming fever.
    bool set_info(std::uint32_t in_level, const logic::fever_data* in_row);
    // A match of that kind at that combo count, or, when in_amount > 0, that amount.
    bool add_gauge(std::int32_t in_match_kind, std::uint32_t in_combo_count, std::int32_t in_amount = 0);
    // A fever potion by its root tile index.
    bool add_gauge_using_item(std::uint32_t in_root_index);
    // Starts the fever when full (and, when asked, when the run's state allows it).
    bool check_complete(bool in_need_check_state = true);
    bool start_fever();
    bool start_decrease();
    bool stop_decrease();
    bool timer_pause();
    bool timer_resume();
    bool clear();

    bool is_decreasing() const { return is_decreasing_; }
    double shown_ratio() const { return bar_ ? bar_->ratio() : 0; }
    const rt::text_field* level_text() const { return txt_level_.get(); }

private:
    void build();
    bool is_enable() const;
    std::int32_t value() const;
    void set_value(std::int32_t in_value);
    bool apply_gain();
    bool start_tween(std::int32_t in_value, bool in_write_back, double in_duration = -1);
    void stop_tween();

    istage_field* owner_ = nullptr;
    const logic::fever_data* row_ = nullptr;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::gauge_image> bar_;
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<rt::tween> tween_;
    rt::subscription added_;
    bool built_ = false;
    bool is_decreasing_ = false;
};

}  // namespace stages::game::fever
