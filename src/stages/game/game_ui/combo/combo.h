#pragma once
// The combo counter and the run's combo timer. Each scoring line is a step;
// steps that follow one another within the combo interval build a combo,
// shown from two on with the bonus of the last step under it, fading out
// over the time left so it disappears about when the combo ends. In
// survival stages reaching the fever row's max combo pays a fixed bonus
// and starts over.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/game/game_ui/combo/tween_combo.h"

namespace stages::game {
class istage_field;
}
namespace stages::game::fever::logic {
class fever_data;
}

namespace stages::game::game_ui::combo {

class combo_count;

class combo : public rt::container {
public:
    static constexpr std::int32_t MAX_COUNT = 99;
    static constexpr std::uint32_t MAX_SCORE = 9999;
    static constexpr double RISE = 62;
    static constexpr double SHOW_SEC = 0.3;
    // The plus stands one digit place left of the bonus.
    static constexpr double PLUS_GAP = 37;

    explicit combo(istage_field& in_owner);
    ~combo() override;

    void reset();
    // The new count, or 0 when the step reached the max combo.
    std::int32_t add_combo();
    bool add_combo_score(std::uint32_t in_score);
    bool refresh_combo_time();
    bool update(double in_seconds);
    bool set_info(const fever::logic::fever_data* in_row);
    bool pause_combo_timer();
    bool resume_combo_timer();
    bool stop_tween();
    bool check_show_invisible_ani();
    // Only hides: the counter shows itself from a combo of two on.
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    void hide();
    bool clear();

    std::int32_t combo_count_value() const { return combo_count_; }
    double combo_time() const { return combo_time_; }
    double combo_interval() const { return combo_interval_; }
    bool is_pause_combo_timer() const { return is_pause_combo_timer_; }
    bool is_animating() const { return tween_ && tween_->is_playing(); }
    const rt::image* plus() const { return plus_.get(); }
    const std::vector<std::shared_ptr<combo_count>>& count_places() const { return count_vec_; }
    const std::vector<std::shared_ptr<combo_count>>& score_places() const { return score_vec_; }

private:
    void build();
    void show_counter();
    void end_combo();

    istage_field* owner_;
    rt::subscription added_;
    std::int32_t combo_count_ = 0;
    double combo_time_ = 0;
    double combo_interval_ = 0;
    std::uint32_t max_combo_ = 0;
    std::uint32_t max_combo_score_ = 0;
    bool is_pause_combo_timer_ = false;
    double rest_x_ = 0, rest_y_ = 0;
    std::vector<std::shared_ptr<combo_count>> count_vec_;
    std::vector<std::shared_ptr<combo_count>> score_vec_;
    std::shared_ptr<rt::image> word_;
    std::shared_ptr<rt::image> plus_;
    std::unique_ptr<tween_combo> tween_;
};

}  // namespace stages::game::game_ui::combo
