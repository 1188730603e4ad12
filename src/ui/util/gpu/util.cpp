/*
 * Makes, places and tears down the widgets of the display list, and offers small helpers for
 * scale, position and touch. The factories that start from a name or a bitmap first find a texture
 * and then pass it to the one that takes a texture, which builds the object, sets it up and
 * attaches it through add_to. Fixed looks come from constant tables by way of make_typed. The
 * image and button factories return null when their texture or callback is missing, so callers
 * must test the result. The clear functions return null, to be assigned back to the pointer they
 * were given.
 */
#include "ui/util/gpu/util.h"

#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/display/touch.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/touch_image.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/scale9_image.h"

namespace ui::util::gpu {

namespace {

using logic::enums;

// A fixed text button look: texture of the "common" atlas, text box, size, colour.
struct text_btn_type {
    const char* texture;
    // The text box is in the text button's own units, in which the picture is drawn at twice its
    // size. It is therefore measured on the doubled picture, not on the texture.
    double x, y, width, height;
    unsigned size;
};
constexpr text_btn_type TYPE3{"btn/btn_type3", 6, 12, 221, 35, 27};
constexpr text_btn_type TYPE4{"btn/btn_type4", 4, 24, 141, 34, 26};
constexpr text_btn_type TYPE6{"btn/btn_type6", 22, 42, 214, 39, 30};
constexpr text_btn_type TYPE7{"btn/btn_type7", 4, 24, 144, 34, 26};
constexpr text_btn_type TYPE8{"btn/btn_type8", 7, 13, 124, 32, 24};

// Looks the picture up in the common atlas and builds the text button from the table entry; a name
// the atlas does not yield gives null and adds nothing to the parent.
std::shared_ptr<text_button> make_typed(const util::parent_ptr& in_parent, const text_btn_type& in_type, double in_x,
                                        double in_y, const std::string& in_text, util::click_fn in_callback,
                                        unsigned in_color) {
    auto texture = util::common_texture(in_type.texture);
    if (!texture) return nullptr;
    auto btn = util::init_text_btn(in_parent, texture, std::move(in_callback), in_text, in_x, in_y, in_type.x,
                                   in_type.y, in_type.width, in_type.height, in_type.size, in_color);
    // Doubles the inner button alone. Scaling the whole text button would double the text and its
    // box as well.
    if (btn) util::set_big_scale(btn->btn().get());
    return btn;
}

// The four numbers are the edges of the stretchable middle, not its size: 15 to 29 leaves a middle
// 14 wide. Type N sits at index N - 1, so the order of the entries decides what each numbered
// factory draws.
constexpr util::scale9_type SCALE9_TYPES[] = {
    {"scale9/layer1", 15, 15, 29, 29}, {"scale9/layer2", 12, 12, 16, 16}, {"scale9/layer3", 15, 15, 21, 21},
    {"scale9/layer4", 22, 22, 32, 32}, {"scale9/layer5", 50, 50, 66, 66}, {"scale9/layer6", 60, 60, 74, 74},
    {"scale9/layer7", 65, 65, 77, 77}, {"scale9/layer8", 38, 38, 52, 52}, {"scale9/layer9", 38, 38, 52, 52},
};

// The same path as for text buttons: table entry, common atlas, general factory. Null when the
// atlas does not yield the texture.
std::shared_ptr<scale9_image> make_typed(const util::parent_ptr& in_parent, const util::scale9_type& in_type,
                                         double in_x, double in_y, double in_width, double in_height,
                                         int in_add_order) {
    auto texture = util::common_texture(in_type.texture);
    if (!texture) return nullptr;
    return util::init_scale9_img(in_parent, texture, in_x, in_y, in_width, in_height, in_type.left, in_type.top,
                                 in_type.right, in_type.bottom, in_add_order);
}

}  // namespace

std::shared_ptr<rt::texture> util::common_texture(const std::string& in_name) {
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, in_name);
}

// With a null parent the object stays unattached and the caller's pointer is what keeps it;
// init_scale9_btn relies on this to build its looks.
void util::add_to(const parent_ptr& in_parent, const std::shared_ptr<rt::display_object>& in_object,
                  int in_add_order) {
    if (!in_parent) return;
    // -1 means on top of the present children. Other values are a child index, so 0 puts the
    // object beneath them all.
    if (-1 == in_add_order) in_parent->add_child(in_object);
    else in_parent->add_child_at(in_object, in_add_order);
}

// Low-spec devices go without filtering; the others get bilinear, which softens pictures drawn at
// a changed scale.
std::string util::smoothing_name() { return conf::is_low_spec() ? "none" : "bilinear"; }

void util::apply_smoothing(rt::image& io_image) { io_image.set_smoothing(smoothing_name()); }

// A missing atlas or name gives null before anything is created, so the parent is left as it was.
std::shared_ptr<rt::image> util::init_img(const parent_ptr& in_parent,
                                          const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                          const std::string& in_texture_name, double in_x, double in_y,
                                          int in_add_order, bool in_touch_image) {
    if (!in_atlas) return nullptr;
    auto texture = in_atlas->get_texture(in_texture_name);
    if (!texture) return nullptr;
    return init_img_using_texture(in_parent, texture, in_x, in_y, in_add_order, in_touch_image);
}

// Makes a new texture at every call, not one shared through an atlas. Whoever releases the image
// decides through release_image whether that texture goes with it.
std::shared_ptr<rt::image> util::init_img_using_bitmap(const parent_ptr& in_parent, const rt::bitmap& in_bitmap,
                                                       double in_x, double in_y, int in_add_order,
                                                       bool in_touch_image) {
    if (in_bitmap.empty()) return nullptr;
    auto texture = rt::texture::from_bitmap(in_bitmap);
    if (!texture) return nullptr;
    return init_img_using_texture(in_parent, texture, in_x, in_y, in_add_order, in_touch_image);
}

std::shared_ptr<rt::image> util::init_drag_sheet(const parent_ptr& in_parent, double in_width, double in_height) {
    // One pixel is enough, as it is stretched to the wanted size below.
    auto sheet = init_img_using_bitmap(in_parent, rt::bitmap(1, 1));
    if (!sheet) return nullptr;
    sheet->set_width(in_width);
    sheet->set_height(in_height);
    // Unseen, yet hit: a touch on it reaches the list's container.
    sheet->set_alpha(0);
    // A plain image leaves the factory with touches off, so they are turned on here.
    sheet->set_touchable(true);
    return sheet;
}

// The other image factories end here. The kind of image is settled at creation: a touch image
// bounces when pressed, a plain one lets touches through to what lies beneath.
std::shared_ptr<rt::image> util::init_img_using_texture(const parent_ptr& in_parent,
                                                        const std::shared_ptr<rt::texture>& in_texture, double in_x,
                                                        double in_y, int in_add_order, bool in_touch_image) {
    if (!in_texture) return nullptr;
    std::shared_ptr<rt::image> img;
    if (in_touch_image) {
        img = std::make_shared<touch_image>(in_texture);
    } else {
        img = std::make_shared<rt::image>(in_texture);
        img->set_touchable(false);
    }
    img->set_position(in_x, in_y);
    // Set before the image is attached, so it is never shown with another smoothing.
    apply_smoothing(*img);
    add_to(in_parent, img, in_add_order);
    return img;
}

// Finds the textures by name and leaves the rest to init_btn_using_texture. The up texture is
// required; the down texture is not.
std::shared_ptr<button> util::init_btn(const parent_ptr& in_parent, const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                       const std::string& in_texture_name, const std::string& in_down_name,
                                       click_fn in_callback, double in_x, double in_y, bool in_use_down_filter) {
    if (!in_atlas || !in_callback) return nullptr;
    auto texture = in_atlas->get_texture(in_texture_name);
    if (!texture) return nullptr;
    std::shared_ptr<rt::texture> down;
    // A down name the atlas does not yield is no failure: the button is made without a down
    // texture and shows its press by shrinking or by the filter.
    if (!in_down_name.empty()) down = in_atlas->get_texture(in_down_name);
    return init_btn_using_texture(in_parent, texture, down, std::move(in_callback), in_x, in_y, in_use_down_filter);
}

std::shared_ptr<button> util::init_btn_using_texture(const parent_ptr& in_parent,
                                                     const std::shared_ptr<rt::texture>& in_texture,
                                                     const std::shared_ptr<rt::texture>& in_down_texture,
                                                     click_fn in_callback, double in_x, double in_y,
                                                     bool in_use_down_filter) {
    // The constructor of button throws without an up texture, so this test turns the case into a
    // null result.
    if (!in_texture || !in_callback) return nullptr;
    auto btn = std::make_shared<button>(in_texture, in_down_texture);
    btn->set_position(in_x, in_y);
    btn->set_click_callback(std::move(in_callback));
    if (in_use_down_filter) {
        // Scale 1 cancels the shrink that a button without a down texture would show, so that the
        // brighter picture alone marks the press.
        btn->set_scale_when_down(1);
        btn->set_filter_when_down(make_btn_down_filter());
    }
    add_to(in_parent, btn, -1);
    return btn;
}

std::shared_ptr<rt::color_matrix_filter> util::make_btn_down_filter() {
    return rt::color_matrix_filter::brightness(DOWN_FILTER_BRIGHTNESS);
}

// Unlike the image and button factories it needs no texture or callback, so it returns a field in
// every case, attached or not.
std::shared_ptr<rt::text_field> util::init_text(const parent_ptr& in_parent, double in_x, double in_y, double in_width,
                                                double in_height, double in_font_size, std::uint32_t in_color,
                                                const std::string& in_font_name, rt::h_align in_h_align,
                                                rt::v_align in_v_align) {
    auto field = std::make_shared<rt::text_field>(in_width, in_height, "",
                                                  in_font_name.empty() ? DEFAULT_FONT : in_font_name, in_font_size,
                                                  in_color, false);
    field->set_position(in_x, in_y);
    field->set_h_align(in_h_align);
    field->set_v_align(in_v_align);
    // Text usually lies over a button or a tile, which must still receive the touch.
    field->set_touchable(false);
    add_to(in_parent, field, -1);
    return field;
}

std::shared_ptr<text_button> util::init_text_btn(const parent_ptr& in_parent,
                                                 const std::shared_ptr<rt::texture>& in_texture, click_fn in_callback,
                                                 const std::string& in_text, double in_x, double in_y,
                                                 double in_text_x, double in_text_y, double in_text_width,
                                                 double in_text_height, unsigned in_text_size,
                                                 unsigned in_text_color) {
    // text_button::create throws on a null callback and needs a texture; testing both first keeps
    // to the null result of the other factories.
    if (!in_texture || !in_callback) return nullptr;
    auto btn = text_button::create(in_texture, std::move(in_callback), in_text, in_text_x, in_text_y, in_text_width,
                                   in_text_height, in_text_size, in_text_color);
    // Moves the whole widget, while the text position given to create is relative to it.
    btn->set_position(in_x, in_y);
    add_to(in_parent, btn, -1);
    return btn;
}

// The numbered types differ in table entry and caption colour only. Whether a caption also wears a
// rim is not fixed here: it follows from comparing its colour with the middle of the texture.
std::shared_ptr<text_button> util::init_btn_type3(const parent_ptr& in_parent, double in_x, double in_y,
                                                  const std::string& in_text, click_fn in_callback) {
    return make_typed(in_parent, TYPE3, in_x, in_y, in_text, std::move(in_callback), 0xF2D904);
}
std::shared_ptr<text_button> util::init_btn_type4(const parent_ptr& in_parent, double in_x, double in_y,
                                                  const std::string& in_text, click_fn in_callback) {
    return make_typed(in_parent, TYPE4, in_x, in_y, in_text, std::move(in_callback), 0x451A16);
}
std::shared_ptr<text_button> util::init_btn_type6(const parent_ptr& in_parent, double in_x, double in_y,
                                                  const std::string& in_text, click_fn in_callback) {
    return make_typed(in_parent, TYPE6, in_x, in_y, in_text, std::move(in_callback), 0xFFFFFF);
}
std::shared_ptr<text_button> util::init_btn_type7(const parent_ptr& in_parent, double in_x, double in_y,
                                                  const std::string& in_text, click_fn in_callback) {
    return make_typed(in_parent, TYPE7, in_x, in_y, in_text, std::move(in_callback), 0x451A16);
}
// The one type whose caption colour is the caller's choice.
std::shared_ptr<text_button> util::init_btn_type8(const parent_ptr& in_parent, double in_x, double in_y,
                                                  const std::string& in_text, click_fn in_callback,
                                                  unsigned in_text_color) {
    return make_typed(in_parent, TYPE8, in_x, in_y, in_text, std::move(in_callback), in_text_color);
}

// Takes the grid as edges and turns it into the rectangle the image wants: left 12 and right 16
// become x 12, width 4. Edges are in texture units, while width and height are the size on screen
// before the parent's scale.
std::shared_ptr<scale9_image> util::init_scale9_img(const parent_ptr& in_parent,
                                                    const std::shared_ptr<rt::texture>& in_texture, double in_x,
                                                    double in_y, double in_width, double in_height,
                                                    double in_grid_left, double in_grid_top, double in_grid_right,
                                                    double in_grid_bottom, int in_add_order) {
    if (!in_texture) return nullptr;
    const rt::rect grid{in_grid_left, in_grid_top, in_grid_right - in_grid_left, in_grid_bottom - in_grid_top};
    auto img = std::make_shared<scale9_image>(in_texture, grid);
    img->set_position(in_x, in_y);
    img->set_width(in_width);
    img->set_height(in_height);
    // Off by default, as for plain images; init_scale9_btn turns touches on again for its looks.
    img->set_touchable(false);
    img->set_smoothing(smoothing_name());
    add_to(in_parent, img, in_add_order);
    return img;
}

// The span refers to the constant table, so it stays valid for the whole run and needs no copy.
std::span<const util::scale9_type> util::scale9_types() { return SCALE9_TYPES; }

// This and the eight that follow differ only in the table index, which is one less than the type
// number.
std::shared_ptr<scale9_image> util::init_scale9_img_type1(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[0], in_x, in_y, in_width, in_height, in_add_order);
}
std::shared_ptr<scale9_image> util::init_scale9_img_type2(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[1], in_x, in_y, in_width, in_height, in_add_order);
}
std::shared_ptr<scale9_image> util::init_scale9_img_type3(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[2], in_x, in_y, in_width, in_height, in_add_order);
}
std::shared_ptr<scale9_image> util::init_scale9_img_type4(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[3], in_x, in_y, in_width, in_height, in_add_order);
}
std::shared_ptr<scale9_image> util::init_scale9_img_type5(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[4], in_x, in_y, in_width, in_height, in_add_order);
}
std::shared_ptr<scale9_image> util::init_scale9_img_type6(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[5], in_x, in_y, in_width, in_height, in_add_order);
}
std::shared_ptr<scale9_image> util::init_scale9_img_type7(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[6], in_x, in_y, in_width, in_height, in_add_order);
}
std::shared_ptr<scale9_image> util::init_scale9_img_type8(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[7], in_x, in_y, in_width, in_height, in_add_order);
}
std::shared_ptr<scale9_image> util::init_scale9_img_type9(const parent_ptr& in_parent, double in_x, double in_y,
                                                          double in_width, double in_height, int in_add_order) {
    return make_typed(in_parent, SCALE9_TYPES[8], in_x, in_y, in_width, in_height, in_add_order);
}

// Builds one stretched image for each texture given, all with the same size and grid, and hands
// them to the button. Textures for down and disabled may be null; the up texture and the callback
// may not.
std::shared_ptr<scale9_btn> util::init_scale9_btn(const parent_ptr& in_parent, const std::shared_ptr<rt::texture>& in_up,
                                                  const std::shared_ptr<rt::texture>& in_down,
                                                  const std::shared_ptr<rt::texture>& in_disabled,
                                                  click_fn in_callback, double in_x, double in_y, double in_width,
                                                  double in_height, double in_grid_left, double in_grid_top,
                                                  double in_grid_right, double in_grid_bottom,
                                                  const std::shared_ptr<rt::text_field>& in_text_field,
                                                  int in_add_order) {
    if (!in_up || !in_callback) return nullptr;
    auto look = [&](const std::shared_ptr<rt::texture>& in_texture) {
        // No parent is passed, since the looks belong to the button and not to the container it
        // goes into.
        auto img = init_scale9_img(nullptr, in_texture, 0, 0, in_width, in_height, in_grid_left, in_grid_top,
                                   in_grid_right, in_grid_bottom);
        // init_scale9_img turned touches off, but a press on the button lands on one of these
        // pictures. The image is null when its texture was.
        if (img) img->set_touchable(true);
        return img;
    };
    auto btn = std::make_shared<scale9_btn>(look(in_up), look(in_down), nullptr, look(in_disabled));
    btn->set_position(in_x, in_y);
    btn->set_click_callback(std::move(in_callback));
    add_to(in_parent, btn, in_add_order);
    // The rim is judged by the up look alone, so the caption keeps it through the down and
    // disabled looks.
    if (in_text_field) caption_rim::apply(*in_text_field, caption_rim::face_of(in_up));
    btn->set_text_field(in_text_field);
    return btn;
}

// Takes a raw pointer and goes on using it after detaching, so the caller must hold a reference of
// its own; the parent's may have been the last. Pass true for the texture only when no other image
// draws from it.
void util::release_image(rt::image* in_image, bool in_release_texture) {
    if (!in_image) return;
    in_image->remove_from_parent();
    // A touch image also lets go of its press spring and its touches.
    if (auto* touch = dynamic_cast<touch_image*>(in_image)) touch->release(in_release_texture);
    else in_image->dispose_with(in_release_texture);
}

void util::release_sprite(rt::container* in_container) {
    if (!in_container) return;
    in_container->remove_from_parent();
    // Disposed while the children are still inside; they are taken out afterwards.
    in_container->dispose();
    in_container->remove_children();
}

// Meant to be used as btn = clear_btn(btn), which is also why null is accepted: clearing twice
// does nothing.
std::shared_ptr<button> util::clear_btn(const std::shared_ptr<button>& in_button) {
    if (in_button) {
        // The spring is found by the button's address and would otherwise go on scaling a button
        // that is gone from the screen.
        ui::tween::tween_button_manager::getInstance().remove(in_button.get());
        in_button->remove_from_parent();
        in_button->dispose();
    }
    return nullptr;
}

std::shared_ptr<text_button> util::clear_text_btn(const std::shared_ptr<text_button>& in_button) {
    if (in_button) {
        // on_click registers the spring for the whole text button, whereas clear drops only one
        // kept for the inner button. Both removals are therefore needed.
        ui::tween::tween_button_manager::getInstance().remove(in_button.get());
        in_button->clear();
        in_button->remove_from_parent();
    }
    return nullptr;
}

// Detaches first, then disposes, so the field is never in the display list in a disposed state.
std::shared_ptr<rt::text_field> util::clear_text(const std::shared_ptr<rt::text_field>& in_text) {
    if (in_text) {
        in_text->remove_from_parent();
        in_text->dispose();
    }
    return nullptr;
}

// Disposes the shared atlas itself, not just this reference, so other holders are left with a
// disposed atlas. Call it once nothing on screen draws from it.
std::shared_ptr<rt::texture_atlas> util::clear_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    if (in_atlas) in_atlas->dispose();
    return nullptr;
}

// The same holds for a texture: other images that use it lose it too.
std::shared_ptr<rt::texture> util::clear_texture(const std::shared_ptr<rt::texture>& in_texture) {
    if (in_texture) in_texture->dispose();
    return nullptr;
}

std::shared_ptr<rt::color_matrix_filter> util::clear_filter(const std::shared_ptr<rt::color_matrix_filter>&) {
    // A filter holds no resource beyond its memory, which goes with the last reference.
    return nullptr;
}

// The image's own parts are cleared first, with their textures if asked, then it leaves the parent
// and is disposed. Keep the flag false for textures from a shared atlas.
std::shared_ptr<scale9_image> util::clear_scale9_img(const std::shared_ptr<scale9_image>& in_image,
                                                     bool in_release_textures) {
    if (in_image) {
        in_image->clear(in_release_textures);
        in_image->remove_from_parent();
        in_image->dispose();
    }
    return nullptr;
}

std::shared_ptr<scale9_btn> util::clear_scale9_btn(const std::shared_ptr<scale9_btn>& in_button) {
    if (in_button) {
        // Listeners go before the button is detached and disposed, so the teardown runs no handler
        // of its owner.
        in_button->remove_all_listeners();
        in_button->remove_from_parent();
        in_button->dispose();
    }
    return nullptr;
}

// Multiplies the present scale, so calls add up: 1 becomes 2, then 4. A mirrored object, with a
// scale of -1, stays mirrored at -2.
bool util::set_big_scale(rt::display_object* in_object) {
    if (!in_object) return false;
    in_object->set_scale_x(in_object->scale_x() * 2);
    in_object->set_scale_y(in_object->scale_y() * 2);
    return true;
}

// Equal to calling set_big_scale twice.
bool util::set_big_big_scale(rt::display_object* in_object) {
    if (!in_object) return false;
    in_object->set_scale_x(in_object->scale_x() * 4);
    in_object->set_scale_y(in_object->scale_y() * 4);
    return true;
}

// Sets the scale outright instead of multiplying: repeated calls change nothing, and an earlier
// scale or mirroring is lost.
bool util::set_big_scale2(rt::display_object* in_object) {
    if (!in_object) return false;
    in_object->set_scale(2);
    return true;
}

// Doubles by way of width and height, which a class may override. For a button this enlarges the
// picture and leaves the button's scale alone, unlike set_big_scale.
bool util::set_big_scale3(rt::display_object* in_object) {
    if (!in_object) return false;
    in_object->set_width(in_object->width() * 2);
    in_object->set_height(in_object->height() * 2);
    return true;
}

// Converts a scale made for RESOLUTION_RATIO to the target ratio: with a target of half that
// ratio, 1 becomes 0.5. It starts from the present scale, so it must be applied only once to an
// object.
bool util::set_origin_scale(rt::display_object* in_object, double in_target_ratio) {
    if (!in_object) return false;
    in_object->set_scale_x(in_object->scale_x() / enums::RESOLUTION_RATIO * in_target_ratio);
    in_object->set_scale_y(in_object->scale_y() / enums::RESOLUTION_RATIO * in_target_ratio);
    return true;
}

// Picks the target by device capability, where set_origin_scale3 picks it by platform.
bool util::set_origin_scale2(rt::display_object* in_object) {
    return set_origin_scale(in_object, get_proper_resolution());
}

bool util::set_origin_scale3(rt::display_object* in_object) {
    // Away from mobile the target equals the divisor, so the two cancel and the scale stays as it
    // was.
    return set_origin_scale(in_object, conf::is_mobile() ? enums::RESOLUTION_RATIO_PC : enums::RESOLUTION_RATIO);
}

// The same conversion as set_origin_scale, for a length or a coordinate. Use the matching variants
// together, or positions and pictures drift apart.
double util::convert_pos_using_ratio(double in_length, double in_target_ratio) {
    return in_length / enums::RESOLUTION_RATIO * in_target_ratio;
}

// Goes with set_origin_scale2.
double util::convert_pos_using_ratio2(double in_length) {
    return convert_pos_using_ratio(in_length, get_proper_resolution());
}

// Goes with set_origin_scale3, so lengths too are unchanged away from mobile.
double util::convert_pos_using_ratio3(double in_length) {
    return convert_pos_using_ratio(in_length, conf::is_mobile() ? enums::RESOLUTION_RATIO_PC : enums::RESOLUTION_RATIO);
}

// Depends on the low-spec setting alone, not on whether the device is mobile.
double util::get_proper_resolution() {
    return conf::is_low_spec() ? enums::RESOLUTION_RATIO_NORMAL : enums::RESOLUTION_RATIO_PC;
}

// Adds to io_position instead of setting it, so the caller starts from zero or from a wanted
// offset. An object at x 10 in a parent at x 100 adds 110. Only positions are summed: a scale on
// an ancestor is not taken into account.
void util::get_root_pos(const rt::display_object* in_object, logic::util::position& io_position) {
    for (const rt::display_object* node = in_object; node; node = node->parent()) {
        io_position.x += node->x();
        io_position.y += node->y();
    }
}

// Null for either argument counts as no touch. True only if a touch in this event began on the
// object.
bool util::is_touch_began(const rt::event* in_event, const rt::display_object* in_object) {
    return in_event && in_object && rt::get_touch(*in_event, in_object, rt::touch_phase::began);
}

// Tells only that the touch ended, not that it was a tap: after a drag, ask the strip's
// enable_click as well.
bool util::is_touch_end(const rt::event* in_event, const rt::display_object* in_object) {
    return in_event && in_object && rt::get_touch(*in_event, in_object, rt::touch_phase::ended);
}

// In the parent's coordinates, taking x as the left edge: x 100 and width 40 give 120. A null
// object gives 0, which can't be told from a real centre at 0.
double util::calc_center_x(const rt::display_object* in_object) {
    return in_object ? in_object->x() + in_object->width() * 0.5 : 0;
}

// As calc_center_x, with y taken as the top edge.
double util::calc_center_y(const rt::display_object* in_object) {
    return in_object ? in_object->y() + in_object->height() * 0.5 : 0;
}

// Returns the clipped container, not the background, because the caller adds the list's rows to
// it. Without a parent nothing is built and the result is null.
std::shared_ptr<rt::container> util::make_list_bg(const parent_ptr& in_parent, double in_x, double in_y,
                                                  double in_width, double in_height, double in_bg_alpha,
                                                  std::uint32_t in_bg_color) {
    if (!in_parent) return nullptr;
    auto box = std::make_shared<rt::container>();
    box->set_position(in_x, in_y);
    // The clip is in the box's own coordinates, hence 0, 0; it moves along with the box.
    box->set_clip_rect(rt::rect{0, 0, in_width, in_height});
    in_parent->add_child(box);
    auto bg = std::make_shared<rt::image>(common_lib::image::image_manager::getInstance().get_texture(BG_WHITE, false));
    bg->set_width(in_width);
    bg->set_height(in_height);
    // The white picture takes on the given colour when tinted, so one texture serves every
    // background.
    bg->set_color(in_bg_color);
    bg->set_alpha(in_bg_alpha);
    // The first child, so rows added later are drawn over it.
    box->add_child(bg);
    return box;
}

// Draws a translucent black rectangle to make an area visible. Every call adds another one on top,
// and since only true is returned, the caller must find it among the parent's children to remove
// it.
bool util::draw_test_rect(const parent_ptr& in_parent, const rt::rect* in_rect) {
    if (!in_parent || !in_rect) return false;
    auto box = std::make_shared<rt::image>(common_lib::image::image_manager::getInstance().get_texture(BG_WHITE, false));
    box->set_position(in_rect->x - in_parent->x(), in_rect->y - in_parent->y());
    // Divided by the parent's scale, which will multiply it again on screen: a width of 100 under
    // a scale of 2 is set to 50 and shows as 100. The scale must not be 0.
    box->set_width(in_rect->width / in_parent->scale_x());
    box->set_height(in_rect->height / in_parent->scale_y());
    box->set_color(0x000000);
    box->set_alpha(0.3);
    in_parent->add_child(box);
    return true;
}

}  // namespace ui::util::gpu
