#include "common_lib/file_loader/file_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "picture_files.h"
#include "runtime/io/file_loader.h"
#include "runtime/text/font_pack.h"
#include "support/resource_dirs.h"

namespace {

using common_lib::file_loader::file_loader;
using kolu_test::resource_dirs;

constexpr std::uint32_t RED = 0xFF0000FF;

// What each picture callback got, in the order they ran.
struct picture_log {
    std::vector<std::string> who;
    std::vector<rt::bitmap> bitmaps;
    common_lib::file_loader::image_fn as(const std::string& in_who) {
        return [this, in_who](const std::string&, const rt::bitmap& in_bitmap) {
            who.push_back(in_who);
            bitmaps.push_back(in_bitmap);
        };
    }
};

struct file_loader_test : ::testing::Test {
    resource_dirs dirs;
    file_loader& loader = file_loader::getInstance();
    std::string red_png = (dirs.cache() / "images/red.png").string();
    picture_log log;

    file_loader_test() { loader_test_files::write_png(red_png, 3, 2, RED); }
};

TEST_F(file_loader_test, a_second_request_while_loading_waits_and_a_cached_picture_answers_at_once) {
    EXPECT_EQ(loader.load_img(red_png, log.as("first")), file_loader::RESULT_LOADING_OK);
    EXPECT_EQ(loader.load_img(red_png, log.as("second")), file_loader::RESULT_ADD_READY_VEC);
    EXPECT_TRUE(log.who.empty()) << "loads answer in a later turn";
    resource_dirs::settle();
    ASSERT_EQ(log.who, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(log.bitmaps[0].width(), 3);
    EXPECT_EQ(log.bitmaps[0].pixel(2, 1), RED);
    EXPECT_EQ(log.bitmaps[0].data(), log.bitmaps[1].data()) << "one load, shared pixels";

    EXPECT_EQ(loader.load_img(red_png, log.as("cached")), file_loader::RESULT_IMG_EXIST);
    ASSERT_EQ(log.who.size(), 3u) << "answered inside the call";
    EXPECT_EQ(log.bitmaps[2].data(), log.bitmaps[0].data());

    EXPECT_TRUE(loader.dispose_img(red_png));
    EXPECT_FALSE(loader.dispose_img(red_png));
    EXPECT_EQ(loader.load_img(red_png, log.as("again")), file_loader::RESULT_LOADING_OK);
}

TEST_F(file_loader_test, with_the_free_flag_the_cache_keeps_nothing) {
    EXPECT_EQ(loader.load_img(red_png, log.as("once"), true), file_loader::RESULT_LOADING_OK);
    resource_dirs::settle();
    ASSERT_EQ(log.who.size(), 1u);
    EXPECT_FALSE(loader.dispose_img(red_png));
    EXPECT_EQ(loader.load_img(red_png, log.as("twice"), true), file_loader::RESULT_LOADING_OK);
}

TEST_F(file_loader_test, a_picture_that_fails_answers_its_requester_and_its_waiters_with_nothing) {
    const std::string missing = (dirs.cache() / "images/missing.png").string();
    const std::string not_a_picture = (dirs.cache() / "images/text.png").string();
    resource_dirs::write(not_a_picture, "plain text");
    loader.load_img(missing, log.as("missing"));
    loader.load_img(missing, log.as("missing waiter"));
    loader.load_img(not_a_picture, log.as("not a picture"));
    resource_dirs::settle();
    ASSERT_EQ(log.who, (std::vector<std::string>{"missing", "missing waiter", "not a picture"}));
    for (const rt::bitmap& b : log.bitmaps) EXPECT_TRUE(b.empty());
    EXPECT_EQ(loader.load_img(missing, log.as("retry")), file_loader::RESULT_LOADING_OK) << "nothing was cached";
}

TEST_F(file_loader_test, waiters_are_answered_when_the_first_requester_drops_the_cached_picture) {
    loader.load_img(red_png, [&](const std::string& in_url, const rt::bitmap&) { loader.dispose_img(in_url); });
    loader.load_img(red_png, log.as("waiter"));
    resource_dirs::settle();
    ASSERT_EQ(log.who, std::vector<std::string>{"waiter"});
    EXPECT_EQ(log.bitmaps[0].pixel(0, 0), RED);
}

TEST_F(file_loader_test, a_picture_request_does_not_wait_behind_a_byte_load_of_its_address) {
    int byte_answers = 0;
    loader.load_obj(red_png, [&](const std::string&, std::vector<std::uint8_t> in_bytes) {
        ++byte_answers;
        EXPECT_FALSE(in_bytes.empty());
    });
    EXPECT_EQ(loader.load_img(red_png, log.as("picture")), file_loader::RESULT_LOADING_OK);
    resource_dirs::settle();
    EXPECT_EQ(byte_answers, 1);
    ASSERT_EQ(log.who, std::vector<std::string>{"picture"});
    EXPECT_FALSE(log.bitmaps[0].empty());
}

TEST_F(file_loader_test, a_callback_that_throws_does_not_keep_the_others_unanswered) {
    loader.load_img(red_png, [](const std::string&, const rt::bitmap&) { throw std::runtime_error("broken widget"); });
    loader.load_img(red_png, log.as("waiter"));
    resource_dirs::settle();
    EXPECT_EQ(log.who, std::vector<std::string>{"waiter"});
    EXPECT_EQ(loader.load_img(red_png, log.as("cached")), file_loader::RESULT_IMG_EXIST);
}

TEST_F(file_loader_test, bytes_and_text_answer_once_and_failures_reach_the_failure_callback) {
    resource_dirs::write(dirs.app() / "data/table.json", "\xEF\xBB\xBF[\"\xEA\xB0\x80\"]");
    std::vector<std::string> heard;
    loader.load_json("data/table.json", [&](const std::string& in_url, const std::string& in_text) {
        heard.push_back("text " + in_url + " " + in_text);
    });
    loader.load_obj("data/table.json", [&](const std::string&, std::vector<std::uint8_t> in_bytes) {
        heard.push_back("bytes " + std::to_string(in_bytes.size()));
    });
    loader.load_json(
        "data/none.json", [&](const std::string&, const std::string&) { heard.push_back("text of nothing"); },
        [&](const std::string& in_url) { heard.push_back("failed " + in_url); });
    loader.load_obj("data/none.json", [&](const std::string&, std::vector<std::uint8_t>) { heard.push_back("?"); });
    resource_dirs::settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"text data/table.json [\"\xEA\xB0\x80\"]", "bytes 10",
                                               "failed data/none.json"}))
        << "relative addresses read the application directory, and the mark goes with the text";
}

TEST_F(file_loader_test, every_load_raises_its_progress_on_the_loader) {
    const std::string big = (dirs.cache() / "resource.bin").string();
    resource_dirs::write(big, std::string(2 * rt::file_loader::CHUNK_BYTES + 100, 'x'));
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    rt::subscription listening = loader.add_listener(file_loader::EVENT_PROGRESS, [&](rt::event& in_event) {
        progress.emplace_back(in_event.data[file_loader::KEY_BYTES_LOADED].as_uint(),
                              in_event.data[file_loader::KEY_BYTES_TOTAL].as_uint());
    });
    bool done = false;
    loader.load_obj(big, [&](const std::string&, std::vector<std::uint8_t>) { done = true; });
    ASSERT_TRUE(resource_dirs::pump_until([&] { return done; }));
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.back().first, 2 * rt::file_loader::CHUNK_BYTES + 100);
    EXPECT_EQ(progress.back().second, progress.back().first);
}

TEST_F(file_loader_test, a_font_package_arrives_as_its_faces) {
    resource_dirs::write(dirs.app() / "font/test.pack", rt::font_pack::encode({{"testface", 0, {1, 2, 3, 4}}}));
    resource_dirs::write(dirs.app() / "font/broken.pack", "not a package");
    std::vector<std::string> faces;
    auto record = [&](const std::string& in_url, const std::vector<rt::font_pack_face>& in_faces) {
        faces.push_back(in_url + ":" + (in_faces.empty() ? std::string("none") : in_faces[0].name));
    };
    loader.load_font("font/test.pack", record);
    loader.load_font("font/broken.pack", record);
    loader.load_font("font/missing.pack", record);
    resource_dirs::settle();
    EXPECT_EQ(faces,
              (std::vector<std::string>{"font/test.pack:testface", "font/broken.pack:none", "font/missing.pack:none"}));
}

}  // namespace
