/*
 * Draws triangles and text through an SDL renderer whose target is either a window or a surface in
 * memory. A frame runs from BeginFrame through the draw calls to EndFrame, and the counter raised
 * in BeginFrame stamps textures as used, so that EndFrame can drop stale ones. DrawTriangles gets
 * its SDL texture from a cache keyed by texture id, cuts oversized triangles when the renderer is
 * a software one, and hands the result to Submit. Text goes to an SdlTextRenderer on the same
 * renderer, which therefore has to be destroyed first. Read-back takes the surface directly when
 * offscreen, and the copy made in EndFrame when there is a window.
 */
#include "platform/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/Log.h"
#include "platform/SdlLibrary.h"
#include "core/Resources.h"
#include "platform/PngFile.h"

namespace lp {

namespace {
constexpr uint64_t kEvictAfterFrames = 600;  // textures unused for ~10 s are dropped
// The cache is scanned on frames divisible by this, so a texture can outlive the limit a little:
// last used on frame 10, it is 590 frames old at frame 600 and stays, then goes at frame 720.
constexpr uint64_t kEvictEvery = 120;

// Adding a half before the cast rounds to the nearest step: 0.5 gives 128 and 1.0 gives 255. The
// clamp comes first because converting a float outside the range of Uint8 is undefined.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f);
}

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// SDL's software rasteriser maps texels and colours in 32-bit fixed point: for a triangle whose
// doubled area times the texture's size passes about 2^29 the sums overflow and the texture
// tears along the quad's diagonal (a background stretched over a 640-pixel frame already does).
// Triangles above this budget are cut into four at their edge midpoints until they fit; the
// two halves of a quad are cut alike, so their shared edge keeps the same points.
constexpr double kSoftwareAreaBudget = 268435456.0;  // 2^28: half the overflow point
// Each level makes four pieces, so one triangle becomes at most 4^6 = 4096. The limit also ends
// the recursion for a NaN area, which never compares as within the budget.
constexpr int kMaxSplitDepth = 6;

// Position, texture coordinates and colour are averaged alike, so the pieces interpolate to what
// the whole triangle would show. Swapping a and b gives the same point, which matters for an edge
// that two triangles walk in opposite directions.
Vertex Midpoint(const Vertex& a, const Vertex& b) {
    return {(a.x + b.x) * 0.5f,
            (a.y + b.y) * 0.5f,
            (a.u + b.u) * 0.5f,
            (a.v + b.v) * 0.5f,
            {(a.color.r + b.color.r) * 0.5f, (a.color.g + b.color.g) * 0.5f,
             (a.color.b + b.color.b) * 0.5f, (a.color.a + b.color.a) * 0.5f}};
}

// The cross product of two edges; the absolute value makes the winding irrelevant. A right
// triangle with legs of 640 and 960 gives 614400.
double DoubledArea(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                     static_cast<double>(c.x - a.x) * (b.y - a.y));
}

// Appends the triangle, or recursively its four quarters, to `out` and `indices`. With a doubled
// area of 614400 and a factor of 1024 the product is 629145600, over budget; one cut leaves
// 157286400 per quarter, which fits, so four triangles come out.
void SplitTriangle(const Vertex& a, const Vertex& b, const Vertex& c, double sizeFactor, int depth,
                   std::vector<Vertex>& out, std::vector<int>& indices) {
    if (depth >= kMaxSplitDepth || DoubledArea(a, b, c) * sizeFactor <= kSoftwareAreaBudget) {
        // Indices count from the present end of `out`, so several triangles can gather in the same
        // buffers. Pieces do not share vertices.
        const int base = static_cast<int>(out.size());
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        indices.insert(indices.end(), {base, base + 1, base + 2});
        return;
    }
    // Three corner pieces and the middle one, each a quarter of the area and wound like the
    // original.
    const Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    SplitTriangle(a, ab, ca, sizeFactor, depth + 1, out, indices);
    SplitTriangle(ab, b, bc, sizeFactor, depth + 1, out, indices);
    SplitTriangle(ca, bc, c, sizeFactor, depth + 1, out, indices);
    SplitTriangle(ab, bc, ca, sizeFactor, depth + 1, out, indices);
}

/// Whether any triangle is over the software budget (most draws: none, and nothing is copied).
bool NeedsSplit(const std::vector<Vertex>& v, const std::vector<int>& idx, double sizeFactor) {
    const int n = static_cast<int>(v.size());
    // Written as i + 2 < size so that an incomplete last triple is ignored and an empty list does
    // not wrap below zero.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        // The vertices are read directly below, so a bad index must be passed over first.
        // DrawTriangles passes over the same triples when it cuts.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        if (DoubledArea(v[a], v[b], v[c]) * sizeFactor > kSoftwareAreaBudget) return true;
    }
    return false;
}
}  // namespace

std::string SdlRenderBackend::DefaultFontPath() {
    return Resources::root() + "/fonts/wqy-microhei-subset.ttf";
}

// Falls back in two steps: a GL window, then a plain one; an accelerated renderer with vsync, then
// a software one. On failure what was made so far is released; on success the backend owns both.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const std::string& title,
                                                                   int width, int height,
                                                                   const std::string& fontPath,
                                                                   int x, int y) {
    if (!SdlLibrary::Get()) return nullptr;
    // Made for GL from the start: SDL's GL renderer would otherwise close the window and open
    // it again, and the player (or a tool looking for it) would see a window come and go.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // SDL gets at least one pixel each way, whatever size was asked for.
    const int w = std::max(1, width), h = std::max(1, height);
    SDL_Window* window = Sdl().CreateWindow(title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (!window) window = Sdl().CreateWindow(title.c_str(), x, y, w, h, flags);  // no GL here
    if (!window) {
        Log::Error(std::string("窗口创建失败: ") + Sdl().GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        Sdl().CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The constructor notices this fallback from the renderer's flags and turns on triangle
    // cutting.
    if (!renderer) renderer = Sdl().CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("渲染器创建失败: ") + Sdl().GetError());
        Sdl().DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(
        new SdlRenderBackend(window, nullptr, renderer, fontPath));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    const std::string& fontPath) {
    if (!SdlLibrary::Get()) return nullptr;
    const int w = std::max(1, width), h = std::max(1, height);
    // zeroed by the system page by page as they are first drawn: a headless run that never
    // draws never touches them
    void* pixels = std::calloc(static_cast<size_t>(w) * static_cast<size_t>(h), 4);
    // The surface wraps the buffer without owning it. RGBA32 means bytes in the order R, G, B, A
    // on either endianness, and the pitch of w * 4 leaves no padding.
    SDL_Surface* surface = pixels ? Sdl().CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4,
                                                                         SDL_PIXELFORMAT_RGBA32)
                                  : nullptr;
    SDL_Renderer* renderer = surface ? Sdl().CreateSoftwareRenderer(surface) : nullptr;
    // A failure in any of the three steps ends here, since a null result skips the steps after it.
    // Freeing a null surface or null pixels does nothing.
    if (!renderer) {
        Log::Error(std::string("离屏渲染器创建失败: ") + Sdl().GetError());
        Sdl().FreeSurface(surface);
        std::free(pixels);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(
        new SdlRenderBackend(nullptr, surface, renderer, fontPath));
}

SdlRenderBackend::SdlRenderBackend(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer,
                                   const std::string& fontPath)
    : window_(window),
      surface_(surface),
      renderer_(renderer),
      text_(std::make_unique<SdlTextRenderer>(renderer, fontPath)) {
    SDL_RendererInfo info{};
    // A memory surface implies the software renderer. For a window the flags decide, and if they
    // cannot be read the renderer counts as not software.
    software_ = surface_ || (Sdl().GetRendererInfo(renderer_, &info) == 0 &&
                             (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    // The size starts at zero, so it is read here for callers that ask before the first frame.
    RefreshOutputSize();
}

// Order matters: textures go before their renderer, the renderer before the window or surface it
// draws to, and the pixel buffer last.
SdlRenderBackend::~SdlRenderBackend() {
    text_.reset();  // its textures belong to the renderer
    for (auto& [id, c] : textures_) Sdl().DestroyTexture(c.texture);
    if (white_) Sdl().DestroyTexture(white_);
    Sdl().DestroyRenderer(renderer_);
    if (window_) Sdl().DestroyWindow(window_);
    // Read before FreeSurface, which releases the struct holding this pointer.
    void* pixels = surface_ ? surface_->pixels : nullptr;  // ours: the surface only borrows them
    Sdl().FreeSurface(surface_);
    std::free(pixels);
}

// If the query fails, a window keeps its former size and reports no change, while an offscreen
// target takes the size of its surface.
bool SdlRenderBackend::RefreshOutputSize() {
    int w = width_, h = height_;
    if (Sdl().GetRendererOutputSize(renderer_, &w, &h) != 0 && surface_)
        w = surface_->w, h = surface_->h;
    bool changed = w != width_ || h != height_;
    width_ = w, height_ = h;
    return changed;
}

// The flag follows SDL's answer, so after a refused switch ToggleFullscreen asks for the same
// change again. Does nothing without a window.
void SdlRenderBackend::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (Sdl().SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
    RefreshOutputSize();
}

void SdlRenderBackend::SetViewport(int x, int y, int w, int h) {
    // An empty or negative size stands for the whole output.
    if (w <= 0 || h <= 0) {
        Sdl().RenderSetViewport(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{x, y, w, h};
    Sdl().RenderSetViewport(renderer_, &r);
}

void SdlRenderBackend::BeginFrame(Color clear) {
    // Textures used until the next BeginFrame are stamped with this number, from which EvictUnused
    // works out their age.
    ++frame_;
    // A viewport set since the last EndFrame would shift and clip this frame's draws.
    Sdl().RenderSetViewport(renderer_, nullptr);
    Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    Sdl().SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                             ToByte(clear.a));
    Sdl().RenderClear(renderer_);
}

// Returns the cached SDL texture when nothing changed, rewrites it in place when the size is the
// same, and otherwise makes a new one. Null means that creation failed. The cache keeps ownership
// of what is returned.
SDL_Texture* SdlRenderBackend::Upload(const Texture& t) {
    auto it = textures_.find(t.id());
    if (it != textures_.end()) {
        Cached& c = it->second;
        c.lastUsed = frame_;
        // The filter is a setting of the SDL texture, so a changed `smooth` needs an update even
        // when the pixels are the same.
        if (c.version == t.version() && c.smooth == t.smooth) return c.texture;
        if (c.width == t.width() && c.height == t.height()) {
            Sdl().UpdateTexture(c.texture, nullptr, t.pixels().data(), t.width() * 4);
            Sdl().SetTextureScaleMode(c.texture,
                                      t.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            c.version = t.version();
            c.smooth = t.smooth;
            return c.texture;
        }
        Sdl().DestroyTexture(c.texture);
        // The entry goes together with its texture: if the creation below fails, no dangling
        // pointer stays in the cache.
        textures_.erase(it);
    }
    SDL_Texture* tex = Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
    // Failures are not cached, so the next use tries again.
    if (!tex) {
        Log::Error(std::string("纹理上传失败: ") + Sdl().GetError());
        return nullptr;
    }
    Sdl().UpdateTexture(tex, nullptr, t.pixels().data(), t.width() * 4);
    Sdl().SetTextureScaleMode(tex, t.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    textures_[t.id()] = {tex, t.version(), t.width(), t.height(), t.smooth, frame_};
    return tex;
}

void SdlRenderBackend::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                     const std::vector<int>& indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* tex = texture ? Upload(*texture) : nullptr;
    // A texture that could not be uploaded drops the draw; going on with null would paint the
    // triangles as plain colour.
    if (texture && !tex) return;
    if (software_) {
        // The longer texture side, but at least 256, which is also the factor for untextured
        // triangles. Their limit is then 268435456 / 256 = 1048576 of doubled area, just met by a
        // right triangle with legs of 1024.
        const double sizeFactor =
            std::max({256.0, texture ? static_cast<double>(texture->width()) : 0.0,
                      texture ? static_cast<double>(texture->height()) : 0.0});
        if (NeedsSplit(vertices, indices, sizeFactor)) {
            // Members rather than locals, so the memory is reused from draw to draw.
            splitVertices_.clear();
            splitIndices_.clear();
            const int n = static_cast<int>(vertices.size());
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
                if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
                SplitTriangle(vertices[a], vertices[b], vertices[c], sizeFactor, 0, splitVertices_,
                              splitIndices_);
            }
            Submit(tex, splitVertices_, splitIndices_, blend);
            return;
        }
    }
    Submit(tex, vertices, indices, blend);
}

SDL_Texture* SdlRenderBackend::WhiteTexel() {
    // Creation is attempted once; after a failure later calls get null without asking the driver
    // again.
    if (whiteTried_) return white_;
    whiteTried_ = true;
    white_ = Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // White leaves the vertex colour unchanged when multiplied with it, and with four equal bytes
    // the byte order does not matter.
    const uint32_t opaqueWhite = 0xFFFFFFFFu;
    if (white_ && (Sdl().UpdateTexture(white_, nullptr, &opaqueWhite, 4) != 0 ||
                   Sdl().SetTextureScaleMode(white_, SDL_ScaleModeLinear) != 0)) {
        Sdl().DestroyTexture(white_);
        white_ = nullptr;  // untextured triangles are drawn as they are
    }
    return white_;
}

void SdlRenderBackend::Submit(SDL_Texture* tex, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices, BlendMode blend) {
    // A GL driver makes a fragment program for each kind of draw the first time it meets it
    // (a software GL some 6 ms each, on the first frame): untextured triangles are drawn with
    // a white texel, the same kind of draw as the pictures, and look the same.
    if (!tex && !software_) tex = WhiteTexel();
    scratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // One broken vertex drops the whole draw. The negated test below also catches NaN, for
        // which both comparisons are false.
        const Vertex& v = vertices[i];
        // the rasteriser turns positions into ints: broken ones would overflow it
        if (!(std::abs(v.x) < 1e6f && std::abs(v.y) < 1e6f)) return;
        scratch_[i] = {{v.x, v.y},
                       {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       {v.u, v.v}};
    }
    // SDL takes the blend mode from the texture if there is one, else from the renderer. It is set
    // per draw because a cached texture may have been used last with the other mode.
    if (tex) {
        Sdl().SetTextureBlendMode(tex, ToSdl(blend));
    } else {
        Sdl().SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    if (Sdl().RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()),
                             indices.data(), static_cast<int>(indices.size())) != 0) {
        static bool reported = false;  // once: a failing driver would flood the log
        if (!reported) Log::Warning(std::string("三角形绘制失败: ") + Sdl().GetError());
        reported = true;
    }
}

void SdlRenderBackend::DrawText(const TextDraw& text) {
    text_->Draw(text);
}

Vec2 SdlRenderBackend::MeasureText(const std::string& text, float fontPx) {
    return text_->Measure(text, fontPx);
}

void SdlRenderBackend::EndFrame() {
    text_->EndFrame();
    Sdl().RenderSetViewport(renderer_, nullptr);  // a frame copy is the whole output
    if (surface_) {
        Sdl().RenderFlush(renderer_);  // the software renderer draws queued commands now
    } else {
        // The copy must come before the present, after which the back buffer's content is
        // undefined. Its size is stored with it because the window may be resized before
        // ReadPixels is called.
        if (keepFrameCopies_) {
            hasFrameCopy_ = CopyFrame(frameCopy_);
            frameCopyWidth_ = width_, frameCopyHeight_ = height_;
        }
        Sdl().RenderPresent(renderer_);
    }
    if (frame_ % kEvictEvery == 0) EvictUnused();
}

// An age of exactly 600 frames still stays. The unsigned difference cannot wrap, as lastUsed is
// never ahead of frame_. A dropped texture is uploaded again on its next use.
void SdlRenderBackend::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            Sdl().DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Fills `rgba` with rows of width * 4 bytes without padding. Offscreen, queued draws are flushed
// first so that they are in the pixels, and rows are copied singly because the surface has a pitch
// of its own.
bool SdlRenderBackend::CopyFrame(std::vector<uint8_t>& rgba) {
    rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    if (surface_) {
        Sdl().RenderFlush(renderer_);
        if (SDL_MUSTLOCK(surface_)) Sdl().LockSurface(surface_);
        for (int y = 0; y < height_; ++y)
            std::memcpy(&rgba[static_cast<size_t>(y) * width_ * 4],
                        static_cast<const uint8_t*>(surface_->pixels) +
                            static_cast<size_t>(y) * surface_->pitch,
                        static_cast<size_t>(width_) * 4);
        if (SDL_MUSTLOCK(surface_)) Sdl().UnlockSurface(surface_);
        return true;
    }
    // SDL converts from the renderer's own format, so both paths yield the same byte order.
    return Sdl().RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                  width_ * 4) == 0;
}

// Offscreen this shows the surface as it is now, even in mid-frame; with a window it is the last
// copy kept, whose size can differ from the present output.
bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (surface_) {
        if (!CopyFrame(rgba)) return false;
        w = width_, h = height_;
        return true;
    }
    if (!hasFrameCopy_) {
        Log::Warning("窗口模式未保留画面, 无法截图");
        return false;
    }
    rgba = frameCopy_;
    w = frameCopyWidth_, h = frameCopyHeight_;
    return true;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& pngPath) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // A window without a kept copy has already been logged by ReadPixels.
    if (!ReadPixels(rgba, w, h)) return false;
    bool ok = PngFile::Write(pngPath, rgba, w, h);
    if (!ok) Log::Error("截图保存失败: " + pngPath);
    return ok;
}

}  // namespace lp
