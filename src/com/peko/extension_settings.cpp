#include "com/peko/extension_settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "conf.h"
#include "runtime/codec/json_codec.h"
#include "runtime/io/file_roots.h"

namespace com::peko {

rt::device_settings read_extension_settings() {
    std::filesystem::path path = rt::file_roots::current().application_dir() / conf::SETTINGS_FILE;
    if (const char* other = std::getenv(conf::SETTINGS_ENV); other && *other) path = other;
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    const rt::json_parse_result parsed = rt::json_codec::parse(text.str());
    return parsed.ok() ? rt::device_settings::from_json(parsed.value) : rt::device_settings{};
}

}  // namespace com::peko
