#pragma once
// The helpers every screen, popup, list row and widget uses to build and
// release objects of the GPU display tree. Each builder takes the parent
// first (null = none), makes one object, places it, adds it to the parent
// and returns it, or null when an input is missing; each releaser takes
// the caller's reference, detaches and releases the object and returns
// null for the caller to store back, so a clear step may call them twice.
// Holds no state.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "logic/util/position.h"
#include "runtime/display/color_matrix_filter.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::util {
class scale9_image;
class scale9_btn;
}  // namespace ui::util

namespace ui::util::gpu {

class text_button;

class util {
public:
    using parent_ptr = std::shared_ptr<rt::container>;
    using click_fn = button::click_fn;

    static constexpr float DOWN_FILTER_BRIGHTNESS = -0.35f;
    static constexpr const char* DEFAULT_FONT = "Verdana";
    static constexpr const char* BG_WHITE = "bg_white";

    // A picture of the "common" atlas, which stays loaded while the game
    // runs; none when the atlas has no picture of that name.
    static std::shared_ptr<rt::texture> common_texture(const std::string& in_name);

    // Images.
    static std::shared_ptr<rt::image> init_img(const parent_ptr& in_parent,
                                               const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                               const std::string& in_texture_name, double in_x = 0, double in_y = 0,
                                               int in_add_order = -1, bool in_touch_image = false);
    // The image owns the texture made from the bitmap.
    static std::shared_ptr<rt::image> init_img_using_bitmap(const parent_ptr& in_parent, const rt::bitmap& in_bitmap,
                                                            double in_x = 0, double in_y = 0, int in_add_order = -1,
                                                            bool in_touch_image = false);
    // A clear sheet of that size under a scrolling list's rows: it gives
    // the viewport its size and takes the drags that start between rows.
    static std::shared_ptr<rt::image> init_drag_sheet(const parent_ptr& in_parent, double in_width, double in_height);
    static std::shared_ptr<rt::image> init_img_using_texture(const parent_ptr& in_parent,
                                                             const std::shared_ptr<rt::texture>& in_texture,
                                                             double in_x = 0, double in_y = 0, int in_add_order = -1,
                                                             bool in_touch_image = false);

    // Buttons.
    static std::shared_ptr<button> init_btn(const parent_ptr& in_parent,
                                            const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                            const std::string& in_texture_name, const std::string& in_down_name,
                                            click_fn in_callback, double in_x = 0, double in_y = 0,
                                            bool in_use_down_filter = false);
    static std::shared_ptr<button> init_btn_using_texture(const parent_ptr& in_parent,
                                                          const std::shared_ptr<rt::texture>& in_texture,
                                                          const std::shared_ptr<rt::texture>& in_down_texture,
                                                          click_fn in_callback, double in_x = 0, double in_y = 0,
                                                          bool in_use_down_filter = false);
    static std::shared_ptr<rt::color_matrix_filter> make_btn_down_filter();

    // Text.
    static std::shared_ptr<rt::text_field> init_text(const parent_ptr& in_parent, double in_x, double in_y,
                                                     double in_width, double in_height, double in_font_size,
                                                     std::uint32_t in_color, const std::string& in_font_name,
                                                     rt::h_align in_h_align = rt::h_align::left,
                                                     rt::v_align in_v_align = rt::v_align::top);

    // Text buttons.
    static std::shared_ptr<text_button> init_text_btn(const parent_ptr& in_parent,
                                                      const std::shared_ptr<rt::texture>& in_texture,
                                                      click_fn in_callback, const std::string& in_text, double in_x,
                                                      double in_y, double in_text_x, double in_text_y,
                                                      double in_text_width, double in_text_height,
                                                      unsigned in_text_size, unsigned in_text_color);
    static std::shared_ptr<text_button> init_btn_type3(const parent_ptr& in_parent, double in_x, double in_y,
                                                       const std::string& in_text, click_fn in_callback);
    static std::shared_ptr<text_button> init_btn_type4(const parent_ptr& in_parent, double in_x, double in_y,
                                                       const std::string& in_text, click_fn in_callback);
    static std::shared_ptr<text_button> init_btn_type6(const parent_ptr& in_parent, double in_x, double in_y,
                                                       const std::string& in_text, click_fn in_callback);
    static std::shared_ptr<text_button> init_btn_type7(const parent_ptr& in_parent, double in_x, double in_y,
                                                       const std::string& in_text, click_fn in_callback);
    static std::shared_ptr<text_button> init_btn_type8(const parent_ptr& in_parent, double in_x, double in_y,
                                                       const std::string& in_text, click_fn in_callback,
                                                       unsigned in_text_color);

    // A fixed nine-slice look: texture of the "common" atlas and its grid
    // edges in pixels of the texture.
    struct scale9_type {
        const char* texture;
        double left, top, right, bottom;
    };
    // Types 1 to 9 in order; the art is drawn to fit these grids.
    static std::span<const scale9_type> scale9_types();
    // The fixed edges of the half-size type-6 button art (129 by 62), for
    // the buttons that stretch it to their own size.
    static constexpr scale9_type SCALE9_BTN_TYPE6{"btn/btn_type6", 24, 22, 105, 36};

    // Nine-slice images and buttons; the grid is given by its four edges.
    static std::shared_ptr<scale9_image> init_scale9_img(const parent_ptr& in_parent,
                                                         const std::shared_ptr<rt::texture>& in_texture, double in_x,
                                                         double in_y, double in_width, double in_height,
                                                         double in_grid_left, double in_grid_top, double in_grid_right,
                                                         double in_grid_bottom, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type1(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type2(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type3(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type4(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type5(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type6(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type7(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type8(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_image> init_scale9_img_type9(const parent_ptr& in_parent, double in_x, double in_y,
                                                               double in_width, double in_height, int in_add_order = -1);
    static std::shared_ptr<scale9_btn> init_scale9_btn(
        const parent_ptr& in_parent, const std::shared_ptr<rt::texture>& in_up,
        const std::shared_ptr<rt::texture>& in_down, const std::shared_ptr<rt::texture>& in_disabled,
        click_fn in_callback, double in_x, double in_y, double in_width, double in_height, double in_grid_left,
        double in_grid_top, double in_grid_right, double in_grid_bottom,
        const std::shared_ptr<rt::text_field>& in_text_field, int in_add_order = -1);

    // Releasers: each returns null and does nothing on null.
    template <class T>
    static std::shared_ptr<T> clear_img(const std::shared_ptr<T>& in_image, bool in_release_texture = true) {
        release_image(in_image.get(), in_release_texture);
        return nullptr;
    }
    static std::shared_ptr<button> clear_btn(const std::shared_ptr<button>& in_button);
    static std::shared_ptr<text_button> clear_text_btn(const std::shared_ptr<text_button>& in_button);
    static std::shared_ptr<rt::text_field> clear_text(const std::shared_ptr<rt::text_field>& in_text);
    static std::shared_ptr<rt::texture_atlas> clear_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    template <class T>
    static std::shared_ptr<T> clear_sprite(const std::shared_ptr<T>& in_container) {
        release_sprite(in_container.get());
        return nullptr;
    }
    static std::shared_ptr<rt::texture> clear_texture(const std::shared_ptr<rt::texture>& in_texture);
    static std::shared_ptr<rt::color_matrix_filter> clear_filter(const std::shared_ptr<rt::color_matrix_filter>& in_filter);
    static std::shared_ptr<scale9_image> clear_scale9_img(const std::shared_ptr<scale9_image>& in_image,
                                                          bool in_release_textures = true);
    static std::shared_ptr<scale9_btn> clear_scale9_btn(const std::shared_ptr<scale9_btn>& in_button);

    // Scale, position and touch.
    static bool set_big_scale(rt::display_object* in_object);
    static bool set_big_big_scale(rt::display_object* in_object);
    static bool set_big_scale2(rt::display_object* in_object);
    static bool set_big_scale3(rt::display_object* in_object);
    static bool set_origin_scale(rt::display_object* in_object, double in_target_ratio);
    static bool set_origin_scale2(rt::display_object* in_object);
    static bool set_origin_scale3(rt::display_object* in_object);
    static double convert_pos_using_ratio(double in_length, double in_target_ratio);
    static double convert_pos_using_ratio2(double in_length);
    static double convert_pos_using_ratio3(double in_length);
    static double get_proper_resolution();
    // Adds the offsets of the object and its ancestors (no scales) into the position.
    static void get_root_pos(const rt::display_object* in_object, logic::util::position& io_position);
    static bool is_touch_began(const rt::event* in_event, const rt::display_object* in_object);
    static bool is_touch_end(const rt::event* in_event, const rt::display_object* in_object);
    static double calc_center_x(const rt::display_object* in_object);
    static double calc_center_y(const rt::display_object* in_object);
    // A clipped box that takes touches anywhere inside; lists are built in it.
    static std::shared_ptr<rt::container> make_list_bg(const parent_ptr& in_parent, double in_x, double in_y,
                                                       double in_width, double in_height, double in_bg_alpha = 0.01,
                                                       std::uint32_t in_bg_color = 0x000000);
    // Debugging aid: a translucent black box over a rectangle of the parent's parent.
    static bool draw_test_rect(const parent_ptr& in_parent, const rt::rect* in_rect);

private:
    static void add_to(const parent_ptr& in_parent, const std::shared_ptr<rt::display_object>& in_object,
                       int in_add_order);
    static void apply_smoothing(rt::image& io_image);
    static std::string smoothing_name();
    static void release_image(rt::image* in_image, bool in_release_texture);
    static void release_sprite(rt::container* in_container);
};

}  // namespace ui::util::gpu
