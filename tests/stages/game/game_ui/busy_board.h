#pragma once
// A screen full of board tiles behind a HUD widget, so its screenshot
// shows whether it reads over the busiest picture the game can draw.
#include <memory>
#include <string>

#include "common_lib/image/image_manager.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace kolu_test {

// Seven columns of the "ingame" atlas's normal tiles down the whole screen.
inline std::shared_ptr<rt::container> busy_board(double in_height = 1366) {
    auto board = std::make_shared<rt::container>();
    constexpr double CELL = 768.0 / 7;
    for (int row = 0; row * CELL < in_height; ++row)
        for (int column = 0; column < 7; ++column) {
            const std::string name = "tile/normal/tile" + std::to_string(1 + (row * 3 + column * 2) % 5);
            auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", name);
            if (!texture) continue;
            auto tile = std::make_shared<rt::image>(texture);
            tile->set_position(column * CELL, row * CELL);
            tile->set_width(CELL);
            tile->set_height(CELL);
            board->add_child(tile);
        }
    return board;
}

}  // namespace kolu_test
