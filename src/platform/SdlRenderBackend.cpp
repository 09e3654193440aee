#include "platform/SdlRenderBackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/Log.h"
#include "core/Resources.h"
#include "platform/PngFile.h"

namespace lp {

namespace {
constexpr uint64_t kEvictAfterFrames = 600;  // textures unused for ~10 s are dropped
constexpr uint64_t kEvictEvery = 120;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f);
}

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
}  // namespace

std::string SdlRenderBackend::DefaultFontPath() {
    return Resources::root() + "/fonts/wqy-microhei.ttc";
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const std::string& title,
                                                                   int width, int height,
                                                                   const std::string& fontPath) {
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
        std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("窗口创建失败: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("渲染器创建失败: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(
        new SdlRenderBackend(window, nullptr, renderer, fontPath));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    const std::string& fontPath) {
    const int w = std::max(1, width), h = std::max(1, height);
    // zeroed by the system page by page as they are first drawn: a headless run that never
    // draws never touches them
    void* pixels = std::calloc(static_cast<size_t>(w) * static_cast<size_t>(h), 4);
    SDL_Surface* surface =
        pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)
               : nullptr;
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("离屏渲染器创建失败: ") + SDL_GetError());
        SDL_FreeSurface(surface);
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
    RefreshOutputSize();
}

SdlRenderBackend::~SdlRenderBackend() {
    text_.reset();  // its textures belong to the renderer
    for (auto& [id, c] : textures_) SDL_DestroyTexture(c.texture);
    SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    void* pixels = surface_ ? surface_->pixels : nullptr;  // ours: the surface only borrows them
    SDL_FreeSurface(surface_);
    std::free(pixels);
}

bool SdlRenderBackend::RefreshOutputSize() {
    int w = width_, h = height_;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 && surface_)
        w = surface_->w, h = surface_->h;
    bool changed = w != width_ || h != height_;
    width_ = w, height_ = h;
    return changed;
}

void SdlRenderBackend::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
    RefreshOutputSize();
}

void SdlRenderBackend::BeginFrame(Color clear) {
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                           ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture& t) {
    auto it = textures_.find(t.id());
    if (it != textures_.end()) {
        Cached& c = it->second;
        c.lastUsed = frame_;
        if (c.version == t.version() && c.smooth == t.smooth) return c.texture;
        if (c.width == t.width() && c.height == t.height()) {
            SDL_UpdateTexture(c.texture, nullptr, t.pixels().data(), t.width() * 4);
            SDL_SetTextureScaleMode(c.texture,
                                    t.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            c.version = t.version();
            c.smooth = t.smooth;
            return c.texture;
        }
        SDL_DestroyTexture(c.texture);
        textures_.erase(it);
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
    if (!tex) {
        Log::Error(std::string("纹理上传失败: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, t.pixels().data(), t.width() * 4);
    SDL_SetTextureScaleMode(tex, t.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    textures_[t.id()] = {tex, t.version(), t.width(), t.height(), t.smooth, frame_};
    return tex;
}

void SdlRenderBackend::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                     const std::vector<int>& indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* tex = texture ? Upload(*texture) : nullptr;
    if (texture && !tex) return;
    scratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // the rasteriser turns positions into ints: broken ones would overflow it
        if (!(std::abs(v.x) < 1e6f && std::abs(v.y) < 1e6f)) return;
        scratch_[i] = {{v.x, v.y},
                       {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       {v.u, v.v}};
    }
    if (tex) {
        SDL_SetTextureBlendMode(tex, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    if (SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        static bool reported = false;  // once: a failing driver would flood the log
        if (!reported) Log::Warning(std::string("三角形绘制失败: ") + SDL_GetError());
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
    if (surface_) {
        SDL_RenderFlush(renderer_);  // the software renderer draws queued commands now
    } else {
        if (keepFrameCopies_) {
            hasFrameCopy_ = CopyFrame(frameCopy_);
            frameCopyWidth_ = width_, frameCopyHeight_ = height_;
        }
        SDL_RenderPresent(renderer_);
    }
    if (frame_ % kEvictEvery == 0) EvictUnused();
}

void SdlRenderBackend::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderBackend::CopyFrame(std::vector<uint8_t>& rgba) {
    rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    if (surface_) {
        SDL_RenderFlush(renderer_);
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        for (int y = 0; y < height_; ++y)
            std::memcpy(&rgba[static_cast<size_t>(y) * width_ * 4],
                        static_cast<const uint8_t*>(surface_->pixels) +
                            static_cast<size_t>(y) * surface_->pitch,
                        static_cast<size_t>(width_) * 4);
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        return true;
    }
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width_ * 4) == 0;
}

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
    if (!ReadPixels(rgba, w, h)) return false;
    bool ok = PngFile::Write(pngPath, rgba, w, h);
    if (!ok) Log::Error("截图保存失败: " + pngPath);
    return ok;
}

}  // namespace lp
