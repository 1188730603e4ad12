#pragma once
// One of Richard's speech bubbles at the nightmare entrance: a bubble
// clip with a line of text that shrinks to fit it.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace ui::gpu {
class decoration;
}

namespace stages::game::game_end::scene {

class richard_talk : public rt::container {
public:
    ~richard_talk() override;

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Ignored before the text field exists.
    void set_text(const std::string& in_text);
    // Releases the bubble and the text; true.
    bool clear();

    std::string text() const;

protected:
    // The bubble's skeleton and the box of its text inside it.
    struct look {
        const char* file;
        const char* armature;
        double text_x;
        double text_y;
        double text_width;
        double text_height;
    };
    explicit richard_talk(const look& in_look);

private:
    std::shared_ptr<ui::gpu::decoration> deco_bg_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace stages::game::game_end::scene
