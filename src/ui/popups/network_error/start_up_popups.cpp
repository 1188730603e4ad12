/*
 * Connects the code that meets start-up and saving trouble with the popups that report it.
 * install() registers the popup kinds and hands out small functions, which later lead back into
 * the show and hide calls here; those go through the popup manager. The retry travels with the
 * popup as a function, so nothing is remembered here between calls.
 */
#include "ui/popups/network_error/start_up_popups.h"

#include <memory>
#include <utility>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "runtime/events/payload.h"
#include "runtime/io/local_store.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/data_transfer/data_transfer.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/popups/update_confirm/update_confirm.h"

namespace ui::popups::network_error {

namespace {
using ui::popup::gpu::popup_enums;
ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }
}  // namespace

void start_up_popups::install() {
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    // The kinds are registered before the handlers below are set, so a handler finds its popup's
    // kind known whenever it runs.
    factory.add_kind<network_error>(popup_enums::POPUP_NETWORK_ERROR);
    factory.add_kind<update_confirm::update_confirm>(popup_enums::POPUP_UPDATE_CONFIRM);
    factory.add_kind<data_transfer::data_transfer>(popup_enums::POPUP_DATA_TRANSFER);
    logic::network::http_connect::getInstance().set_network_error_popup(
        [](std::function<void()> in_retry) { show_network_error(std::move(in_retry)); },
        [] { hide_network_error(); });
    // Progress that cannot be saved would be gone after a restart: the
    // player hears of it, and the button tries the unsaved records again.
    rt::local_store::set_write_failure_handler(
        [] { show_file_write_failure([] { rt::local_store::retry_unsaved(); }); });
}

bool start_up_popups::show_network_error(std::function<void()> in_retry) {
    // An empty function is not wrapped, because calling an empty std::function throws; the popup
    // then opens without a payload.
    if (!in_retry) return popups().show(popup_enums::POPUP_NETWORK_ERROR);
    // The payload's callable takes and returns payloads, so the wrapper ignores its argument and
    // returns an empty one. The retry is moved into the lambda and so outlives this call.
    const rt::payload retry{rt::payload_callable([retry_fn = std::move(in_retry)](const rt::payload&) {
        retry_fn();
        return rt::payload();
    })};
    return popups().show(popup_enums::POPUP_NETWORK_ERROR, retry);
}

bool start_up_popups::show_file_write_failure(std::function<void()> in_retry) {
    using ui::popups::common::common_popup;
    const std::string text = logic::lang::lang_manager::getInstance().get_text(
        static_cast<std::uint32_t>(logic::lang::lang_enum::TXT_FILE_WRITE_FAIL));
    return popups().show_common_popup(
        text, {std::make_shared<common::common_popup_btn_data>(common_popup::BTN_CONFIRM, std::move(in_retry))});
}

bool start_up_popups::hide_network_error() { return popups().hide(popup_enums::POPUP_NETWORK_ERROR); }

bool start_up_popups::show_update_confirm() { return popups().show(popup_enums::POPUP_UPDATE_CONFIRM); }

}  // namespace ui::popups::network_error
