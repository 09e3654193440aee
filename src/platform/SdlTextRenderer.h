#pragma once
// Text for the SDL renderer with SDL2_ttf (loaded when text is first drawn): lines laid out in a
// box (alignment, wrapping, CJK breaks anywhere, Latin at spaces), an optional outline, and
// rendered blocks kept as textures in a least-recently-used cache keyed by text, size, colours,
// outline and wrap width. The text's alpha is applied when drawing, so a fade reuses one texture.
// Many new blocks at once (a scene's first frame) are rendered on a few threads, each with
// fonts of its own: the font library shares nothing between fonts but the opening of them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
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
    /// Renders the blocks of the texts not cached yet, several at a time when there are
    /// several, so that drawing them finds them made.
    void Prepare(const std::vector<const TextDraw*>& texts);
    /// The frame is drawn: the keys Prepare made for it are forgotten.
    void EndFrame() {
        keyed_.clear();
        nextKeyed_ = 0;
    }
    /// Most threads (this one included) that render blocks at once.
    int maxThreads = 4;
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
    /// Open fonts by (size, outline); a set is used by one thread at a time.
    using FontSet = std::map<std::pair<int, int>, TTF_Font*>;
    /// Starts the font library and maps the file on the first call; false (logged once)
    /// when either fails or the library could not open the file.
    bool LoadFont();
    TTF_Font* Font(FontSet& set, int px, int outlinePx);
    std::vector<std::string> Layout(FontSet& set, const std::string& text, int px, float wrapWidth);
    Block* Find(const std::string& key);
    static std::string Key(const TextDraw& text);
    /// The block's pixels: touches no renderer, only the fonts of `set`. Null if none.
    SDL_Surface* Raster(FontSet& set, const TextDraw& text);
    /// Makes the block's texture and caches it (frees the surface).
    Block* Adopt(const std::string& key, SDL_Surface* canvas);
    static int PixelSize(float fontPx);
    static int OutlinePixels(const TextDraw& text);
    /// False for a text with nothing to show (empty, transparent, or a broken box).
    static bool Drawable(const TextDraw& text);

    SDL_Renderer* renderer_;
    const TtfLibrary* ttf_ = nullptr;  ///< set by LoadFont; null while no text is drawn
    std::string fontPath_;
    bool fontTried_ = false;
    bool ttfStarted_ = false;
    std::atomic<bool> fontUnusable_ = false;  ///< the font library could not open the file
    std::unique_ptr<MappedFile> font_;
    FontSet fonts_;                 ///< this thread's
    std::vector<FontSet> helpers_;  ///< one for each helper thread of Prepare
    std::mutex opening_;            ///< the library opens one font at a time
    /// The keys of the texts last handed to Prepare, in order, and the next one to draw.
    std::vector<std::pair<const TextDraw*, std::string>> keyed_;
    size_t nextKeyed_ = 0;
    std::list<Block> lru_;  ///< most recent first
    std::unordered_map<std::string, std::list<Block>::iterator> index_;
};

}  // namespace lp
