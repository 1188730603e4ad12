/*
 * Shows the terms text on a stretched panel with a choice of two buttons below it, and reports
 * only agreement to the rest of the game. init() prepares the atlas and init_contents() builds the
 * parts from it, leaving out buttons whose picture is missing. set_group_rect() then measures the
 * panel together with the button row. Agreeing, refusing and closing end the popup, while the
 * details button opens a page and leaves it standing.
 */
#include "ui/popups/service_terms/service_terms.h"

#include <string_view>

#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::service_terms {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;

constexpr double MARGIN = 16;
constexpr double TITLE_Y = 22;
constexpr double TITLE_HEIGHT = 44;
constexpr double DESC_Y = 90;
// The panel's width of 615 less a margin of 16 on each side. With DESC_Y and DESC_HEIGHT the text
// ends at 90 + 490 = 580, inside the panel's 604, so these values must change along with the
// panel's size.
constexpr double DESC_WIDTH = 583;
constexpr double DESC_HEIGHT = 490;
constexpr double DESC_SIZE = 24;
// Used both between the panel and the button row and between the two buttons of that row.
constexpr double BUTTON_GAP = 16;
constexpr unsigned BUTTON_TEXT_SIZE = 30;
constexpr double DETAIL_WIDTH = 110;
constexpr double DETAIL_HEIGHT = 50;
// The fixed edges of the details button's picture (90 by 50).
constexpr double DETAIL_LEFT = 25, DETAIL_TOP = 20, DETAIL_RIGHT = 65, DETAIL_BOTTOM = 30;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t TITLE_COLOR = 0xFFE08A;

// Korean text held here, unlike the title and the captions, which come from the language table; a
// change of language leaves it as it is.
constexpr const char* TERMS_TEXT =
    "본 약관은 콜루 게임 서비스를 운영하는 운영사와 이용자 사이의 권리와 의무를 정합니다. "
    "서비스를 이용하기 전에 약관을 주의 깊게 읽어 주세요.\n\n"
    "서비스를 이용하시면 본 약관의 모든 내용에 동의한 것으로 봅니다.\n\n"
    "만 18세 미만의 이용자는 보호자와 함께 약관을 읽고 동의해 주세요.\n\n"
    "콜루 게임 서비스 이용약관\n\n"
    "제1조 약관의 동의\n\n"
    "운영사는 본 약관에 따라 서비스를 제공합니다. 이용자가 약관에 동의하지 않으면 서비스를 이용할 수 없으며, "
    "운영사는 약관을 바꿀 때 게임 안에서 미리 알려 드립니다.";

using logic::lang::text_of;

// The comparison heeds letter case, so a scheme in capitals is refused just as a bare host name
// is.
bool is_web_address(std::string_view in_url) { return in_url.starts_with("http://") || in_url.starts_with("https://"); }
}  // namespace

service_terms::service_terms() : popup(true, true) { set_removed_when_hidden(); }

service_terms::~service_terms() = default;

// The terms page opens outside the game, so only a web address is used.
std::string service_terms::terms_page_url() {
    std::string base = conf::terms_url();
    if (!is_web_address(base)) return "";
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The path brings its own leading slash, which is why those at the end of the base are dropped
    // first: a base ending in "/terms//" gives "/terms/doc/service_cn.html".
    return base + TERMS_PAGE_PATH;
}

void service_terms::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas("service_terms/", atlas_root::packaged);
}

// Shown before any update, so the atlas ships with the program.
void service_terms::init_contents() {
    init_group();
    // Gives null without an atlas, and the details, agree and cancel buttons are then not made.
    const auto texture = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
    img_layer_ = gpu_util::init_scale9_img(group_, texture("layer"), 0, 0, LAYER_WIDTH, LAYER_HEIGHT, 40, 40, 80, 80);
    const std::string body_font = common_lib::font::font_finder::getInstance().string_font_gpu();
    txt_title_ = gpu_util::init_text(group_, MARGIN * 2, TITLE_Y, LAYER_WIDTH / 2, TITLE_HEIGHT, 34, TITLE_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                                     rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_GAME_TERMS));
    txt_desc_ = gpu_util::init_text(group_, MARGIN, DESC_Y, DESC_WIDTH, DESC_HEIGHT, DESC_SIZE, WHITE, body_font);
    txt_desc_->set_text(TERMS_TEXT);

    std::weak_ptr<service_terms> me = self<service_terms>();
    // Makes a touch handler out of a member function. The weak pointer and the member pointer are
    // captured by value because the handler runs after init_contents() has returned; holding the
    // popup weakly also avoids a cycle through its own buttons.
    auto act = [me](void (service_terms::*in_action)()) {
        return [me, in_action](rt::event&) {
            if (auto self = me.lock()) ((*self).*in_action)();
        };
    };
    btn_close_ = gpu_util::init_btn(group_, atlas_, "btn_close", "", act(&service_terms::on_close), 0, 0, true);
    if (btn_close_) btn_close_->set_position(LAYER_WIDTH - btn_close_->width() - MARGIN, MARGIN);
    set_back_button(btn_close_);
    const auto detail = texture("btn_detail");
    if (detail) {
        auto label = gpu_util::init_text(nullptr, 0, 0, DETAIL_WIDTH, DETAIL_HEIGHT, 24, WHITE, body_font,
                                         rt::h_align::center, rt::v_align::center);
        label->set_text(text_of(lang_enum::TXT_SHOW_DETAIL));
        // The details button stands to the left of the close button. With a close button 50 wide,
        // that one is at 615 - 50 - 16 = 549 and details at 549 - 16 - 110 = 423. Without a close
        // button the right margin at 599 takes its place, and details is at 473.
        const double close_x = btn_close_ ? btn_close_->x() : LAYER_WIDTH - MARGIN;
        btn_detail_ = gpu_util::init_scale9_btn(group_, detail, nullptr, nullptr, act(&service_terms::on_detail),
                                                close_x - MARGIN - DETAIL_WIDTH, TITLE_Y, DETAIL_WIDTH, DETAIL_HEIGHT,
                                                DETAIL_LEFT, DETAIL_TOP, DETAIL_RIGHT, DETAIL_BOTTOM, label);
    }
    const auto agree = texture("btn_agree");
    if (agree) {
        // The row begins at 604 + 16 = 620. With a picture 200 wide, cancel is at 307.5 - 200 - 8
        // = 99.5 and ends at 299.5, and agree begins at 315.5, which leaves the gap of 16.
        const double y = LAYER_HEIGHT + BUTTON_GAP;
        auto make = [&](double in_x, std::int32_t in_caption, void (service_terms::*in_action)()) {
            auto button = gpu_util::init_text_btn(group_, agree, act(in_action), text_of(in_caption), in_x, y, 0, 0,
                                                  agree->width(), agree->height(), BUTTON_TEXT_SIZE, WHITE);
            button->set_v_align(rt::v_align::center);
            return button;
        };
        // Not agreeing on the left, agreeing on the right: the order of No
        // and Yes on every question of the game.
        btn_cancel_ = make(LAYER_WIDTH / 2 - agree->width() - BUTTON_GAP / 2, lang_enum::TXT_NOT_AGREE,
                           &service_terms::on_cancel);
        btn_agree_ = make(LAYER_WIDTH / 2 + BUTTON_GAP / 2, lang_enum::TXT_AGREE2, &service_terms::on_agree);
    }
    complete_init();
}

// The buttons stand below the panel, inside the popup's box.
bool service_terms::set_group_rect() {
    // Without the panel image the group's size is left as it was. The button row counts only when
    // it was made: with buttons 80 high the box is 604 + 16 + 80 = 700 high, otherwise 604.
    if (!img_layer_) return false;
    group_width_ = LAYER_WIDTH;
    group_height_ = LAYER_HEIGHT + (btn_agree_ ? BUTTON_GAP + btn_agree_->height() : 0);
    return true;
}

bool service_terms::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // The player must choose; a tap beside the panel is no answer.
    remove_click_event();
    return true;
}

// No button of the terms plays a sound.
void service_terms::on_close() { close_by(btn_close_, press_sound::none); }

void service_terms::on_agree() {
    // The guard comes before everything else, so a second tap in the same show neither hides the
    // popup nor raises the event again.
    if (!act_once()) return;
    press(btn_agree_, press_sound::none);
    hide();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_AGREE_SERVICE_TERMS);
}

void service_terms::on_cancel() {
    // Refusing raises no event from here; the popup just hides.
    if (act_once()) hide();
}

// Reading the details leaves the choice open.
void service_terms::on_detail() { logic::game::game_manager::getInstance().show_webpage(terms_page_url()); }

bool service_terms::clear() {
    // Each part goes through the helper for its own kind, so a part that changes its type needs
    // its helper changed here as well.
    img_layer_ = gpu_util::clear_scale9_img(img_layer_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    btn_agree_ = gpu_util::clear_text_btn(btn_agree_);
    btn_cancel_ = gpu_util::clear_text_btn(btn_cancel_);
    btn_detail_ = gpu_util::clear_scale9_btn(btn_detail_);
    return popup::clear();
}

}  // namespace ui::popups::service_terms
