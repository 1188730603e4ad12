// The chapter book logged in, against the stand-in game server: the unlock
// goes to the server, whose "ok" unlocks the world and reloads the money,
// and whose refusal shows the error and gives the book its taps back.
#include "ui/popups/chapter_book/chapter_book_fixture.h"

#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/Session.h"
#include "main.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"

namespace chapter_book_test {
namespace {

using kolu_test::game_server_answer;

// Adds a logged-in session to the offline fixture, so that an unlock leaves the device as a
// request. Each test scripts the answer to unlock_world_req and reads back what was sent.
struct chapter_book_online_test : chapter_book_fixture {
    void SetUp() override {
        chapter_book_fixture::SetUp();
        // The settings are made twice. The server needs the domain name and the cipher key and
        // vector from a first local setting, while its own address, which the final settings
        // carry, exists only once it has been built.
        server_settings_ = std::make_unique<kolu_test::game_settings>(R"({"build_mode":"local"})");
        server_ = std::make_unique<kolu_test::game_server>(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV());
        server_->set_default_answer(game_server_answer::enciphered("0|ok"));
        // Cleared first because make_unique would build the new settings before the assignment
        // destroyed the old ones, and the old destructor would then run after the new values were
        // in place.
        server_settings_.reset();
        server_settings_ = std::make_unique<kolu_test::game_settings>(
            R"({"build_mode":"local","game_server":")" + server_->address() + R"(","game_server2":")" +
            server_->address() + R"("})");
        conf::set_cdnurl(dirs_.cache().string() + "/");
        ASSERT_TRUE(load_tables());
        main::install_features();
        // Queued before initialize() starts the login, so the request finds its answer waiting.
        server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
        logic::user::user_data::getInstance().set_uid("u1");
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
        // The shared atlases the popups take their buttons from.
        ASSERT_TRUE(frames_until([] { return common_lib::image::image_manager::getInstance().init_outgame(); }));
    }
    void TearDown() override {
        // Takes things down in the reverse order of their use: the popups first, then the session
        // that talks to the server, then the server, and last the settings that hold its address.
        chapter_book_fixture::TearDown();
        logic::Session::getInstance().reset();
        server_.reset();
        server_settings_.reset();
    }

    static bool pump(const std::function<bool()>& in_done) {
        return kolu_test::pump_until(rt::loop::current(), in_done, kolu_test::SOCKET_WAIT);
    }
    // Draws a frame at each check while the loop is pumped, so the server's answer and the popup's
    // own animation both advance. Waiting for a book to close after an answer needs both.
    bool frames_pumped_until(const std::function<bool()>& in_done) {
        return pump([&] {
            phone_.frame();
            return in_done();
        });
    }

    // Declared before the server, so even without TearDown the server would be destroyed first.
    std::unique_ptr<kolu_test::game_settings> server_settings_;
    std::unique_ptr<kolu_test::game_server> server_;
};

// Stars and gold are exactly what world 2 asks for, so the normal entry is open. enter(false) has
// to reach the server as is_force "0", and the book may close only after the answer.
TEST_F(chapter_book_online_test, the_server_s_ok_unlocks_the_world_and_closes_the_book) {
    set_stars(1, row_of(2).need_star());
    set_money(row_of(2).need_gold(), 0);
    server_->set_answer("unlock_world_req", game_server_answer::enciphered("0|ok|2"));
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    book->enter(false);
    ASSERT_TRUE(frames_pumped_until([this] { return !server_->received("unlock_world_req").empty(); }));
    const auto sent = server_->received("unlock_world_req").front();
    EXPECT_EQ(sent.field("level").value_or(""), "2");
    EXPECT_EQ(sent.field("is_force").value_or(""), "0");
    ASSERT_TRUE(frames_pumped_until([] { return !is_up(popup_enums::POPUP_CHAPTER_BOOK); }));
    EXPECT_TRUE(worlds().did_unlock(static_cast<std::uint32_t>(world_of(2))));
    EXPECT_TRUE(frames_pumped_until([this] { return !server_->received("get_my_info_req").empty(); }))
        << "the money is reloaded from the server";
}

// With no stars and no gold only the instant entry applies, so enter(true) is sent as is_force
// "1". The 100 rubies must be untouched after the refusal.
TEST_F(chapter_book_online_test, a_refusal_shows_the_error_and_gives_the_book_its_taps_back) {
    set_stars(1, 0);
    set_money(0, 100);
    server_->set_answer("unlock_world_req", game_server_answer::enciphered("0|fail"));
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    book->enter(true);
    // Checked before any frame is pumped, since the answer that arrives during the next wait
    // clears the guard.
    EXPECT_TRUE(book->did_click()) << "no second tap while the request is out";
    ASSERT_TRUE(frames_pumped_until([] { return is_up(popup_enums::POPUP_COMMON); }));
    EXPECT_FALSE(book->did_click()) << "the refusal clears the guard";
    EXPECT_FALSE(worlds().did_unlock(static_cast<std::uint32_t>(world_of(2))));
    EXPECT_TRUE(is_up(popup_enums::POPUP_CHAPTER_BOOK));
    EXPECT_EQ(server_->received("unlock_world_req").front().field("is_force").value_or(""), "1");
    EXPECT_EQ(logic::user::user_data::getInstance().ruby(), 100) << "the server takes nothing on a refusal";
}

}  // namespace
}  // namespace chapter_book_test
