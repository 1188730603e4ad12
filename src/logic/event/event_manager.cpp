/*
 * Keeps the promotion list that connect_manager refills with reset and push, and passes questions
 * and shares on to others. The popup layer is reached through a stored function, the device bridge
 * through a bus event, so this code depends on neither.
 */
#include "logic/event/event_manager.h"

#include "common_lib/owner/owners.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/io/url_loader.h"

namespace logic::event {

namespace {

struct question_popup_tag {};

event_manager::question_popup_fn& question_popup() {
    // Kept with the application's objects, not the account's like the manager, so a new manager
    // needs no new handler.
    return common_lib::owner::value_in<event_manager::question_popup_fn, question_popup_tag>(
        common_lib::owner::application());
}

}  // namespace

void event_manager::set_question_popup(question_popup_fn in_show) { question_popup() = std::move(in_show); }

event_manager& event_manager::getInstance() {
    return common_lib::owner::account().get<event_manager>([] { return std::make_unique<event_manager>(guard{}); });
}

void event_manager::reset() { list_.clear(); }

bool event_manager::push(std::shared_ptr<const event_data> in_data) {
    if (!in_data) return false;
    list_.push_back(std::move(in_data));
    return true;
}

const event_data* event_manager::get_data(std::uint32_t in_goods_type, std::uint32_t in_promotion_type) const {
    for (const auto& data : list_)
        if (data->goods_type() == in_goods_type && data->promotion_type() == in_promotion_type) return data.get();
    return nullptr;
}

bool event_manager::show_expired_popup(std::function<void()> in_callback) const {
    // Without a handler nothing is shown and the callback does not run, yet the result is still
    // true.
    if (const question_popup_fn& show = question_popup()) show(EXPIRED_TEXT, std::move(in_callback));
    return true;
}

bool event_manager::share(const std::string& in_text, const std::string& in_img_url, double in_x, double in_y,
                          double in_w, double in_h) const {
    // Both branches yield a temporary string, which the reference keeps alive until the function
    // returns.
    const std::string& text = in_text.empty() ? std::string(SHARE_DEFAULT_TEXT) : in_text;
    const std::string img_url = rt::url_loader::is_remote(in_img_url) ? in_img_url : "";
    game::game_bus::dispatch_event(game::game_enum::EVENT_SHARE,
                                   rt::payload(rt::payload_record{{"x", in_x},
                                                                  {"y", in_y},
                                                                  {"w", in_w},
                                                                  {"h", in_h},
                                                                  {"str", text},
                                                                  {"img_url", img_url}}));
    return true;
}

bool event_manager::check_show_review_write_popup(bool) const { return false; }

}  // namespace logic::event
