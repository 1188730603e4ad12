/*
 * Fills one list tile from a card record and reports taps on it. init builds the pieces and the
 * touch listener; set_info_using_data then writes the badge, name and copies at once and leaves
 * the back up until on_picture swaps it for the picture and front. Two grey filters work apart:
 * one on the picture for a count of zero, one on the whole face while it is disabled. As long as
 * img_pic_ is null, before init or after clear, filling the tile fails and returns false.
 */
#include "ui/card_frame/mid/card_frame.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/local_data.h"
#include "logic/util/util_image.h"
#include "runtime/display/touch.h"
#include "ui/card_frame/card_grade_look.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::card_frame::mid {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr const char* OUTGAME = common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME;
constexpr double BADGE_SIZE = 36;
constexpr double GRADE_FONT = 24;
constexpr double GRADE_FONT_SS = 20;

std::shared_ptr<rt::texture> outgame(const std::string& in_name) {
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas(OUTGAME, in_name);
}

// Null when no image could be made, so the members filled from here are checked before use.
std::shared_ptr<rt::image> sized(const std::shared_ptr<rt::container>& in_parent, const std::string& in_name, double in_x,
                                 double in_y, double in_w, double in_h) {
    auto image = gpu_util::init_img_using_texture(in_parent, outgame(in_name), in_x, in_y);
    if (!image) return nullptr;
    image->set_width(in_w);
    image->set_height(in_h);
    return image;
}
}  // namespace

// The callback may be null; taps then do nothing.
card_frame::card_frame(callback_fn in_callback) : callback_(std::move(in_callback)) {}

void card_frame::init() {
    auto me = self<rt::container>();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Shifted by 5 and 16 units larger than the face, the shadow shows 5 units at the left and top
    // and 11 at the right and bottom.
    img_shadow_ = sized(me, "card_small/shadow", -5, -5, SHADOW_WIDTH, SHADOW_HEIGHT);
    if (img_shadow_) img_shadow_->set_touchable(false);
    img_bg_ = sized(me, "card_small/bg", 0, 0, IMG_WIDTH, IMG_HEIGHT);
    // Added between the back and the front, unlike on the big face, where the picture follows
    // both. At 5, 5 with a size of 116 x 110 it ends at y = 115, above the name strip that starts
    // at 124.
    img_pic_ = std::make_shared<rt::image>(nullptr);
    img_pic_->set_position(5, 5);
    img_pic_->set_touchable(false);
    img_pic_->set_visible(false);
    add_child(img_pic_);
    img_front_ = sized(me, "card_small/front", 0, 0, IMG_WIDTH, IMG_HEIGHT);
    if (img_front_) img_front_->set_visible(false);
    // The back and the front take the touches the face answers.
    for (const auto& face : {img_bg_, img_front_})
        if (face) face->set_touchable(true);
    img_grade_ = sized(me, "card_small/grade_c", -6, -6, BADGE_SIZE, BADGE_SIZE);
    if (img_grade_) {
        img_grade_->set_touchable(false);
        img_grade_->set_visible(false);
    }
    txt_grade_ = gpu_util::init_text(me, -6, -6, BADGE_SIZE, BADGE_SIZE, GRADE_FONT, 0xFFFFFF, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    // Over the card's picture, with the warm rim the big frame's count wears;
    // 24 units reads still where a frame is shown at 0.8.
    txt_count_ = gpu_util::init_text(me, 60, 4, 62, 30, 24, 0xFFFFFF, fonts.title_font_gpu(), rt::h_align::right,
                                     rt::v_align::top);
    ui::util::gpu::caption_rim::apply(*txt_count_, ui::util::gpu::caption_rim::OVER_PICTURE);
    txt_label_ = gpu_util::init_text(me, LABEL_X, LABEL_Y, LABEL_WIDTH, LABEL_HEIGHT, 18, LABEL_COLOR, fonts.string_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    // Hidden here one by one, since init does not end in reset; set_info_using_data shows what the
    // card needs.
    for (const auto& text : {txt_grade_, txt_count_, txt_label_}) {
        text->set_touchable(false);
        text->set_visible(false);
    }
    // The listener is kept by the face itself, so a shared pointer in it would keep the face alive
    // for good.
    std::weak_ptr<card_frame> weak = self<card_frame>();
    touch_listener_ = add_listener(rt::display_events::TOUCH, [weak](rt::event& in_event) {
        auto me_now = weak.lock();
        // enabled_ and callback_ are read when the touch comes, so set_enabled and clear take
        // effect without a new listener.
        if (!me_now || !me_now->enabled_ || !me_now->callback_) return;
        if (!rt::get_touch(in_event, me_now.get(), rt::touch_phase::ended)) return;
        // Calls a copy, because the callback may clear this face, and clear empties callback_
        // while the function would still be running. me_now keeps the face itself alive until the
        // call returns.
        callback_fn callback = me_now->callback_;
        callback();
    });
}

bool card_frame::set_info(std::int64_t in_card, bool in_load_one_by_one, std::int64_t in_count) {
    return set_info_using_data(logic::card::local_data::getInstance().get_data_using_index(in_card), in_load_one_by_one,
                               in_count);
}

bool card_frame::set_info_using_data(const logic::card::card_data* in_card, bool in_load_one_by_one,
                                     std::int64_t in_count) {
    if (!in_card || !img_pic_) {
        reset();
        return false;
    }
    const std::int64_t count = card_grade_look::shown_copies(in_card->index(), in_count);
    txt_count_->set_text(card_grade_look::copies_text(count));
    txt_count_->set_visible(0 < count);
    // Follows the count shown, not the copies owned: in_count 0 greys an owned card, and in_count
    // 3 shows a card nobody owns in colour. The filter is set before the request, so the picture
    // is grey from the moment it appears.
    set_gray(0 == count);
    const bool has_grade =
        card_grade_look::show_badge(in_card->grade(), "card_small/", {BADGE_SIZE, GRADE_FONT, GRADE_FONT_SS}, img_grade_, txt_grade_);
    // A card whose grade has no look gets no name either. The text is emptied too, so the former
    // card's name is not left in the label.
    txt_label_->set_text(has_grade ? in_card->name() : "");
    txt_label_->set_visible(has_grade);
    // The back stands until the picture arrives.
    img_pic_->set_visible(false);
    // The back must be up before the request. If the picture cannot be loaded, on_picture is not
    // called and the tile keeps its back, with badge, name and copies over it.
    img_pic_->set_texture(nullptr);
    if (img_bg_) img_bg_->set_visible(true);
    if (img_front_) img_front_->set_visible(false);
    std::weak_ptr<card_frame> weak = self<card_frame>();
    request_.request(in_card->filename_small(), in_load_one_by_one, [weak](const std::shared_ptr<rt::texture>& in_texture) {
        if (auto me = weak.lock()) me->on_picture(in_texture);
    });
    return true;
}

// Runs only for the latest request. The size is forced after readjust_size, so pictures of any
// size fill 116 x 110.
void card_frame::on_picture(const std::shared_ptr<rt::texture>& in_texture) {
    if (!img_pic_) return;
    img_pic_->set_texture(in_texture);
    img_pic_->readjust_size();
    img_pic_->set_width(PIC_WIDTH);
    img_pic_->set_height(PIC_HEIGHT);
    img_pic_->set_visible(true);
    if (img_bg_) img_bg_->set_visible(false);
    if (img_front_) img_front_->set_visible(true);
}

// The filter sits on the image and not on its texture, so it outlasts a change of picture until it
// is set again.
void card_frame::set_gray(bool in_gray) {
    is_gray_ = in_gray;
    if (img_pic_) img_pic_->set_filter(in_gray ? logic::util::util_image::make_gray_filter_gpu() : nullptr);
}

// Only hides the text; set_info_using_data shows it again for a card whose grade has a look.
bool card_frame::hide_label() {
    if (!txt_label_) return false;
    txt_label_->set_visible(false);
    return true;
}

bool card_frame::reset() {
    // Dropped first, or a late picture would turn the emptied tile to its front again.
    request_.cancel();
    if (!img_pic_) return false;
    for (const auto& text : {txt_grade_, txt_count_, txt_label_}) text->set_visible(false);
    if (img_grade_) img_grade_->set_visible(false);
    img_pic_->set_visible(false);
    img_pic_->set_texture(nullptr);
    // An empty tile must not report a grey picture. The filter of a disabled face is left in
    // place, as reset does not touch enabled_.
    set_gray(false);
    if (img_bg_) img_bg_->set_visible(true);
    if (img_front_) img_front_->set_visible(false);
    return true;
}

// Filters the whole container, so enabling the face again leaves the picture grey if its count is
// 0. It uses none of the pieces and so does not depend on init.
void card_frame::set_enabled(bool in_enabled) {
    enabled_ = in_enabled;
    set_filter(in_enabled ? nullptr : logic::util::util_image::make_gray_filter_gpu());
}

bool card_frame::clear() {
    // The listener goes first, so that no touch is answered while the pieces are taken down.
    // Emptying callback_ also frees whatever the owner's function had captured.
    touch_listener_.reset();
    request_.cancel();
    callback_ = nullptr;
    txt_grade_ = gpu_util::clear_text(txt_grade_);
    txt_count_ = gpu_util::clear_text(txt_count_);
    txt_label_ = gpu_util::clear_text(txt_label_);
    img_grade_ = gpu_util::clear_img(img_grade_, false);
    img_front_ = gpu_util::clear_img(img_front_, false);
    img_pic_ = gpu_util::clear_img(img_pic_, true);
    img_bg_ = gpu_util::clear_img(img_bg_, false);
    img_shadow_ = gpu_util::clear_img(img_shadow_, false);
    set_filter(nullptr);
    return true;
}

}  // namespace ui::card_frame::mid
