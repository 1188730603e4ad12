/*
 * Builds and fills the parts that both kinds of row use. init creates the views once; after that a
 * subclass's refresh calls fill for the texts and rewards and show_place for the gauge, button or
 * mark. A click on the button comes back through on_take, which each subclass directs to its own
 * progress manager. clear lets go of the views before the base clears itself.
 */
#include "ui/popups/achievement/item_abstract.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::achievement {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;

constexpr double PAD = 4;
constexpr double TEXT_X = 24;
constexpr double NAME_Y = 10, NAME_HEIGHT = 32;
constexpr double DESC_Y = 42, DESC_HEIGHT = 28;
constexpr double TEXT_WIDTH = 330;
constexpr double REWARD_X = 24, REWARD_Y = 68;
constexpr double PLACE_X = 388, PLACE_WIDTH = 140;
constexpr std::uint32_t NAME_COLOR = 0x6B4226;
constexpr std::uint32_t DESC_COLOR = 0x8A5A36;
}  // namespace

void item_abstract::init() {
    // Subclasses call init on every set_info, so a recycled row must keep the views it has.
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    img_bg_ = gpu_util::init_img(layer_, atlas_, "achieve/info_bg", PAD, PAD);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_name_ = gpu_util::init_text(layer_, TEXT_X, NAME_Y, TEXT_WIDTH, NAME_HEIGHT, 24, NAME_COLOR, fonts.title_font_gpu(),
                                    rt::h_align::left, rt::v_align::center);
    txt_desc_ = gpu_util::init_text(layer_, TEXT_X, DESC_Y, TEXT_WIDTH, DESC_HEIGHT, 20, DESC_COLOR,
                                    fonts.string_font_gpu(), rt::h_align::left, rt::v_align::center);
    reward_list_ = std::make_shared<reward_list>();
    reward_list_->set_position(REWARD_X, REWARD_Y);
    layer_->add_child(reward_list_);
    gauge_ = std::make_shared<gauge>(atlas_);
    // Centred in the shared place: a gauge 100 wide and 41 high lands at x 388 + (140 - 100) / 2 =
    // 408 and y (131 - 41) / 2 = 45.
    gauge_->set_position(PLACE_X + (PLACE_WIDTH - gauge_->width()) / 2, (HEIGHT - gauge_->height()) / 2);
    layer_->add_child(gauge_);
    // The row owns the button and the button owns its handler, so a shared pointer in the handler
    // would keep all of them alive for good. The row must already be held by a shared_ptr here,
    // which rules out calling init from a constructor.
    std::weak_ptr<item_abstract> me = weak_from_this();
    if (const auto texture = atlas_ ? atlas_->get_texture("achieve/btn_take") : nullptr) {
        btn_take_ = gpu_util::init_text_btn(
            layer_, texture,
            [me](rt::event&) {
                // The lock also keeps the row alive through on_take, even if the take makes the
                // list drop it.
                auto row = me.lock();
                if (!row) return;
                ui::tween::tween_button_manager::getInstance().add(row->btn_take_);
                sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
                row->on_take();
            },
            text_of(lang_enum::TXT_RECEIVE), PLACE_X + (PLACE_WIDTH - texture->width()) / 2,
            (HEIGHT - texture->height()) / 2, 0, 0, texture->width(), texture->height() - 6, 26, 0xFFFFFF);
        if (btn_take_) btn_take_->set_v_align(rt::v_align::center);
    }
    // The container is made even without the panel texture, so the pointer is set, but it then
    // stays empty and without text.
    complete_ = std::make_shared<rt::container>();
    complete_->set_touchable(false);
    if (auto panel = gpu_util::init_img(complete_, atlas_, "achieve/complete")) {
        complete_->set_position(PLACE_X + (PLACE_WIDTH - panel->width()) / 2, (HEIGHT - panel->height()) / 2);
        gpu_util::init_text(complete_, 0, 0, panel->width(), panel->height(), 24, 0x6B4226, fonts.title_font_gpu(),
                            rt::h_align::center, rt::v_align::center)
            ->set_text(text_of(lang_enum::TXT_COMPLETE));
    }
    layer_->add_child(complete_);
}

// Needs init to have run, as the views are used without a null test; both refresh methods check
// layer_ first. The texts are made visible here because reset may have hidden them.
void item_abstract::fill(const std::string& in_name, const std::string& in_desc,
                         const std::vector<logic::reward::reward_detail_data>& in_rewards) {
    txt_name_->set_text(logic::lang::lang_format::fill("[{0}]", {in_name}));
    txt_name_->set_visible(true);
    txt_desc_->set_text(in_desc);
    txt_desc_->set_visible(true);
    reward_list_->refresh(in_rewards);
}

// All three are set on every call, so nothing from a recycled row's last state stays up. The
// button is null when its texture was not found, and place::take then shows nothing.
void item_abstract::show_place(place in_place) {
    if (gauge_) gauge_->set_visible(place::gauge == in_place);
    if (btn_take_) btn_take_->set_visible(place::take == in_place);
    if (complete_) complete_->set_visible(place::complete == in_place);
}

bool item_abstract::clear() {
    // Cleared before the pointer is dropped, while the row can still reach it. The test allows a
    // clear before init or a second one.
    if (reward_list_) reward_list_->clear();
    reward_list_ = nullptr;
    gauge_ = nullptr;
    btn_take_ = nullptr;
    complete_ = nullptr;
    txt_name_ = nullptr;
    txt_desc_ = nullptr;
    img_bg_ = nullptr;
    return list_item::clear();
}

}  // namespace ui::popups::achievement
