#pragma once
// The marker the world map puts over the challenge stage: the animated
// plate with the stage level over it, tapping through to the stage's own
// button.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"

namespace stages::world::worldmap::stage_btn {

class btn_obj;

class play_stage : public rt::container {
public:
    static constexpr const char* TEXTURE_NAME = "normal";
    static constexpr double SIZE = 104;

    play_stage();
    ~play_stage() override;

    // Gives the callback to the plate and shows it at full size; false
    // before the plate is made.
    bool show(std::function<void()> in_click_callback);
    bool hide();
    // The level in decimal, true; a bonus stage keeps the old text: false.
    bool set_info(std::uint32_t in_level, bool in_is_bonus_stage);
    // Runs the plate's callback, as a tap would.
    bool show_stage_info_popup();
    bool clear();

    btn_obj* plate() const { return btn_obj_.get(); }
    const rt::text_field* level_text() const { return txt_level_.get(); }

private:
    void build();

    std::shared_ptr<btn_obj> btn_obj_;
    std::shared_ptr<rt::text_field> txt_level_;
    rt::subscription added_;
};

}  // namespace stages::world::worldmap::stage_btn
