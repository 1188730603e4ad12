#include "ui/popups/package_first/package_popup.h"

#include <optional>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/display/texture.h"
#include "ui/popups/common/question.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::package_first {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;

constexpr double DESC_Y = 26;
constexpr double DESC_HEIGHT = 56;
constexpr double DESC_SIZE = 34;
constexpr double CLOSE_MARGIN = 14;
constexpr double BUY_BOTTOM = 22;
constexpr std::uint32_t DESC_COLOR = 0xFFFFFF;

const logic::shop::package_info::package_info* offer_of(std::int32_t in_type) {
    return logic::shop::package_info::package_info_manager::getInstance().get_info(in_type);
}
}  // namespace

package_popup::package_popup(std::int32_t in_offer_type, std::string in_path)
    : popup(true, true, BG_ALPHA), offer_type_(in_offer_type), path_(std::move(in_path)) {
    set_removed_when_hidden();
}

// The map's objects are given back by clear(), which removing the popup
// calls; a popup still open when the program ends outlives the world
// manager and must not reach for it.
package_popup::~package_popup() { life_.end(); }

void package_popup::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    rt::liveness_watch alive = life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + path_ + "bg.png",
        [this, alive](const std::string& in_url, const rt::bitmap& in_bitmap) {
            if (alive) on_loaded_picture(in_url, in_bitmap);
        },
        true);
}

void package_popup::on_loaded_picture(const std::string&, const rt::bitmap& in_bitmap) {
    if (group_) return;
    if (in_bitmap.empty()) {
        on_build_failed();
        return;
    }
    build(rt::texture::from_bitmap(rt::bitmap(in_bitmap)));
}

// A picture that cannot be loaded would leave the offer queue and the
// arrival chain waiting for a popup that never shows: the next offer comes
// instead, or the chain goes on.
void package_popup::on_build_failed() {
    popup::on_build_failed();
    logic::shop::package_manager::getInstance().show_popup_using_ready_queue();
}

void package_popup::build(const std::shared_ptr<rt::texture>& in_picture) {
    init_group();
    img_bg_ = gpu_util::init_img_using_texture(group_, in_picture);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_desc_ = gpu_util::init_text(group_, 0, DESC_Y, WIDTH, DESC_HEIGHT, DESC_SIZE, DESC_COLOR, fonts.title_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    txt_desc_->set_text(text_of(lang_enum::TXT_BUY_ONLY));
    init_texts();
    std::weak_ptr<package_popup> me = self<package_popup>();
    btn_close_ = gpu_util::init_btn_using_texture(group_, gpu_util::common_texture("btn/btn_close"), nullptr,
                                                  [me](rt::event&) {
                                                      if (auto popup = me.lock()) popup->on_click_close();
                                                  });
    if (btn_close_) btn_close_->set_position(WIDTH - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    btn_buy_ = std::make_shared<btn_buy>([me] {
        if (auto popup = me.lock()) popup->on_click_buy();
    });
    group_->add_child(btn_buy_);
    btn_buy_->init();
    btn_buy_->set_position((WIDTH - btn_buy_->width()) / 2, HEIGHT - btn_buy_->height() - BUY_BOTTOM);
    complete_init();
}

bool package_popup::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // Only the close button or a completed purchase closes an offer.
    remove_click_event();
    if (!did_hide_worldmap_) {
        logic::world::world_manager::getInstance().hide_worldmap_obj();
        did_hide_worldmap_ = true;
    }
    is_close_in_progress_ = false;
    // The catalogue's price: a promotion does not change what an offer costs.
    const logic::shop::package_info::package_info* offer = offer_of(offer_type_);
    const std::optional<logic::shop::cost_data> cost =
        offer ? logic::shop::shop_manager::getInstance().calc_product_cost_info(offer->goods_type()) : std::nullopt;
    if (btn_buy_ && cost) btn_buy_->set_cost(cost->cost());
    return true;
}

void package_popup::on_click_buy() {
    press(btn_buy_ ? btn_buy_->button() : nullptr);
    const logic::shop::package_info::package_info* offer = offer_of(offer_type_);
    // A second tap while the store buys is refused by the store bridge,
    // which takes one purchase at a time.
    if (!offer || !logic::shop::shop_manager::getInstance().buy_cash_item(offer->goods_type())) {
        logic::Session::getInstance().show_error_popup(text_of(lang_enum::TXT_ERROR));
        return;
    }
    // A debug build's purchase is complete at once; elsewhere the store's
    // completion closes the offers.
    if (conf::is_debug()) hide();
}

void package_popup::on_click_close() {
    if (is_close_in_progress_) return;
    is_close_in_progress_ = true;
    press(btn_close_);
    std::weak_ptr<package_popup> me = self<package_popup>();
    ui::popups::common::show_question(
        text_of(lang_enum::TXT_PACKAGE_CLOSE_CONFIRM),
        [me] {
            if (auto popup = me.lock()) popup->hide();
        },
        [me] {
            if (auto popup = me.lock()) popup->is_close_in_progress_ = false;
        });
}

bool package_popup::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    release_worldmap();
    return true;
}

void package_popup::onHide() {
    popup::onHide();
    // The popup is gone from the manager now; the queue may open the next one.
    logic::shop::package_manager::getInstance().show_popup_using_ready_queue();
}

void package_popup::release_worldmap() {
    if (!did_hide_worldmap_) return;
    did_hide_worldmap_ = false;
    logic::world::world_manager::getInstance().show_worldmap_obj();
}

bool package_popup::clear() {
    life_.renew();
    release_worldmap();
    if (btn_buy_) btn_buy_->clear();
    btn_buy_ = gpu_util::clear_sprite(btn_buy_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    return popup::clear();
}

}  // namespace ui::popups::package_first
