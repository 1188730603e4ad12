/*
 * Turns taps on two tab buttons into one choice, kept in is_all_ and passed to the owner's
 * callback. Taps and set_type() both go through select(), which may refuse; if it does not,
 * set_look() stores the choice and matches buttons and marks to it. init() shows the all tab
 * without calling the owner, so the owner has to make its first content itself.
 */
#include "ui/card_shop/tab/tab_list.h"

#include "common_lib/image/image_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/util/gpu/util.h"

namespace ui::card_shop::tab {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
constexpr double TAB_Y = 16;
// The label fills the tab left of the check mark, which stands at the
// tab's right end; a label too long for its box shrinks rather than run
// under the mark.
constexpr double LABEL_X = 14;
constexpr double LABEL_Y = 14;
// Starting at 14, the label reaches 98, one unit short of the mark at 99.
constexpr double LABEL_WIDTH = 84;
constexpr double LABEL_HEIGHT = 32;
constexpr double CHECK_X = 99;
constexpr double CHECK_SIZE = 34;
constexpr unsigned BTN_CONFIRM = 2;

std::shared_ptr<rt::texture> outgame(const char* in_name) {
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
}
}  // namespace

tab_list::tab_list(select_fn in_select) : select_(std::move(in_select)) {}

void tab_list::init() {
    auto me = self<rt::container>();
    // The buttons belong to this object, so their callbacks hold it weakly: a strong pointer would
    // close a cycle that keeps both alive.
    std::weak_ptr<tab_list> weak = self<tab_list>();
    auto make = [&](double in_x, bool in_is_all, std::int32_t in_text) {
        auto texture = outgame("card/btn_tab");
        auto made = gpu_util::init_text_btn(
            me, texture,
            [weak, in_is_all](rt::event&) {
                if (auto me_now = weak.lock()) me_now->select(in_is_all, true);
            },
            logic::lang::text_of(in_text), in_x, TAB_Y, LABEL_X, LABEL_Y, LABEL_WIDTH, LABEL_HEIGHT, 24, 0xFFFFFF);
        return made;
    };
    btn_all_ = make(0, true, lang_enum::TXT_CARD_ALL);
    btn_have_ = make(HAVE_X, false, lang_enum::TXT_CARD_HAVE);
    check_all_ = gpu_util::init_img_using_texture(me, outgame("card/check"), CHECK_X, TAB_Y + 12);
    check_have_ = gpu_util::init_img_using_texture(me, outgame("card/check"), HAVE_X + CHECK_X, TAB_Y + 12);
    for (const auto& check : {check_all_, check_have_}) {
        if (!check) continue;
        // The marks lie over the tabs; being untouchable, they let a tap through to the button
        // below.
        check->set_touchable(false);
        check->set_width(CHECK_SIZE);
        check->set_height(CHECK_SIZE);
    }
    set_look(true);
}

bool tab_list::set_type(bool in_is_all) { return select(in_is_all, false); }

bool tab_list::select(bool in_is_all, bool in_with_sound) {
    // The refusal comes before anything changes: look, sound and owner are left alone, and the
    // former tab stays selected.
    if (!in_is_all && 0 == logic::card::card_info_manager::getInstance().get_card_count_group_by_kind()) {
        ui::popup::gpu::popup_manager::getInstance().show_common_popup(
            logic::lang::text_of(lang_enum::TXT_CARD_EMPTY),
            {std::make_shared<ui::popups::common::common_popup_btn_data>(BTN_CONFIRM, nullptr)});
        return false;
    }
    // The look changes first, so that is_all() already gives the new value when the owner's
    // callback asks for it. Choosing the current tab again through set_type() is not filtered out
    // and calls the owner once more.
    set_look(in_is_all);
    if (in_with_sound) sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    if (select_) select_(in_is_all);
    return true;
}

void tab_list::set_look(bool in_is_all) {
    is_all_ = in_is_all;
    // The chosen tab is disabled, which is how it refuses taps; the other one is enabled in the
    // same step.
    if (btn_all_) btn_all_->set_enabled(!in_is_all);
    if (btn_have_) btn_have_->set_enabled(in_is_all);
    if (check_all_) check_all_->set_visible(in_is_all);
    if (check_have_) check_have_->set_visible(!in_is_all);
}

void tab_list::clear() {
    // With the callback gone, a later select() can no longer reach the owner.
    select_ = nullptr;
    btn_all_ = gpu_util::clear_text_btn(btn_all_);
    btn_have_ = gpu_util::clear_text_btn(btn_have_);
    check_all_ = gpu_util::clear_img(check_all_, false);
    check_have_ = gpu_util::clear_img(check_have_, false);
}

}  // namespace ui::card_shop::tab
