#include "ui/popups/ranking_worldmap/tab/tab_list.h"

#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::ranking_worldmap::tab {

namespace {
using gpu_util = ui::util::gpu::util;

// A tab not chosen reads softer than the chosen one, yet still reads.
constexpr std::uint32_t LABEL_COLOR_NORMAL = 0x6A5646;
constexpr std::uint32_t LABEL_COLOR_SELECT = 0x4A2C1A;
constexpr double CHECK_MARGIN = 6;
}  // namespace

tab_list::tab_list(const std::shared_ptr<rt::texture_atlas>& in_atlas, const std::string& in_texture,
                   const std::vector<std::string>& in_labels) {
    const auto texture = in_atlas ? in_atlas->get_texture(in_texture) : nullptr;
    if (!texture) return;
    const auto check = in_atlas->get_texture("check");
    // The label is centred beside the check mark at the button's end.
    const double label_width = texture->width() - (check ? check->width() + 2 * CHECK_MARGIN : 0);
    double x = 0;
    for (std::size_t index = 0; index < in_labels.size(); ++index) {
        // The buttons are the bar's own children and go with it.
        auto* bar = this;
        const int at = static_cast<int>(index);
        auto button = gpu_util::init_text_btn(
            nullptr, texture,
            [bar, at](rt::event&) {
                sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
                bar->select(at);
            },
            in_labels[index], x, 0, 0, 0, label_width, texture->height(), LABEL_SIZE, LABEL_COLOR_NORMAL);
        button->set_v_align(rt::v_align::center);
        add_child(button);
        auto mark = gpu_util::init_img_using_texture(nullptr, check);
        if (mark) {
            mark->set_position(x + texture->width() - mark->width() - CHECK_MARGIN, (texture->height() - mark->height()) / 2);
            mark->set_touchable(false);
            mark->set_visible(false);
            add_child(mark);
        }
        buttons_.push_back(std::move(button));
        checks_.push_back(std::move(mark));
        x += texture->width() + GAP;
    }
}

void tab_list::set_selected(std::size_t in_index, bool in_selected) {
    const auto& button = buttons_[in_index];
    button->set_enabled(!in_selected);
    button->set_text_color(in_selected ? LABEL_COLOR_SELECT : LABEL_COLOR_NORMAL);
    if (checks_[in_index]) checks_[in_index]->set_visible(in_selected);
}

bool tab_list::select(int in_index, bool in_need_dispatch) {
    if (in_index < 0 || buttons_.size() <= static_cast<std::size_t>(in_index)) return false;
    if (0 <= select_index_) set_selected(static_cast<std::size_t>(select_index_), false);
    set_selected(static_cast<std::size_t>(in_index), true);
    select_index_ = in_index;
    if (in_need_dispatch) raise(select_event{in_index});
    return true;
}

void tab_list::reset() {
    for (std::size_t index = 0; index < buttons_.size(); ++index) set_selected(index, false);
    select_index_ = -1;
    select(0, false);
}

void tab_list::clear() {
    for (auto& button : buttons_) button = gpu_util::clear_text_btn(button);
    for (auto& mark : checks_) mark = gpu_util::clear_img(mark, false);
    buttons_.clear();
    checks_.clear();
    select_index_ = -1;
}

}  // namespace ui::popups::ranking_worldmap::tab
