/*
 * Draws a card with a set's name and a figure wearing the set. The figure loads on its own time,
 * so set_info stores the costume parts, and refresh_character puts them on either at once or when
 * the loaded event comes. The figure is made on the first set_info and reused until reset drops
 * it; the card, name and holder stay until clear.
 */
#include "ui/popups/dress_challenge_complete/dress_card_frame.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::dress_challenge_complete {

namespace {
using ui::util::gpu::util;
constexpr double NAME_Y = 14, NAME_HEIGHT = 36;
constexpr double FIGURE_X = 118, FIGURE_Y = 250;
}  // namespace

dress_card_frame::dress_card_frame() {
    set_touchable(false);
    img_bg_ = util::init_img_using_texture(nullptr, util::common_texture("etc/dress_card"));
    if (img_bg_) {
        util::set_big_scale(img_bg_.get());
        add_child(img_bg_);
    }
    const double width = img_bg_ ? img_bg_->width() : 180;
    txt_name_ = util::init_text(nullptr, 0, NAME_Y, width, NAME_HEIGHT, 26, 0xFFFFFF,
                                common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                rt::v_align::center);
    // White on the lit card: the card's deepened rim keeps the name read.
    ui::util::gpu::caption_rim::apply(*txt_name_, ui::util::gpu::caption_rim::face_of(img_bg_ ? img_bg_->get_texture() : nullptr));
    add_child(txt_name_);
    holder_ = std::make_shared<rt::container>();
    holder_->set_touchable(false);
    holder_->set_position(FIGURE_X, FIGURE_Y);
    add_child(holder_);
}

// No data empties the card and returns false. With data, the name shows at once, even while the
// figure is still loading.
bool dress_card_frame::set_info(const logic::dress_room::full_set::data::full_set_data* in_data) {
    if (!in_data) {
        reset();
        return false;
    }
    txt_name_->set_text(in_data->name());
    // Stored in the card because the loaded listener needs the parts later; if a second set
    // arrives during loading, the listener dresses the figure in that newer one.
    dress_index_vec_ = in_data->dress_index_vec();
    if (!view_) {
        is_loaded_ = false;
        view_ = std::make_unique<ui::figure::overview_character_front_gpu>(holder_, 0, 0, 1);
        loaded_listener_ = view_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [this](rt::event&) {
            loaded_listener_.reset();
            view_->remove_refresh_events();
            is_loaded_ = true;
            refresh_character(dress_index_vec_);
        });
        // Started after the listener is in place, so the loaded event cannot be missed.
        view_->init_armature_set();
    }
    refresh_character(dress_index_vec_);
    return true;
}

bool dress_card_frame::refresh_character(const std::vector<std::int32_t>& in_dress_index_vec) {
    if (!view_ || in_dress_index_vec.empty()) return false;
    // Still true, since the parts are not lost: the loaded listener calls this method again.
    if (!is_loaded_) return true;
    // Takes off the former set first, so a part the new one lacks does not stay on.
    view_->reset();
    // Negative entries mean no part: {12, -1, 30} changes costumes 12 and 30 alone.
    for (std::int32_t part : in_dress_index_vec)
        if (part >= 0) view_->change_costume(static_cast<std::uint32_t>(part));
    return true;
}

bool dress_card_frame::reset() {
    // The listener captures this and uses view_, so it is dropped before the view is.
    loaded_listener_.reset();
    if (view_) view_->clear();
    view_.reset();
    is_loaded_ = false;
    if (txt_name_) txt_name_->set_text("");
    return true;
}

bool dress_card_frame::clear() {
    // The figure lives in holder_, so it is taken down before the holder is released.
    reset();
    img_bg_ = util::clear_img(img_bg_, false);
    txt_name_ = util::clear_text(txt_name_);
    holder_ = util::clear_sprite(holder_);
    return true;
}

}  // namespace ui::popups::dress_challenge_complete
