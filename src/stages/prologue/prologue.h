#pragma once
// The pages of the prologue: full-screen pictures of one story, loaded one
// after another once the object joins the display tree and shown one at a
// time. Each page is stored at half size and drawn at twice it, so the
// object measures 768 x 1024 units whatever has arrived. When the last page
// is in, the first shows and the owner hears of it; when a page cannot be
// loaded the owner hears of that instead and no further page is asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace rt {
class bitmap;
class image;
}  // namespace rt

namespace stages::prologue {

class prologue : public rt::container {
public:
    static constexpr double WIDTH = 768;
    static constexpr double HEIGHT = 1024;
    static constexpr double PAGE_SCALE = 2;
    static constexpr const char* OPENING_FOLDER = "prologue/img/";
    static constexpr int OPENING_PAGE_COUNT = 6;
    static constexpr const char* WORLD6_FOLDER = "prologue/world6/";
    static constexpr int WORLD6_PAGE_COUNT = 11;
    static constexpr const char* PAGE_EXTENSION = ".jpg";

    struct page_set {
        std::string folder;
        int count = 0;
    };
    // The story to tell: the world 6 story while the world 6 start tutorial
    // runs, else the opening story.
    static page_set pages_for(bool in_is_world6_tutorial);

    prologue(std::function<void()> in_on_loaded, std::function<void()> in_on_failed);
    ~prologue() override;

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    // Hides every page, then shows the one asked for; false for an index
    // outside the pages that have arrived.
    bool set_page(int in_index);
    bool prev_page();
    bool next_page();
    // Lets the pages go; a page that arrives later is dropped.
    void clear();

    bool is_first_page() const { return 0 == page_index_; }
    bool is_last_page() const { return page_count_ - 1 == page_index_; }
    int page_index() const { return page_index_; }
    int page_count() const { return page_count_; }
    const std::string& page_path() const { return page_path_; }
    const std::vector<std::shared_ptr<rt::image>>& pages() const { return pages_; }

private:
    void start_loading();
    void load_page(int in_index);
    void on_page(int in_index, const rt::bitmap& in_bitmap);

    std::function<void()> on_loaded_;
    std::function<void()> on_failed_;
    std::string page_path_;
    int page_count_ = 0;
    int page_index_ = 0;
    bool cleared_ = false;
    std::vector<std::shared_ptr<rt::image>> pages_;
    rt::subscription added_listener_;
};

}  // namespace stages::prologue
