#pragma once
// The add-friend popup's id panel: the labelled id box with its prompt and
// the native entry laid over it (an id the game issues at most), and the search
// button. A search for the player's own id or a friend's id is answered
// on the spot; any other id goes to the server.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/register/input_form.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::friend_add {

class layer_find : public rt::container {
public:
    static constexpr double HEIGHT = 70;

    static std::shared_ptr<layer_find> create(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // Makes the native entry where the panel now stands on screen.
    void init_text_write();
    void set_visible_text_write(bool in_visible);
    // What was entered; "" for nothing or for the prompt's own text.
    std::string search_value() const;
    void clear();

    const std::shared_ptr<ui::popups::register_::input_form>& form() const { return form_; }
    const std::shared_ptr<ui::util::gpu::text_button>& search_button() const { return btn_find_; }

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void on_search();

    std::shared_ptr<ui::util::scale9_image> img_strip_;
    std::shared_ptr<ui::popups::register_::input_form> form_;
    std::shared_ptr<ui::util::gpu::text_button> btn_find_;
};

}  // namespace ui::popups::friend_add
