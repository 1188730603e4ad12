#pragma once
// The second step of the start information: the dressed heroine, the
// equipped cards, her costume level with the score bonus, and the booster
// item slots the player chooses from before the run starts. On the two tutorial stages
// a tutorial panel stands in place of the slots; their items' choices are
// still written from the stage's offer. The popup fills the step each time it opens and flips it
// in and out like the first step.
#include <functional>
#include <memory>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popups/start_info/info/character.h"
#include "ui/popups/start_info/info/stat.h"
#include "ui/popups/start_info/info/tuto_desc.h"
#include "ui/popups/start_info/item/btn_group.h"
#include "ui/popups/start_info/ready_item/card_row.h"
#include "ui/util/scale9_image.h"
#include "ui/tween/tween_scale.h"

namespace ui::popups::start_info::ready_item {

class ready_item : public rt::container {
public:
    static constexpr double DURATION = 0.1;

    explicit ready_item(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    bool set_info(const logic::stage_data::data::stage_data* in_stage_data);
    // Readies the slot pop-in and shows the step; with true the pop-in runs at once.
    void show(bool in_run_pop_in_now);
    // show(false), then the opening flip, then the slot pop-in.
    void show_ani();
    void hide_ani(std::function<void()> in_callback);
    void hide();
    // Clears and removes the tutorial panel; false when there is none.
    bool clear_tuto_desc();
    bool clear();

    const std::shared_ptr<item::btn_group>& item_bar() const { return btn_group_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<info::stat>& stat_panel() const { return stat_; }
    const std::shared_ptr<info::character>& heroine() const { return character_; }
    const std::shared_ptr<info::tuto_desc>& tutorial_panel() const { return tuto_desc_; }
    // Null until the cards install their row.
    card_row* cards() const { return card_row_.get(); }

private:
    void complete_show();
    void subscribe();
    void refresh_stat();

    const logic::stage_data::data::stage_data* stage_data_ = nullptr;
    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<info::stat> stat_;
    std::shared_ptr<ui::util::scale9_image> img_kolu_bg_;
    std::shared_ptr<info::character> character_;
    std::shared_ptr<ui::util::scale9_image> img_card_bg_;
    std::unique_ptr<card_row> card_row_;
    std::shared_ptr<item::btn_group> btn_group_;
    std::shared_ptr<info::tuto_desc> tuto_desc_;
    std::unique_ptr<ui::tween::tween_scale> tween_scale_;
    std::vector<rt::subscription> subscriptions_;
};

}  // namespace ui::popups::start_info::ready_item
