/*
 * Finds how a word ends when read aloud and picks the matching particle from a bracketed pair.
 * ending_of walks back from the end of the UTF-8 text, passes over closing marks and judges the
 * first character that is read, handing digits to number_ending and Latin letters to latin_ending.
 * pair_length and choose both look the pair up in PAIRS through pair_at, so they agree on what
 * counts as a pair. The functions keep no state between calls.
 */
#include "logic/lang/korean_particle.h"

#include <array>
#include <cstdint>

namespace logic::lang {

namespace {

// One way of writing a pair in a text, with the two forms it can turn into. The views point at
// string literals and stay valid for the whole program.
struct particle_pair {
    std::string_view written;
    std::string_view after_consonant;
    std::string_view after_vowel;
    // (으)로 is the one pair where a final ㄹ reads like a vowel.
    bool rieul_as_vowel;
};

// Both orders of the first four pairs are listed, so a text may put either form in the brackets.
// The written forms all differ and are 8 bytes long, so the order of the rows does not matter.
constexpr std::array<particle_pair, 9> PAIRS{{
    {"\xEC\x9D\x84(\xEB\xA5\xBC)", "\xEC\x9D\x84", "\xEB\xA5\xBC", false},  // 을(를)
    {"\xEB\xA5\xBC(\xEC\x9D\x84)", "\xEC\x9D\x84", "\xEB\xA5\xBC", false},  // 를(을)
    {"\xEC\x9D\xB4(\xEA\xB0\x80)", "\xEC\x9D\xB4", "\xEA\xB0\x80", false},  // 이(가)
    {"\xEA\xB0\x80(\xEC\x9D\xB4)", "\xEC\x9D\xB4", "\xEA\xB0\x80", false},  // 가(이)
    {"\xEC\x9D\x80(\xEB\x8A\x94)", "\xEC\x9D\x80", "\xEB\x8A\x94", false},  // 은(는)
    {"\xEB\x8A\x94(\xEC\x9D\x80)", "\xEC\x9D\x80", "\xEB\x8A\x94", false},  // 는(은)
    {"\xEA\xB3\xBC(\xEC\x99\x80)", "\xEA\xB3\xBC", "\xEC\x99\x80", false},  // 과(와)
    {"\xEC\x99\x80(\xEA\xB3\xBC)", "\xEA\xB3\xBC", "\xEC\x99\x80", false},  // 와(과)
    {"(\xEC\x9C\xBC)\xEB\xA1\x9C", "\xEC\x9C\xBC\xEB\xA1\x9C", "\xEB\xA1\x9C", true},  // (으)로
}};

const particle_pair* pair_at(std::string_view in_text) {
    for (const particle_pair& pair : PAIRS)
        if (in_text.substr(0, pair.written.size()) == pair.written) return &pair;
    return nullptr;
}

bool is_continuation(unsigned char in_byte) { return 0x80 == (in_byte & 0xC0); }

// The code point that ends in_text at in_end (exclusive); its start goes to out_start.
std::uint32_t code_point_before(std::string_view in_text, std::size_t in_end, std::size_t& out_start) {
    // in_end must be at least 1, or the subtraction wraps; the loop in ending_of ensures that.
    std::size_t start = in_end - 1;
    while (start > 0 && is_continuation(static_cast<unsigned char>(in_text[start]))) --start;
    out_start = start;
    const auto lead = static_cast<unsigned char>(in_text[start]);
    const std::size_t length = in_end - start;
    std::uint32_t cp = 0;
    if (lead < 0x80) return lead;
    // The lead byte must announce exactly the number of bytes found. A broken sequence gives
    // 0xFFFD, which ending_of reports as unknown.
    if (2 == length && 0xC0 == (lead & 0xE0)) cp = lead & 0x1Fu;
    else if (3 == length && 0xE0 == (lead & 0xF0)) cp = lead & 0x0Fu;
    else if (4 == length && 0xF0 == (lead & 0xF8)) cp = lead & 0x07u;
    else return 0xFFFD;
    // Each further byte adds six bits: for 가 (EA B0 80) the value goes from 0xA to 0x2B0 to
    // 0xAC00.
    for (std::size_t i = start + 1; i < in_end; ++i) cp = (cp << 6) | (static_cast<unsigned char>(in_text[i]) & 0x3Fu);
    return cp;
}

// Marks that close a word or a quote and are not read aloud.
bool is_unread(std::uint32_t in_cp) {
    switch (in_cp) {
        case ' ': case '\n': case '\t': case ')': case ']': case '}': case '"': case '\'':
        case 0x2019: case 0x201D:  // ’ ”
        case 0x300D: case 0x300F: case 0x3011:  // 」 』 】
        case 0xFF09:  // ）
            return true;
        default: return false;
    }
}

bool is_digit(char in_c) { return in_c >= '0' && in_c <= '9'; }

// A number as it is read: its last digit, or the unit its trailing zeros name.
korean_particle::ending number_ending(std::string_view in_text, std::size_t in_end) {
    std::size_t zeros = 0;
    std::size_t at = in_end;
    bool any_other = false;
    char last_non_zero = '0';
    // Walks left from the last digit, passing over thousands commas, and counts zeros until the
    // first other digit. "1,000" gives three zeros and a 1; "21" gives no zeros and a 1, read 일.
    while (at > 0 && (is_digit(in_text[at - 1]) || ',' == in_text[at - 1])) {
        const char c = in_text[--at];
        if (',' == c) continue;
        if ('0' == c && !any_other) {
            ++zeros;
        } else if (!any_other) {
            any_other = true;
            last_non_zero = c;
        }
    }
    using ending = korean_particle::ending;
    if (!any_other) return ending::consonant;  // 영
    if (0 == zeros) {
        switch (last_non_zero) {
            case '1': case '7': case '8': return ending::rieul;       // 일 칠 팔
            case '3': case '6': return ending::consonant;             // 삼 육
            default: return ending::vowel;                            // 이 사 오 구
        }
    }
    // 십 백 천, then 만 억 조 경 for each group of four.
    if (0 != zeros % 4) return ending::consonant;
    // Four zeros end in 만, eight in 억 and sixteen in 경, each with a final consonant; twelve end in
    // 조, which has none.
    return 12 == zeros ? ending::vowel : ending::consonant;
}

korean_particle::ending latin_ending(char in_c) {
    // Setting bit 0x20 makes an ASCII capital small, so one case label serves both; the caller has
    // already made sure in_c is a letter.
    switch (in_c | 0x20) {
        case 'l': case 'r': return korean_particle::ending::rieul;      // 엘 알
        case 'm': case 'n': return korean_particle::ending::consonant;  // 엠 엔
        default: return korean_particle::ending::vowel;
    }
}

}  // namespace

korean_particle::ending korean_particle::ending_of(std::string_view in_word) {
    std::size_t end = in_word.size();
    while (end > 0) {
        std::size_t start = 0;
        const std::uint32_t cp = code_point_before(in_word, end, start);
        if (is_unread(cp)) {
            // Drops the mark and looks again, so several closing marks in a row are passed over. A
            // word made only of such marks, or an empty one, ends as unknown.
            end = start;
            continue;
        }
        if (cp >= 0xAC00 && cp <= 0xD7A3) {
            // Unicode orders Hangul syllables in runs of 28, one for each possible final, with 0
            // for none and 8 for ㄹ. 물 is 0xBB3C, 3900 past the start, and 3900 % 28 is 8, so it
            // ends in rieul.
            const std::uint32_t final_consonant = (cp - 0xAC00) % 28;
            if (0 == final_consonant) return ending::vowel;
            return 8 == final_consonant ? ending::rieul : ending::consonant;
        }
        // Takes end, not start, because number_ending expects the position just past the last
        // digit.
        if (cp < 0x80 && is_digit(static_cast<char>(cp))) return number_ending(in_word, end);
        if (cp < 0x80 && ((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z')) return latin_ending(static_cast<char>(cp));
        return ending::unknown;
    }
    return ending::unknown;
}

std::size_t korean_particle::pair_length(std::string_view in_text) {
    const particle_pair* pair = pair_at(in_text);
    // The length is in bytes, not characters, so a caller can step over the pair in the UTF-8
    // text.
    return pair ? pair->written.size() : 0;
}

std::string korean_particle::choose(std::string_view in_pair, ending in_end) {
    const particle_pair* pair = pair_at(in_pair);
    // Without a pair at the start the whole input comes back unchanged. With one, only the chosen
    // form is returned, and text after the pair is not carried along.
    if (!pair) return std::string(in_pair);
    switch (in_end) {
        case ending::vowel: return std::string(pair->after_vowel);
        // After 물, "(으)로" becomes 로 as after a vowel, while "을(를)" becomes 을 as after any other
        // consonant.
        case ending::rieul: return std::string(pair->rieul_as_vowel ? pair->after_vowel : pair->after_consonant);
        case ending::consonant: return std::string(pair->after_consonant);
        case ending::unknown: break;
    }
    return std::string(pair->written);
}

}  // namespace logic::lang
