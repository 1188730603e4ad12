#pragma once
// What the cards a player shares have in common: a background picture
// centred on the screen, centred title-font texts, the worn costume's level,
// the dressed heroine with the two cards she wore (without the preview's
// shop button), the wait for her skeleton, and the share itself: once the
// parts are in (or the wait is over) the card asks the share bridge to
// capture its own rectangle, then raises "event_share_complete". Each card
// brings its own background, texts and what it waits for besides.
#include <cstdint>
#include <memory>

#include "loading/loading_hold.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/dress_room/equip_card/card_group.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace ui::util {

class share_card : public rt::container {
public:
    ~share_card() override;
    virtual bool clear();

    static constexpr const char* EVENT_SHARE_COMPLETE = "event_share_complete";
    // The worn cards' row, at 0.8 of its size.
    static constexpr double CARD_SLOT2_X = 90;
    static constexpr double CARD_SCALE = 0.8;

    const std::shared_ptr<rt::text_field>& level_text() const { return txt_level_; }
    const std::shared_ptr<ui::dress_room::equip_card::card_group>& cards() const { return card_group_; }
    bool did_share() const { return did_share_; }

protected:
    // The background's width, or the card's default width without one.
    double card_width() const;
    // A centred text in the title font, added on top.
    std::shared_ptr<rt::text_field> add_text(double in_x, double in_y, double in_w, double in_size,
                                             std::uint32_t in_color);
    // Adds the worn cards and the heroine, centres the card on the screen,
    // lets the card fill itself (fill()), dresses the heroine and, unless
    // the card was shared meanwhile, waits in_wait_ms before it shares
    // what is there.
    void build_wearer(double in_wait_ms);
    // The costume level and the worn cards as they are now.
    void refresh_wearer();
    void share();

    virtual void fill() = 0;
    // The heroine's skeleton is in; the card shares unless it waits for more.
    virtual void on_figure_in() { share(); }

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_level_;
    loading::loading_hold circle_hold_;
    bool did_share_ = false;

private:
    std::shared_ptr<ui::dress_room::equip_card::card_group> card_group_;
    std::shared_ptr<rt::container> figure_holder_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> figure_;
    rt::subscription figure_listener_;
    rt::timer_handle wait_timer_;
};

}  // namespace ui::util
