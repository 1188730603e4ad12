#pragma once
// The lobby's grade guide: the five leagues with their badges, names and
// the top percentage each reaches down to, and above them the player's
// own league and grade. It covers the lobby's page and tabs while open;
// its confirm button brings them back. Only the top panel changes, on the
// lobby's refresh.
#include <array>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/grade_guide/item.h"
#include "ui/popups/survival_ready/grade_guide/top.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_ready {
class lobby_face;
}

namespace ui::popups::survival_ready::grade_guide {

class grade_guide : public rt::container {
public:
    static constexpr std::size_t LEAGUES = 5;
    static constexpr double ROW_STEP = 96;

    grade_guide(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas);

    bool refresh();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();
    void on_confirm();

    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& refresh_line() const { return txt_refresh_; }
    const std::shared_ptr<top>& mine() const { return top_; }
    // League 1 first.
    const std::shared_ptr<item>& row(std::size_t in_index) const { return items_[in_index]; }
    const std::shared_ptr<ui::util::gpu::text_button>& confirm_button() const { return btn_confirm_; }

private:
    lobby_face* owner_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_refresh_;
    std::shared_ptr<top> top_;
    std::array<std::shared_ptr<item>, LEAGUES> items_;
    std::shared_ptr<ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace ui::popups::survival_ready::grade_guide
