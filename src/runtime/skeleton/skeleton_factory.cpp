#include "runtime/skeleton/skeleton_factory.h"

#include <cstdio>
#include <optional>

#include "runtime/codec/sha1.h"
#include "runtime/core/loop.h"
#include "runtime/core/off_loop.h"
#include "runtime/io/file_loader.h"
#include "runtime/render/bitmap.h"
#include "runtime/skeleton/skeleton_pack.h"

namespace rt {

namespace {

// One requester waiting for its answer.
struct waiter {
    skeleton_load_fn fn;
    bool joined = false;  // asked for a name that was already loading or loaded
    bool answered = false;
    bool cancelled = false;
};

void answer(const std::shared_ptr<waiter>& in_waiter, skeleton_load_status in_status, const std::string& in_name) {
    if (in_waiter->cancelled || in_waiter->answered) return;
    in_waiter->answered = true;
    if (in_waiter->fn) in_waiter->fn(in_status, in_name);
}

// The requester's hold on a parse: dropping it silences the answer, while
// the decode itself goes on for the other requesters of the name.
class parse_request final : public load_operation {
public:
    explicit parse_request(std::shared_ptr<waiter> in_waiter) : waiter_(std::move(in_waiter)) {}
    ~parse_request() override { waiter_->cancelled = true; }
    bool finished() const override { return waiter_->answered; }

private:
    std::shared_ptr<waiter> waiter_;
};

// A pack file being read, then parsed.
class pack_file_request final : public load_operation {
public:
    // Starts the parse of the file's bytes; nothing when the factory is gone.
    using parse_fn = std::function<std::optional<load_handle>(const std::vector<std::uint8_t>&, skeleton_load_fn)>;

    pack_file_request(skeleton_load_fn in_done, parse_fn in_parse) : done_(std::move(in_done)), parse_(std::move(in_parse)) {}
    bool finished() const override { return finished_; }

    void start(const std::function<load_handle(load_callbacks)>& in_load) {
        file_ = in_load(load_callbacks{[this](load_result r) { on_file(std::move(r)); }, {}});
    }

private:
    void on_file(load_result in_result) {
        if (!in_result.ok) {
            std::fprintf(stderr, "skeleton: %s\n", in_result.error.c_str());
            finish(skeleton_load_status::failed, "");
            return;
        }
        auto parsing = parse_(in_result.bytes, [this](skeleton_load_status s, const std::string& n) { finish(s, n); });
        if (parsing)
            parsing_ = std::move(*parsing);
        else
            finish(skeleton_load_status::failed, "");
    }
    // The last thing done: the requester may drop this request in its callback.
    void finish(skeleton_load_status in_status, const std::string& in_name) {
        finished_ = true;
        auto done = done_;
        if (done) done(in_status, in_name);
    }

    skeleton_load_fn done_;
    parse_fn parse_;
    load_handle file_;
    load_handle parsing_;
    bool finished_ = false;
};

// One sheet's decode off the loop, shared by the packs that carry its
// bytes while it runs: the texture is made once, when the first of them
// takes it in the turn after its parse. Or a sheet decoded before, held
// for a pack that carries it until its turn comes.
class sheet_decode {
public:
    explicit sheet_decode(std::vector<std::uint8_t> in_png)
        : work_([png = std::move(in_png)] { return bitmap::decode(png); }) {}
    explicit sheet_decode(const std::shared_ptr<texture_source>& in_decoded)
        : made_(std::make_shared<texture>(in_decoded, whole(*in_decoded))) {}
    static rect whole(const texture_source& in_sheet) {
        return {0, 0, double(in_sheet.width()), double(in_sheet.height())};
    }
    // Null when the bytes are not a picture.
    std::shared_ptr<texture> take() {
        if (work_.pending()) {
            bitmap pixels = work_.take();
            if (!pixels.empty()) made_ = texture::from_bitmap(std::move(pixels));
        }
        return made_;
    }

private:
    off_loop<bitmap> work_;
    std::shared_ptr<texture> made_;
};

}  // namespace

struct skeleton_factory::state {
    struct entry {
        std::shared_ptr<const skeleton_data> data;
        std::shared_ptr<texture_atlas> atlas;  // set once loaded
        std::vector<std::shared_ptr<waiter>> waiters;
    };
    asset_registry* registry;
    std::map<std::string, entry> entries;
    // The sheets decoded, by the SHA-1 of their PNG bytes: skeletons packed
    // on one sheet carry it byte for byte, and draw from one texture while
    // any of them holds it; and the decodes under way, which a pack of the
    // same bytes joins.
    std::map<std::string, std::weak_ptr<texture_source>> sheets;
    std::map<std::string, std::weak_ptr<sheet_decode>> decodes;

    // The decode of a pack's sheet, started off the loop unless its bytes
    // are decoded already or being decoded.
    std::shared_ptr<sheet_decode> decode_of(const std::string& in_digest, std::vector<std::uint8_t> in_png) {
        std::erase_if(sheets, [](const auto& in_kept) { return in_kept.second.expired(); });
        std::erase_if(decodes, [](const auto& in_running) { return in_running.second.expired(); });
        if (auto kept = sheets.find(in_digest); sheets.end() != kept) return std::make_shared<sheet_decode>(kept->second.lock());
        if (auto running = decodes.find(in_digest); decodes.end() != running) return running->second.lock();
        auto started = std::make_shared<sheet_decode>(std::move(in_png));
        decodes[in_digest] = started;
        return started;
    }

    // The texture of a sheet: the one already decoded from the same bytes
    // while it is alive, else its decode's; null when it cannot be decoded.
    std::shared_ptr<texture> sheet_texture(const std::string& in_digest, sheet_decode& io_decode) {
        if (auto found = sheets.find(in_digest); sheets.end() != found)
            if (std::shared_ptr<texture_source> alive = found->second.lock())
                return std::make_shared<texture>(alive, sheet_decode::whole(*alive));
        std::shared_ptr<texture> made = io_decode.take();
        if (made) sheets[in_digest] = made->source_ptr();
        return made;
    }

    // Runs in a later turn: takes the sheet's decode, registers the atlas
    // and answers everyone waiting for the name.
    void finish_decode(const std::string& in_name, const std::string& in_xml, const std::string& in_digest,
                       const std::shared_ptr<sheet_decode>& in_decode) {
        auto it = entries.find(in_name);
        if (it == entries.end()) return;
        auto waiters = std::move(it->second.waiters);
        it->second.waiters.clear();
        std::shared_ptr<texture_atlas> atlas;
        if (std::shared_ptr<texture> sheet = sheet_texture(in_digest, *in_decode))
            atlas = texture_atlas::parse(sheet, in_xml);
        if (!atlas) {
            std::fprintf(stderr, "skeleton %s: the sheet or its atlas cannot be read\n", in_name.c_str());
            entries.erase(it);
            for (auto& w : waiters) answer(w, skeleton_load_status::failed, in_name);
            return;
        }
        it->second.atlas = atlas;
        registry->add_atlas(in_name, atlas);
        // Answers may start other loads; nothing of this entry is touched after.
        for (auto& w : waiters)
            answer(w, w->joined ? skeleton_load_status::already_there : skeleton_load_status::loaded, in_name);
    }
};

skeleton_factory& skeleton_factory::main() {
    static skeleton_factory factory(asset_registry::main());
    return factory;
}

skeleton_factory::skeleton_factory(asset_registry& in_registry) : state_(std::make_shared<state>()) {
    state_->registry = &in_registry;
}

skeleton_factory::~skeleton_factory() = default;

load_handle skeleton_factory::parse_pack(const std::vector<std::uint8_t>& in_bytes, skeleton_load_fn in_done) {
    return parse_into(state_, in_bytes, std::move(in_done));
}

load_handle skeleton_factory::parse_into(const std::shared_ptr<state>& in_state, const std::vector<std::uint8_t>& in_bytes,
                                         skeleton_load_fn in_done) {
    auto w = std::make_shared<waiter>();
    w->fn = std::move(in_done);
    load_handle handle(std::make_unique<parse_request>(w));
    auto fail_later = [&](const std::string& in_why) {
        std::fprintf(stderr, "skeleton pack: %s\n", in_why.c_str());
        loop::current().post([w] { answer(w, skeleton_load_status::failed, ""); });
        return std::move(handle);
    };
    auto pack = skeleton_pack::read(in_bytes);
    if (!pack) return fail_later("not a skeleton pack");
    std::string error;
    auto data = skeleton_data::parse(pack->json, &error);
    if (!data) return fail_later("bad skeleton data: " + error);

    const std::string& name = data->name();
    if (auto it = in_state->entries.find(name); it != in_state->entries.end()) {
        w->joined = true;
        if (it->second.atlas)
            loop::current().post([w, name] { answer(w, skeleton_load_status::already_there, name); });
        else
            it->second.waiters.push_back(w);
        return handle;
    }
    in_state->entries[name] = state::entry{data, nullptr, {w}};
    std::weak_ptr<state> weak = in_state;
    // The sheet is decoded off the loop from now on, and taken in the next
    // turn (waiting for it should it not be done): the frame it arrives in
    // pays for no decode.
    std::string digest = sha1::hex(pack->sheet);
    std::shared_ptr<sheet_decode> decode = in_state->decode_of(digest, std::move(pack->sheet));
    loop::current().post([weak, name, xml = std::move(pack->atlas_xml), digest = std::move(digest), decode] {
        // A factory gone meanwhile has nobody left to answer.
        if (auto st = weak.lock()) st->finish_decode(name, xml, digest, decode);
    });
    return handle;
}

load_handle skeleton_factory::load_pack(const std::filesystem::path& in_path, skeleton_load_fn in_done) {
    return load_file([&](load_callbacks in_callbacks) {
        return file_loader::load(in_path, load_kind::bytes, std::move(in_callbacks));
    }, std::move(in_done));
}

load_handle skeleton_factory::load_pack(const std::filesystem::path& in_root, std::string_view in_relative,
                                        skeleton_load_fn in_done) {
    return load_file([&](load_callbacks in_callbacks) {
        return file_loader::load(in_root, in_relative, load_kind::bytes, std::move(in_callbacks));
    }, std::move(in_done));
}

load_handle skeleton_factory::load_file(const std::function<load_handle(load_callbacks)>& in_load,
                                        skeleton_load_fn in_done) {
    std::weak_ptr<state> weak = state_;
    auto parse = [weak](const std::vector<std::uint8_t>& in_bytes, skeleton_load_fn in_fn) -> std::optional<load_handle> {
        if (auto st = weak.lock()) return parse_into(st, in_bytes, std::move(in_fn));
        return std::nullopt;
    };
    auto request = std::make_unique<pack_file_request>(std::move(in_done), std::move(parse));
    request->start(in_load);
    return load_handle(std::move(request));
}

void skeleton_factory::clear() { state_->entries.clear(); }

bool skeleton_factory::unload(const std::string& in_name) {
    auto it = state_->entries.find(in_name);
    if (it == state_->entries.end() || !it->second.atlas) return false;
    // Only the atlas this skeleton registered: another may have replaced it.
    if (state_->registry->get_atlas(in_name) == it->second.atlas) state_->registry->remove_atlas(in_name);
    state_->entries.erase(it);
    return true;
}

bool skeleton_factory::is_loaded(const std::string& in_name) const {
    auto it = state_->entries.find(in_name);
    return it != state_->entries.end() && it->second.atlas;
}

bool skeleton_factory::is_loading(const std::string& in_name) const {
    auto it = state_->entries.find(in_name);
    return it != state_->entries.end() && !it->second.atlas;
}

std::shared_ptr<const skeleton_data> skeleton_factory::data(const std::string& in_name) const {
    return is_loaded(in_name) ? state_->entries.at(in_name).data : nullptr;
}

std::shared_ptr<armature> skeleton_factory::build_armature(const std::string& in_armature_name) const {
    // Data name = armature name, so the skeleton of that name is asked first.
    auto build = [&](const state::entry& e) -> std::shared_ptr<armature> {
        if (!e.atlas) return nullptr;
        auto* arm = e.data->armature(in_armature_name);
        return arm ? std::make_shared<armature>(e.data, *arm, e.atlas) : nullptr;
    };
    if (auto it = state_->entries.find(in_armature_name); it != state_->entries.end())
        if (auto a = build(it->second)) return a;
    for (auto& [name, e] : state_->entries)
        if (auto a = build(e)) return a;
    return nullptr;
}

std::shared_ptr<image> skeleton_factory::make_image(const std::string& in_atlas, const std::string& in_texture) const {
    auto atlas = state_->registry->get_atlas(in_atlas);
    auto tex = atlas ? atlas->get_texture(in_texture) : nullptr;
    if (!tex) return nullptr;
    auto img = std::make_shared<image>(tex);
    img->set_pivot_x(tex->width() / 2);
    img->set_pivot_y(tex->height() / 2);
    return img;
}

}  // namespace rt
