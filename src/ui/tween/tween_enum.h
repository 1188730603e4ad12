#pragma once
// The states of the show and hide animations of popups and widgets.
namespace ui::tween {

struct tween_enum {
    static constexpr unsigned STATE_STOP = 0;
    // Animating, neither show nor hide (fades and slides of other widgets).
    static constexpr unsigned STATE_PLAYING = 1;
    static constexpr unsigned STATE_PLAYING_SHOW = 2;
    static constexpr unsigned STATE_PLAYING_HIDE = 3;
};

}  // namespace ui::tween
