#pragma once
// The one source of the five shared texture atlases: an atlas is loaded
// from the resource root on its first request and kept in the shared asset
// registry; the loading circle shows while any load runs, and
// "event_complete_load" tells the waiters when none is left. Also makes
// textures of the pictures compiled into the program.
//
// A waiter subscribes to "event_complete_load", then calls init_outgame or
// init_game: true means everything was in already; otherwise it goes on at
// the first event. The event's payload is an empty record, or holds
// "failed": true when an atlas asked for since the last event could not be
// loaded (it is then not registered).
#include <map>
#include <memory>
#include <string>

#include "loading/loading_hold.h"
#include "runtime/core/off_loop.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/texture.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/event_dispatcher.h"

namespace common_lib::image {

class image_manager : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
    static constexpr const char* KEY_FAILED = "failed";

    static constexpr const char* TEXTURE_ATLAS_OUTGAME = "outgame";
    static constexpr const char* TEXTURE_ATLAS_INGAME = "ingame";
    static constexpr const char* TEXTURE_ATLAS_TILE_ATTACK = "tile_attack";
    static constexpr const char* TEXTURE_ATLAS_TILE = "tile";
    static constexpr const char* TEXTURE_ATLAS_COMMON = "common";
    // Registered by the dress-room decorations and the login screen, which
    // load these atlases themselves.
    static constexpr const char* TEXTURE_ATLAS_ROOM_GREENBEAR = "room_greenbear";
    static constexpr const char* TEXTURE_ATLAS_ROOM_VIKING = "room_viking";
    static constexpr const char* TEXTURE_ATLAS_ROOM_MAGICIAN = "room_magician";
    static constexpr const char* TEXTURE_ATLAS_ROOM_KNIGHT = "room_knight";
    static constexpr const char* TEXTURE_ATLAS_LOGIN = "login";

    static image_manager& getInstance();

    image_manager(const image_manager&) = delete;
    image_manager& operator=(const image_manager&) = delete;

    // The registered atlas; none when it is not in, and then, for one of
    // the five shared atlases, its load starts.
    std::shared_ptr<rt::texture_atlas> get_atlas(const std::string& in_name);
    // A texture of an atlas; none when the atlas is not in (its load
    // starts) or holds no such name.
    std::shared_ptr<rt::texture> get_texture_from_atlas(const std::string& in_atlas, const std::string& in_texture);
    // A texture of a picture compiled into the program; none when there is
    // no such picture. With in_reuse it is kept in the registry and found
    // there the next time.
    std::shared_ptr<rt::texture> get_texture(const std::string& in_name, bool in_reuse = true);
    // Decodes such a picture off the loop for a get_texture() in a later
    // turn, which takes it (waiting, should the thread not be done) rather
    // than decoding it in its own frame; nothing when it is kept already.
    void prepare_texture(const std::string& in_name);
    // Asks for "outgame" and "common"; true when both were in already.
    bool init_outgame();
    // Asks for "tile", "tile_attack" and "ingame"; true when all were in.
    bool init_game();

    // Atlas loads started and not yet answered.
    int loading_count() const { return loading_count_; }

private:
    image_manager();

    static bool is_shared_atlas(const std::string& in_name);
    bool load_file(const std::string& in_name);
    void loading_complete(const std::string& in_name, std::shared_ptr<rt::texture_atlas> in_atlas);

    rt::asset_registry& registry_;
    std::map<std::string, rt::off_loop<rt::bitmap>> prepared_;
    int loading_count_ = 0;
    bool failed_since_event_ = false;
    loading::loading_hold circle_;
};

}  // namespace common_lib::image
