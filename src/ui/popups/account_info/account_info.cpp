/*
 * Fills the shared account form with read-only rows instead of inputs, adds a note under the panel
 * and makes the button lead to the account change. The base class supplies the group and the field
 * strip that the rows are built on; below_panel_height() and init_below_panel() must agree on the
 * note's space. clear() undoes the rows and the note before the base clears the rest.
 */
#include "ui/popups/account_info/account_info.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::account_info {

namespace {
using logic::lang::text_of;
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Sizes the form in the constructor as well as the table and the loop in init_rows(), so a new row
// needs both this number and a table line.
constexpr int ROWS = 3;
constexpr double NOTE_HEIGHT = 50;
constexpr double NOTE_SIZE = 26;
constexpr std::uint32_t NOTE_COLOR = 0xFFF3C4;
}  // namespace

account_info::account_info()
    : account_popup(lang_enum::TXT_ACCOUNT_INFO, ROWS, lang_enum::TXT_REPLACE, false,
                    true) {}

account_info::~account_info() = default;

void account_info::init_rows() {
    const auto strip = field_strip();
    const auto& user = logic::user::user_data::getInstance();
    // The id and the name are copied into the table here, so a later change of the user data does
    // not reach rows already built.
    const std::pair<std::int32_t, std::string> lines[ROWS] = {
        {lang_enum::TXT_ID, user.uid()},
        {lang_enum::TXT_PW, PASSWORD_MASK},
        {lang_enum::TXT_NICKNAME, user.name()},
    };
    for (int i = 0; i < ROWS; ++i) {
        auto row = account_info_row::create(text_of(lines[i].first), lines[i].second, strip);
        row->set_position((WIDTH - ROW_WIDTH) / 2, row_y(i));
        group_->add_child(row);
        rows_.push_back(row);
    }
}

double account_info::below_panel_height() const { return NOTE_HEIGHT; }

void account_info::init_below_panel(double in_y) {
    // The text starts 8 below in_y and its box is 8 shorter: 8 + 42 = 50, exactly the height that
    // below_panel_height() reports.
    txt_desc_ = gpu_util::init_text(group_, 0, in_y + 8, WIDTH, NOTE_HEIGHT - 8, NOTE_SIZE, NOTE_COLOR,
                                    common_lib::font::font_finder::getInstance().string_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    txt_desc_->set_text(text_of(lang_enum::TXT_ACCOUNT_CHANGE_ENABLE_DESC));
}

void account_info::on_action() {
    press(nullptr);
    hide();
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_ACCOUNT_ADJUST);
}

bool account_info::clear() {
    for (const auto& row : rows_) {
        row->clear();
        row->remove_from_parent();
    }
    // init_rows() appends, so rows left here would stand in front of the new ones if the popup
    // were built again.
    rows_.clear();
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    return account_popup::clear();
}

}  // namespace ui::popups::account_info
