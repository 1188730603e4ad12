/*
 * Binds the notice class to its popup kind in the shared factory, so it has to run before that
 * kind is asked for.
 */
#include "ui/popups/notice/notice_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/notice/notice.h"

namespace ui::popups::notice {

void notice_popups::install() {
    using ui::popup::gpu::popup_enums;
    ui::popup::gpu::popup_factory::getInstance().add_kind<notice>(popup_enums::POPUP_NOTICE);
}

}  // namespace ui::popups::notice
