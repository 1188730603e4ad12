#pragma once
// The revival offer of a survival run: once a run, before the survival
// result, the heroine stands sad beside the lobby's host and the panel
// weighs this run's score against the season's (best-score panel) or,
// when the run moved the player in a ranking, shows the player's row with
// the row it now stands next to (surpass panel). It always revives with
// the survival revival goods and adds no moves; the rest (price, free
// revival of the day, items bought along, purchase, close) is the base's.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/revival_survival/my_best.h"
#include "stages/game/result/revival_survival/surpass_user.h"

namespace stages::game::result::revival_survival {

class revival_survival : public stages::game::result::revival::chance_abstract {
public:
    static constexpr const char* PATH = "field/survival_result/";

    revival_survival();
    ~revival_survival() override;

    // Takes a run record (run_record::make); false while building (shown
    // once built, with the record kept).
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<my_best>& best_panel() const { return my_best_; }
    const std::shared_ptr<surpass_user>& surpass_panel() const { return surpass_user_; }
    const std::shared_ptr<rt::text_field>& advice() const { return txt_advice_; }
    std::uint32_t escape_goods() const { return find_goods_type(); }

protected:
    void init() override;
    void init_contents() override;
    void init_bg() override;
    void init_bg_light() override;
    void init_deco() override;
    std::uint32_t find_goods_type() const override;
    bool set_info() override;
    void reset_ui() override;
    void show_ui() override;
    bool show_ui_action_btn(std::vector<std::shared_ptr<rt::display_object>>& io_list) override;
    bool revival() override;
    bool clear_character() override;

private:
    void init_character();
    // Chooses and fills the score panel for this run.
    void refresh_score_info();

    std::shared_ptr<rt::image> img_title_;
    std::shared_ptr<rt::text_field> txt_advice_;
    std::shared_ptr<my_best> my_best_;
    std::shared_ptr<surpass_user> surpass_user_;
    rt::subscription character_loaded_;
};

}  // namespace stages::game::result::revival_survival
