#pragma once
// The survival ranking strip (popup 28) docked to the bottom edge beside the
// survival result form: a league tab (the player's league group) and a world
// tab (the world list), one row per player, the player's row marked. It sends
// nothing: it shows the survival rankings as they stand and rebuilds the open
// tab when they change. While not logged in the connect panel stands in
// place of the list. It takes no touches outside itself.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup.h"
#include "ui/ranking_survival/connect_help.h"
#include "ui/ranking_survival/list.h"
#include "ui/ranking_survival/tab_btn.h"

namespace ui::ranking_survival {

class ranking_survival : public popup::gpu::popup {
public:
    static constexpr const char* ATLAS_FOLDER = "ranking_survival/";
    // The strip's height, which the result form keeps free below itself.
    static constexpr double HEIGHT = 302;
    static constexpr std::uint32_t TAB_NONE = 0;
    static constexpr std::uint32_t TAB_LEAGUE = 1;
    static constexpr std::uint32_t TAB_FRIEND = 2;

    ranking_survival();
    ~ranking_survival() override;

    static void install();

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    bool is_strong_auto_move() const { return is_strong_auto_move_; }
    std::uint32_t current_tab() const { return current_tab_; }
    void set_tab(std::uint32_t in_tab);
    const std::shared_ptr<list>& row_list() const { return list_; }
    const std::shared_ptr<connect_help>& connect() const { return connect_help_; }
    const std::shared_ptr<tab_btn>& league_tab() const { return tab_league_; }
    const std::shared_ptr<tab_btn>& world_tab() const { return tab_world_; }
    // How many times a tab's list was built: a show that rebuilds nothing
    // leaves it.
    unsigned make_count() const { return make_count_; }

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;
    void onHide() override;
    void touch_outside() override {}
    bool closes_by_back() const override { return false; }

private:
    void make_list(bool in_is_world_tab);
    void on_tab(std::uint32_t in_tab);
    void on_strong_auto_move(bool in_is_start, bool in_need_refresh);
    void detach_events();

    std::uint32_t current_tab_ = TAB_NONE;
    bool is_strong_auto_move_ = false;
    bool is_showing_ = false;
    unsigned make_count_ = 0;
    std::shared_ptr<tab_btn> tab_league_;
    std::shared_ptr<tab_btn> tab_world_;
    std::shared_ptr<connect_help> connect_help_;
    std::shared_ptr<list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollv_decorator> scroll_;
    rt::subscription refresh_sub_;
    rt::subscription world_refresh_sub_;
    rt::subscription fling_sub_;
};

}  // namespace ui::ranking_survival
