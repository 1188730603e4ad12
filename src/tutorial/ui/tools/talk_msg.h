#pragma once
// A speech bubble beside a figure of the scene: a panel, a pointer towards
// the speaker and the line spoken. The two kinds differ only in where the
// pointer sits: under the bubble (talk_msg_down) or above it (talk_msg_up).
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"

namespace tutorial::ui::tools {

class talk_msg : public rt::container {
public:
    // The picture of the pointer and where it stands against the panel.
    struct edge {
        const char* texture;
        double x;
        double y;
    };
    // The pointer points down, to a speaker under the bubble.
    static constexpr edge EDGE_DOWN{"talk_msg/talk_edge_down", 300, 181};
    // The pointer points up, to a speaker above the bubble.
    static constexpr edge EDGE_UP{"talk_msg/talk_edge_up", 416, -29};

    explicit talk_msg(edge in_edge) : edge_(in_edge) {}

    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void show(const std::string& in_text);
    void hide() { set_visible(false); }
    // The panel's top-left corner at x and y, y kept on the screen; the
    // pointer moves to in_pointer_x.
    void set_pos(double in_x, double in_y, double in_pointer_x);
    void clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }
    const std::shared_ptr<rt::image>& pointer() const { return img_edge_; }
    double panel_height() const;

private:
    edge edge_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_edge_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace tutorial::ui::tools
