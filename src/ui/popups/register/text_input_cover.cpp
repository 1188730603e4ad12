#include "ui/popups/register/text_input_cover.h"

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"

namespace ui::popups::register_ {

text_input_cover::text_input_cover(std::weak_ptr<rt::text_input> in_entry) : entry_(std::move(in_entry)) {
    auto& bus = logic::game::game_bus::getInstance();
    // The subscriptions are members, so they end before this object does.
    popup_show_listener_ = bus.add_listener(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW,
                                            [this](rt::event&) { on_common_popup_show(); });
    popup_hide_listener_ = bus.add_listener(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE,
                                            [this](rt::event&) { on_common_popup_hide(); });
}

void text_input_cover::on_common_popup_show() {
    auto entry = entry_.lock();
    if (!entry || !entry->shown()) return;
    prev_show_txt_write_ = true;
    entry->hide();
}

void text_input_cover::on_common_popup_hide() {
    if (!prev_show_txt_write_) return;
    prev_show_txt_write_ = false;
    if (auto entry = entry_.lock()) entry->show();
}

}  // namespace ui::popups::register_
