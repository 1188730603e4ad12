#include "runtime/text/ttf_face.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "runtime/text/glyph_blit.h"

namespace rt {

namespace {

std::uint64_t opened_sizes = 0;

// The size a face is first opened at, before any text asks for one.
constexpr int OPENED_PIXELS = 16;

// The font from its bytes, held or mapped from its file.
TTF_Font* open_font(const std::uint8_t* in_bytes, std::size_t in_size, int in_face_index, int in_pixels) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(in_bytes, static_cast<int>(in_size));
    if (!rw) return nullptr;
    // SDL_ttf sizes at 72 dpi, where a point is a pixel; the font closes the
    // stream when it is closed.
    return TTF_OpenFontIndexRW(rw, 1, in_pixels, in_face_index);
}

// SDL_ttf's glyph surface as straight RGBA bytes.
bitmap to_bitmap(SDL_Surface* in_surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(in_surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return {};
    bitmap out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + std::size_t(y) * rgba->w * 4, static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

// The one SDL_ttf font (one FreeType face) of a registered face, set to
// the size and boldness the glyph asked for next. Every size shares it:
// a face per size would keep its own copy of the font's tables, and
// changing size only matters when a glyph is not yet in a size's cache.
class ttf_face::shared_font {
public:
    explicit shared_font(TTF_Font* in_font) : font_(in_font) {}
    ~shared_font() { TTF_CloseFont(font_); }
    shared_font(const shared_font&) = delete;
    shared_font& operator=(const shared_font&) = delete;

    TTF_Font* at(int in_pixels, bool in_bold) {
        if (in_pixels != pixels_) {
            TTF_SetFontSize(font_, in_pixels);
            pixels_ = in_pixels;
        }
        if (in_bold != bold_) {
            TTF_SetFontStyle(font_, in_bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            bold_ = in_bold;
        }
        return font_;
    }
    // Which glyphs the face holds does not depend on its size.
    bool has_glyph(char32_t in_cp) const { return TTF_GlyphIsProvided32(font_, in_cp) != 0; }

private:
    TTF_Font* font_;
    int pixels_ = OPENED_PIXELS;
    bool bold_ = false;
};

class ttf_face::sized : public sized_font {
public:
    sized(shared_font& in_font, int in_pixels, bool in_bold)
        : font_(in_font), pixels_(in_pixels), bold_(in_bold),
          ascent_(TTF_FontAscent(in_font.at(in_pixels, in_bold))),
          line_height_(TTF_FontLineSkip(in_font.at(in_pixels, in_bold))) {}

    bool has_glyph(char32_t in_cp) const override { return font_.has_glyph(in_cp); }
    double advance(char32_t in_cp) override { return glyph_of(in_cp).advance; }
    double ascent() const override { return ascent_; }
    double line_height() const override { return line_height_; }

    void draw_glyph(char32_t in_cp, bitmap& io_target, double in_pen_x, double in_baseline_y) override {
        const glyph& g = glyph_of(in_cp);
        if (g.picture.empty()) return;
        glyph_blit::draw(io_target, g.picture, int(std::lround(in_pen_x)) - g.origin_x,
                         int(std::lround(in_baseline_y)) - ascent_);
    }

private:
    struct glyph {
        bitmap picture;     // white with coverage in alpha; empty for blanks
        int origin_x = 0;   // where the pen sits inside the picture
        int advance = 0;
    };

    const glyph& glyph_of(char32_t in_cp) {
        auto it = glyphs_.find(in_cp);
        if (it != glyphs_.end()) return it->second;
        TTF_Font* font = font_.at(pixels_, bold_);
        glyph g;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(font, in_cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
        // A glyph reaching left of its pen is drawn shifted right inside its picture.
        g.origin_x = minx < 0 ? -minx : 0;
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, in_cp, SDL_Color{255, 255, 255, 255})) {
            g.picture = to_bitmap(s);
            SDL_FreeSurface(s);
        }
        return glyphs_.emplace(in_cp, std::move(g)).first->second;
    }

    shared_font& font_;
    int pixels_;
    bool bold_;
    int ascent_;
    int line_height_;
    std::unordered_map<char32_t, glyph> glyphs_;
};

ttf_face::ttf_face(std::vector<std::uint8_t> in_file_bytes, const std::filesystem::path& in_file_path,
                   int in_face_index)
    : file_bytes_(std::move(in_file_bytes)),
      mapped_(in_file_path.empty() ? nullptr : std::make_unique<mapped_file>(in_file_path)),
      face_index_(in_face_index) {}

const std::uint8_t* ttf_face::font_data() const { return mapped_ ? mapped_->data() : file_bytes_.data(); }

std::size_t ttf_face::font_size() const { return mapped_ ? mapped_->size() : file_bytes_.size(); }

ttf_face::~ttf_face() = default;

std::unique_ptr<ttf_face> ttf_face::open(std::vector<std::uint8_t> in_file_bytes, int in_face_index,
                                         std::string& out_error) {
    if (in_file_bytes.empty()) {
        out_error = "no font data";
        return nullptr;
    }
    return probed(std::unique_ptr<ttf_face>(new ttf_face(std::move(in_file_bytes), {}, in_face_index)), out_error);
}

std::unique_ptr<ttf_face> ttf_face::open_file(const std::filesystem::path& in_path, int in_face_index,
                                              std::string& out_error) {
    if (in_path.empty()) {
        out_error = "no font file";
        return nullptr;
    }
    return probed(std::unique_ptr<ttf_face>(new ttf_face({}, in_path, in_face_index)), out_error);
}

// Opened once here so a bad file is refused at registration, not at first draw.
std::unique_ptr<ttf_face> ttf_face::probed(std::unique_ptr<ttf_face> in_face, std::string& out_error) {
    if (0 == in_face->font_size()) {
        out_error = "cannot read the font file";
        return nullptr;
    }
    TTF_Font* probe = open_font(in_face->font_data(), in_face->font_size(), in_face->face_index_, OPENED_PIXELS);
    if (!probe) {
        out_error = TTF_GetError();
        return nullptr;
    }
    TTF_CloseFont(probe);
    return in_face;
}


sized_font* ttf_face::at_size(int in_pixels, bool in_bold) {
    int px = std::max(1, in_pixels);
    auto key = std::make_pair(px, in_bold);
    auto it = sizes_.find(key);
    if (it != sizes_.end()) return it->second.get();
    if (!font_) {
        TTF_Font* f = open_font(font_data(), font_size(), face_index_, OPENED_PIXELS);
        if (!f) return nullptr;
        font_ = std::make_unique<shared_font>(f);
    }
    ++opened_sizes;
    return sizes_.emplace(key, std::make_unique<sized>(*font_, px, in_bold)).first->second.get();
}

std::uint64_t ttf_face::sizes_opened() { return opened_sizes; }

}  // namespace rt
