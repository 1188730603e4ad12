#pragma once
// The distance gauge of the top bar: a fill cropped to the share of the
// stage run, the stage's length at its right end, and the heroine's marker
// riding along the fill.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace stages::game::game_ui::hud::top::distance {

class current_distance;

class gauge : public rt::container {
public:
    static constexpr double FILL_X = 4;
    static constexpr double FILL_Y = 4;
    static constexpr double MARKER_SLACK = 10;
    static constexpr double TOTAL_WIDTH = 110;
    // What the length ("120m") takes at the right of its box.
    static constexpr double TOTAL_TEXT_ROOM = 56;

    gauge();
    ~gauge() override;

    void set_total_value(std::uint32_t in_total);
    // Moves fill and marker to the share of the total; false without fill.
    bool set_current_value(std::uint32_t in_value);
    void reset();
    void clear();

    double ratio() const { return fill_ ? fill_->ratio() : 0; }
    std::uint32_t total_value() const { return total_value_; }
    const current_distance* marker() const { return marker_.get(); }
    const rt::text_field* total_text() const { return total_.get(); }
    double marker_min() const { return 0; }
    double marker_max() const;

private:
    std::shared_ptr<rt::image> background_;
    std::shared_ptr<rt::gauge_image> fill_;
    std::shared_ptr<rt::text_field> total_;
    std::shared_ptr<current_distance> marker_;
    std::uint32_t total_value_ = 0;
};

}  // namespace stages::game::game_ui::hud::top::distance
