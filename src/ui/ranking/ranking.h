#pragma once
// The stage ranking strip (popup 10): the friends' best scores of one
// stage as a row of cards docked to the bottom of the screen, beside the
// start information (which passes its stage) or the success form (the
// current stage). It asks the server for the stage's list when there is
// none, redraws whenever the friends' scores change, and while not logged
// in shows the connect panel in place of the list. Bound to a centre popup, it hides once that popup is
// gone. It takes no touches outside itself and goes once hidden.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/decorator/fling_hold.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/popup/gpu/popup.h"
#include "ui/ranking/invite_msg.h"
#include "ui/ranking/list/list.h"
#include "ui/ranking_survival/connect_help.h"

namespace ui::ranking {

class ranking : public popup::gpu::popup {
public:
    static constexpr const char* ATLAS_FOLDER = "ranking/";
    static constexpr const char* KEY_CENTER_POPUP_INDEX = "center_popup_index";
    static constexpr const char* KEY_STAGE_INDEX = "stage_index";
    // The list of a stage is asked for at most this often per show: an
    // answer filed under another stage asks once more, then the strip waits.
    static constexpr int MAX_REQUESTS_PER_SHOW = 2;
    // How much of the screen's bottom the strip takes (its backdrop's height):
    // the screens it stands beside keep their buttons above it.
    static constexpr double HEIGHT = 290;

    ranking();
    ~ranking() override;

    static void install();

    // {center_popup_index, stage_index}; -1 for no centre popup or the current stage.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    bool is_strong_auto_move() const { return fling_.is_strong_auto_move(); }
    std::int32_t stage_level() const { return stage_level_; }
    std::uint32_t stage_depth() const { return stage_depth_; }
    const std::shared_ptr<list::list>& card_list() const { return list_; }
    const std::shared_ptr<invite_msg>& invite() const { return invite_msg_; }
    const std::shared_ptr<ui::ranking_survival::connect_help>& connect() const { return connect_help_; }
    const std::shared_ptr<ui::gpu::decorator::scrollh_decorator>& scroller() const { return scroll_; }

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;
    void touch_outside() override {}
    bool closes_by_back() const override { return false; }

private:
    void keep_argument(const rt::payload& in_obj);
    void fill();
    void request_list(std::uint32_t in_level, std::uint32_t in_depth);

    std::int32_t stage_level_ = -1;
    std::uint32_t stage_depth_ = 0;
    std::int32_t showing_center_popup_index_ = -1;
    int requests_this_show_ = 0;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<invite_msg> invite_msg_;
    std::shared_ptr<ui::ranking_survival::connect_help> connect_help_;
    std::shared_ptr<list::list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollh_decorator> scroll_;
    rt::subscription refresh_sub_;
    ui::gpu::decorator::fling_hold fling_;
};

}  // namespace ui::ranking
