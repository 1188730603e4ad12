#pragma once
// A SHA-256 digest of everything an output is made from, so the build can
// tell that a source changed between two runs. Copies continue independently.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace assetc {

class content_hash {
public:
    content_hash();
    content_hash(const content_hash& in_other);
    content_hash& operator=(const content_hash& in_other);
    ~content_hash();

    content_hash& add(std::span<const std::uint8_t> in_bytes);
    // Each piece is added with its length, so ("ab","c") and ("a","bc") differ.
    content_hash& add(std::string_view in_text);
    content_hash& add(std::uint64_t in_value);

    // The digest so far, in hexadecimal; more pieces may still be added.
    std::string hex() const;

private:
    void mix(const void* in_data, std::size_t in_size);

    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace assetc
