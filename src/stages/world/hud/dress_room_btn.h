#pragma once
// The dress room's button at the top of the left column: the big face of
// the costume set the heroine wears, which follows her changes while shown,
// with its label under it.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/util/gpu/button.h"

namespace stages::world::hud {

class dress_room_btn : public rt::container {
public:
    static constexpr const char* TEXTURE_LABEL = "worldmap/menu/str_dress_room";
    static constexpr double LABEL_X = 15;
    static constexpr double LABEL_Y = 125;
    // The face is drawn this large.
    static constexpr double FACE_SIZE = 120;
    static constexpr unsigned POPUP_DRESS_ROOM = 16;

    dress_room_btn();

    void show();
    void hide();
    void clear();

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }

private:
    void refresh_face();

    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::image> img_str_;
    rt::subscription refresh_;
};

}  // namespace stages::world::hud
