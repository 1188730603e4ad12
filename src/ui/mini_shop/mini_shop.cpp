/*
 * Builds the popup that sells one item and fills it for the item asked for. init() starts the
 * atlas, init_contents() builds the pictures, texts and cards from it, and show() fills them
 * through set_info(). item_index_ holds the item asked for and current_item_index_ the one on
 * display, so an unchanged item is not loaded again. Most layout is measured from the background's
 * width, with fallback sizes where a picture is missing.
 */
#include "ui/mini_shop/mini_shop.h"

#include "common_lib/font/font_finder.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_info_manager.h"
#include "logic/item/item_info_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::mini_shop {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr double BG_SCALE = 2;
constexpr double TITLE_Y = 8;
constexpr double TITLE_TEXT_SIZE = 38;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
constexpr double CLOSE_MARGIN = 12;
constexpr double LAYER_Y = 100;
constexpr double OVERVIEW_X = 44;
constexpr double OVERVIEW_Y = 124;
constexpr double DESC_X = 306;
constexpr double DESC_WIDTH = 256;
constexpr double DESC_SIZE = 27;
constexpr std::uint32_t DESC_COLOR = 0x6B3A1E;
constexpr double CARDS_Y = 414;

// Null when the item has no help type; set_info() then shows neither picture nor help text.
const logic::help::help_info* help_of(std::uint32_t in_item) {
    const auto type = logic::help::help_enum::convert_item_type(in_item);
    if (logic::help::help_enum::TYPE_NONE == type) return nullptr;
    return logic::help::help_info_manager::getInstance().get_data(type);
}
}  // namespace

mini_shop::mini_shop() : popup(true, true) { set_removed_when_hidden(); }

mini_shop::~mini_shop() = default;

void mini_shop::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void mini_shop::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    if (img_bg_) img_bg_->set_scale(BG_SCALE);
    // Without the background the width is the card list's plus 68, which leaves a margin of 34 on
    // each side of the cards.
    const double width = img_bg_ ? img_bg_->width() : mini_shop_list::WIDTH + 68;
    img_layer_ = gpu_util::init_img(group_, atlas_, "layer");
    if (img_layer_) img_layer_->set_position((width - img_layer_->width()) / 2, LAYER_Y);
    img_title_ = gpu_util::init_img(group_, atlas_, "title");
    // A missing ribbon counts as half the popup's width, so the title still has a centred box.
    const double title_width = img_title_ ? img_title_->width() : width / 2;
    const double title_height = img_title_ ? img_title_->height() : 76;
    const double title_x = (width - title_width) / 2;
    if (img_title_) img_title_->set_position(title_x, TITLE_Y);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // The text box takes the upper 80% of the ribbon's height: 60.8 for the fallback of 76.
    txt_title_ = gpu_util::init_text(group_, title_x, TITLE_Y, title_width, title_height * 0.8, TITLE_TEXT_SIZE,
                                     TITLE_COLOR, fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    // White on the lit ribbon: its deepened rim keeps the title read.
    ui::util::gpu::caption_rim::apply(*txt_title_, ui::util::gpu::caption_rim::face_of(img_title_ ? img_title_->get_texture() : nullptr));
    // The popup owns the button and the button owns this callback. A shared pointer in it would
    // close a ring and keep the popup alive for good.
    std::weak_ptr<mini_shop> me = self<mini_shop>();
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->close_by(self->btn_close_);
        },
        0, 0, true);
    // Placed by its right edge, so the margin to the border stays 12 whatever the button's width.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    txt_desc_ = gpu_util::init_text(group_, DESC_X, OVERVIEW_Y, DESC_WIDTH, OVERVIEW_SIZE, DESC_SIZE, DESC_COLOR,
                                    fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_desc_->set_word_wrap(true);
    // Every purchase starts with the mini shop gone.
    list_ = mini_shop_list::make(atlas_, [] {
        ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_ITEM_SHOP);
    });
    list_->set_position((width - mini_shop_list::WIDTH) / 2, CARDS_Y);
    group_->add_child(list_);
    complete_init();
}

bool mini_shop::show(const rt::payload& in_obj) {
    // Stored before the base is asked, so the item is kept even when popup::show() returns false.
    // A later call whose argument is not a number then uses the same item.
    if (in_obj.is_number()) item_index_ = static_cast<std::uint32_t>(in_obj.as_uint(NO_ITEM));
    if (!popup::show(in_obj)) return false;
    // Needs the list and the texts that init_contents() makes, so it comes only after the base has
    // agreed to show.
    set_info(item_index_);
    // Only the close button closes the mini shop.
    remove_click_event();
    return true;
}

void mini_shop::set_info(std::uint32_t in_item) {
    // Stands before the early return: the cards are set on each call, while name, picture and text
    // change only with the item.
    list_->set_info(in_item);
    if (in_item == current_item_index_) return;
    current_item_index_ = in_item;
    txt_title_->set_text(logic::item::item_info_manager::getInstance().get_name(in_item));
    const logic::help::help_info* help = help_of(in_item);
    // Cleared before the help is tested, so the previous item's picture does not stay above an
    // item that has none.
    overview_.clear();
    if (!help) return;
    overview_.load_file(help->overview_filename(), group_, OVERVIEW_X, OVERVIEW_Y, OVERVIEW_SIZE);
    txt_desc_->set_text(help->desc());
}

// The popup's own parts go first and the base's last. The list is tested because clear() may come
// before the contents were built.
bool mini_shop::clear() {
    overview_.clear();
    if (list_) list_->clear();
    list_ = gpu_util::clear_sprite(list_);
    img_layer_ = gpu_util::clear_img(img_layer_, false);
    img_title_ = gpu_util::clear_img(img_title_, false);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    // Forgets the item on display; otherwise set_info() would skip the name and picture if the
    // same item were shown again.
    current_item_index_ = NO_ITEM;
    return popup::clear();
}

}  // namespace ui::mini_shop
