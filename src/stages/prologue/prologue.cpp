#include "stages/prologue/prologue.h"

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/display/display_object.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/render/bitmap.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::prologue {

prologue::page_set prologue::pages_for(bool in_is_world6_tutorial) {
    if (in_is_world6_tutorial) return {WORLD6_FOLDER, WORLD6_PAGE_COUNT};
    return {OPENING_FOLDER, OPENING_PAGE_COUNT};
}

prologue::prologue(std::function<void()> in_on_loaded, std::function<void()> in_on_failed)
    : on_loaded_(std::move(in_on_loaded)), on_failed_(std::move(in_on_failed)) {
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        start_loading();
    });
}

prologue::~prologue() = default;

void prologue::start_loading() {
    // The folder is chosen when the pages are made, so each visit tells the
    // story of that moment: world 6's while its opening story plays.
    const page_set chosen = pages_for(
        tutorial::logic::tutorial_manager::getInstance().is_playing(tutorial::logic::tutorial_enum::TYPE_WORLD6_START));
    page_path_ = conf::cdnurl() + logic::enums::IMG_BASE_PATH + chosen.folder;
    page_count_ = chosen.count;
    load_page(0);
}

void prologue::load_page(int in_index) {
    std::weak_ptr<prologue> me = self<prologue>();
    // Each page is shown once per visit, so the loader keeps no copy of it.
    common_lib::file_loader::file_loader::getInstance().load_img(
        page_path_ + std::to_string(in_index + 1) + PAGE_EXTENSION,
        [me, in_index](const std::string&, const rt::bitmap& in_bitmap) {
            if (auto self = me.lock()) self->on_page(in_index, in_bitmap);
        },
        true);
}

void prologue::on_page(int in_index, const rt::bitmap& in_bitmap) {
    if (cleared_) return;
    if (in_bitmap.empty()) {
        // The owner may clear these pages from inside the call, which resets
        // the stored callback, so a copy runs.
        const std::function<void()> failed = on_failed_;
        if (failed) failed();
        return;
    }
    auto page = std::make_shared<rt::image>(rt::texture::from_bitmap(in_bitmap));
    page->set_scale(PAGE_SCALE);
    page->set_visible(false);
    add_child(page);
    pages_.push_back(page);
    if (in_index + 1 < page_count_) {
        load_page(in_index + 1);
        return;
    }
    set_page(0);
    const std::function<void()> loaded = on_loaded_;
    if (loaded) loaded();
}

bool prologue::set_page(int in_index) {
    if (in_index < 0 || in_index >= static_cast<int>(pages_.size())) return false;
    for (const std::shared_ptr<rt::image>& page : pages_) page->set_visible(false);
    pages_[static_cast<std::size_t>(in_index)]->set_visible(true);
    page_index_ = in_index;
    return true;
}

bool prologue::prev_page() { return set_page(page_index_ - 1); }

bool prologue::next_page() { return set_page(page_index_ + 1); }

void prologue::clear() {
    cleared_ = true;
    added_listener_.reset();
    on_loaded_ = nullptr;
    on_failed_ = nullptr;
    for (const std::shared_ptr<rt::image>& page : pages_) {
        page->remove_from_parent();
        page->dispose_with(true);
    }
    pages_.clear();
}

}  // namespace stages::prologue
