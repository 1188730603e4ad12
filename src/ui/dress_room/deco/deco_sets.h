#pragma once
// The five costume sets' furnishings: the heroine's own room from the
// common atlas, and the magician's, viking's, greenbear's and knight's
// rooms from their own atlases. Each needs to be owned by a shared_ptr
// before build() is called.
#include "ui/dress_room/deco/deco_abstract.h"

namespace ui::dress_room::deco {

class deco_normal : public deco_abstract {
public:
    deco_normal() : deco_abstract("") {}
    void build();
};

class deco_magician : public deco_abstract {
public:
    deco_magician() : deco_abstract("room_magician") {}
    void build() { load_atlas("dress_room/room/magician/room_magician.xml", "dress_room/room/magician/room_magician.png", "atf/room_magician.atf"); }

protected:
    void init_contents() override;
};

class deco_viking : public deco_abstract {
public:
    deco_viking() : deco_abstract("room_viking") {}
    void build() { load_atlas("dress_room/room/torr/room_torr.xml", "dress_room/room/torr/room_torr.png", "atf/room_torr.atf"); }

protected:
    void init_contents() override;
};

class deco_greenbear : public deco_abstract {
public:
    deco_greenbear() : deco_abstract("room_greenbear") {}
    void build() {
        load_atlas("dress_room/room/greenbear/room_greenbear.xml", "dress_room/room/greenbear/room_greenbear.png",
                   "atf/room_greenbear.atf");
    }

protected:
    void init_contents() override;
};

class deco_knight : public deco_abstract {
public:
    deco_knight() : deco_abstract("room_knight") {}
    void build() { load_atlas("dress_room/room/knight/room_knight.xml", "dress_room/room/knight/room_knight.png", "atf/room_knight.atf"); }

protected:
    void init_contents() override;
};

}  // namespace ui::dress_room::deco
