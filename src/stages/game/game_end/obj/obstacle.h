#pragma once
// A tile standing on the road of the end scenery (the lock tiles that stop
// the heroine after a failed run), drawn one cell large.
#include <cstdint>
#include <memory>

#include "logic/tile/tile_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game::game_end::obj {

class obstacle : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";

    explicit obstacle(::logic::tile::tile_index in_type);
    ~obstacle() override;

    // Kind 0 and the picture released.
    void clear();

    ::logic::tile::tile_index type() const { return type_; }
    const std::shared_ptr<rt::image>& img() const { return img_; }

private:
    ::logic::tile::tile_index type_;
    std::shared_ptr<rt::image> img_;
};

}  // namespace stages::game::game_end::obj
