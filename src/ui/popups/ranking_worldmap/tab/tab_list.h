#pragma once
// A bar of tab buttons side by side, one of them selected: the popup's
// stage/survival tabs and its all/friends sub-tabs are two of these, on
// their own button pictures. A selected button cannot be pressed again and
// shows its check mark. Selecting raises select_event with the index on
// the bar, unless the caller asks for silence.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::ranking_worldmap::tab {

class tab_list : public rt::container {
public:
    struct select_event {
        int index;
    };
    static constexpr double GAP = 6;
    static constexpr unsigned LABEL_SIZE = 26;

    // One button per label, in index order, on the atlas's picture; no
    // button without the picture.
    tab_list(const std::shared_ptr<rt::texture_atlas>& in_atlas, const std::string& in_texture,
             const std::vector<std::string>& in_labels);

    // False for an index without a button.
    bool select(int in_index, bool in_need_dispatch = true);
    // Unselects every button and selects index 0 without the event.
    void reset();
    void clear();

    // -1 while none is selected.
    int select_index() const { return select_index_; }
    const std::shared_ptr<ui::util::gpu::text_button>& button(std::size_t in_index) const { return buttons_.at(in_index); }
    bool is_checked(std::size_t in_index) const { return checks_.at(in_index) && checks_.at(in_index)->visible(); }

private:
    void set_selected(std::size_t in_index, bool in_selected);

    std::vector<std::shared_ptr<ui::util::gpu::text_button>> buttons_;
    std::vector<std::shared_ptr<rt::image>> checks_;
    int select_index_ = -1;
};

}  // namespace ui::popups::ranking_worldmap::tab
