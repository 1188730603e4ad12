/*
 * Makes one empty text line for the start-mission panel, which the caller fills and adds to its
 * own container.
 */
#include "stages/game/game_ui/start_mission/panel_text.h"

#include "common_lib/font/font_finder.h"
#include "stages/game/game_ui/start_mission/layer_stage_mode.h"

namespace stages::game::game_ui::start_mission {

std::shared_ptr<rt::text_field> panel_text(double in_y, double in_height, double in_size, std::uint32_t in_color) {
    auto field = std::make_shared<rt::text_field>(layer_stage_mode::WIDTH, in_height, "",
                                                  common_lib::font::font_finder::getInstance().title_font_gpu(),
                                                  in_size, in_color, true);
    // Only y is set: the field is as wide as the layout, so its alignment alone centres the text.
    field->set_y(in_y);
    field->set_h_align(rt::h_align::center);
    field->set_v_align(rt::v_align::center);
    return field;
}

}  // namespace stages::game::game_ui::start_mission
