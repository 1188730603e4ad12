#pragma once
// The common base of the revival offers a failed run may show before its
// fail screen. It holds what the offers share: the panel and its
// decoration, the revival items bought along, the escape button and the
// two add-moves buttons, the shared mission panel, the purchase with its
// confirmation and request, the close that gives up, the motion in and
// out and the bus events that end the offer ("revival" with the moves to
// add, "show_fail_popup", "event_clear_chance_popup").
//
// A subclass builds its controls in init_contents() from the init_*
// blocks and ends with complete_init(); its show(record) copies the run's
// records, calls show_base() and places its per-show parts; it names the
// goods of its escape button (find_goods_type), pops its controls in
// (show_ui) and shows the revived heroine (revival), which ends the offer
// through revival_internal after a short pause.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logic/shop/shop_enum.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "stages/game/result/revival/btn/btn_escape.h"
#include "stages/game/result/revival/btn/btn_move.h"
#include "stages/game/result/revival/revival_item/revival_item_list.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::figure {
class overview_character_front_gpu;
}
namespace logic::game {
class game_end_data;
}  // namespace logic::game
namespace stages::game {
class game_data;
}  // namespace stages::game
namespace stages::game::result::fail::mission {
class mission_gpu;
}

namespace stages::game::result::revival {

class drop_in_tween;

class chance_abstract : public ui::popup::gpu::popup {
public:
    static constexpr const char* PATH = "field/result_chance/";
    static constexpr double BG_ALPHA = 0.6;
    static constexpr double POP_DURATION = 0.3;
    static constexpr double POP_STEP = 0.08;
    // From the successful answer to the end of the offer, and from the end
    // of the exit to "event_clear_chance_popup", in milliseconds.
    static constexpr double REVIVAL_DELAY_MS = 500;
    static constexpr double CLEAR_DELAY_MS = 1;
    // The goods id of no goods.
    static constexpr std::uint32_t GOODS_NONE = 999;
    // The revival items by item index.
    static constexpr std::uint32_t ITEM_THUNDER = 0, ITEM_FIREWORK = 7, ITEM_BRIDGE = 9;

    ~chance_abstract() override;

    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<btn::btn_escape>& escape_button() const { return btn_escape_; }
    const std::shared_ptr<btn::btn_move_some>& move_some_button() const { return btn_move_some_; }
    const std::shared_ptr<btn::btn_move_many>& move_many_button() const { return btn_move_many_; }
    const std::shared_ptr<rt::text_field>& move_count_text() const { return txt_move_count_; }
    const std::shared_ptr<revival_item::revival_item_list>& item_list() const { return item_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::container>& character_layer() const { return character_layer_; }
    const std::shared_ptr<ui::gpu::decoration>& doll() const { return deco_doll_; }
    const std::shared_ptr<rt::image>& mission_backdrop() const { return img_mission_bg_; }
    std::uint32_t add_move_count() const { return add_move_count_; }
    bool is_purchase_pending() const { return purchase_sent_; }

protected:
    chance_abstract();

    // Building blocks for init_contents().
    void init_chain();
    virtual void init_bg();
    virtual void init_deco_chaser();
    virtual void init_bg_light();
    void init_img();
    void init_img_doll();
    virtual void init_deco();
    void init_item(const std::string& in_desc, double in_x, double in_y);
    void init_text_title();
    void init_character_layer();
    void init_btn_close(double in_x = 0, double in_y = 0);
    void init_btn_escape(const std::string& in_label, double in_x, double in_y);
    void init_move_count();
    void init_mission(double in_x, double in_y);

    void init() override;
    bool init_tween() override;
    bool set_group_rect() override;
    void onShow() override;
    void onHide() override;
    // Without its art the offer cannot show: the run takes the fail road as
    // its close would.
    void on_build_failed() override;

    // What a subclass's show(record) calls first: keeps the records, shows
    // the popup base; false while the panel is not built.
    bool show_base(const rt::payload& in_obj);
    virtual std::uint32_t find_goods_type() const { return GOODS_NONE; }
    virtual bool set_info();
    void add_event();
    void remove_event();
    bool hide_move_count();
    double calc_complete_ratio_using_mission() const;
    double calc_complete_ratio_using_score() const;
    virtual bool show_ui_action_btn(std::vector<std::shared_ptr<rt::display_object>>& io_list);
    virtual bool clear_character();
    // Called when the slide-in has ended.
    virtual void show_ui() {}
    bool check_enable_enter(std::uint32_t in_cost) const;
    // Shows the revived heroine; the base does nothing.
    virtual bool revival() { return false; }
    bool revival_internal(const std::string& in_event_name);
    // revival_internal("revival") after the revived heroine had a moment.
    void revival_after_delay();
    bool play_show_ui_ani(const std::vector<std::shared_ptr<rt::display_object>>& in_list);
    virtual void onCompleteShowTween(const std::shared_ptr<rt::display_object>& in_control);
    virtual void reset_ui();
    bool reset_move();
    virtual void onClickClose();
    // Refreshes the escape button with the subclass's goods and today's
    // free revival.
    void refresh_escape();

    std::shared_ptr<stages::game::game_data> game_data_;
    std::shared_ptr<logic::game::game_end_data> game_end_data_;
    std::shared_ptr<btn::btn_escape> btn_escape_;
    std::shared_ptr<btn::btn_move_some> btn_move_some_;
    std::shared_ptr<btn::btn_move_many> btn_move_many_;
    std::shared_ptr<rt::text_field> txt_move_count_;
    std::shared_ptr<revival_item::revival_item_list> item_;
    std::shared_ptr<stages::game::result::fail::mission::mission_gpu> mission_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> overview_character_;
    std::shared_ptr<rt::container> character_layer_;
    std::shared_ptr<ui::gpu::decoration> deco_doll_;
    std::shared_ptr<rt::image> img_bg_light_;
    std::shared_ptr<rt::image> img_mission_bg_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    bool need_hide_fall_ani_ = false;
    std::uint32_t add_move_count_ = 0;
    std::int64_t temp_total_cost_ = -1;
    std::int64_t temp_add_move_count_ = -1;
    std::int64_t temp_goods_type_ = -1;
    std::int64_t temp_revival_only_cost_ = -1;

private:
    void on_item_select(std::uint32_t in_cost);
    void on_revival_answer(bool in_result, bool in_free_used);
    void purchase(std::uint32_t in_total, std::uint32_t in_moves, std::uint32_t in_goods, std::uint32_t in_only_cost);
    void use_purchase();
    void onClickEscape();
    void onClickMove(const std::shared_ptr<btn::btn_move>& in_button);
    void stop_pop_in();

    std::shared_ptr<rt::image> img_chaser_;
    std::shared_ptr<rt::image> img_doll_;
    std::vector<std::shared_ptr<rt::image>> img_chains_;
    std::shared_ptr<drop_in_tween> motion_;
    std::vector<std::shared_ptr<rt::tween>> pop_tweens_;
    rt::subscription item_listener_;
    rt::subscription revival_listener_;
    rt::timer_handle revival_timer_;
    rt::timer_handle clear_timer_;
    // A purchase was sent and its answer has not come.
    bool purchase_sent_ = false;
};

}  // namespace stages::game::result::revival
