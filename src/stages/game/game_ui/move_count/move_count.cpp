/*
 * Keeps the number and the box's visibility apart: set_count() writes the text, and
 * refresh_visible() later shows the box if there is text.
 */
#include "stages/game/game_ui/move_count/move_count.h"

#include <string>

#include "stages/game/game_ui/move_count/count_face.h"

namespace stages::game::game_ui::move_count {

namespace {
constexpr double TEXT_SIZE = 34;
}

move_count::move_count() : text_(add_count_face(*this, "game/ui/move_count/count_bg", TEXT_SIZE)) {
    set_touchable(false);
}

bool move_count::set_count(std::int32_t in_count) {
    if (-1 == in_count) {
        hide();
        return false;
    }
    if (text_) text_->set_text(std::to_string(in_count));
    return true;
}

bool move_count::refresh_visible() {
    // An empty text, as reset() leaves it, means there is no number to show; after clear() the
    // field itself is gone.
    if (!text_ || text_->text().empty()) {
        hide();
        return false;
    }
    show();
    return true;
}

void move_count::reset() {
    if (text_) text_->set_text("");
}

void move_count::clear() {
    remove_children(true);
    text_.reset();
}

}  // namespace stages::game::game_ui::move_count
