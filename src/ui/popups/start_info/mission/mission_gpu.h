#pragma once
// The mission panel of the start information's first step: the stage's
// clear condition as a row of icons with counts and one sentence, the move
// limit in a small box, and a question button (with a "new" bubble until
// the mission's help has been seen) that opens that help.
#include <memory>

#include "logic/help/help_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popups/start_info/mission/bubble.h"
#include "ui/popups/start_info/mission/mission_list.h"
#include "ui/popups/start_info/mission/move_count.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::start_info::mission {

class mission_gpu : public rt::container {
public:
    static constexpr double LIST_X = 115;
    static constexpr double LIST_Y = 62;
    static constexpr double DESC_Y = 218;

    explicit mission_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // Fills the panel from the stage; false without one.
    bool set_info(const logic::stage_data::data::stage_data* in_stage_data, bool in_is_tuto_stage,
                  logic::help::help_type in_help_type);
    // The bubble shows while the panel's help type is one not yet seen.
    bool check_show_bubble();
    bool clear();

    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<mission_list>& list() const { return mission_list_; }
    const std::shared_ptr<move_count>& moves() const { return move_count_; }
    const std::shared_ptr<bubble>& new_bubble() const { return bubble_; }
    const std::shared_ptr<ui::util::gpu::button>& question() const { return btn_question_; }
    logic::help::help_type help_type() const { return help_type_; }

private:
    void fill_tile_goals(const logic::stage_data::data::stage_data& in_stage, bool in_is_chase);
    void on_question();
    void on_move_count_touch(rt::event& in_event);

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<ui::util::gpu::button> btn_question_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    logic::help::help_type help_type_ = logic::help::help_enum::TYPE_NONE;
    std::shared_ptr<mission_list> mission_list_;
    std::shared_ptr<move_count> move_count_;
    std::shared_ptr<bubble> bubble_;
    rt::subscription move_count_listener_;
};

}  // namespace ui::popups::start_info::mission
