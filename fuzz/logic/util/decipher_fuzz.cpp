// The deciphering of enciphered text (answers, tables, the language file,
// stores): Base64, then AES-128-CBC with the zero-filled last block, under
// the build settings' key. Whatever deciphers must come back the same after
// enciphering it again, as a store that is read and saved must.
#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/util/util_crypt.h"
#include "runtime/codec/base64.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    kolu_fuzz::fuzz_env::get();
    const std::string_view text = kolu_fuzz::as_text(in_data, in_size);
    const logic::util::util_crypt& crypt = logic::util::util_crypt::getInstance();

    if (const auto bytes = rt::base64::decode(text)) {
        const auto again = rt::base64::decode(rt::base64::encode(*bytes));
        if (!again || *again != *bytes) kolu_fuzz::fail("Base64 does not read back what it wrote");
    }
    if (const auto plain = crypt.decrypt(text)) {
        const auto again = crypt.decrypt(crypt.encrypt(*plain));
        if (!again || *again != *plain) kolu_fuzz::fail("a deciphered text does not come back from enciphering it");
    }
    return 0;
}
