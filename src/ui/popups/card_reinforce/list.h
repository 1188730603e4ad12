#pragma once
// The card grid of the workshop popups (reinforce here, compose beside
// it): the owned cards of one grade, most copies first, in two rows filled
// column by column (item k at column k div 2, row k mod 2; pitches 214 and
// 204) inside a clipped area that scrolls sideways under a drag. An item
// shows the card's mid face with its copies, its name, the equipped badge
// and, while chosen, its target tag and a check mark.
//
// The two choices (targets 1 and 2, -1 when empty) are the grid's own:
// they survive a change of grade and never hold the same card. A tap that
// is not the end of a drag chooses a card (target 1 first) or unchooses a
// chosen one; whether an item may be tapped is the popup's rule.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "logic/card/card_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/payload.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/mid/card_frame.h"
#include "ui/popups/card_reinforce/reinforce_target.h"
#include "ui/util/gpu/drag_strip.h"

namespace ui::popups::card_reinforce {

class list;

class item : public rt::container {
public:
    static constexpr double WIDTH = 214;
    static constexpr double HEIGHT = 236;

    explicit item(list& in_owner);
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas, reinforce_target::label_fn in_label);
    // False for no row.
    bool set_info(const logic::card::card_data* in_card);
    // Draws the card, its badge, its tag and the enable rule.
    void refresh();
    void refresh_enable();
    void select(std::int32_t in_target);
    void unselect();
    // Empties the item: it holds no card.
    void reset();
    void clear();

    std::int32_t card_index() const;
    const std::shared_ptr<card_frame::mid::card_frame>& frame() const { return frame_; }
    const std::shared_ptr<rt::text_field>& name() const { return txt_name_; }
    const std::shared_ptr<rt::image>& use_tag() const { return img_use_; }
    const std::shared_ptr<reinforce_target>& target_tag() const { return tag_; }
    const std::shared_ptr<rt::image>& check() const { return img_check_; }

private:
    void on_click();

    list* owner_;
    const logic::card::card_data* card_data_ = nullptr;
    std::shared_ptr<card_frame::mid::card_frame> frame_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::image> img_use_;
    std::shared_ptr<reinforce_target> tag_;
    std::shared_ptr<rt::image> img_check_;
};

class list : public util::gpu::drag_strip {
public:
    static constexpr double AREA_WIDTH = 657;
    static constexpr double AREA_HEIGHT = 440;
    static constexpr double FIRST_Y = 6;
    // A name keeps clear of the grade badge of the card in the row below.
    static constexpr double ROW_PITCH = item::HEIGHT - 20;
    static constexpr std::uint32_t ROWS = 2;
    // Columns in view at once; fewer stand centred in the area.
    static constexpr std::uint32_t COLUMNS_IN_VIEW = 3;
    // A touch that moved this far, in design units, is a drag and no tap.
    static constexpr double DRAG_SLOP = 30;

    // What the popup decides: whether a card may be tapped, and what to do
    // after a choice changed (the popup's step, and the lesson on a choice made).
    struct rules {
        std::function<bool(const item&)> enabled;
        std::function<void(bool in_chosen)> on_choice;
        std::function<void()> on_tap_sound;
    };

    list(std::shared_ptr<rt::texture_atlas> in_atlas, reinforce_target::label_fn in_label, rules in_rules);
    void init();
    // Rebuilds for one grade (the owned cards, most copies first), scrolled
    // to its start; the choices stay.
    void make(std::uint32_t in_grade);
    void refresh();
    void refresh_enable();
    // target 1 when empty, else target 2; false when both are taken or for a negative card.
    bool select(std::int32_t in_card);
    bool unselect(std::int32_t in_card);
    // 1, 2 or -1 (also for a negative card).
    std::int32_t get_target_index(std::int32_t in_card) const;
    // The rectangle of the k-th shown item inside the list, or null.
    rt::payload make_rect_obj(std::size_t in_index) const;
    void clear();

    std::int32_t card_index_target1() const { return target1_; }
    std::int32_t card_index_target2() const { return target2_; }
    // False while a touch is a drag.
    bool enable_click_list() const { return enable_click(); }
    const std::vector<std::shared_ptr<item>>& items() const { return items_; }
    std::size_t shown_count() const { return shown_; }

private:
    friend class item;
    void tap(item& in_item);
    void show_choice(std::int32_t in_card, bool in_chosen);

    std::shared_ptr<rt::texture_atlas> atlas_;
    reinforce_target::label_fn label_;
    rules rules_;
    std::vector<std::shared_ptr<item>> items_;
    std::size_t shown_ = 0;
    std::int32_t target1_ = -1;
    std::int32_t target2_ = -1;
};

}  // namespace ui::popups::card_reinforce
