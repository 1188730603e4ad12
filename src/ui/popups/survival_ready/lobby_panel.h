#pragma once
// What the lobby's reward table and grade guide share: the sheet they lie
// on (drawn at double size), their title along its top, their confirm
// button at its bottom, which hides the panel and has the lobby redraw its
// page and tabs, and their rows of the five leagues.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_ready {

class lobby_face;

class lobby_panel : public rt::container {
public:
    static constexpr std::size_t LEAGUES = 5;
    static constexpr double MARGIN = 20;
    static constexpr double TITLE_Y = 10;
    static constexpr double TITLE_HEIGHT = 46;
    static constexpr double TITLE_SIZE = 32;
    static constexpr double CONFIRM_TEXT_SIZE = 26;

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void on_confirm();

    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<ui::util::gpu::text_button>& confirm_button() const { return btn_confirm_; }

    static std::shared_ptr<rt::texture> texture(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name);

protected:
    lobby_panel(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas, const std::string& in_title);

    // One row of each league (1 first), made by in_make(league), placed
    // in_step apart from in_y.
    template <class Row, class Make>
    void make_rows(std::array<std::shared_ptr<Row>, LEAGUES>& out_rows, double in_y, double in_step, Make&& in_make) {
        for (std::size_t index = 0; index < LEAGUES; ++index) {
            auto row = in_make(static_cast<std::uint32_t>(index + 1));
            row->set_position(MARGIN, in_y + static_cast<double>(index) * in_step);
            add_child(row);
            out_rows[index] = std::move(row);
        }
    }
    template <class Row>
    static void clear_rows(std::array<std::shared_ptr<Row>, LEAGUES>& io_rows) {
        for (auto& row : io_rows) {
            if (row) row->clear();
            if (row) row->remove_from_parent(true);
            row.reset();
        }
    }
    // The sheet, the title and the confirm button; the owner forgotten.
    void clear_frame();

    double width_ = 0;
    double height_ = 0;

private:
    lobby_face* owner_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace ui::popups::survival_ready
