#pragma once
// What the desktop stand-ins of the device and store extensions answer,
// taken from the game's one settings file as conf has read it (the one the
// environment names, else settings.json in the application directory). A
// missing or unreadable file gives the stand-ins' defaults.
#include "runtime/device/device_settings.h"

namespace com::peko {

rt::device_settings read_extension_settings();

}  // namespace com::peko
