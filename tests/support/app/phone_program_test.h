#pragma once
// The whole program headless at the README's phone size (384 × 683), on
// empty folders with the shipped settings, started from the build's
// application directory; the screen left idle after each test.
// Header-only: the tests that use it link the game.
#include <gtest/gtest.h>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "runtime/io/file_roots.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace kolu_test {

class phone_program_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program_.start(384, 683);
    }
    void TearDown() override {
        whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        program_.frames(2);
    }

    resource_dirs dirs_;
    game_settings shipped_;
    whole_program program_;
};

}  // namespace kolu_test
