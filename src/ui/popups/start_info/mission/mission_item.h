#pragma once
// One icon of the mission row: the goal's picture (a tile, the distance,
// the score or the chase) with its count and, when the equipped cards
// lower the goal, the reduction beside it. The row places it.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"

namespace ui::popups::start_info::mission {

class mission_item : public rt::container {
public:
    static constexpr unsigned TXT_POS_TOP = 0;
    static constexpr unsigned TXT_POS_RIGHT = 1;

    // Starts loading the picture (not kept in the loader's cache); a count
    // of 0 has no count text, a reduction of 0 no reduction text.
    mission_item(const std::string& in_path, std::uint32_t in_count, double in_reduce_percent);
    ~mission_item() override;

    // Places the texts by the position type and the icon in its box. True.
    bool set_info(unsigned in_txt_pos_type, double in_icon_x, double in_icon_y, double in_icon_w, double in_icon_h);
    bool clear();

    const std::shared_ptr<rt::image>& icon() const { return img_icon_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }
    const std::shared_ptr<rt::text_field>& reduce_text() const { return txt_count_reduce_; }

private:
    void on_loaded(const rt::bitmap& in_bitmap);
    void place_icon();

    std::shared_ptr<rt::image> img_icon_;
    std::shared_ptr<rt::text_field> txt_count_;
    std::shared_ptr<rt::text_field> txt_count_reduce_;
    double icon_x_ = 0, icon_y_ = 0, icon_w_ = 0, icon_h_ = 0;
    rt::liveness life_;
};

}  // namespace ui::popups::start_info::mission
