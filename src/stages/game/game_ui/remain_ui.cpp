/*
 * Shows a short notice with an icon and a text, for tiles still to collect or for a ticket taken.
 * set_type_get_item() sets up a record per required tile, and check_show_ui() compares the
 * collected number with it and announces what is left after one third and two thirds. Both kinds
 * of notice end in show(), which fades in, holds and fades out with the single tween fade_. A new
 * notice replaces the one on screen.
 */
#include "stages/game/game_ui/remain_ui.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"

namespace stages::game::game_ui {

namespace {
std::shared_ptr<rt::texture> icon_of(std::uint32_t in_index) {
    const std::string name =
        logic::tile::tile_info_manager::getInstance().get_normal_img_path(logic::tile::to_tile_index(in_index));
    return name.empty()
               ? nullptr
               : common_lib::image::image_manager::getInstance().get_texture_from_atlas(remain_ui::ATLAS, name);
}
}  // namespace

remain_ui::remain_ui(istage_field& in_owner) : owner_(&in_owner) {
    set_touchable(false);
    hide();
    if (auto bg =
            common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, "gauge/target/mission_bg")) {
        background_ = std::make_shared<rt::image>(bg);
        add_child(background_);
    }
    text_ = std::make_shared<rt::text_field>(
        WIDTH, HEIGHT, "", common_lib::font::font_finder::getInstance().title_font_gpu(), 26, 0xFFFFFF, true);
    text_->set_h_align(rt::h_align::center);
    text_->set_v_align(rt::v_align::center);
    add_child(text_);
}

remain_ui::~remain_ui() {
    // The tween's callbacks capture this object, so the juggler must not go on running it.
    if (fade_) rt::juggler::main().remove(fade_.get());
}

bool remain_ui::set_type_get_item(const std::map<std::uint32_t, double>& in_requirements) {
    // Replaces earlier records, and leaves an empty list rather than none when no requirement
    // counts.
    records_.emplace();
    for (const auto& [index, required] : in_requirements) {
        const double whole = std::trunc(required);
        // Requirements are cut to whole numbers: 2.7 becomes 2 and 0.9 is skipped. Written as a
        // negation, the test also skips NaN.
        if (!(whole >= 1)) continue;
        records_->emplace_back(index, static_cast<std::int32_t>(whole), icon_of(index));
    }
    return true;
}

bool remain_ui::check_show_ui(std::uint32_t in_index, std::uint32_t in_collected) {
    if (!records_) return false;
    remain_ui_data* record = nullptr;
    for (auto& each : *records_)
        if (each.index() == in_index) record = &each;
    if (!record || record->target_count() <= 0) return false;
    // Progress in thirds of the target. For a target of 30, 9 collected gives 0.9 and no notice,
    // 10 gives step 1 with 20 left, and 20 gives step 2 with 10 left.
    const double share = static_cast<double>(in_collected) / record->target_count() * 3;
    if (share < 1) return false;
    const std::uint32_t step = share < 2 ? 1 : 2;
    if (!record->set_step(step)) return false;
    // Widened to a signed 64-bit value so that collecting too many goes below zero instead of
    // wrapping: 35 of 30 gives -5, and no notice.
    const std::int64_t left = static_cast<std::int64_t>(record->target_count()) - in_collected;
    if (left < 1) return false;
    std::string text = logic::lang::text_of(logic::lang::lang_enum::TXT_REMAIN_GET_ITEM);
    const auto at = text.find("{0}");
    const std::string number = logic::game::UserCurrency::thousandsSeperate(static_cast<double>(left));
    // 3 is the length of the placeholder; a text without it is shown unchanged.
    if (std::string::npos != at) text.replace(at, 3, number);
    return show(record->tex_icon(), std::move(text));
}

bool remain_ui::show_take_ticket() {
    return show(icon_of(logic::tile::to_number(logic::tile::tile_enum::TILE_TICKET)),
                logic::lang::text_of(logic::lang::lang_enum::TXT_TAKE_TICKET));
}

bool remain_ui::show(const std::shared_ptr<rt::texture>& in_icon, std::string in_text) {
    if (!owner_ || owner_->brain().is_ready_mode()) return false;
    // Both the hold and the tween of an earlier notice are stopped first, or its fade-out could
    // hide the new one.
    hold_.cancel();
    if (!fade_) fade_ = std::make_shared<rt::tween>();
    rt::juggler::main().remove(fade_.get());
    auto self_node = self<rt::display_object>();
    set_alpha(0);
    fade_->reset(self_node, FADE_IN, rt::transition::linear);
    fade_->animate(rt::props::alpha(self_node), 1);
    fade_->on_complete([this] {
        set_alpha(1);
        hold_ = rt::loop::current().call_after_ms(HOLD_MS, [this] {
            auto node = self<rt::display_object>();
            // The finished fade-in tween is set up again for the fade-out, so fade_ must still
            // exist when the hold ends.
            fade_->reset(node, FADE_OUT, rt::transition::linear);
            fade_->animate(rt::props::alpha(node), 0);
            fade_->on_complete([this] { hide(); });
            rt::juggler::main().add(fade_);
        });
    });
    rt::juggler::main().add(fade_);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CHECK_POINT);
    rt::container::set_visible(true);
    if (in_icon) {
        // The image is made for the first notice that has an icon; later ones only swap its
        // texture.
        if (!icon_) {
            icon_ = std::make_shared<rt::image>(in_icon);
            icon_->set_position(10, (HEIGHT - icon_->height()) / 2);
            add_child(icon_);
        } else {
            icon_->set_texture(in_icon);
        }
        icon_->set_visible(true);
    }
    text_->set_text(std::move(in_text));
    return true;
}

bool remain_ui::clear() {
    // The hold goes before the tween because its callback uses fade_ without a null test.
    hold_.cancel();
    if (fade_) rt::juggler::main().remove(fade_.get());
    fade_.reset();
    records_.reset();
    remove_children(true);
    background_.reset();
    icon_.reset();
    // With owner_ null, show() returns false at its first test and never reaches the removed
    // children.
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::game_ui
