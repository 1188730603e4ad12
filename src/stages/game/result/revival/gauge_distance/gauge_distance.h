#pragma once
// How far a failed run came: a bar over a ruler, the ruler's middle and end
// marks labelled in metres. The run's own distance shows only as the bar.
// It takes no touches.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "stages/game/result/revival/gauge_distance/gauge.h"

namespace stages::game::result::revival::gauge_distance {

class gauge_distance : public rt::container {
public:
    static constexpr double LABEL_WIDTH = 140;
    static constexpr double LABEL_HEIGHT = 30;

    gauge_distance(std::shared_ptr<rt::texture> in_bar, std::shared_ptr<rt::texture> in_frame,
                   std::shared_ptr<rt::texture> in_ruler);

    // The bar never shows a finished stage; the marks read half the total
    // and the total. True.
    bool set_info(std::uint32_t in_current_distance, std::uint32_t in_total_distance);
    // False without a bar; empties it.
    bool reset();
    bool clear();

    const std::shared_ptr<gauge>& bar_gauge() const { return gauge_; }
    const std::shared_ptr<rt::text_field>& txt_dist_current() const { return txt_dist_current_; }
    const std::shared_ptr<rt::text_field>& txt_dist_end() const { return txt_dist_end_; }

private:
    std::shared_ptr<gauge> gauge_;
    std::shared_ptr<rt::image> ruler_;
    std::shared_ptr<rt::text_field> txt_dist_current_;
    std::shared_ptr<rt::text_field> txt_dist_end_;
};

}  // namespace stages::game::result::revival::gauge_distance
