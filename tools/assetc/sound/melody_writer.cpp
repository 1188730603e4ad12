#include "melody_writer.h"

#include "music_scale.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace assetc::sound {
namespace {

constexpr int LOWEST = -2;
constexpr int HIGHEST = 9;

// Rhythms in eighth notes; a negative length is a rest.
const std::vector<std::vector<int>> CALM_RHYTHMS{{4, 4}, {2, 2, 4}, {3, 1, 4}, {2, 2, 2, 2}, {6, 2}, {4, 2, 2}};
const std::vector<std::vector<int>> LIVELY_RHYTHMS{{2, 2, 2, 2}, {1, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 2},
                                                   {3, 1, 2, 2}, {2, -1, 1, 2, 2},   {1, 1, 1, 1, 2, 2}};
const std::vector<std::vector<int>> ENDING_RHYTHMS{{2, 2, 4}, {4, 4}, {2, 6}};

}

melody_writer::melody_writer(bool in_lively, uint32_t in_seed)
    : lively_(in_lively), state_(in_seed * 2654435761u + 1) {}

uint32_t melody_writer::next(uint32_t in_range) {
    // A fixed generator, so the same recipe always builds the same file.
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % in_range;
}

int melody_writer::pick_chord_tone(int in_root, double in_target) {
    // The chord tones nearest where the tune is heading; now and then the
    // second nearest, so a phrase is not fully predictable.
    std::vector<int> candidates;
    for (int octave = -1; octave <= 2; ++octave) {
        for (int degree : music_scale::triad(in_root)) {
            int d = degree + octave * 7;
            if (d >= LOWEST && d <= HIGHEST) candidates.push_back(d);
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [&](int a, int b) { return std::abs(a - in_target) < std::abs(b - in_target); });
    size_t choice = next(10) < 7 ? 0 : 1;
    return candidates[std::min(choice, candidates.size() - 1)];
}

std::vector<melody_note> melody_writer::write_bar(int in_root, char in_letter, int in_bar_in_phrase,
                                                  bool in_phrase_end) {
    // Each phrase follows a contour: A rises and settles home, B sings
    // higher and leans towards the dominant.
    static constexpr double A_CONTOUR[5] = {2, 4, 5, 3, 0};
    static constexpr double B_CONTOUR[5] = {5, 7, 8, 6, 4};
    const double* contour = in_letter == 'B' ? B_CONTOUR : A_CONTOUR;
    const auto& rhythms = in_phrase_end ? ENDING_RHYTHMS : (lively_ ? LIVELY_RHYTHMS : CALM_RHYTHMS);
    const auto& rhythm = rhythms[next(static_cast<uint32_t>(rhythms.size()))];
    std::vector<melody_note> notes;
    int position = 0;
    for (size_t i = 0; i < rhythm.size(); ++i) {
        int length = std::abs(rhythm[i]);
        if (rhythm[i] > 0) {
            const int bar = std::min(in_bar_in_phrase, 3);
            double target = contour[bar] + (contour[bar + 1] - contour[bar]) * position / 8.0;
            bool strong = position % 4 == 0;
            bool last = i + 1 == rhythm.size();
            int degree;
            if (strong || (last && in_phrase_end)) {
                degree = pick_chord_tone(in_root, target);
            } else {
                // Between chord tones the tune steps towards its contour.
                int step = target > previous_ + 0.5 ? 1 : target < previous_ - 0.5 ? -1 : (next(2) == 0 ? -1 : 1);
                if (previous_ + step < LOWEST || previous_ + step > HIGHEST) step = -step;
                degree = previous_ + step;
            }
            notes.push_back({0, position, length, degree});
            previous_ = degree;
        }
        position += length;
    }
    return notes;
}

std::vector<melody_note> melody_writer::write(const std::vector<int>& in_chord_roots) {
    static constexpr char FORM[] = "AABA";
    // A bar already written for the same phrase letter, place and chord is
    // played again; the second A changes only its last bar.
    std::map<std::tuple<char, int, int, bool, bool>, std::vector<melody_note>> written;
    std::vector<melody_note> melody;
    const int bars = static_cast<int>(in_chord_roots.size());
    for (int bar = 0; bar < bars; ++bar) {
        int phrase = bar / 4;
        char letter = FORM[phrase % 4];
        bool phrase_end = bar % 4 == 3 || bar == bars - 1;
        bool variant = phrase % 4 == 1 && phrase_end;
        auto key = std::make_tuple(letter, bar % 4, in_chord_roots[static_cast<size_t>(bar)], phrase_end, variant);
        auto found = written.find(key);
        if (found == written.end()) {
            found =
                written.emplace(key, write_bar(in_chord_roots[static_cast<size_t>(bar)], letter, bar % 4, phrase_end))
                    .first;
        } else if (!found->second.empty()) {
            previous_ = found->second.back().degree;
        }
        for (melody_note note : found->second) {
            note.bar = bar;
            melody.push_back(note);
        }
    }
    return melody;
}

}
