/*
 * Tests unpacking of raw deflate data, which has no zlib header or checksum around it. One source
 * of input is a zip fixture whose expected text is rebuilt in code; the other is data compressed
 * here with zlib for larger sizes. The whole-buffer call and the piecewise call are both held to
 * an output cap, and going over it is a failure, not a shortened result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

#include "runtime/codec/crc32.h"
#include "runtime/codec/raw_inflate.h"

namespace {

// The one entry of data/sample.zip (made with `zip -X -9 -D`), found through
// its local header the way the game's unpacker finds it.
struct zip_entry {
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::vector<std::uint8_t> deflated;
};

// Reads from the last byte down, so the first byte ends up lowest: 50 4B 03 04 becomes 0x04034B50.
// The checked at() throws when the file is missing or too short, which fails the test instead of
// reading past the end.
std::uint32_t little_endian(const std::vector<std::uint8_t>& in_bytes, std::size_t in_at, int in_count) {
    std::uint32_t value = 0;
    for (int i = in_count - 1; i >= 0; --i) value = (value << 8) | in_bytes.at(in_at + i);
    return value;
}

zip_entry read_sample_entry() {
    std::ifstream file(KOLU_SOURCE_DIR "/tests/runtime/codec/data/sample.zip", std::ios::binary);
    const std::vector<std::uint8_t> zip((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // This is an EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(0x04034B50u, little_endian(zip, 0, 4));
    zip_entry entry;
    entry.method = static_cast<std::uint16_t>(little_endian(zip, 8, 2));
    entry.crc = little_endian(zip, 14, 4);
    // Both sizes come from the local header, so the fixture must store them there. A zip written
    // as a stream may leave zeros here and put the sizes after the data.
    const std::uint32_t deflated_size = little_endian(zip, 18, 4);
    entry.size = little_endian(zip, 22, 4);
    // The fixed part of a local header is 30 bytes, followed by the name and the extra field,
    // whose lengths stand at 26 and 28. A 10-byte name with no extra field would put the data at
    // 40.
    const std::size_t data_at = 30 + little_endian(zip, 26, 2) + little_endian(zip, 28, 2);
    entry.deflated.assign(zip.begin() + data_at, zip.begin() + data_at + deflated_size);
    return entry;
}

// The text the fixture was made from.
std::string sample_text() {
    std::string text;
    char line[64];
    for (int i = 0; i < 120; ++i) {
        std::snprintf(line, sizeof line, "line %03d: the runner jumps over tile %d\n", i, i * 7 % 13);
        text += line;
    }
    return text;
}

TEST(raw_inflate, unpacks_an_entry_written_by_the_zip_tool) {
    const zip_entry entry = read_sample_entry();
    ASSERT_EQ(8, entry.method);  // deflate
    const auto out = rt::raw_inflate(entry.deflated, entry.size);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(sample_text(), std::string(out->begin(), out->end()));
    EXPECT_EQ(entry.crc, rt::crc32_of(*out));
}

TEST(raw_inflate, fails_on_a_cut_or_damaged_stream) {
    const zip_entry entry = read_sample_entry();
    // Keeping all but the last byte is the hardest cut: nearly all the output may be there, but
    // the stream's end was not reached, so the result must still be a failure.
    for (std::size_t keep : {std::size_t{0}, std::size_t{1}, entry.deflated.size() / 2, entry.deflated.size() - 1}) {
        const std::vector<std::uint8_t> cut(entry.deflated.begin(), entry.deflated.begin() + keep);
        EXPECT_FALSE(rt::raw_inflate(cut, entry.size).has_value()) << keep;
    }
    // Block type 3 does not exist.
    EXPECT_FALSE(rt::raw_inflate(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF}, 1000).has_value());
}

TEST(raw_inflate, output_is_capped) {
    const zip_entry entry = read_sample_entry();
    EXPECT_TRUE(rt::raw_inflate(entry.deflated, entry.size).has_value());
    // One byte too few must give no result at all, not the text without its last byte.
    EXPECT_FALSE(rt::raw_inflate(entry.deflated, entry.size - 1).has_value());
    EXPECT_FALSE(rt::raw_inflate(entry.deflated, 0).has_value());
}

// Raw deflate of in_plain made with zlib itself, for sizes beyond the fixture.
std::vector<std::uint8_t> deflate_raw(const std::vector<std::uint8_t>& in_plain) {
    z_stream stream{};
    // Negative window bits tell zlib to leave out its header and trailer, which is the form
    // raw_inflate takes.
    EXPECT_EQ(Z_OK, deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY));
    // deflateBound needs the initialised stream and gives the worst-case size, so the single
    // Z_FINISH call below can reach the end without running out of room.
    std::vector<std::uint8_t> out(deflateBound(&stream, in_plain.size()));
    stream.next_in = const_cast<Bytef*>(in_plain.data());
    stream.avail_in = static_cast<uInt>(in_plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(Z_STREAM_END, deflate(&stream, Z_FINISH));
    // The bound is usually larger than the result, so the unused tail is cut off before the stream
    // is released.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(raw_inflate, large_output_grows_up_to_exactly_the_cap) {
    // Several times the first buffer, with an odd size so no growth step lands on it.
    std::vector<std::uint8_t> plain(300001);
    // The low byte of i * 31 repeats every 256 bytes; mixing in i >> 7 changes the pattern every
    // 128, so misplaced chunks show up. For i=300 the byte is 84 ^ 2 = 86.
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>((i * 31) ^ (i >> 7));
    const auto deflated = deflate_raw(plain);
    EXPECT_EQ(plain, rt::raw_inflate(deflated, plain.size()));
    // A generous cap must not pad the result: the size still has to be 300001.
    EXPECT_EQ(plain, rt::raw_inflate(deflated, plain.size() * 3));
    EXPECT_FALSE(rt::raw_inflate(deflated, plain.size() - 1).has_value());
    EXPECT_FALSE(rt::raw_inflate(deflated, 70000).has_value());
}

TEST(raw_inflate, streams_in_pieces_and_never_hands_on_more_than_the_cap) {
    // The extra 17 bytes mean at least six pieces are needed, the last of them possibly short.
    std::vector<std::uint8_t> plain(5 * rt::RAW_INFLATE_PIECE + 17);
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>((i * 31) ^ (i >> 7));
    const auto deflated = deflate_raw(plain);
    struct run {
        std::size_t cap;
        int refuse_at_piece;  // -1: the sink takes every piece
        bool whole;
    };
    // The runs cover a cap that fits exactly, one a byte short, one reached after two pieces'
    // worth, and a sink that refuses its third piece.
    for (const run& r : {run{plain.size(), -1, true}, run{plain.size() - 1, -1, false},
                         run{2 * rt::RAW_INFLATE_PIECE, -1, false}, run{plain.size(), 2, false}}) {
        std::vector<std::uint8_t> got;
        int pieces = 0;
        std::size_t largest = 0;
        const bool whole = rt::raw_inflate_to(deflated, r.cap, [&](std::span<const std::uint8_t> in_piece) {
            largest = std::max(largest, in_piece.size());
            // The index is compared before it is raised, so a refusal at 2 leaves the count at 3.
            // The refused piece is counted and measured but not kept.
            if (pieces++ == r.refuse_at_piece) return false;
            got.insert(got.end(), in_piece.begin(), in_piece.end());
            return true;
        });
        EXPECT_EQ(r.whole, whole) << r.cap << " " << r.refuse_at_piece;
        EXPECT_LE(got.size(), r.cap);
        EXPECT_LE(largest, rt::RAW_INFLATE_PIECE);
        // Output already handed on before a failure must still be a correct prefix, so a sink can
        // only treat its data as complete once the call returns true.
        EXPECT_TRUE(std::equal(got.begin(), got.end(), plain.begin())) << "each piece in order";
        if (r.whole) {
            EXPECT_EQ(plain, got);
        }
        if (r.refuse_at_piece >= 0) {
            EXPECT_EQ(r.refuse_at_piece + 1, pieces) << "nothing after a refusal";
        }
    }
}

TEST(raw_inflate, ignores_bytes_after_the_end_of_the_stream) {
    zip_entry entry = read_sample_entry();
    // In a zip the compressed data is followed by further records, and these four bytes are the
    // signature of one. The cap stays at the exact size, so treating them as data would show.
    entry.deflated.insert(entry.deflated.end(), {'P', 'K', 1, 2});
    const auto out = rt::raw_inflate(entry.deflated, entry.size);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(entry.size, out->size());
}

}  // namespace
