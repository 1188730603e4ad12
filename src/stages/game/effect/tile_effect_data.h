#pragma once
// One explosion: the frames of a breaking tile played once at 24 frames a
// second from the moment it is put on its layer; it leaves the layer and
// the animation clock after its last frame.
#include <memory>
#include <string>
#include <vector>

#include "logic/tile/tile_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/movie_clip.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game::effect {

class tile_effect_data : public rt::container {
public:
    static constexpr double FPS = 24;

    tile_effect_data(logic::tile::tile_index in_index, std::string in_path,
                     std::vector<std::shared_ptr<rt::texture>> in_frames);
    ~tile_effect_data() override;

    logic::tile::tile_index tile_index() const { return tile_index_; }
    const std::string& path() const { return path_; }
    const rt::movie_clip* clip() const { return clip_.get(); }
    // The frames are drawn at half size: the explosion's size by its index.
    static double final_scale(logic::tile::tile_index in_index);

private:
    void on_added();
    void on_frame();
    void finish();

    logic::tile::tile_index tile_index_;
    std::string path_;
    std::vector<std::shared_ptr<rt::texture>> frames_;
    std::shared_ptr<rt::movie_clip> clip_;
    rt::subscription added_;
    rt::subscription frame_;
    bool started_ = false;
};

}  // namespace stages::game::effect
