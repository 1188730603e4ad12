/*
 * Gives the rows their shared parts and the comparison that decides them. A derived row supplies
 * its icon and its own set_info, and can use set_desc for its text and check_success for the
 * verdict, which keeps box, colour and result in step.
 */
#include "ui/popups/chapter_book/condition/item/condition_abstract.h"

#include "common_lib/font/font_finder.h"
#include "ui/popups/chapter_book/condition/check_box.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book::condition::item {

using ui::util::gpu::util;

namespace {
constexpr double DESC_X = 76;
constexpr double DESC_WIDTH = 160;
constexpr double BOX_X = 246;
constexpr double BOX_Y = 6;
}  // namespace

condition_abstract::condition_abstract(unsigned in_type) : type_(in_type) {}

condition_abstract::~condition_abstract() = default;

void condition_abstract::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // Starts in the unmet colour, matching the cross a new box shows.
    txt_desc_ = util::init_text(self<rt::container>(), DESC_X, 0, DESC_WIDTH, ROW_HEIGHT, 32, COLOR_FAIL,
                                common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                                rt::v_align::center);
    // Runs between the text and the tick box, so an icon added here comes between them in the
    // order of children.
    init_icon(in_atlas);
    check_box_ = std::make_shared<check_box>(in_atlas);
    check_box_->set_position(BOX_X, BOX_Y);
    add_child(check_box_);
}

void condition_abstract::init_icon(const std::shared_ptr<rt::texture_atlas>&) {}

std::shared_ptr<rt::image> condition_abstract::make_icon(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                         const char* in_name) {
    return util::init_img(self<rt::container>(), in_atlas, in_name);
}

// A row that does not override this counts as unmet whatever the amounts, and so holds back normal
// entry.
bool condition_abstract::set_info(std::int32_t, double, double) { return false; }

void condition_abstract::set_desc(const std::string& in_text) {
    if (txt_desc_) txt_desc_->set_text(in_text);
}

bool condition_abstract::check_success(double in_current, double in_need) {
    // Reaching the need is enough: 30 of 30 is met, 29 is not, and a need of 0 is met with 0.
    const bool met = in_current >= in_need;
    if (check_box_) check_box_->set_info(met);
    if (txt_desc_) txt_desc_->set_color(met ? COLOR_SUCCESS : COLOR_FAIL);
    return met;
}

bool condition_abstract::clear() {
    txt_desc_ = util::clear_text(txt_desc_);
    if (check_box_) {
        check_box_->clear();
        check_box_->remove_from_parent();
        check_box_.reset();
    }
    return true;
}

}  // namespace ui::popups::chapter_book::condition::item
