/*
 * Each call builds the device settings anew from conf's settings.
 */
#include "com/peko/extension_settings.h"

#include "conf.h"

namespace com::peko {

rt::device_settings read_extension_settings() { return rt::device_settings::from_json(conf::settings()); }

}  // namespace com::peko
