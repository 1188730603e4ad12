#pragma once
// The heroine's marker on the distance gauge: her picture with the rows run
// written in metres to its left, or, once the stage's length is run, the
// word of the last stretch: the finish line is out then, but the rows still
// on the board stand before it, so nothing here may read as "done".
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace stages::game::game_ui::hud::top::distance {

class current_distance : public rt::container {
public:
    static constexpr double TEXT_WIDTH = 120;
    static constexpr double TEXT_HEIGHT = 30;
    // Dark on the light fill and on the wood alike.
    static constexpr std::uint32_t TEXT_COLOR = 0x4A2C1A;

    current_distance();

    // "{0}m"; false after arrival.
    bool set_dist(std::int32_t in_dist);
    // Only the first call writes the last stretch's word.
    bool set_arrive();
    void reset();
    void clear();

    double img_width() const { return picture_ ? picture_->width() : 0; }
    bool did_arrive() const { return did_arrive_; }
    const rt::text_field* text() const { return text_.get(); }

private:
    std::shared_ptr<rt::image> picture_;
    std::shared_ptr<rt::text_field> text_;
    bool did_arrive_ = false;
};

// The metres format of the HUD: the whole number followed by "m".
std::string metres(std::int64_t in_rows);

}  // namespace stages::game::game_ui::hud::top::distance
