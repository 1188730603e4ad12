#pragma once
// The bubble over the heroine's shoulder while she holds super power: the
// word "Power" and the breaks she has left.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace obj::character::hero {

class bubble_super : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr const char* TEXTURE = "game/ui/bubble_power";
    static constexpr const char* TITLE = "Power";

    bubble_super();

    void set_count(std::uint32_t in_count);
    void clear();

    const rt::text_field* count() const { return count_.get(); }

private:
    std::shared_ptr<rt::text_field> title_;
    std::shared_ptr<rt::text_field> count_;
};

}  // namespace obj::character::hero
