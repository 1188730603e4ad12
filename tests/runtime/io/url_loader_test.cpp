/*
 * Loads pictures, text and bytes through the URL loader, from a local HTTP test server and from a
 * temporary directory. The fixture's callbacks count completions and keep the last result, and the
 * tests pump the loop until the count moves. The clock is stepped by hand, so time-outs are
 * reached without waiting. The tests cover decoding, progress, failures, time-out, cancelling and
 * the choice between remote and local addresses.
 */
#include "runtime/io/url_loader.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>

#include "support/http_test_server.h"
#include "temp_dir.h"

namespace {

// A 2×1 PNG: red, then half-transparent blue.
std::string two_pixel_png() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    // The RGBA32 format keeps bytes in the order red, green, blue, alpha on any machine, so these
    // eight bytes are the two pixels.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::copy(std::begin(rgba), std::end(rgba), pixels);
    std::string png(4096, '\0');
    // The stream writes into the fixed 4096 bytes of the string. Passing 0 to the save call leaves
    // it open, so its position can tell the length of the PNG and the unused tail can be cut off.
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    IMG_SavePNG_RW(surface, out, 0);
    png.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return png;
}

class url_loader_test : public ::testing::Test {
protected:
    // The callbacks point back at the fixture, and a later completion replaces the earlier result.
    rt::load_callbacks record() {
        rt::load_callbacks callbacks;
        callbacks.on_complete = [this](rt::load_result in_result) {
            ++completions_;
            result_ = std::move(in_result);
        };
        return callbacks;
    }
    // The count isn't reset here, so a test that loads more than once has to zero it or wait for a
    // higher number itself.
    bool pump_until_done() {
        return kolu_test::pump_until(loop_, [this] { return completions_ > 0; });
    }

    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    kolu_test::http_test_server server_;
    // Members are built in this order and destroyed in reverse: the client needs the loop, and the
    // loader needs the client and the directory, so the loader goes first at the end.
    rt::http_client client_{loop_};
    test_io::temp_dir dir_;
    rt::url_loader loader_{client_, dir_.path()};
    int completions_ = 0;
    std::optional<rt::load_result> result_;
};

TEST_F(url_loader_test, a_remote_picture_arrives_decoded) {
    server_.answer("/pic/1.png", {200, two_pixel_png(), "image/png"});
    auto handle = loader_.load(server_.url("/pic/1.png"), rt::load_kind::image, record());
    ASSERT_TRUE(pump_until_done());
    ASSERT_TRUE(result_->ok) << result_->error;
    EXPECT_EQ(result_->status, 200);
    ASSERT_EQ(result_->image.width(), 2);
    // Pixels read as red, green, blue, alpha from the high byte down, so the second one, 0, 0,
    // 255, 128, is 0x0000FF80.
    EXPECT_EQ(result_->image.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(result_->image.pixel(1, 0), 0x0000FF80u);
    EXPECT_FALSE(handle.active());
    EXPECT_EQ(server_.received().at(0).method, "GET");
}

TEST_F(url_loader_test, remote_text_and_bytes_report_progress_and_drop_the_bom) {
    server_.answer("/notice.txt", {200, "\xEF\xBB\xBFnotice"});
    auto text = loader_.load(server_.url("/notice.txt"), rt::load_kind::text, record());
    ASSERT_TRUE(pump_until_done());
    ASSERT_TRUE(result_->ok);
    EXPECT_EQ(result_->text, "notice");

    server_.answer("/blob", {200, std::string(1000, 'b'), "application/octet-stream"});
    auto callbacks = record();
    std::uint64_t last_loaded = 0, last_total = 0;
    callbacks.on_progress = [&](std::uint64_t in_loaded, std::uint64_t in_total) {
        last_loaded = in_loaded;
        last_total = in_total;
    };
    auto bytes = loader_.load(server_.url("/blob"), rt::load_kind::bytes, std::move(callbacks));
    // The text load has already counted one completion, so this one is the second.
    ASSERT_TRUE(kolu_test::pump_until(loop_, [this] { return completions_ == 2; }));
    ASSERT_TRUE(result_->ok);
    EXPECT_EQ(result_->bytes.size(), 1000u);
    EXPECT_EQ(last_loaded, 1000u);
    EXPECT_EQ(last_total, 1000u);
}

TEST_F(url_loader_test, remote_failures_become_failed_results_with_status) {
    server_.answer("/missing.png", {404, "no such picture"});
    server_.answer("/not-a-picture.png", {200, "<html>", "text/html"});
    struct failure_case {
        const char* path;
        int status;
    };
    // The second case shows that a status of 200 isn't enough: the body can't be decoded as a
    // picture, so the load fails but keeps its status.
    for (const auto& c : {failure_case{"/missing.png", 404}, failure_case{"/not-a-picture.png", 200}}) {
        completions_ = 0;
        auto handle = loader_.load(server_.url(c.path), rt::load_kind::image, record());
        ASSERT_TRUE(pump_until_done()) << c.path;
        EXPECT_FALSE(result_->ok) << c.path;
        EXPECT_EQ(result_->status, c.status) << c.path;
        EXPECT_FALSE(result_->error.empty()) << c.path;
        EXPECT_TRUE(result_->image.empty()) << c.path;
    }
}

TEST_F(url_loader_test, a_silent_server_fails_after_the_time_out_on_the_runtime_clock) {
    server_.answer("/slow.png", kolu_test::http_test_answer::silent());
    auto handle = loader_.load(server_.url("/slow.png"), rt::load_kind::image, record());
    // The request must have reached the server before the clock moves, so that the time-out is
    // measured on a load under way.
    ASSERT_TRUE(kolu_test::pump_until(loop_, [this] { return server_.received_count() == 1; }));
    // This stops 100 ms short of the limit and the next step ends 100 ms past it, so a time-out
    // that comes early or late by more than that is caught.
    loop_.step_ms(rt::url_loader::DEFAULT_TIMEOUT_MS - 100);
    EXPECT_EQ(completions_, 0);
    loop_.step_ms(200);
    ASSERT_EQ(completions_, 1);
    EXPECT_FALSE(result_->ok);
    EXPECT_FALSE(handle.active());
}

TEST_F(url_loader_test, dropping_or_cancelling_the_handle_stops_the_load) {
    server_.answer("/slow.png", kolu_test::http_test_answer::silent());
    auto cancelled = loader_.load(server_.url("/slow.png"), rt::load_kind::image, record());
    {
        // The handle dies at the end of this block, which has to stop its load just as cancel
        // does.
        auto dropped = loader_.load(server_.url("/slow.png"), rt::load_kind::image, record());
    }
    // The dropped load may never get as far as the server, so one request is enough.
    ASSERT_TRUE(kolu_test::pump_until(loop_, [this] { return server_.received_count() >= 1; }));
    cancelled.cancel();
    EXPECT_FALSE(cancelled.active());
    // Passing the time-out and then stopping the server gives both loads two more reasons to fail,
    // and neither may be reported.
    loop_.step_ms(rt::url_loader::DEFAULT_TIMEOUT_MS + 1000);
    server_.stop();
    for (int i = 0; i < 20; ++i) loop_.run_turn();
    EXPECT_EQ(completions_, 0);
}

TEST_F(url_loader_test, other_addresses_are_local_files_below_the_root_or_absolute) {
    test_io::write_text(dir_ / "hello.txt", "from disk");
    std::filesystem::create_directories(dir_ / "images");
    test_io::write_text(dir_ / "images" / "abs.txt", "absolute");
    const std::pair<std::string, const char*> cases[] = {
        {"hello.txt", "from disk"},
        {(dir_ / "images" / "abs.txt").string(), "absolute"},
    };
    for (const auto& [url, expected] : cases) {
        completions_ = 0;
        auto handle = loader_.load(url, rt::load_kind::text, record());
        ASSERT_TRUE(pump_until_done()) << url;
        ASSERT_TRUE(result_->ok) << url << ": " << result_->error;
        EXPECT_EQ(result_->text, expected);
        // Local files have no HTTP status, so a successful load leaves it at zero.
        EXPECT_EQ(result_->status, 0);
    }
    EXPECT_EQ(server_.received_count(), 0u);
}

TEST(url_loader_scheme, only_absolute_http_addresses_are_remote) {
    EXPECT_TRUE(rt::url_loader::is_remote("http://a/b.png"));
    // The scheme is matched whatever its case, but it must open the address and be followed by two
    // slashes.
    EXPECT_TRUE(rt::url_loader::is_remote("HTTPS://a/b.png"));
    EXPECT_FALSE(rt::url_loader::is_remote("images/http://x"));
    EXPECT_FALSE(rt::url_loader::is_remote("file:///etc/passwd"));
    EXPECT_FALSE(rt::url_loader::is_remote("http:/a"));
}

}  // namespace
