/*
 * Drives the file loader one loop turn at a time. A test writes files to a temporary directory,
 * asks for loads, checks that nothing has been called back yet, and then runs turns and looks at
 * what the recorders collected. The handle returned by a load owns it: cancelling or dropping the
 * handle silences the callbacks, so tests keep handles in named variables or vectors for as long
 * as they want an answer. Between them the cases cover timing, failure, chunked progress,
 * cancelling and loads that share a file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/io/file_loader.h"
#include "runtime/io/file_write.h"
#include "runtime/render/atf_codec.h"
#include "temp_dir.h"

namespace {

// A 2×1 RGBA picture: an opaque red pixel, then a half-transparent blue one.
const std::vector<std::uint8_t> TINY_PNG = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Records every callback of one load.
struct recorder {
    // A list rather than a single slot, so that a load answering twice shows up as a count of 2.
    std::vector<rt::load_result> results;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;

    // Both callbacks hold a pointer to this recorder, so it must stay at its address and outlive
    // the load. Tests with many recorders therefore create the vector at its full size before they
    // ask for callbacks.
    rt::load_callbacks callbacks() {
        return {[this](rt::load_result in_result) { results.push_back(std::move(in_result)); },
                [this](std::uint64_t in_loaded, std::uint64_t in_total) { progress.emplace_back(in_loaded, in_total); }};
    }
};

class file_loader_test : public ::testing::Test {
protected:
    // The loop is reset for each test and its clock is stepped, so turns happen only when a test
    // calls run_turn.
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    test_io::temp_dir dir_;
};

TEST_F(file_loader_test, each_kind_completes_in_a_later_turn_exactly_once) {
    // The length is given because the content starts with a zero byte; built from the bare
    // literal, the string would be empty.
    ASSERT_TRUE(rt::write_file(dir_ / "raw.bin", std::string("\0\1\2", 3)));
    // The first three bytes are the UTF-8 byte order mark. The value is one three-byte character,
    // which shows that text beyond ASCII comes through whole.
    ASSERT_TRUE(rt::write_file(dir_ / "lang.json", "\xEF\xBB\xBF{\"k\":\"\xEC\x95\x88\"}"));
    ASSERT_TRUE(rt::write_file(dir_ / "pic.png", TINY_PNG));

    recorder raw, text, image;
    auto raw_load = rt::file_loader::load(dir_ / "raw.bin", rt::load_kind::bytes, raw.callbacks());
    auto text_load = rt::file_loader::load(dir_ / "lang.json", rt::load_kind::text, text.callbacks());
    auto image_load = rt::file_loader::load(dir_ / "pic.png", rt::load_kind::image, image.callbacks());
    // The files are already on disk, yet load itself calls nobody back, so callers can finish
    // their own setup first.
    EXPECT_TRUE(raw.results.empty() && text.results.empty() && image.results.empty());
    EXPECT_TRUE(raw_load.active());

    // More turns than these small files need, so that a second answer to any load would be
    // counted.
    for (int i = 0; i < 5; ++i) loop_.run_turn();
    ASSERT_EQ(1u, raw.results.size());
    ASSERT_EQ(1u, text.results.size());
    ASSERT_EQ(1u, image.results.size());
    EXPECT_FALSE(raw_load.active());

    EXPECT_TRUE(raw.results[0].ok);
    EXPECT_EQ((std::vector<std::uint8_t>{0, 1, 2}), raw.results[0].bytes);
    EXPECT_TRUE(text.results[0].ok);
    EXPECT_EQ("{\"k\":\"\xEC\x95\x88\"}", text.results[0].text);  // the BOM is gone, the rest untouched
    ASSERT_TRUE(image.results[0].ok);
    EXPECT_EQ(2, image.results[0].image.width());
    EXPECT_EQ(1, image.results[0].image.height());
    // Pixels read as red, green, blue, alpha from the highest byte down: opaque red is FF0000FF,
    // and blue at half alpha is 0000FF80.
    EXPECT_EQ(0xFF0000FFu, image.results[0].image.pixel(0, 0));
    EXPECT_EQ(0x0000FF80u, image.results[0].image.pixel(1, 0));
}

TEST_F(file_loader_test, pictures_decoded_off_the_loop_answer_in_the_next_turn_or_never_once_dropped) {
    ASSERT_TRUE(rt::write_file(dir_ / "pic.png", TINY_PNG));
    constexpr int LOADS = 8;
    std::vector<recorder> records(LOADS);
    std::vector<rt::load_handle> loads;
    // The handles are stored because a temporary one would be destroyed at the end of the
    // statement and take its load with it.
    for (auto& r : records) loads.push_back(rt::file_loader::load(dir_ / "pic.png", rt::load_kind::image, r.callbacks()));
    // Cancels loads 0, 2, 4 and 6 after all eight were started, so cancelled and live pictures are
    // mixed in the same turn.
    for (int i = 0; i < LOADS; i += 2) loads[i].cancel();

    loop_.run_turn();  // however slow the decoding thread, the answer is in this turn
    for (int i = 0; i < LOADS; ++i) {
        if (i % 2 == 0) {
            EXPECT_TRUE(records[i].results.empty() && records[i].progress.empty()) << i;
            continue;
        }
        ASSERT_EQ(1u, records[i].results.size()) << i;
        ASSERT_TRUE(records[i].results[0].ok) << i;
        EXPECT_EQ(0x0000FF80u, records[i].results[0].image.pixel(1, 0)) << i;
        const std::uint64_t size = TINY_PNG.size();
        // A file that fits in one chunk still reports progress once, with loaded equal to total.
        // The numbers count bytes of the file, not of the decoded picture.
        EXPECT_EQ((std::vector<std::pair<std::uint64_t, std::uint64_t>>{{size, size}}), records[i].progress) << i;
    }
    // The odd loads have had their answer; these turns show that it does not come again.
    for (int i = 0; i < 3; ++i) loop_.run_turn();
    for (int i = 1; i < LOADS; i += 2) EXPECT_EQ(1u, records[i].results.size()) << i;
}

// The phone's texture sheet is a picture like a PNG: decoded off the loop
// and answered in the next turn with its pixels.
TEST_F(file_loader_test, a_phone_sheet_loads_as_a_picture_in_the_next_turn) {
    rt::bitmap sheet(4, 2, 0x0080FFFF);
    // One differing pixel in the far corner, with its own alpha, would expose swapped rows or
    // columns or a lost alpha channel.
    sheet.set_pixel(3, 1, 0xFF000080);
    ASSERT_TRUE(rt::write_file(dir_ / "sheet.atf", rt::atf_codec::encode(sheet)));
    recorder r;
    auto load = rt::file_loader::load(dir_ / "sheet.atf", rt::load_kind::image, r.callbacks());
    loop_.run_turn();
    ASSERT_EQ(1u, r.results.size());
    ASSERT_TRUE(r.results[0].ok) << r.results[0].error;
    EXPECT_EQ(4, r.results[0].image.width());
    EXPECT_EQ(2, r.results[0].image.height());
    EXPECT_EQ(0x0080FFFFu, r.results[0].image.pixel(0, 0));
    EXPECT_EQ(0xFF000080u, r.results[0].image.pixel(3, 1));
}

TEST_F(file_loader_test, failures_are_answered_once_with_a_reason) {
    ASSERT_TRUE(rt::write_file(dir_ / "broken.png", "not a picture"));
    // A sheet's header with its pixels cut off.
    std::vector<std::uint8_t> cut = rt::atf_codec::encode(rt::bitmap(4, 2, 0x0080FFFF));
    // The header stays whole and three bytes follow it, so the failure has to be found in the
    // pixel data and not in the header.
    cut.resize(rt::atf_codec::HEADER_SIZE + 3);
    ASSERT_TRUE(rt::write_file(dir_ / "cut.atf", cut));
    std::filesystem::create_directory(dir_ / "folder");
    // Two paths that do not exist, two files whose content does not decode, and a path that exists
    // but is a directory.
    const std::pair<std::string, rt::load_kind> cases[] = {
        {"absent.png", rt::load_kind::image},
        {"absent.txt", rt::load_kind::text},
        {"broken.png", rt::load_kind::image},
        {"cut.atf", rt::load_kind::image},
        {"folder", rt::load_kind::bytes},
    };
    for (const auto& [name, kind] : cases) {
        recorder r;
        auto load = rt::file_loader::load(dir_ / name, kind, r.callbacks());
        // A failure keeps the same timing as a success: it is not reported from inside load.
        EXPECT_TRUE(r.results.empty()) << name;
        for (int i = 0; i < 3; ++i) loop_.run_turn();
        ASSERT_EQ(1u, r.results.size()) << name;
        EXPECT_FALSE(r.results[0].ok) << name;
        EXPECT_FALSE(r.results[0].error.empty()) << name;
        EXPECT_TRUE(r.results[0].image.empty()) << name;
    }
}

TEST_F(file_loader_test, a_missing_file_says_so) {
    recorder r;
    auto load = rt::file_loader::load(dir_ / "resource.zip", rt::load_kind::bytes, r.callbacks());
    loop_.run_turn();
    ASSERT_EQ(1u, r.results.size());
    // The wording matters: the test for names from outside looks for the same "not found" in a
    // refusal.
    EXPECT_NE(std::string::npos, r.results[0].error.find("not found")) << r.results[0].error;
}

TEST_F(file_loader_test, names_from_outside_load_below_their_root_or_fail_like_a_missing_file) {
    ASSERT_TRUE(rt::write_file(dir_ / "cache/images/tile.txt", "tile"));
    ASSERT_TRUE(rt::write_file(dir_ / "secret.txt", "secret"));
    recorder inside, outside;
    auto good = rt::file_loader::load(dir_ / "cache", "images/tile.txt", rt::load_kind::text, inside.callbacks());
    // The name leads to a file that does exist one level above the root, so simply joining the two
    // paths would load it. The refusal must read like a missing file and carry no text.
    auto bad = rt::file_loader::load(dir_ / "cache", "../secret.txt", rt::load_kind::text, outside.callbacks());
    EXPECT_TRUE(outside.results.empty());  // even a refusal answers in a later turn
    loop_.run_turn();
    ASSERT_EQ(1u, inside.results.size());
    EXPECT_EQ("tile", inside.results[0].text);
    ASSERT_EQ(1u, outside.results.size());
    EXPECT_FALSE(outside.results[0].ok);
    EXPECT_TRUE(outside.results[0].text.empty());
    EXPECT_NE(std::string::npos, outside.results[0].error.find("not found")) << outside.results[0].error;
}

TEST_F(file_loader_test, a_big_file_arrives_in_chunks_with_progress_over_several_turns) {
    // The 123 bytes beyond three full chunks force a short fourth one, so the last progress report
    // has to end at the real size and not at a multiple of the chunk.
    const std::size_t size = 3 * rt::file_loader::CHUNK_BYTES + 123;
    std::vector<std::uint8_t> data(size);
    // The value changes from byte to byte and wraps at 256, so bytes that are dropped or shifted
    // by one make the comparison fail.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(rt::write_file(dir_ / "resource.zip", data));

    recorder r;
    auto load = rt::file_loader::load(dir_ / "resource.zip", rt::load_kind::bytes, r.callbacks());
    std::vector<std::size_t> progress_per_turn;
    // Stops at the turn that delivers the result; the limit of 6 keeps a load that never completes
    // from hanging the test.
    for (int i = 0; i < 6 && r.results.empty(); ++i) {
        loop_.run_turn();
        // Stores the running count after each turn. Four entries also mean that the last progress
        // report and the completion came in the same turn.
        progress_per_turn.push_back(r.progress.size());
    }
    // One chunk per turn: four turns, one progress report each.
    EXPECT_EQ((std::vector<std::size_t>{1, 2, 3, 4}), progress_per_turn);
    const std::uint64_t chunk = rt::file_loader::CHUNK_BYTES;
    EXPECT_EQ((std::vector<std::pair<std::uint64_t, std::uint64_t>>{
                  {chunk, size}, {2 * chunk, size}, {3 * chunk, size}, {size, size}}),
              r.progress);
    ASSERT_EQ(1u, r.results.size());
    EXPECT_EQ(data, r.results[0].bytes);
}

TEST_F(file_loader_test, cancelled_or_dropped_loads_never_call_back) {
    // One byte over two chunks makes this a three-turn load, so stopping it after the first turn
    // leaves work undone.
    ASSERT_TRUE(rt::write_file(dir_ / "big.bin", std::vector<std::uint8_t>(2 * rt::file_loader::CHUNK_BYTES + 1)));
    recorder cancelled, dropped, mid_way;
    auto cancel_me = rt::file_loader::load(dir_ / "big.bin", rt::load_kind::bytes, cancelled.callbacks());
    // The optional lets the test destroy the handle at a chosen point, which checks that its
    // destructor ends the load just as cancel does.
    std::optional<rt::load_handle> drop_me(
        rt::file_loader::load(dir_ / "big.bin", rt::load_kind::bytes, dropped.callbacks()));
    auto stop_mid_way = rt::file_loader::load(dir_ / "big.bin", rt::load_kind::bytes, mid_way.callbacks());

    cancel_me.cancel();
    drop_me.reset();
    EXPECT_FALSE(cancel_me.active());
    loop_.run_turn();
    EXPECT_EQ(1u, mid_way.progress.size());
    // One report has already arrived; the later checks expect that count to stay at 1 and no
    // completion to follow.
    stop_mid_way.cancel();
    for (int i = 0; i < 5; ++i) loop_.run_turn();

    EXPECT_TRUE(cancelled.results.empty() && cancelled.progress.empty());
    EXPECT_TRUE(dropped.results.empty() && dropped.progress.empty());
    EXPECT_TRUE(mid_way.results.empty());
    EXPECT_EQ(1u, mid_way.progress.size());
}

TEST_F(file_loader_test, a_requester_may_drop_its_handle_or_start_loads_inside_callbacks) {
    ASSERT_TRUE(rt::write_file(dir_ / "big.bin", std::vector<std::uint8_t>(2 * rt::file_loader::CHUNK_BYTES)));
    ASSERT_TRUE(rt::write_file(dir_ / "next.txt", "next"));

    // Dropped from its own progress callback: nothing more arrives.
    rt::load_handle on_progress;
    int progress_calls = 0;
    bool completed = false;
    // The callback reaches the handle by reference. That works because load does not call back
    // before it returns, so the assignment is done by the time progress is reported.
    on_progress = rt::file_loader::load(
        dir_ / "big.bin", rt::load_kind::bytes,
        {[&](rt::load_result) { completed = true; }, [&](std::uint64_t, std::uint64_t) {
             ++progress_calls;
             // Cancels the load whose callback is running. The file is two chunks long, so a
             // second report and the completion are still to come and must both be given up.
             on_progress.cancel();
         }});

    // Dropped from its completion, which starts the next load.
    rt::load_handle first, second;
    std::vector<std::string> texts;
    first = rt::file_loader::load(dir_ / "next.txt", rt::load_kind::text, {[&](rt::load_result in_result) {
                                      texts.push_back(in_result.text);
                                      // Replacing the handle drops the load while its completion
                                      // callback is still running, so the loader must keep that
                                      // callback alive until it returns.
                                      first = rt::load_handle();
                                      second = rt::file_loader::load(
                                          dir_ / "next.txt", rt::load_kind::text,
                                          {[&](rt::load_result in_next) { texts.push_back(in_next.text); }, {}});
                                  },
                                  {}});

    loop_.run_turn();
    EXPECT_EQ((std::vector<std::string>{"next"}), texts);  // the second load waits for a later turn
    for (int i = 0; i < 4; ++i) loop_.run_turn();
    EXPECT_EQ(1, progress_calls);
    EXPECT_FALSE(completed);
    EXPECT_EQ((std::vector<std::string>{"next", "next"}), texts);
}

// The file is read once the turn that asked for it ends: one the loop
// writes after asking, in that turn, is found.
TEST_F(file_loader_test, a_file_written_after_it_was_asked_for_in_the_same_turn_is_read) {
    recorder r;
    // The file does not exist at this point; a check made inside load would already have decided
    // on a failure.
    auto load = rt::file_loader::load(dir_ / "late.txt", rt::load_kind::text, r.callbacks());
    ASSERT_TRUE(rt::write_file(dir_ / "late.txt", "late"));
    loop_.run_turn();
    ASSERT_EQ(1u, r.results.size());
    EXPECT_TRUE(r.results[0].ok) << r.results[0].error;
    EXPECT_EQ("late", r.results[0].text);
}

// Many loads of one file in one turn (a map's clips) share one read, and
// each gets bytes of its own.
TEST_F(file_loader_test, loads_of_one_file_in_one_turn_each_get_their_own_bytes) {
    ASSERT_TRUE(rt::write_file(dir_ / "clip.pack", std::string("\1\2\3", 3)));
    constexpr int LOADS = 4;
    std::vector<recorder> records(LOADS);
    std::vector<rt::load_handle> loads;
    for (auto& r : records) loads.push_back(rt::file_loader::load(dir_ / "clip.pack", rt::load_kind::bytes, r.callbacks()));
    // Cancelling one of the loads that share the read must leave the others with their data.
    loads[1].cancel();
    recorder text;
    // A different kind on the same path in the same turn: the shared bytes also have to serve as
    // text.
    auto as_text = rt::file_loader::load(dir_ / "clip.pack", rt::load_kind::text, text.callbacks());
    loop_.run_turn();
    for (int i = 0; i < LOADS; ++i) {
        if (1 == i) {
            EXPECT_TRUE(records[i].results.empty());
            continue;
        }
        ASSERT_EQ(1u, records[i].results.size()) << i;
        EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3}), records[i].results[0].bytes) << i;
    }
    // Writes into one result and then looks at another, which would change too if both pointed at
    // the same storage.
    records[0].results[0].bytes[0] = 9;
    EXPECT_EQ(1, records[2].results[0].bytes[0]) << "a copy of its own";
    ASSERT_EQ(1u, text.results.size());
    EXPECT_EQ(std::string("\1\2\3", 3), text.results[0].text);
}

TEST_F(file_loader_test, a_load_started_during_delivery_waits_for_the_next_turn) {
    ASSERT_TRUE(rt::write_file(dir_ / "a.txt", "a"));
    recorder r;
    rt::load_handle load;
    // The request is made from inside a running turn, unlike in the other tests, where it comes
    // between turns.
    loop_.post([&] { load = rt::file_loader::load(dir_ / "a.txt", rt::load_kind::text, r.callbacks()); });
    loop_.run_turn();  // the post runs here, then the services of this same turn
    // The file exists and the loader still gets its go in this turn, so an empty list shows that
    // it holds back requests made during the turn.
    EXPECT_TRUE(r.results.empty());
    loop_.run_turn();
    ASSERT_EQ(1u, r.results.size());
    EXPECT_EQ("a", r.results[0].text);
}

}  // namespace
