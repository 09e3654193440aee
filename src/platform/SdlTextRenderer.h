#pragma once
// Text for the SDL renderer with SDL2_ttf (loaded when text is first drawn): lines laid out in a
// box (alignment, wrapping, CJK breaks anywhere, Latin at spaces), an optional outline, and
// rendered blocks kept as textures in a least-recently-used cache keyed by text, size, colours,
// outline and wrap width. The text's alpha is applied when drawing, so a fade reuses one texture.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/RenderBackend.h"
#include "platform/MappedFile.h"

namespace lp {

class TtfLibrary;

class SdlTextRenderer {
public:
    /// The font file is mapped when text is first measured or drawn (never, headless);
    /// sizes are opened from it on demand.
    SdlTextRenderer(SDL_Renderer* renderer, const std::string& fontPath);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    /// Whether the font can be used (loads it if no text has been drawn yet).
    bool hasFont() { return LoadFont(); }
    void Draw(const TextDraw& text);
    /// Width of the widest line and height of all lines, in pixels.
    Vec2 Measure(const std::string& text, float fontPx);
    /// The lines a text breaks into at a font size within `wrapWidth` (0: no wrapping).
    std::vector<std::string> Layout(const std::string& text, int fontPx, float wrapWidth);

    int cachedBlocks() const { return static_cast<int>(lru_.size()); }
    /// Most blocks kept; the least recently drawn go first.
    size_t capacity = 256;

private:
    struct Block {
        std::string key;
        SDL_Texture* texture;
        int width, height;
    };
    /// Starts the font library and maps the file on the first call; false (logged once)
    /// when either fails or the library could not open the file.
    bool LoadFont();
    TTF_Font* Font(int px, int outlinePx);
    Block* Find(const std::string& key);
    Block* Render(const std::string& key, const TextDraw& text, int px, int outlinePx);
    static int PixelSize(float fontPx);

    SDL_Renderer* renderer_;
    const TtfLibrary* ttf_ = nullptr;  ///< set by LoadFont; null while no text is drawn
    std::string fontPath_;
    bool fontTried_ = false;
    bool ttfStarted_ = false;
    bool fontUnusable_ = false;  ///< the font library could not open the file
    std::unique_ptr<MappedFile> font_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  ///< by (size, outline)
    std::list<Block> lru_;                            ///< most recent first
    std::unordered_map<std::string, std::list<Block>::iterator> index_;
};

}  // namespace lp
