#pragma once
// The overlay of the running tutorial, above every screen and popup: it
// loads its own atlas (a loading circle and the full-screen mask cover the
// wait), owns the tools a step puts on screen and the script of the
// running type, and on every step resets the tools and lets the script set
// them up again. It is made when a tutorial starts and cleared when it
// ends; an atlas that cannot be read ends the tutorial, and the screen
// below goes on as it would without one.
#include <cstdint>
#include <memory>

#include "loading/loading_hold.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"
#include "tutorial/logic/tile_swap_guide_data.h"
#include "tutorial/logic/type/type_abstract.h"

namespace stages::game::tile::help_tile {
class tile_highlight;
}

namespace tutorial::logic {
class tutorial_manager;
}

namespace tutorial::ui {

class gpu_mask;

namespace tools {
class arrow;
class btn_next_pen;
class drag_pointer;
class item_guide;
class layer_card_shop;
class msg;
class narration;
class next_btn;
class talk_msg;
}  // namespace tools

class tutorial : public rt::container {
public:
    static constexpr const char* ATLAS_FOLDER = "tutorial/";
    static constexpr const char* ATLAS_NAME = "tutorial";
    static constexpr double ARROW_X = 350;
    static constexpr double CIRCLE_X = 185;
    static constexpr double NARRATION_Y = 200;

    tutorial(logic::tutorial_manager& in_mgr, gpu_mask& in_mask);
    ~tutorial() override;

    // Shows the loading circle and starts loading the atlas; call once,
    // after the overlay is owned and on its layer.
    void init();

    // Makes the script of the type (or, for the type held, only gives it
    // the start record); false for type 0 and a type without a script.
    bool init_type(std::uint32_t in_type, rt::payload in_info);
    // Nothing before the atlas or without a script; else resets the tools
    // and lets the script show the step (visible when it knew the step).
    void show(std::uint32_t in_step, const rt::payload& in_data = {});
    void hide() { set_visible(false); }
    bool is_playing(std::uint32_t in_step) const;
    // Once the atlas is in: the circle goes, the current step shows and
    // "event_tutorial_start" is raised. False before.
    bool check_complete_load();

    bool set_msg_character(std::uint32_t in_character);
    bool show_btn_next();
    // Registers the guided move the board may make; false without one.
    bool set_tile_guide(const std::optional<logic::tile_swap_guide_data>& in_guide);
    bool set_tile_highlight(std::uint32_t in_tile_x, std::uint32_t in_tile_y, bool in_show_touch_img = false);
    bool show_drag_pointer(std::uint32_t in_tile_x, std::uint32_t in_tile_y);
    bool hide_drag_pointer();
    void init_tools_drag_mode();
    void init_tools_move_count();
    bool init_layer_card_shop();
    // The next touch on the mask goes on to the next step.
    void add_mask_touch_event();
    // Releases the script, the tools and the atlas.
    void clear();

    logic::tutorial_manager* tuto_mgr() const { return tuto_mgr_; }
    gpu_mask& mask() const { return *mask_; }
    logic::type::type_abstract* script() const { return tuto_type_.get(); }
    bool is_loaded() const { return static_cast<bool>(atlas_); }
    const std::shared_ptr<rt::texture_atlas>& atlas() const { return atlas_; }
    const std::shared_ptr<tools::msg>& msg() const { return msg_; }
    const std::shared_ptr<tools::arrow>& arrow() const { return arrow_; }
    const std::shared_ptr<rt::image>& img_circle() const { return img_circle_; }
    const std::shared_ptr<rt::image>& img_touch() const { return img_touch_; }
    const std::shared_ptr<tools::narration>& narration() const { return narration_; }
    const std::shared_ptr<tools::talk_msg>& talk_msg_up() const { return talk_msg_up_; }
    const std::shared_ptr<tools::talk_msg>& talk_msg_down() const { return talk_msg_down_; }
    const std::shared_ptr<tools::item_guide>& item_guide() const { return item_guide_; }
    const std::shared_ptr<tools::layer_card_shop>& layer_card_shop() const { return layer_card_shop_; }
    const std::shared_ptr<tools::btn_next_pen>& btn_next_pen() const { return btn_next_pen_; }
    const std::shared_ptr<tools::next_btn>& btn_next() const { return btn_next_; }
    const std::shared_ptr<tools::drag_pointer>& drag_pointer() const { return drag_pointer_; }
    const std::shared_ptr<stages::game::tile::help_tile::tile_highlight>& tile_highlight() const {
        return tile_highlight_;
    }
    bool listens_to_mask() const { return mask_touch_.active(); }

private:
    void on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void init_tools();
    void reset_tools();
    // The screen point of a board cell; none without the game screen's board.
    std::optional<std::pair<double, double>> cell_position(std::uint32_t in_tile_x, std::uint32_t in_tile_y) const;

    std::shared_ptr<rt::texture_atlas> atlas_;
    logic::tutorial_manager* tuto_mgr_;
    gpu_mask* mask_;
    std::shared_ptr<tools::msg> msg_;
    std::shared_ptr<tools::arrow> arrow_;
    std::shared_ptr<stages::game::tile::help_tile::tile_highlight> tile_highlight_;
    std::shared_ptr<rt::image> img_circle_;
    std::shared_ptr<rt::image> img_touch_;
    std::shared_ptr<tools::drag_pointer> drag_pointer_;
    std::shared_ptr<tools::narration> narration_;
    std::shared_ptr<tools::talk_msg> talk_msg_up_;
    std::shared_ptr<tools::talk_msg> talk_msg_down_;
    std::shared_ptr<tools::item_guide> item_guide_;
    std::shared_ptr<tools::layer_card_shop> layer_card_shop_;
    std::shared_ptr<tools::btn_next_pen> btn_next_pen_;
    std::shared_ptr<tools::next_btn> btn_next_;
    std::unique_ptr<logic::type::type_abstract> tuto_type_;
    loading::loading_hold circle_;
    rt::subscription mask_touch_;
    bool cleared_ = false;
};

}  // namespace tutorial::ui
