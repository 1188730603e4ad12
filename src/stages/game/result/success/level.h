#pragma once
// The worn costume set's level panel: the level text above a gauge. It
// shows the level and progress before the run, then runs the gauge to
// those after it, writing the level again at each level-up passed.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "stages/game/result/success/gauge.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game

namespace stages::game::result::success {

class level : public rt::container {
public:
    level(std::shared_ptr<rt::texture> in_texture, std::shared_ptr<rt::texture> in_texture_bg,
          std::uint32_t in_text_color = 0xFFFFFF);

    // The level and progress before the run; false for no record.
    bool set_info(const logic::game::game_end_data* in_record);
    // Runs the gauge to the level and progress now; false for no record or
    // when there is nothing to run.
    bool play_ani(const logic::game::game_end_data* in_record);
    // Empty text, gauge at 0; false before the text exists.
    bool reset();
    const std::shared_ptr<success::gauge>& gauge() const { return gauge_; }
    const std::shared_ptr<rt::text_field>& txt_level() const { return txt_level_; }
    std::uint32_t ui_level() const { return ui_level_; }
    // Releases the text and the gauge; true.
    bool clear();

private:
    void refresh_text();

    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<success::gauge> gauge_;
    rt::subscription level_up_listener_;
    std::uint32_t prev_level_ = 0;
    std::uint32_t ui_level_ = 0;
    std::int32_t full_set_index_ = 0;
};

}  // namespace stages::game::result::success
