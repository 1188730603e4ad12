#pragma once
// The add-friend popup's list panel: the recommended players, or the one
// player a search found, in a scrolling list; or, for a search that found
// nobody, the not-found panel. It hears the search answers and the
// all-players ranking only while the popup shows.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/friend_add/list.h"
#include "ui/popups/friend_add/not_exist_user.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::friend_add {

class layer_list : public rt::container {
public:
    static constexpr double WIDTH = 501, HEIGHT = 432;

    static std::shared_ptr<layer_list> create(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    void add_event();
    void remove_event();
    // Hides the not-found panel and empties the list, then shows the
    // recommended players: at once when the all-players ranking is held,
    // else once it arrives.
    void set_info();
    bool is_strong_auto_move() const { return is_strong_auto_move_; }
    void clear();

    const std::shared_ptr<friend_add::list>& rows() const { return list_; }
    const std::shared_ptr<not_exist_user>& not_found() const { return not_exist_user_; }

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void on_find_answer(const std::vector<std::string>& in_answer);
    void on_strong_auto_move(bool in_is_start, bool in_need_refresh);

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<ui::util::scale9_image> img_frame_;
    std::shared_ptr<rt::container> list_box_;
    std::shared_ptr<friend_add::list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollv_decorator> scroll_;
    std::shared_ptr<not_exist_user> not_exist_user_;
    bool is_strong_auto_move_ = false;
    rt::subscription find_sub_;
    rt::subscription users_sub_;
    rt::subscription fling_sub_;
};

}  // namespace ui::popups::friend_add
