/*
 * Builds one title-and-value line from a strip image and two text fields, placed at fixed offsets
 * inside the row. create() is the way in: it makes the object and then calls build(), which adds
 * the parts to the row itself. The caller positions the finished row, and clear() releases the
 * parts but leaves the row in its parent, so the owner must detach it.
 */
#include "ui/popups/account_info/account_info_row.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::account_info {

namespace {
using gpu_util = ui::util::gpu::util;

// The input form's geometry, so both kinds of row line up.
constexpr double STRIP_X = 189;
// The title box spans x 0 to 201 and the value box 198 to 498. Both reach past STRIP_X, so the
// strip is made before the texts that lie over it.
constexpr double TITLE_Y = 19, TITLE_WIDTH = 201, TITLE_HEIGHT = 39, TITLE_SIZE = 30;
constexpr double VALUE_X = 198, VALUE_Y = 16, VALUE_WIDTH = 300, VALUE_HEIGHT = 40, VALUE_SIZE = 30;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr std::uint32_t VALUE_COLOR = 0xFFFFFF;

std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }
}  // namespace

std::shared_ptr<account_info_row> account_info_row::create(const std::string& in_title, const std::string& in_value,
                                                           const std::shared_ptr<rt::texture>& in_strip) {
    // build() cannot move into the constructor: it needs a shared pointer to the row as parent for
    // its parts, and that exists only once make_shared has returned.
    auto row = std::make_shared<account_info_row>(guard{});
    row->build(in_title, in_value, in_strip);
    return row;
}

void account_info_row::build(const std::string& in_title, const std::string& in_value,
                             const std::shared_ptr<rt::texture>& in_strip) {
    auto row = self<rt::container>();
    img_strip_ = gpu_util::init_img_using_texture(row, in_strip, STRIP_X, 0);
    txt_title_ = gpu_util::init_text(row, 0, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR, body_font());
    txt_title_->set_text(in_title);
    txt_value_ = gpu_util::init_text(row, VALUE_X, VALUE_Y, VALUE_WIDTH, VALUE_HEIGHT, VALUE_SIZE, VALUE_COLOR,
                                     body_font(), rt::h_align::left, rt::v_align::center);
    txt_value_->set_text(in_value);
}

void account_info_row::clear() {
    // account_info hands the same strip texture to all its rows, so a row must not treat it as its
    // own.
    img_strip_ = gpu_util::clear_img(img_strip_, false);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_value_ = gpu_util::clear_text(txt_value_);
}

}  // namespace ui::popups::account_info
