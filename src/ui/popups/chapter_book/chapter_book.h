#pragma once
// The open book of a locked world. Its left page presents the world; its
// right page lists the two entry conditions (the previous world's stars
// and the gold) and offers normal entry for gold when both hold, or
// instant entry for rubies when they do not (only where the shop sells
// that world's entry). An entry under way takes no further tap until the
// world is unlocked, which closes the book, or the unlock fails, which
// gives the book its taps back. It fades in and out and goes once hidden.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::chapter_book {

namespace condition {
class condition_list;
}
class btn_enter;
class btn_enter_force;
class chapter_page;

class chapter_book : public popup::gpu::popup {
public:
    static constexpr double PAGE_X = 26;
    static constexpr double LIST_X = 388;
    static constexpr double LIST_Y = 34;
    static constexpr double BUTTON_X = 408;
    static constexpr double BUTTON_Y = 520;

    chapter_book();
    ~chapter_book() override;

    static void install();

    // Keeps a world index given, shows, and fills the book.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // Fills both pages from the current records.
    void set_info();
    // Asks for the unlock; nothing when a tap was already taken.
    void enter(bool in_is_force);

    std::int32_t world_index() const { return world_index_; }
    bool did_click() const { return did_click_; }
    chapter_page* page() const { return chapter_page_.get(); }
    condition::condition_list* conditions() const { return condition_list_.get(); }
    btn_enter* enter_button() const { return btn_enter_.get(); }
    btn_enter_force* enter_force_button() const { return btn_enter_force_.get(); }
    const std::shared_ptr<rt::text_field>& fail_text() const { return txt_enter_fail_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    bool init_tween() override;

private:
    void listen();
    void stop_listening();
    void on_enter_pressed(bool in_is_force);

    std::int32_t world_index_ = 0;
    std::shared_ptr<chapter_page> chapter_page_;
    std::shared_ptr<condition::condition_list> condition_list_;
    std::shared_ptr<btn_enter> btn_enter_;
    std::shared_ptr<btn_enter_force> btn_enter_force_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<rt::text_field> txt_enter_fail_;
    rt::subscription unlock_listener_;
    rt::subscription gold_listener_;
};

}  // namespace ui::popups::chapter_book
