// The screens a new player meets before the map, read as the popups are
// (every_popup_reads_test.cpp, which reads the world map and a run too):
// the login screen with its start and a page of the prologue, at the
// README's 384 x 683, every text drawn at least 18 design units high with
// contrast to its face. The result forms, the revival offers and the
// survival screens are read by their road tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/stage_prologue.h"
#include "support/app/phone_program_test.h"
#include "support/app/whole_program.h"
#include "support/readable_text.h"
#include "support/screenshot_file.h"

namespace every_screen_cases {
namespace {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;

class every_screen_reads_test : public kolu_test::phone_program_test {
protected:
    void read(const rt::display_object& in_screen, const std::string& in_name) {
        auto& app = program_.app();
        kolu_test::save_screenshot(app.capture_stage(), "screen_" + in_name + ".png");
        kolu_test::expect_readable_texts(*app.get_stage(), in_screen, [&] { return app.capture_stage(); }, in_name);
    }
};

TEST_F(every_screen_reads_test, the_login_and_the_prologue_read) {
    auto login = [] { return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN); };
    ASSERT_TRUE(program_.run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                   2400));
    program_.frames(30);
    read(*login(), "login");
    program_.tap(*login()->start_button());

    auto story = [] { return whole_program::screen<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE); };
    ASSERT_TRUE(program_.run_until([&] { return story() && story()->is_loaded_prologue() && story()->visible(); }));
    program_.frames(60);
    read(*story(), "prologue");
    while (!story()->pages()->is_last_page()) program_.tap(*story()->right_arrow());
    program_.tap(*story()->start_button());

}

}  // namespace
}  // namespace every_screen_cases
