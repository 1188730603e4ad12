#pragma once
// What the ranking strip shows in place of cards: with no friend to compare
// with, that adding friends brings their scores here, and a button that
// opens the friend request popup, where friends are added; with friends
// and no score on the stage yet, that none of them has one.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::ranking {

class invite_msg : public rt::container {
public:
    static constexpr const char* BTN_ATLAS = "outgame";
    static constexpr const char* BTN_TEXTURE = "worldmap/add_friend";

    invite_msg();

    void show_no_friends() { show_text(true); }
    void show_no_scores() { show_text(false); }
    void hide() { set_visible(false); }
    void clear();
    void onClick();
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_; }
    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    void show_text(bool in_no_friends);

    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<ui::util::gpu::button> btn_;
};

}  // namespace ui::ranking
