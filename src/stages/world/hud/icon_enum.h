#pragma once
// The kinds of the world screen's HUD controls. The dress room is a plain
// button that the icon factory does not make.
namespace stages::world::hud {

struct icon_enum {
    static constexpr unsigned TYPE_DRESS_ROOM = 0;
    static constexpr unsigned TYPE_CARD_SHOP = 1;
    static constexpr unsigned TYPE_MSG_BOX = 2;
    static constexpr unsigned TYPE_OPTION = 3;
    static constexpr unsigned TYPE_SURVIVAL_MODE = 4;
    static constexpr unsigned TYPE_TICKET_SHOP = 5;
    static constexpr unsigned TYPE_ACHIEVEMENT = 6;
};

}  // namespace stages::world::hud
