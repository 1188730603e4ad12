/*
 * Builds the parts of a stat bar item and routes its touches. Nothing is built in the constructor:
 * the first time the item is added to the stage, init lays out the panel, icon, plus button and
 * text, calling the virtual steps a subclass fills in. Until then the part pointers are null, so
 * code that uses them tests them first. Panel and plus button both end in the subclass's onClick,
 * which can use click_btn for the sound, the shop and the button's spring.
 */
#include "stages/world/stat/item/stat_item.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/shop/shop_manager.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::world::stat::item {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;

std::shared_ptr<rt::texture> outgame(const std::string& in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
}
constexpr double PLUS_SIZE = 38;
}  // namespace

// init calls virtual methods, one of them pure, which a base constructor could not dispatch to the
// subclass. The listener drops itself first, so adding the item to a stage again builds nothing
// twice.
stat_item::stat_item() {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        init();
    });
}

stat_item::~stat_item() = default;

void stat_item::init() {
    // The panel goes in first so that the other parts lie over it. Its y is (58 - 46) / 2 = 6,
    // which centres it on the taller icon.
    init_bg(PANEL_X, (ICON_SIZE - PANEL_HEIGHT) / 2);
    init_img();
    init_btn();
    init_desc_txt();
}

void stat_item::init_bg(double in_x, double in_y) {
    img_bg_ = util::init_img_using_texture(self<rt::container>(), outgame("stat/bg"), in_x, in_y);
    if (!img_bg_) return;
    img_bg_->set_touchable(true);
    panel_touch_ = img_bg_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
        // Reacts only to the beginning of a touch, so moving or lifting the finger does not open
        // the shop again.
        if (rt::get_touch(in_event, img_bg_.get(), rt::touch_phase::began)) onClick();
    });
}

// The icon covers x 0 to 58 and the panel starts at 26, so where they overlap the touch goes to
// the icon.
void stat_item::init_icon(const std::string& in_texture) {
    img_item_ = util::init_img_using_texture(self<rt::container>(), outgame(in_texture), 0, 0, -1, true);
    if (!img_item_) return;
    img_item_->set_width(ICON_SIZE);
    img_item_->set_height(ICON_SIZE);
    icon_touch_ = img_item_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
        if (rt::get_touch(in_event, img_item_.get(), rt::touch_phase::began))
            ui::tween::tween_button_manager::getInstance().add(img_item_);
    });
}

// With the present sizes the button stands at x 26 + 190 - 38 - 4 = 174 and y (58 - 38) / 2 = 10,
// 4 short of the panel's right edge.
void stat_item::init_btn() { init_plus_btn(PANEL_X + PANEL_WIDTH - PLUS_SIZE - 4, (ICON_SIZE - PLUS_SIZE) / 2); }

void stat_item::init_plus_btn(double in_x, double in_y) {
    btn_plus_ = util::init_btn_using_texture(self<rt::container>(), outgame("stat/btn_plus"), nullptr,
                                             [this](rt::event&) { onClick(); }, in_x, in_y, true);
}

void stat_item::init_desc_txt() {
    // The text starts at 26 + 58 - 14 = 70 and is 190 - 44 - 38 - 14 = 94 wide, so it ends at 164,
    // 10 before the plus button.
    const double left = PANEL_X + ICON_SIZE - 14;
    txt_desc_ = util::init_text(self<rt::container>(), left, (ICON_SIZE - PANEL_HEIGHT) / 2,
                                PANEL_WIDTH - (left - PANEL_X) - PLUS_SIZE - 14, PANEL_HEIGHT, TEXT_SIZE, TEXT_COLOR,
                                common_lib::font::font_finder::getInstance().title_font_gpu(), desc_align(),
                                rt::v_align::center);
    // Lets touches on the text through to the panel, which opens the shop.
    if (txt_desc_) txt_desc_->set_touchable(false);
}

bool stat_item::click_btn(std::uint32_t in_tab) {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // The shop answers false until it is in the game: the tap then only
    // springs the button.
    logic::shop::shop_manager::getInstance().show_shop(in_tab);
    if (btn_plus_) ui::tween::tween_button_manager::getInstance().add(btn_plus_);
    return true;
}

}  // namespace stages::world::stat::item
