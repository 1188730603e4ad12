#pragma once
// The achievement popup: two tabs, the day's goals and every achievement,
// each a scrolling list with one row per table row. Every opening starts on
// the daily tab; the other tab's badge counts its rewards waiting. A take
// is handed to the achievement logic; the popup redraws when that logic
// reports a take. While it is up the world map's objects are hidden.
#include <array>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/achievement/achievement_list.h"
#include "ui/popups/achievement/tab_btn.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::achievement {

class achievement : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/achievement/";
    static constexpr int TAB_DAILY = achievement_list::TAB_DAILY;
    static constexpr int TAB_ALL = achievement_list::TAB_ALL;
    static constexpr double LIST_WIDTH = 544;
    static constexpr double LIST_HEIGHT = 605;

    achievement();
    ~achievement() override;

    // Registers kinds 78 and 87; called once when the program starts.
    static void install();

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;
    // Both tabs drawn again and the current tab's list rebuilt; false for a
    // tab value other than 0 and 1.
    bool refresh();
    // False before the list exists.
    bool make_list();
    bool is_strong_auto_move() const { return is_strong_auto_move_; }

    int current_tab() const { return current_tab_; }
    void select_tab(int in_tab);
    const std::shared_ptr<tab_btn>& daily_tab() const { return tabs_[TAB_DAILY]; }
    const std::shared_ptr<tab_btn>& all_tab() const { return tabs_[TAB_ALL]; }
    const std::shared_ptr<achievement_list>& list() const { return list_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void add_events();
    void remove_events();
    void on_strong_auto_move(bool in_is_start, bool in_need_refresh);

    int current_tab_ = TAB_DAILY;
    bool is_strong_auto_move_ = false;
    bool did_add_events_ = false;
    bool did_hide_worldmap_ = false;
    std::shared_ptr<rt::image> img_title_;
    std::shared_ptr<rt::image> img_list_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::array<std::shared_ptr<tab_btn>, 2> tabs_;
    std::shared_ptr<rt::container> list_box_;
    std::shared_ptr<achievement_list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollv_decorator> scroll_;
    rt::subscription fling_sub_;
    rt::subscription take_sub_;
    rt::subscription daily_take_sub_;
};

}  // namespace ui::popups::achievement
