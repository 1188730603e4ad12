#pragma once
// The small label with the moves left that the heroine carries beside her,
// on whichever side of her has room.
#include <cstdint>
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace stages::game::game_ui::move_count {

class move_count_small : public rt::container {
public:
    static constexpr std::uint32_t DIR_NONE = 0;
    static constexpr std::uint32_t DIR_LEFT = 1;
    static constexpr std::uint32_t DIR_RIGHT = 2;
    static constexpr double LEFT_X = -80;
    static constexpr double RIGHT_X = 115;
    static constexpr double Y = -10;
    static constexpr double SLIDE_SEC = 0.3;

    move_count_small();

    // -1 empties the text (false).
    bool set_move_count(std::int32_t in_count);
    // -1 empties and hides it (false); otherwise sets and shows it.
    bool refresh(std::int32_t in_count);
    std::int32_t add_move_count(std::int32_t in_count);
    // Never below 0.
    std::int32_t sub_move_count(std::int32_t in_count);
    bool refresh_visible();
    // Forgets the side, so the next placement slides.
    void hide();
    bool set_direction(std::uint32_t in_dir);
    void clear();

    std::int32_t remain_count() const { return remain_count_; }
    std::uint32_t current_dir() const { return current_dir_; }
    const rt::text_field *text() const { return text_.get(); }

private:
    void stop_slide();

    std::shared_ptr<rt::text_field> text_;
    std::shared_ptr<rt::tween> slide_ = std::make_shared<rt::tween>();
    std::int32_t remain_count_ = -1;
    std::uint32_t current_dir_ = DIR_NONE;
};

}  // namespace stages::game::game_ui::move_count
