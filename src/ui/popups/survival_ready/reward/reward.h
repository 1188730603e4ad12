#pragma once
// The lobby's league reward table: for each of the five leagues the prize
// of each rank range and the prize every member gets, under a header, with
// the advice that prizes come when the season ends. It covers the lobby's
// page and tabs while open; its confirm button brings them back. Built and
// filled once with the lobby; nothing in it changes afterwards.
#include <array>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/reward/item.h"
#include "ui/popups/survival_ready/reward/top.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_ready {
class lobby_face;
}

namespace ui::popups::survival_ready::reward {

class reward : public rt::container {
public:
    static constexpr std::size_t LEAGUES = 5;
    static constexpr double ROW_STEP = 99;

    reward(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();
    void on_confirm();

    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& advice() const { return txt_advice_; }
    const std::shared_ptr<top>& header() const { return top_; }
    // League 1 first.
    const std::shared_ptr<item>& row(std::size_t in_index) const { return items_[in_index]; }
    const std::shared_ptr<ui::util::gpu::text_button>& confirm_button() const { return btn_confirm_; }

private:
    lobby_face* owner_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_advice_;
    std::shared_ptr<top> top_;
    std::array<std::shared_ptr<item>, LEAGUES> items_;
    std::shared_ptr<ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace ui::popups::survival_ready::reward
