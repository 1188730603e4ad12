/*
 * Feeds hand-built server frames to a PacketHandler and checks which events come out, without any
 * socket. Bytes are appended to a frame_input, and Handle takes whole frames from it, raising one
 * event per frame under the name held in its first text. What an unfinished frame leaves behind is
 * kept between calls, so the tests can cut a frame at chosen offsets and finish it later. The last
 * two tests cover the debug event: a packet dispatched artificially through GSession does not
 * raise it, and a received frame raises it only when conf::is_debug() holds.
 */
#include "logic/network/PacketHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "logic/network/GSession.h"
#include "logic/network/PacketHandlerEvent.h"
#include "logic/network/frame_bytes.h"
#include "runtime/core/loop.h"
#include "support/game_settings.h"

namespace {

using kolu_test::joined;
using kolu_test::server_frame;
using logic::network::frame_input;
using logic::network::GSession;
using logic::network::PacketHandler;
using logic::network::PacketHandlerEvent;
using chunk_list = std::vector<std::string>;

// Records every frame event a handler raises, whatever its name.
struct frame_reader_test : ::testing::Test {
    PacketHandler handler;
    // Shared by all feed calls of a test, so a frame begun in one call can be completed by the
    // next.
    frame_input input;
    std::vector<chunk_list> frames;
    std::vector<rt::subscription> listening;

    // Only frames whose name is listed here are recorded; the subscriptions are stored in the
    // fixture so that they last for the whole test.
    void listen_for(std::initializer_list<const char*> in_names) {
        for (const char* name : in_names)
            listening.push_back(handler.add_listener(name, [this](rt::event& in_event) {
                frames.push_back(PacketHandlerEvent::of(in_event).chunks_());
            }));
    }
    void feed(const kolu_test::frame_bytes_t& in_bytes) {
        input.append(in_bytes);
        // The second argument tells Handle whether the link is still open; here it always is.
        handler.Handle(input, [] { return true; });
    }
};

TEST_F(frame_reader_test, two_frames_in_one_read_raise_two_events_in_order) {
    listen_for({"a", "b"});
    feed(joined({server_frame({"a", "1", "2"}), server_frame({"b"})}));
    EXPECT_EQ(frames, (std::vector<chunk_list>{{"a", "1", "2"}, {"b"}}));
    EXPECT_EQ(input.available(), 0u);
}

TEST_F(frame_reader_test, a_frame_split_anywhere_waits_for_its_last_byte) {
    listen_for({"split"});
    const auto frame = server_frame({"split", "param"});
    // The frame is 16 + 13 + 13 = 42 bytes. The cuts fall inside the length (3), right after the
    // length and its word (8), inside the word after the count (13), and one byte before the end
    // (41).
    for (std::size_t cut : {std::size_t{3}, std::size_t{8}, std::size_t{13}, frame.size() - 1}) {
        frames.clear();
        feed({frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(cut)});
        EXPECT_TRUE(frames.empty()) << cut;
        feed({frame.begin() + static_cast<std::ptrdiff_t>(cut), frame.end()});
        EXPECT_EQ(frames, (std::vector<chunk_list>{{"split", "param"}})) << cut;
        // Back at zero, the handler expects a new length next; a leftover value would spoil the
        // following cut.
        EXPECT_EQ(handler.pending_length(), 0u);
    }
}

TEST_F(frame_reader_test, frames_that_lie_about_their_sizes_are_dropped_and_reading_goes_on) {
    listen_for({"ok", "bad"});
    kolu_test::frame_bytes_t filler;
    kolu_test::put_u32(filler, 0);
    kolu_test::put_u32(filler, 0);
    kolu_test::frame_bytes_t short_head;
    kolu_test::put_u32(short_head, 5);  // shorter than its own head
    kolu_test::put_u32(short_head, 0);
    // Offsets in a frame of "bad" and "long text": the count at 8, the
    // second text's length at 27.
    auto long_text = server_frame({"bad", "long text"});
    // 1000 in little-endian order: 232 in the low byte and 3 in the next, as 3 * 256 + 232 = 1000.
    // The whole frame has only 44 bytes, so neither a text of that length nor that many texts can
    // fit.
    kolu_test::frame_bytes_t text_length{1000 & 0xFF, 1000 >> 8, 0, 0};
    // Offset 27 is the 16 bytes before the texts plus 8 + 3 for "bad".
    std::copy(text_length.begin(), text_length.end(), long_text.begin() + 27);
    auto many_texts = server_frame({"bad", "long text"});
    std::copy(text_length.begin(), text_length.end(), many_texts.begin() + 8);
    struct row {
        const char* what;
        kolu_test::frame_bytes_t bad;
    };
    const row rows[] = {
        {"zero-length filler", filler},
        {"length inside the head", short_head},
        {"a text running past the frame", long_text},
        {"more texts than the frame holds", many_texts},
        {"no packet name", server_frame({})},
    };
    for (const row& r : rows) {
        frames.clear();
        // The good frame follows in the same read, so it is recognised only if exactly the bytes
        // of the bad one were skipped.
        feed(joined({r.bad, server_frame({"ok"})}));
        EXPECT_EQ(frames, (std::vector<chunk_list>{{"ok"}})) << r.what;
        // The input is shared by all rows, so a byte left here would shift the next row's frames.
        EXPECT_EQ(input.available(), 0u) << r.what;
    }
}

TEST_F(frame_reader_test, a_reset_forgets_a_frame_cut_off_by_a_lost_connection) {
    listen_for({"cut", "fresh"});
    const auto cut = server_frame({"cut", "lost"});
    // Twelve bytes cover the length, its word and the count, enough for the handler to have taken
    // the length and be waiting for the rest.
    feed({cut.begin(), cut.begin() + 12});
    ASSERT_NE(handler.pending_length(), 0u);
    // Both halves of the state must go: the handler's pending length and the unread bytes. With
    // either left over, the fresh frame would be read as the tail of the old one.
    handler.reset();
    input = frame_input();
    feed(server_frame({"fresh"}));
    EXPECT_EQ(frames, (std::vector<chunk_list>{{"fresh"}}));
}

TEST_F(frame_reader_test, bytes_after_the_texts_belong_to_the_frame_and_a_zero_byte_ends_a_text) {
    listen_for({"name", "next"});
    // The explicit size 5 keeps the zero byte, which a plain literal would lose. The true length
    // is 16 + 13 + 9 = 38; the fix of 3 announces 41, matching the three bytes appended next.
    auto frame = server_frame({std::string("name\0", 5), "p"}, 3);
    frame.insert(frame.end(), {9, 9, 9});
    feed(joined({frame, server_frame({"next"})}));
    EXPECT_EQ(frames, (std::vector<chunk_list>{{"name", "p"}, {"next"}}));
}

TEST_F(frame_reader_test, reading_stops_when_the_link_closes_between_frames) {
    bool open = true;
    listening.push_back(handler.add_listener("a", [&](rt::event&) {
        frames.push_back({"a"});
        // Closing from inside the listener means the second frame is already in the input, yet
        // must stay undelivered because the link is asked about again before it.
        open = false;
    }));
    input.append(joined({server_frame({"a"}), server_frame({"a"})}));
    handler.Handle(input, [&] { return open; });
    EXPECT_EQ(frames.size(), 1u);
}

TEST(GSession, an_artificial_packet_reaches_its_handler_without_the_debug_event) {
    rt::loop::reset(rt::clock::mode::stepped);
    const kolu_test::game_settings debug_build(R"({"build_mode": "local"})");
    // Without a debug build the count of zero below would prove nothing, since the event would not
    // be raised for received frames either.
    ASSERT_TRUE(conf::is_debug());
    GSession& session = GSession::getInstance();
    chunk_list received;
    int debug_events = 0;
    auto packet = session.addPacketHandler("hello", [&](const PacketHandlerEvent& in_packet) {
        received = in_packet.chunks_();
        EXPECT_EQ(in_packet.type, "hello");
    });
    auto debug = session.addDebugPacketHandler([&](const auto&) { ++debug_events; });
    session.dispatchArtificialPacket({"hello", "world"});
    EXPECT_EQ(received, (chunk_list{"hello", "world"}));
    EXPECT_EQ(debug_events, 0);
}

TEST(GSession, received_frames_raise_the_debug_event_only_in_debug_builds) {
    rt::loop::reset(rt::clock::mode::stepped);
    for (const char* mode : {"local", "release_mobile_android"}) {
        const kolu_test::game_settings settings(std::string(R"({"build_mode": ")") + mode + "\"}");
        PacketHandler handler;
        std::vector<std::string> seen;
        auto debug = handler.add_listener(logic::network::DebugPacketHandlerEvent::DEBUG_PACKET,
                                          [&](rt::event& in_event) {
                                              auto record = logic::network::DebugPacketHandlerEvent::of(in_event);
                                              EXPECT_EQ(record.chunks_(), (chunk_list{"ping", "1"}));
                                              EXPECT_GT(record.time_(), 0);
                                              seen.push_back("debug");
                                          });
        auto frame = handler.add_listener("ping", [&](rt::event&) { seen.push_back("frame"); });
        frame_input input(server_frame({"ping", "1"}));
        handler.Handle(input, [] { return true; });
        // The expectation follows conf::is_debug() and not the mode's name. In a debug build the
        // order counts too: the debug event comes before the frame's own.
        if (conf::is_debug())
            EXPECT_EQ(seen, (std::vector<std::string>{"debug", "frame"})) << mode;
        else
            EXPECT_EQ(seen, (std::vector<std::string>{"frame"})) << mode;
    }
}

}  // namespace
