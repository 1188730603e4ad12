/*
 * Builds atlases in stages, with each request kept in a list and looked up by id at every stage.
 * The description is read first; then a kept sheet is used or the file loader is asked for the
 * picture, and finish builds the atlas and answers. A failed read also ends in finish, with no
 * sheet. Apart from that path, a sheet already in use can be emptied with set_aside and filled
 * again with bring_back followed by take_back.
 */
#include "common_lib/file_loader/texture_atlas_loader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/log/log.h"
#include "runtime/display/texture.h"
#include "runtime/io/file_read.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/load_result.h"
#include "runtime/io/url_loader.h"

namespace common_lib::file_loader {

namespace {

void trace(const std::string& in_text) {
    logic::log::log::getInstance().print_trace(texture_atlas_loader::TAG, in_text);
}

}  // namespace

texture_atlas_loader& texture_atlas_loader::getInstance() {
    return common_lib::owner::application().get<texture_atlas_loader>(
        [] { return std::unique_ptr<texture_atlas_loader>(new texture_atlas_loader()); });
}

bool texture_atlas_loader::load(const std::string& in_path_xml, const std::string& in_path_png,
                                const std::string& in_path_atf, atlas_fn in_callback) {
    if (!in_callback) return false;
    // The callbacks carry this id and not a pointer, because entries of loading_vec_ move when
    // others are added or erased while files are being read.
    const std::uint64_t id = ++next_id_;
    loading_vec_.push_back({id, in_path_xml, in_path_png, in_path_atf, "", std::move(in_callback), {}, {}});
    file_loader::getInstance().load_obj(
        in_path_xml, [this, id](const std::string&, std::vector<std::uint8_t> in_bytes) { on_xml(id, std::move(in_bytes)); },
        [this, id](const std::string&) { finish(id, nullptr); });
    return true;
}

void texture_atlas_loader::set_aside(const rt::texture_atlas& in_atlas) {
    rt::texture_source* sheet = in_atlas.sheet() ? in_atlas.sheet()->source() : nullptr;
    if (!sheet) return;
    // The cache holds the same source object the atlas uses, not a copy. It is forgotten before it
    // is emptied, or a later load of the file could be given a sheet without pixels.
    kept_sheets_.forget(sheet);
    sheet->replace(rt::bitmap());
}

sheet_return texture_atlas_loader::bring_back(const std::string& in_path_png, const std::string& in_path_atf) const {
    std::string path = conf::is_mobile() ? in_path_atf : in_path_png;
    auto file = rt::url_loader::local_file(rt::file_roots::current().application_dir(), path);
    return sheet_return([path = std::move(path), file = std::move(file)] {
        // The stamp is taken before the bytes are read. If the file changes in between, the sheet
        // carries the older stamp and does not pass for the new file.
        sheet_read out{path, file, file ? rt::picture_cache::stamp_of(*file) : std::nullopt, {}};
        auto bytes = file ? rt::read_file(*file) : std::nullopt;
        if (bytes) out.read = rt::make_load_result(rt::load_kind::image, std::move(*bytes));
        return out;
    }, sheet_return::taken::later);
}

bool texture_atlas_loader::take_back(const rt::texture_atlas& in_atlas, sheet_return& io_read) {
    if (!io_read.pending()) return false;
    sheet_read back = io_read.take();
    const std::shared_ptr<rt::texture>& whole = in_atlas.sheet();
    if (!whole || !whole->source()) return false;
    // The regions of the atlas were cut from a sheet of this size.
    const rt::bitmap& image = back.read.image;
    // The size is checked against the texture's region because set_aside has emptied the source's
    // own bitmap, while the region still has the size finish gave it. For example, a file that is
    // now 1024 x 512 is refused for a region of 1024 x 1024.
    if (!back.read.ok || image.width() != int(whole->region().width) || image.height() != int(whole->region().height)) {
        trace("the sheet cannot be read back : " + back.path);
        return false;
    }
    whole->source()->replace(std::move(back.read.image));
    // bring_back takes a stamp only when there is a local file, so a stamp here means back.file
    // holds a value too.
    if (back.stamp) kept_sheets_.keep(*back.file, *back.stamp, whole->source_ptr());
    return true;
}

// The pointer is good only until loading_vec_ next changes. Null means the request has already
// been answered.
texture_atlas_loader_data* texture_atlas_loader::find(std::uint64_t in_id) {
    auto it = std::find_if(loading_vec_.begin(), loading_vec_.end(),
                           [&](const texture_atlas_loader_data& in_request) { return in_request.id == in_id; });
    return it == loading_vec_.end() ? nullptr : &*it;
}

void texture_atlas_loader::on_xml(std::uint64_t in_id, std::vector<std::uint8_t> in_bytes) {
    texture_atlas_loader_data* request = find(in_id);
    if (!request) return;
    request->xml_data.assign(in_bytes.begin(), in_bytes.end());
    const bool mobile = conf::is_mobile();
    request->sheet_file =
        rt::url_loader::local_file(rt::file_roots::current().application_dir(), mobile ? request->path_atf : request->path_png);
    if (request->sheet_file) {
        if (auto kept = kept_sheets_.find(*request->sheet_file)) {
            // This call erases the request, so the request pointer must not be used after it.
            finish(in_id, std::move(kept));
            return;
        }
        // Stamped before the picture is loaded, so that a change to the file during the load is
        // not hidden by a newer stamp.
        request->sheet_stamp = rt::picture_cache::stamp_of(*request->sheet_file);
    }
    // Either sheet is a picture, read and decoded off the loop: a big sheet
    // costs the frame it arrives in nothing.
    file_loader::getInstance().load_img(mobile ? request->path_atf : request->path_png,
                                        [this, in_id](const std::string& in_url, const rt::bitmap& in_bitmap) {
                                            on_picture(in_id, in_url, in_bitmap);
                                        });
}

void texture_atlas_loader::on_picture(std::uint64_t in_id, const std::string& in_url, const rt::bitmap& in_bitmap) {
    // The texture made next holds the pixels; the file loader's cache need not.
    file_loader::getInstance().dispose_img(in_url);
    // The file loader hands its callbacks a bitmap of its own, not a reference into its cache, so
    // the pixels outlast the drop above.
    on_sheet(in_id, in_bitmap);
}

void texture_atlas_loader::on_sheet(std::uint64_t in_id, rt::bitmap in_sheet) {
    texture_atlas_loader_data* request = find(in_id);
    if (!request) return;
    std::shared_ptr<rt::texture_source> sheet;
    // An empty picture leaves the sheet null, which finish answers with no atlas.
    if (!in_sheet.empty()) sheet = std::make_shared<rt::texture_source>(std::move(in_sheet));
    // A sheet without a local file or a stamp is still used for this request, but it is not kept
    // for later ones.
    if (sheet && request->sheet_file && request->sheet_stamp)
        kept_sheets_.keep(*request->sheet_file, *request->sheet_stamp, sheet);
    finish(in_id, std::move(sheet));
}

void texture_atlas_loader::finish(std::uint64_t in_id, std::shared_ptr<rt::texture_source> in_sheet) {
    texture_atlas_loader_data* found = find(in_id);
    if (!found) return;
    // Taken off the list before the callback runs, so a callback may call load again, and a second
    // finish for this id finds nothing to answer.
    texture_atlas_loader_data request = std::move(*found);
    // The pointer's distance from the start of the storage is the entry's index: the third entry
    // gives 2, and begin() + 2 is erased.
    loading_vec_.erase(loading_vec_.begin() + (found - loading_vec_.data()));

    std::shared_ptr<rt::texture_atlas> atlas;
    if (in_sheet) {
        // The size is read before the next statement moves the pointer away. A 1024 x 512 sheet
        // gives the region 0, 0, 1024, 512.
        const rt::rect whole{0, 0, double(in_sheet->width()), double(in_sheet->height())};
        atlas = rt::texture_atlas::parse(std::make_shared<rt::texture>(std::move(in_sheet), whole), request.xml_data);
    }
    if (!atlas) trace("the atlas cannot be built : " + request.path_xml);
    // No check for an empty callback is needed, since load refuses one. The atlas is null when
    // there was no sheet or the description could not be parsed.
    request.callback(std::move(atlas));
}

}  // namespace common_lib::file_loader
