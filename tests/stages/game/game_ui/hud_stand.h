#pragma once
// What the HUD widget tests share: the built "ingame" atlas in the registry,
// the game's texts, a phone on the stepped clock, the stand-in game screen that owns the
// widgets, and a busy board of tiles under them for screenshots.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "support/game/stand_in_stage_field.h"
#include "support/screenshot_file.h"
#include "ui/popups/built_art.h"

namespace hud_test {

class hud_stand : public ::testing::Test {
protected:
    static constexpr int COLUMNS = 7;
    static constexpr double TILE = 768.0 / COLUMNS;

    hud_stand() {
        art_.register_atlas("ingame");
        logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
    }
    ~hud_stand() override { rt::asset_registry::main().remove_atlas("ingame"); }

    // Seven columns of creature tiles over the whole screen, under the HUD.
    void lay_busy_board() {
        auto board = std::make_shared<rt::container>();
        auto& images = common_lib::image::image_manager::getInstance();
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < COLUMNS; ++column) {
                const int kind = 1 + (row * 3 + column * 5) % 7;
                auto tile = std::make_shared<rt::image>(
                    images.get_texture_from_atlas("ingame", "tile/normal/tile" + std::to_string(kind)));
                tile->set_position(column * TILE, row * TILE);
                tile->set_width(TILE);
                tile->set_height(TILE);
                board->add_child(tile);
            }
        phone_.stage().add_child_at(board, 0);
    }

    void shoot(const std::string& in_name) { kolu_test::save_screenshot(phone_.screenshot(), in_name); }

    // The settings carry the key of the enciphered texts.
    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field stage_;
};

}  // namespace hud_test
