#pragma once
// The survival result's figures panel: the run's gold, combo points, tile
// points, distance in rows and the survival level's multiplier, written at
// once, and the detail button that opens the score breakdown.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game

namespace stages::game::result::survival {

class stat : public rt::container {
public:
    stat(const std::shared_ptr<rt::texture>& in_bg, std::function<void()> in_on_detail);

    bool set_info(const logic::game::game_end_data* in_record);
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::text_field>& txt_gold() const { return txt_gold_; }
    const std::shared_ptr<rt::text_field>& txt_combo() const { return values_[0]; }
    const std::shared_ptr<rt::text_field>& txt_tile() const { return values_[1]; }
    const std::shared_ptr<rt::text_field>& txt_distance() const { return values_[2]; }
    const std::shared_ptr<rt::text_field>& txt_level() const { return values_[3]; }
    const std::shared_ptr<ui::util::gpu::text_button>& detail_button() const { return btn_detail_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_gold_;
    std::shared_ptr<rt::text_field> labels_[4];
    std::shared_ptr<rt::text_field> values_[4];
    std::shared_ptr<ui::util::gpu::text_button> btn_detail_;
};

}  // namespace stages::game::result::survival
