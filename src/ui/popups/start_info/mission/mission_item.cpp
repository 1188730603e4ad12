/*
 * Shows one goal as an icon with its count and, when the goal is lightened, a small reduction. The
 * constructor makes the texts and starts loading the icon, while set_info stores the icon's box
 * and places the texts. These two may finish in either order, so both call place_icon, which does
 * nothing until it has an image and a size. life_ guards the load callback and is ended by clear
 * and by the destructor.
 */
#include "ui/popups/start_info/mission/mission_item.h"

#include <cmath>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::mission {

namespace {
using ui::util::gpu::util;
constexpr double COUNT_SIZE = 34;
constexpr double REDUCE_SIZE = 24;
constexpr std::uint32_t COUNT_COLOR = 0x4A2C1A;
constexpr std::uint32_t REDUCE_COLOR = 0xE84A4A;
}  // namespace

mission_item::mission_item(const std::string& in_path, std::uint32_t in_count, double in_reduce_percent) {
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    // A count of 0 makes no text, so set_info tests the pointer before placing it.
    if (0 < in_count) {
        txt_count_ = util::init_text(nullptr, 0, 0, 100, 41, COUNT_SIZE, COUNT_COLOR, font, rt::h_align::center,
                                     rt::v_align::center);
        const auto reduced = static_cast<std::uint32_t>(in_count - in_count * in_reduce_percent);
        txt_count_->set_text(std::to_string(reduced));
        add_child(txt_count_);
    }
    // The goal's count is the shown count plus this reduction.
    const double reduce = static_cast<double>(in_count) * in_reduce_percent;
    // Rounded up because the shown count is rounded down: 10 at 0.25 shows 7 for 7.5 and (-3) for
    // 2.5, which add up to 10 again.
    const auto n = static_cast<std::uint32_t>(reduce > 0 ? std::ceil(reduce) : 0);
    if (0 < n) {
        txt_count_reduce_ = util::init_text(nullptr, 0, 0, 60, 30, REDUCE_SIZE, REDUCE_COLOR, font);
        txt_count_reduce_->set_text("(-" + std::to_string(n) + ")");
        add_child(txt_count_reduce_);
    }
    // The callback holds a plain pointer to the item and may come after its end, so it tests this
    // watch before touching any member.
    rt::liveness_watch alive = life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        in_path,
        [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            if (alive) on_loaded(in_bitmap);
        },
        true);
}

// Covers an item that is dropped without clear.
mission_item::~mission_item() { life_.end(); }

bool mission_item::set_info(unsigned in_txt_pos_type, double in_icon_x, double in_icon_y, double in_icon_w,
                            double in_icon_h) {
    icon_x_ = in_icon_x;
    icon_y_ = in_icon_y;
    icon_w_ = in_icon_w;
    icon_h_ = in_icon_h;
    // Takes effect at once if the icon has already loaded; otherwise on_loaded places it later.
    place_icon();
    const bool right = TXT_POS_RIGHT == in_txt_pos_type;
    if (txt_count_) {
        // The right layout sets the count beside the icon and the reduction under it, at y 64
        // against 27. In the other layout a count with a reduction is aligned right in a box 50
        // wide, so its digits end close to the reduction at 48.
        if (right) {
            txt_count_->set_position(116, 27);
            txt_count_->set_box_width(70);
            txt_count_->set_h_align(rt::h_align::center);
        } else if (txt_count_reduce_) {
            txt_count_->set_position(0, 0);
            txt_count_->set_box_width(50);
            txt_count_->set_h_align(rt::h_align::right);
        } else {
            txt_count_->set_position(3, 0);
            txt_count_->set_box_width(100);
            txt_count_->set_h_align(rt::h_align::center);
        }
    }
    if (txt_count_reduce_) {
        if (right)
            txt_count_reduce_->set_position(119, 64);
        else
            txt_count_reduce_->set_position(48, 6);
    }
    return true;
}

void mission_item::on_loaded(const rt::bitmap& in_bitmap) {
    // An empty bitmap leaves the item as it is, with its texts still shown.
    if (in_bitmap.empty()) return;
    img_icon_ = util::clear_img(img_icon_);
    // Behind the texts, taking touches with the press spring.
    img_icon_ = util::init_img_using_bitmap(self<rt::container>(), in_bitmap, 0, 0, 0, true);
    place_icon();
}

void mission_item::place_icon() {
    // A width of 0 or less counts as no box given yet.
    if (!img_icon_ || 0 >= icon_w_) return;
    img_icon_->set_position(icon_x_, icon_y_);
    img_icon_->set_width(icon_w_);
    img_icon_->set_height(icon_h_);
}

bool mission_item::clear() {
    // Comes first, so that a load finishing later cannot put a new icon on the cleared item.
    life_.end();
    img_icon_ = util::clear_img(img_icon_);
    txt_count_ = util::clear_text(txt_count_);
    txt_count_reduce_ = util::clear_text(txt_count_reduce_);
    remove_from_parent();
    return true;
}

}  // namespace ui::popups::start_info::mission
