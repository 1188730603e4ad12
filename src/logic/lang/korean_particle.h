#pragma once
// Korean particles whose form hangs on the word before them: 을/를, 이/가,
// 은/는, 와/과 and (으)로. A text of the language table writes the form for a
// word with a final consonant and the other in brackets ("{0}을(를)"); once
// the word is known the pair becomes the one form that reads right.
#include <string>
#include <string_view>

namespace logic::lang {

class korean_particle {
public:
    // How the end of a word is read aloud.
    enum class ending { vowel, rieul, consonant, unknown };

    // The last sound of in_word: Hangul from its final consonant, digits as
    // the number is read (10 "십", 1,000 "천"), Latin letters by their names
    // ("L" "엘"). Closing brackets, quotes and spaces at the end are not read.
    static ending ending_of(std::string_view in_word);

    // The length of the bracketed pair that starts in_text, or 0.
    static std::size_t pair_length(std::string_view in_text);
    // The one form of the pair that starts in_pair for a word with in_end; a
    // word whose end cannot be read keeps the pair as written.
    static std::string choose(std::string_view in_pair, ending in_end);
};

}  // namespace logic::lang
