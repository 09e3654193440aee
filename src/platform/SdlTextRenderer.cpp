/*
 * Turns UTF-8 text into one texture per block, with wrapping, alignment and outline already in it,
 * and keeps the blocks in a least-recently-used cache. Draw builds a key from what shapes the
 * pixels, asks Find for it, and on a miss lets Raster paint a surface that Adopt uploads. Prepare
 * does the painting for a batch beforehand on several threads, each with its own set of fonts,
 * while textures are made on the calling thread. Fonts are opened on demand from one mapped file;
 * without it text is left out and Measure gives an estimate.
 */
#include "platform/SdlTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>

#include "core/Log.h"
#include "platform/SdlLibrary.h"
#include "platform/TtfLibrary.h"

namespace lp {

namespace {

// `opaque` ignores the colour's alpha. The fill is rendered that way because Draw applies the
// alpha later, so fading text keeps using one block.
SDL_Color ToSdl(Color c, bool opaque = false) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), opaque ? Uint8{255} : b(c.a)};
}

/// Byte length of the UTF-8 sequence starting with `lead` (1 for stray bytes).
size_t CodePointLength(unsigned char lead) {
    // Tested from the highest lead byte down: 0xE4 is below 0xF0 but not below 0xE0, so its
    // sequence has 3 bytes.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

/// Splits a line into pieces that wrapping must keep whole: a Latin word, a run of spaces,
/// or a single wide (multi-byte) character, which may break anywhere.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        // Cut to what is left, so a sequence broken off at the end of the line stays within the
        // string.
        size_t len = std::min(CodePointLength(c), line.size() - i);
        if (c >= 0x80) {
            out.push_back(line.substr(i, len));
            i += len;
            continue;
        }
        // An ASCII piece is either all spaces or free of them: "ab  cd" gives "ab", "  " and "cd".
        // The first byte always matches its own kind, so the loop moves on by at least one.
        bool space = c == ' ';
        size_t j = i;
        while (j < line.size() && static_cast<unsigned char>(line[j]) < 0x80 &&
               (line[j] == ' ') == space)
            ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

// Opens nothing yet; the first request for a font does.
SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), fontPath_(fontPath) {}

bool SdlTextRenderer::LoadFont() {
    // The file is tried once, and later calls repeat the outcome. A font that failed to open
    // counts as a failure too.
    if (fontTried_) return font_ != nullptr && !fontUnusable_;
    fontTried_ = true;
    ttf_ = TtfLibrary::Get();
    if (!ttf_) return false;  // logged by the loader: text is left out, the game goes on
    if (ttf_->Init() != 0) {
        Log::Error(std::string("字体库初始化失败: ") + Sdl().GetError());
        return false;
    }
    // Tells the destructor that Init succeeded and has to be matched by Quit.
    ttfStarted_ = true;
    auto file = std::make_unique<MappedFile>(fontPath_);
    if (file->empty()) {
        Log::Error("找不到字体文件: " + fontPath_);
        return false;
    }
    // Kept as a member because open fonts go on reading from this memory. It is set only for a
    // file with content, so a non-null font_ has data.
    font_ = std::move(file);
    return true;
}

// Fonts are closed before Quit shuts the library down, and the mapped file goes after both, as a
// member. The textures need the renderer to be still alive. Without the library the sets are
// empty, so ttf_ is not touched.
SdlTextRenderer::~SdlTextRenderer() {
    for (Block& b : lru_) Sdl().DestroyTexture(b.texture);
    auto close = [this](FontSet& set) {
        for (auto& [size, font] : set) ttf_->CloseFont(font);
    };
    close(fonts_);
    for (FontSet& set : helpers_) close(set);
    if (ttfStarted_) ttf_->Quit();
}

int SdlTextRenderer::PixelSize(float fontPx) {
    return TextPixelSize(fontPx);
}

int SdlTextRenderer::OutlinePixels(const TextDraw& text) {
    // Any positive width gives at least one pixel and at most 32: 0.2 becomes 1, 2.5 becomes 3 and
    // 50 becomes 32.
    return text.outlinePx > 0 ? std::clamp(static_cast<int>(std::lround(text.outlinePx)), 1, 32)
                              : 0;
}

// Looks up or opens the font for a size and outline. The outline is a state of the font object, so
// each width has an object of its own. A set is used by one thread at a time, so the lookup takes
// no lock.
TTF_Font* SdlTextRenderer::Font(FontSet& set, int px, int outlinePx) {
    if (!LoadFont()) return nullptr;
    auto key = std::make_pair(px, outlinePx);
    if (auto it = set.find(key); it != set.end()) return it->second;
    // Threads take turns at opening, since the fonts come from one shared library instance.
    std::lock_guard lock(opening_);
    // Another thread may have found the file unreadable while this one waited for the lock.
    if (fontUnusable_) return nullptr;
    // Each font reads through its own stream over the shared bytes, so read positions do not mix.
    // The 1 passed below makes the library close the stream.
    SDL_RWops* rw = Sdl().RWFromConstMem(font_->data(), static_cast<int>(font_->size()));
    TTF_Font* font = rw ? ttf_->OpenFontRW(rw, 1, px) : nullptr;
    if (!font) {
        // A file the font library cannot read fails at every size: give it up for the run
        // instead of trying again (and logging again) for each text.
        Log::Error(std::string("字体打开失败: ") + Sdl().GetError());
        fontUnusable_ = true;
        return nullptr;
    }
    ttf_->SetFontOutline(font, outlinePx);
    set[key] = font;
    return font;
}

std::vector<std::string> SdlTextRenderer::Layout(const std::string& text, int px, float wrapWidth) {
    return Layout(fonts_, text, px, wrapWidth);
}

std::vector<std::string> SdlTextRenderer::Layout(FontSet& set, const std::string& text, int px,
                                                 float wrapWidth) {
    std::vector<std::string> lines;
    // Wrapping is measured without the outline, so an outline does not move the line breaks.
    TTF_Font* font = Font(set, px, 0);
    size_t start = 0;
    // Runs once more than there are newlines: empty text gives one empty line, and "a\n" gives "a"
    // and an empty one.
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Without a font or a width, lines are split at newlines alone.
        if (!font || wrapWidth <= 0) {
            lines.push_back(line);
        } else {
            // greedy: add pieces while the line fits; a piece wider than the box stands alone
            std::string current;
            // If "ab " fits but "ab cd" does not, "ab" is pushed without its trailing space and
            // "cd" starts the next line.
            for (const std::string& tok : Tokens(line)) {
                std::string candidate = current + tok;
                int w = 0, h = 0;
                ttf_->SizeUTF8(font, candidate.c_str(), &w, &h);
                // The test for an empty line lets an overwide piece through; there is no shorter
                // line to move it to.
                if (w <= wrapWidth || current.empty()) {
                    current = std::move(candidate);
                    continue;
                }
                while (!current.empty() && current.back() == ' ') current.pop_back();
                lines.push_back(current);
                // Spaces that overflow are dropped, so a wrapped line does not begin with them.
                current = tok == std::string(tok.size(), ' ') ? std::string() : tok;
            }
            // Pushed even when empty, which keeps blank lines in the block.
            lines.push_back(current);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

Vec2 SdlTextRenderer::Measure(const std::string& text, float fontPx) {
    int px = PixelSize(fontPx);
    TTF_Font* font = Font(fonts_, px, 0);
    // Without a font, half the pixel size is assumed per byte: 4 bytes at 20 pixels measure 40 by
    // 20.
    if (!font) return {static_cast<float>(text.size()) * px * 0.5f, static_cast<float>(px)};
    int widest = 0;
    auto lines = Layout(text, px, 0);
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        // An empty line adds no width but still counts in the height below.
        if (!line.empty()) ttf_->SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
    }
    return {static_cast<float>(widest),
            static_cast<float>(ttf_->FontLineSkip(font) * lines.size())};
}

// Moves a found block to the front, so the back of the list is the next to be evicted. Splicing
// relinks the node, so the iterators in index_ stay valid.
SdlTextRenderer::Block* SdlTextRenderer::Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);  // now the most recent
    return &lru_.front();
}

// Paints the whole block into a surface that the caller then owns. It uses no renderer and no
// fonts but those of `set`, which lets Prepare run it on helper threads. Null means no font or
// nothing visible.
SDL_Surface* SdlTextRenderer::Raster(FontSet& set, const TextDraw& text) {
    const int px = PixelSize(text.fontPx), outlinePx = OutlinePixels(text);
    TTF_Font* font = Font(set, px, 0);
    TTF_Font* outline = outlinePx > 0 ? Font(set, px, outlinePx) : nullptr;
    if (!font || (outlinePx > 0 && !outline)) return nullptr;
    auto lines = Layout(set, text.text, px, text.wrap ? text.box.w : 0);

    struct Line {
        SDL_Surface* fill = nullptr;
        SDL_Surface* edge = nullptr;
    };
    // Both pointers start as null and stay so for empty lines, which the blit loop skips and
    // FreeSurface ignores.
    std::vector<Line> rendered(lines.size());
    int skip = ttf_->FontLineSkip(font);
    int width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        rendered[i].fill =
            ttf_->RenderUTF8_Blended(font, lines[i].c_str(), ToSdl(text.color, true));
        if (outline)
            rendered[i].edge =
                ttf_->RenderUTF8_Blended(outline, lines[i].c_str(), ToSdl(text.outlineColor));
        if (rendered[i].fill) width = std::max(width, rendered[i].fill->w);
    }
    int height = skip * static_cast<int>(lines.size());
    // The outline needs room on both sides: two lines with a skip of 24, the widest 100, and an
    // outline of 2 make a canvas of 104 by 52.
    width += 2 * outlinePx;
    height += 2 * outlinePx;
    SDL_Surface* canvas =
        width > 0 && height > 0
            ? Sdl().CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
            : nullptr;
    if (canvas) {
        Sdl().FillRect(canvas, nullptr, Sdl().MapRGBA(canvas->format, 0, 0, 0, 0));
        float along = TextAlignFraction(text.align, false);
        for (size_t i = 0; i < lines.size(); ++i) {
            Line& l = rendered[i];
            if (!l.fill) continue;
            // The free width times the alignment fraction. With a width of 104, an outline of 2, a
            // fill of 60 and a fraction of 0.5, x is 20, so the edge starts at 20 and the fill at
            // 22.
            int x = static_cast<int>(std::lround((width - 2 * outlinePx - l.fill->w) * along));
            int y = static_cast<int>(i) * skip;
            // the first layer is copied as it is; blending onto clear pixels would darken it
            if (l.edge) {
                Sdl().SetSurfaceBlendMode(l.edge, SDL_BLENDMODE_NONE);
                // A rectangle for each blit, because SDL writes the clipped result back into it.
                SDL_Rect at{x, y, l.edge->w, l.edge->h};
                Sdl().UpperBlit(l.edge, nullptr, canvas, &at);
                Sdl().SetSurfaceBlendMode(l.fill, SDL_BLENDMODE_BLEND);
            } else {
                Sdl().SetSurfaceBlendMode(l.fill, SDL_BLENDMODE_NONE);
            }
            // The edge glyphs extend beyond the fill by the outline on each side, so the fill is
            // moved in by that much.
            SDL_Rect at{x + outlinePx, y + outlinePx, l.fill->w, l.fill->h};
            Sdl().UpperBlit(l.fill, nullptr, canvas, &at);
        }
    }
    for (Line& l : rendered) {
        Sdl().FreeSurface(l.fill);
        Sdl().FreeSurface(l.edge);
    }
    return canvas;
}

// Takes over the canvas and frees it whether or not the upload works. Callers have checked that
// the key is not cached yet. A null canvas gives null.
SdlTextRenderer::Block* SdlTextRenderer::Adopt(const std::string& key, SDL_Surface* canvas) {
    if (!canvas) return nullptr;
    Block* result = nullptr;
    SDL_Texture* tex = Sdl().CreateTextureFromSurface(renderer_, canvas);
    if (tex) {
        Sdl().SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // drawn at its own size on whole pixels, so filtering changes nothing; the same
        // filter as the pictures keeps it the same kind of draw for the GL driver
        Sdl().SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        lru_.push_front({key, tex, canvas->w, canvas->h});
        index_[key] = lru_.begin();
        result = &lru_.front();
        // At least one block is kept, so the one just put in front survives and `result` stays
        // valid.
        while (lru_.size() > std::max<size_t>(capacity, 1)) {
            Sdl().DestroyTexture(lru_.back().texture);
            // The index entry goes first, as its key is read from the block that pop_back
            // destroys.
            index_.erase(lru_.back().key);
            lru_.pop_back();
        }
    }
    Sdl().FreeSurface(canvas);
    return result;
}

// The fill's alpha is left out because Draw applies it. Outline colours count as 0 without an
// outline, so texts that differ only in an unused colour share a block.
std::string SdlTextRenderer::Key(const TextDraw& text) {
    const int outlinePx = OutlinePixels(text);
    const SDL_Color fill = ToSdl(text.color, true), edge = ToSdl(text.outlineColor);
    const int wrapWidth = text.wrap ? static_cast<int>(text.box.w) : 0;
    std::string key = text.text;
    // Separates the text from the numbers, so digits at its end cannot run into the pixel size.
    key += '\x1f';
    for (int v :
         {PixelSize(text.fontPx), outlinePx, int(fill.r), int(fill.g), int(fill.b),
          outlinePx ? int(edge.r) : 0, outlinePx ? int(edge.g) : 0, outlinePx ? int(edge.b) : 0,
          outlinePx ? int(edge.a) : 0, wrapWidth, static_cast<int>(text.align)})
        key += std::to_string(v) + ',';
    return key;
}

void SdlTextRenderer::Prepare(const std::vector<const TextDraw*>& texts) {
    struct Job {
        const std::string* key;  ///< in keyed_, which holds still until the jobs are done
        const TextDraw* text;
        size_t cost;
        SDL_Surface* canvas = nullptr;
    };
    EndFrame();  // keys of a frame prepared but never drawn
    for (const TextDraw* t : texts)
        if (Drawable(*t)) keyed_.emplace_back(t, Key(*t));
    std::vector<Job> jobs;
    for (const auto& [text, key] : keyed_) {
        if (index_.count(key)) continue;
        bool twice = false;
        // The same text may occur twice in a batch; one block serves both.
        for (const Job& j : jobs) twice = twice || *j.key == key;
        if (twice) continue;
        // an outline is rendered as a second, slower pass
        const size_t cost = text->text.size() * (OutlinePixels(*text) > 0 ? 3 : 1);
        jobs.push_back({&key, text, cost});
    }
    // Loading here also means the helpers find the font file already tried when they ask for it.
    if (jobs.size() < 2 || !LoadFont()) return;  // one block is made where it is drawn
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The smallest of jobs, cores and maxThreads: 5 jobs on 8 cores with a maximum of 4 use 4
    // threads. The core count can be reported as 0, hence the minimum of 1 above.
    const size_t threads = std::clamp<size_t>(std::min<size_t>(jobs.size(), cores), 1,
                                              static_cast<size_t>(std::max(1, maxThreads)));
    // One set fewer than threads, since the calling thread uses fonts_. Resized before any thread
    // holds a reference into it.
    if (helpers_.size() < threads - 1) helpers_.resize(threads - 1);
    // the costliest first, each to the thread with the least work so far
    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return jobs[a].cost > jobs[b].cost; });
    std::vector<std::vector<size_t>> shares(threads);
    std::vector<size_t> load(threads, 0);
    // Costs of 30, 20, 10 and 10 on two threads are shared out as 30 + 10 and 20 + 10; on a tie
    // the first thread gets the job.
    for (size_t j : order) {
        const size_t least =
            static_cast<size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        shares[least].push_back(j);
        load[least] += jobs[j].cost;
    }
    // A job belongs to one share, so threads write to different canvases and need no lock. An
    // exception leaving a thread would end the program, so it is caught inside.
    auto raster = [&](FontSet& set, const std::vector<size_t>& share) {
        try {
            for (size_t j : share) jobs[j].canvas = Raster(set, *jobs[j].text);
        } catch (const std::exception&) {
            // out of memory on a helper: what it did not make is made where it is drawn
        }
    };
    std::vector<std::thread> running;
    for (size_t i = 1; i < threads; ++i) {
        try {
            running.emplace_back(raster, std::ref(helpers_[i - 1]), std::cref(shares[i]));
        } catch (const std::system_error&) {
            raster(fonts_, shares[i]);  // no thread to spare: made here
        }
    }
    raster(fonts_, shares[0]);
    // The canvases may be read only after the joins.
    for (std::thread& t : running) t.join();
    // Uploads stay on the calling thread, which uses the renderer. A job without a canvas is
    // skipped and tried again by Draw.
    for (Job& j : jobs) Adopt(*j.key, j.canvas);
}

// Used by both Prepare and Draw, so the two skip the same texts and their order stays in step. The
// comparisons are written so that NaN in the alpha or the box is refused.
bool SdlTextRenderer::Drawable(const TextDraw& text) {
    if (text.text.empty() || !(text.color.a > 0)) return false;
    const Rect& b = text.box;
    // a broken layout: nothing sensible to draw
    return std::abs(b.x) < 1e6f && std::abs(b.y) < 1e6f && std::abs(b.w) < 1e6f &&
           std::abs(b.h) < 1e6f;
}

void SdlTextRenderer::Draw(const TextDraw& text) {
    if (!Drawable(text)) return;
    // the texts handed to Prepare come back in the same order: their keys are made already
    const bool keyed = nextKeyed_ < keyed_.size() && keyed_[nextKeyed_].first == &text;
    const std::string key = keyed ? std::move(keyed_[nextKeyed_++].second) : Key(text);
    Block* block = Find(key);
    if (!block) block = Adopt(key, Raster(fonts_, text));
    if (!block) return;

    // The spare room times the fraction: a block of 80 in a box of 200 at x 100 with a fraction of
    // 0.5 starts at 160. A block larger than its box gives a negative spare and sticks out.
    float x = text.box.x + (text.box.w - block->width) * TextAlignFraction(text.align, false);
    float y = text.box.y + (text.box.h - block->height) * TextAlignFraction(text.align, true);
    SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(block->width),
                  static_cast<float>(block->height)};
    // Set on each draw, because texts that differ only in alpha share the texture. It fades fill
    // and outline together; 0.5 becomes 128.
    Sdl().SetTextureAlphaMod(block->texture,
                             static_cast<Uint8>(std::lround(Clamp01(text.color.a) * 255)));
    Sdl().RenderCopyF(renderer_, block->texture, nullptr, &dst);
}

}  // namespace lp
