// The program kolu_game_server started as a developer starts it, and the
// whole game pointed at it: a new player is registered, chooses a name
// that the server keeps, and reaches the world map, whose batches the
// server answers from her record, so the map shows with no error popup.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/Session.h"
#include "logic/user/user_data.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/text_input.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/skip_popup.h"
#include "stages/prologue/stage_prologue.h"
#include "stages/world/stage_world.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/popups/nickname_make/nickname_make.h"
#include "ui/popups/register/input_form.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

// POSIX leaves this declaration to the program; posix_spawn needs it to pass on the environment.
extern char** environ;

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;

// The tool as a child process; its standard output is read line by line.
class tool_process {
public:
    tool_process() {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, standard output becomes the pipe's write end, and the read end, which only
        // the parent uses, is closed.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Port 0 lets the system pick a free port, so the real address has to be read from the
        // greeting. The strings are named locals because the argument array needs writable char
        // pointers that stay valid through the spawn.
        std::string program = KOLU_GAME_SERVER_TOOL, port = "--port", any = "0", settings = "--settings",
                    file = KOLU_SOURCE_DIR "/config/build_settings.json";
        char* args[] = {program.data(), port.data(), any.data(), settings.data(), file.data(), nullptr};
        // A failed spawn returns an error number and may leave the pid unspecified. It is reset to
        // 0 so the destructor sends no signal.
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, args, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own write end, or reading would never see the end of the stream
        // once the child is gone.
        close(out[1]);
        out_ = out[0];
    }
    ~tool_process() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Reaps the child, so no zombie outlives the test.
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    // A copy would signal the same process and close the same descriptor a second time.
    tool_process(const tool_process&) = delete;
    tool_process& operator=(const tool_process&) = delete;

    // The next whole line, waiting at most in_bound of wall time; "" when none came.
    std::string line(std::chrono::milliseconds in_bound = std::chrono::seconds(10)) {
        // Fixed once, so output trickling in without a newline cannot stretch the wait.
        const auto deadline = std::chrono::steady_clock::now() + in_bound;
        for (;;) {
            // The buffer is searched before the pipe is touched, as one read may bring several
            // lines: after "a\nb\n" this call returns "a" and the next returns "b" without
            // polling.
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string whole = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return whole;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{out_, POLLIN, 0};
            // The check on left comes first because a negative timeout makes poll wait without
            // end. On a timeout a partial line stays buffered for the next call.
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return "";
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return "";
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    pid_t pid_ = 0;
    int out_ = -1;
    std::string buffer_;
};

TEST(game_server_tool, a_new_player_registers_names_herself_and_reaches_the_world_map) {
    kolu_test::resource_dirs dirs;
    rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
    tool_process tool;
    const std::string greeting = tool.line();
    const std::string prefix = "listening on ";
    // Finding the prefix at position 0 means the line starts with it; an empty line, from a tool
    // that did not start, stops the test here.
    ASSERT_EQ(0u, greeting.rfind(prefix, 0)) << greeting;
    const std::string address = greeting.substr(prefix.size());
    // Both server entries point at the tool, and are set before the program starts.
    kolu_test::game_settings settings(R"({"game_server":")" + address + R"(","game_server2":")" + address + R"("})");

    whole_program program;
    program.start();
    // Looked up afresh on each call, since the screen may not exist in the first frames; the
    // condition below tests each step before using it.
    auto login = [] { return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN); };
    ASSERT_TRUE(program.run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                  2400));
    program.tap(*login()->start_button());

    // Unknown to the server, the player is registered and has no name yet.
    using ui::popups::nickname_make::nickname_make;
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<nickname_make>(layer_enum::LAYER_POPUP); }, 2400));
    // Lines are taken in the order printed, so an unexpected answer in between would fail here or
    // at the next expected line.
    EXPECT_EQ("login_req\t0|fail|notexist", tool.line());
    EXPECT_EQ("login_first_time_req\t0|ok|1|undefined", tool.line());
    // The same 1 that the server gave in "0|ok|1|undefined".
    EXPECT_EQ(1, logic::Session::getInstance().db_idx());

    auto popup = whole_program::on_layer<nickname_make>(layer_enum::LAYER_POPUP);
    program.frames(2);
    program.tap(*popup->form()->text_write());
    program.app().text_input("별토끼");
    program.tap(*popup->confirm_button());
    using ui::popups::common::common_popup;
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); },
                                  2400));
    EXPECT_EQ("nickname_change_req\t0|1|별토끼", tool.line());
    // The line above shows the server's side of the change, this one the game's own record.
    EXPECT_EQ("별토끼", logic::user::user_data::getInstance().name());
    program.tap(*whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP)->button_of(common_popup::BTN_CONFIRM));

    // A first start tells the story; skipping it leads to the world map.
    auto story = whole_program::screen<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE);
    ASSERT_TRUE(program.run_until(
        [&] {
            return stage_enum::ID_PROLOGUE == whole_program::screens()->current_stage_id() && story->is_loaded_prologue() &&
                   story->visible() && common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable();
        },
        2400));
    program.tap(*story->skip_button());
    // Being visible is not enough for the tap: the popup's tween_state must be back at 0 too.
    ASSERT_TRUE(program.run_until([&] { return story->confirm()->visible() && 0 == story->confirm()->tween_state(); }));
    program.tap(*story->confirm()->yes_button());
    ASSERT_TRUE(program.run_until([] { return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id(); }));

    // The map's basic-info batch and its arrival refresh are answered from
    // her record, so the map shows and no error popup stands over it.
    auto world = whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
    ASSERT_TRUE(program.run_until(
        [&] { return world->visible() && common_lib::stage::stage_abstract::COMPLETE_LOAD == world->loading_state(); },
        2400));
    // Further frames give a late error popup time to appear before its absence is checked.
    program.frames(120);
    using ui::popups::network_error::network_error;
    const auto error = whole_program::on_layer<network_error>(layer_enum::LAYER_ERROR_POPUP);
    // A popup never made and one that exists but is hidden both pass.
    EXPECT_TRUE(!error || !error->visible()) << "a request the server does not answer is resent behind it";
    EXPECT_FALSE(whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP));
    std::set<std::string> answered;
    // Drains the remaining lines and keeps the packet name before the tab, so "get_helps_req\t0"
    // gives "get_helps_req". The first read waits up to ten seconds, later ones half a second, and
    // the first silence ends the loop. A set fits because order and repeats do not matter here.
    for (std::string got = tool.line(); !got.empty(); got = tool.line(std::chrono::milliseconds(500)))
        answered.insert(got.substr(0, got.find('\t')));
    for (const char* packet : {"get_helps_req", "purchase_did_before_req", "world_get_req", "get_stage_brief_info_req",
                               "total_play_count_get_req", "total_survival_score_get_req", "get_my_info_req"})
        EXPECT_EQ(1u, answered.count(packet)) << packet;
}

}  // namespace
