#pragma once
// The prologue screen: a story told in full-screen pages that the player
// leafs through with two arrows, with a pulsing skip button that asks first
// and, on the last page, a start button that does not. Either way it goes
// on to the world map. It builds afresh on every visit (its atlas and the
// pages, in either order) and tears itself down when it leaves. A picture
// or the atlas that cannot be loaded does not strand the player on a blank
// screen: the screen goes on to the world map as if left.
#include <memory>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "runtime/events/event_dispatcher.h"

namespace rt {
class image;
class texture_atlas;
}  // namespace rt

namespace ui::util::gpu {
class button;
}

namespace stages::prologue {

class prologue;
class skip;
class skip_popup;

class stage_prologue : public common_lib::stage::stage_abstract {
public:
    // Gives screen id prologue this class; called once when the program starts.
    static void install();

    static constexpr const char* ATLAS_FOLDER = "prologue/";
    static constexpr const char* ATLAS_NAME = "prologue";
    static constexpr double EDGE_MARGIN = 30;
    static constexpr std::uint32_t BACKDROP_COLOR = 0x3A2418;

    stage_prologue();
    ~stage_prologue() override;

    void show() override;
    void hide() override;

    // Called by the pages when the last one has arrived.
    void set_is_loaded_prologue(bool in_loaded);
    bool is_loaded_prologue() const { return is_loaded_prologue_; }

    const std::shared_ptr<prologue>& pages() const { return prologue_; }
    const std::shared_ptr<skip>& skip_button() const { return btn_skip_; }
    const std::shared_ptr<skip>& start_button() const { return btn_start_; }
    const std::shared_ptr<ui::util::gpu::button>& left_arrow() const { return btn_left_; }
    const std::shared_ptr<ui::util::gpu::button>& right_arrow() const { return btn_right_; }
    const std::shared_ptr<skip_popup>& confirm() const { return popup_; }

protected:
    void init() override;

private:
    void on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void build_controls();
    void check_ready();
    void subscribe();
    // Back closes the popup on top, else asks whether to leave the game.
    void on_back_key();
    void set_buttons();
    void press_arrow(bool in_next);
    void show_confirm();
    void fail_forward(const char* in_what);
    void next_stage();
    void clear();

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::image> backdrop_;
    std::shared_ptr<prologue> prologue_;
    std::shared_ptr<skip> btn_skip_;
    std::shared_ptr<skip> btn_start_;
    std::shared_ptr<ui::util::gpu::button> btn_left_;
    std::shared_ptr<ui::util::gpu::button> btn_right_;
    std::shared_ptr<skip_popup> popup_;
    bool is_loaded_prologue_ = false;
    // Counts the visits, so a load answering after its visit ended is dropped.
    unsigned visit_ = 0;
    std::vector<rt::subscription> control_listeners_;
    std::vector<rt::subscription> show_listeners_;
};

}  // namespace stages::prologue
