#pragma once
// Makes a runaway by kind.
#include <cstdint>
#include <memory>

namespace obj::character::runaway {

class runaway;

class runaway_factory {
public:
    // None for an unknown kind.
    std::shared_ptr<runaway> make(std::uint32_t in_type) const;
};

}  // namespace obj::character::runaway
