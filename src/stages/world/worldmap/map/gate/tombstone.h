#pragma once
// The tombstone kind of gate (world 4): two lock stones, the board's lock
// tile, with the doll before them. It builds its parts only once the
// stones' picture has come; until then it only keeps its state and
// visibility. Like the rabbit, an open tombstone stays hidden until closed.
#include <memory>

#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "stages/world/worldmap/map/gate/doll.h"
#include "stages/world/worldmap/map/gate/gate.h"

namespace stages::world::worldmap::map::gate {

class tombstone : public gate {
public:
    static constexpr double STONE_SIZE = 108;

    explicit tombstone(std::int32_t in_world_index);
    ~tombstone() override;

    void init() override;
    bool open() override;
    bool close(bool in_show_book) override;
    void show() override;
    void hide() override;
    bool clear() override;

    bool is_built() const { return nullptr != img_tombstone_left_; }
    rt::image* stone_left() const { return img_tombstone_left_.get(); }
    rt::image* stone_right() const { return img_tombstone_right_.get(); }
    deco::deco* doll() const { return doll_.doll.get(); }
    deco::deco* doll_msg() const { return doll_.msg.get(); }

private:
    void on_picture(const rt::bitmap& in_bitmap);
    std::shared_ptr<rt::image> make_stone(double in_x);

    std::shared_ptr<rt::texture> texture_;
    std::shared_ptr<rt::image> img_tombstone_left_;
    std::shared_ptr<rt::image> img_tombstone_right_;
    doll_parts doll_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace stages::world::worldmap::map::gate
