// The language table, as the build carries it: the input is the table's
// text, enciphered here with the settings' key as the asset build does, then
// read by the language manager, and every text id looked up and filled with
// its placeholders as the screens do. The text itself is also read as it
// stands, as a build that does not encipher it would. An empty table
// afterwards leaves no text behind for the next input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util_crypt.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    kolu_fuzz::fuzz_env::get();
    const logic::util::util_crypt& crypt = logic::util::util_crypt::getInstance();
    logic::lang::lang_manager& lang = logic::lang::lang_manager::getInstance();
    const std::string_view text = kolu_fuzz::as_text(in_data, in_size);

    lang.load_table(text);
    if (lang.load_table(crypt.encrypt(text))) {
        for (const auto& id : logic::lang::lang_enum::all())
            logic::lang::lang_format::fill(logic::lang::text_of(*id.value), {"kolu", "{1}", "12"});
    }
    if (!lang.load_table(crypt.encrypt("{}"))) kolu_fuzz::fail("the empty table does not load");
    return 0;
}
