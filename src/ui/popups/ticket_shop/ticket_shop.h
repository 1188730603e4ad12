#pragma once
// The ticket roulette (popup 73), opened by the world map's ticket icon:
// the wheel of eight prizes under its pointer, the player's tickets, the
// spin button (10 tickets, or 10 rubies after a question) or in its place
// the free-spin button while the server offers a free pick, the way into
// survival mode and the close button. The first visit gives 30 tickets.
// While a pick runs every button ignores clicks; the pick's outcome turns
// the wheel, whose stop opens the prize popup (75). The prize itself
// reaches the message box by the ticket shop's link. Built on every
// opening, gone once hidden.
#include <memory>

#include "logic/ticket_shop/connect_manager.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/ticket_shop/btn_action.h"
#include "ui/popups/ticket_shop/btn_free.h"
#include "ui/popups/ticket_shop/btn_survival.h"
#include "ui/popups/ticket_shop/roulette/roulette.h"
#include "ui/popups/ticket_shop/ticket_have.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::ticket_shop {

class ticket_shop : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/ticket_shop/";
    // Tickets the first visit gives on the device.
    static constexpr std::int32_t FIRST_VISIT_TICKETS = 30;
    // The action reward of the first visit, paid by the server.
    static constexpr std::uint32_t ACTION_FIRST_VISIT = 6;

    ticket_shop();
    ~ticket_shop() override;

    // Registers the kind with the popup factory.
    static void install();

    // The argument is not used.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    bool is_busy() const { return did_click_; }
    bool is_free_mode() const { return btn_free_ && btn_free_->visible(); }
    const std::shared_ptr<roulette::roulette>& wheel() const { return roulette_; }
    const std::shared_ptr<ticket_have>& tickets() const { return ticket_have_; }
    const std::shared_ptr<btn_action>& spin_button() const { return btn_action_; }
    const std::shared_ptr<btn_free>& free_button() const { return btn_free_; }
    const std::shared_ptr<btn_survival>& survival_button() const { return btn_survival_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    // Anchored to the bottom of the screen, not centred on it.
    void complete_init() override;
    void onHide() override;

private:
    void listen();
    void stop_listening();
    void set_free_mode(bool in_free);
    void check_first_visit();
    void on_pick(std::int32_t in_index);
    void onClickSpin();
    void onClickFree();
    void onClickSurvival();
    void onClickClose();
    void pay_with_ruby();

    std::shared_ptr<roulette::roulette> roulette_;
    std::shared_ptr<ticket_have> ticket_have_;
    std::shared_ptr<btn_action> btn_action_;
    std::shared_ptr<btn_free> btn_free_;
    std::shared_ptr<btn_survival> btn_survival_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<rt::text_field> txt_help_;
    std::shared_ptr<rt::image> img_title_;
    std::shared_ptr<rt::image> img_deco_l_;
    std::shared_ptr<rt::image> img_deco_r_;
    std::shared_ptr<ui::gpu::decoration> deco_charlie_;
    rt::subscription ticket_sub_;
    rt::subscription pick_sub_;
    rt::subscription free_enable_sub_;
    rt::subscription goods_sub_;
    rt::subscription spin_sub_;
};

}  // namespace ui::popups::ticket_shop
