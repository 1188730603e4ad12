#pragma once
// What the reinforce (69) and compose (68) popups share: the frame over
// the card shop with its title, grade tabs, card grid, two-slot overview,
// guide text, priced button and close button, all from the workshop's
// atlas; an opening on {tab_index, card_index} (a card given is chosen
// first, else the given tab, else the highest grade owned); the card
// shop's list stepping aside while it shows; no closing by a tap outside;
// and the lesson hooks, each doing nothing unless the popup's lesson
// plays. Each popup gives its layout numbers, which cards may be chosen,
// what its steps show and what its button does.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/card_compose/btn_action.h"
#include "ui/popups/card_compose/tab_list.h"
#include "ui/popups/card_reinforce/list.h"
#include "ui/popups/card_reinforce/overview.h"
#include "ui/util/gpu/button.h"

namespace logic::help {
class itutorial_manager;
}

namespace ui::popups::card_reinforce {

class card_work_popup : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/card_compose/";
    static constexpr double WIDTH = 768;
    static constexpr double HEIGHT = 801;

    struct config {
        std::uint32_t top_grade;
        const char* tab_texture;
        double tab_offset;
        double tab_width;
        std::int32_t title;
        std::int32_t action_label;
        std::int64_t count1;
        std::int64_t count2;
        std::string caption1;
        std::string caption2;
        reinforce_target::label_fn tag_label;
        // The lesson whose hooks the popup runs.
        std::uint32_t lesson_type;
    };

    explicit card_work_popup(config in_config);
    ~card_work_popup() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // The choices changed: guide, overview and button follow.
    virtual void refresh_step() = 0;
    void reset_action_btn();
    // The rectangle of a display object inside the content group, or null.
    rt::payload make_rect_obj(const rt::display_object* in_object) const;

    std::int32_t reserved_tab() const { return reserved_tab_; }
    const std::shared_ptr<list>& card_list() const { return list_; }
    const std::shared_ptr<card_compose::tab_list>& tabs() const { return tab_list_; }
    const std::shared_ptr<overview>& choices() const { return overview_; }
    const std::shared_ptr<card_compose::btn_action>& action_button() const { return btn_action_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::text_field>& guide() const { return txt_guide_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;

    // Adds what only this popup shows, before the build completes.
    virtual void add_contents() {}
    // Whether the grid's card may be tapped now.
    virtual bool is_enabled(const item& in_item) const = 0;
    virtual void on_action() = 0;
    virtual void on_tutorial_state(std::uint32_t in_state) = 0;
    // After the choices of the opening are made.
    virtual void on_shown() {}
    // The close button was pressed (the popup hides).
    virtual void on_closed() {}
    // The tab was chosen: the grid shows its grade and the manager keeps it.
    virtual void on_tab(std::uint32_t in_grade) = 0;
    // The popup's lesson, or null while it does not play.
    logic::help::itutorial_manager* lesson() const;
    void tuto_set_step(std::uint32_t in_step, const rt::payload& in_rect);
    void tuto_next_step();

    std::shared_ptr<rt::text_field> txt_guide_;
    std::shared_ptr<list> list_;
    std::shared_ptr<card_compose::tab_list> tab_list_;
    std::shared_ptr<overview> overview_;
    std::shared_ptr<card_compose::btn_action> btn_action_;
    std::shared_ptr<util::gpu::button> btn_close_;
    bool is_closing_ = false;

private:
    void set_info();
    void on_overview(std::uint32_t in_target);
    void on_close();

    config config_;
    std::int32_t reserved_tab_ = -1;
    std::int32_t reserved_card_ = -1;
    std::shared_ptr<rt::text_field> txt_title_;
    rt::subscription tuto_sub_;
};

}  // namespace ui::popups::card_reinforce
