#pragma once
// Generates the C++ source of the kolu_embedded library: named byte blobs
// and the lookup that finds them (tools/embedded/embedded_data.h).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace assetc {

class embedded_source {
public:
    void add(std::string in_name, std::span<const std::uint8_t> in_bytes);
    std::string text() const;

private:
    struct blob {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<blob> blobs_;
};

}  // namespace assetc
