#include "core/RenderPipeline.h"

#include <algorithm>
#include <vector>

#include "core/Camera.h"
#include "core/DrawList.h"
#include "core/Input.h"
#include "core/Texture.h"
#include "core/RenderBackend.h"
#include "core/Renderer.h"
#include "core/SortingGroup.h"
#include "core/WorldView.h"
#if __has_include("core/Canvas.h")
#include "core/Canvas.h"
#define LONGPO_HAS_CANVAS 1
#endif

namespace lp {

namespace {

// One renderer's place in the world pass. Compared field by field: layer, the order of its
// group (or its own), the group (or itself) as a unit, then its own layer and order inside
// the group, then creation.
struct SortKey {
    int layer;
    int order;
    uint64_t unit;
    int innerLayer;
    int innerOrder;
    uint64_t created;
    Renderer* renderer;

    bool operator<(const SortKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (unit != o.unit) return unit < o.unit;
        if (innerLayer != o.innerLayer) return innerLayer < o.innerLayer;
        if (innerOrder != o.innerOrder) return innerOrder < o.innerOrder;
        return created < o.created;
    }
};

struct GroupAt {
    const Transform* transform;
    SortingGroup* group;
};

/// The live sorting groups by the transform they sit on: an open-addressing table rebuilt
/// each frame, looked up once per level of each renderer's hierarchy.
class GroupTable {
public:
    void Rebuild() {
        size_t live = 0;
        for (SortingGroup* g : SortingGroup::All()) live += Live(g) ? 1 : 0;
        size_t size = 16;
        while (size < live * 2) size *= 2;
        slots_.assign(size, GroupAt{nullptr, nullptr});
        count_ = 0;
        for (SortingGroup* g : SortingGroup::All())
            if (Live(g)) Insert(g);
    }
    bool empty() const { return count_ == 0; }
    /// The nearest group at or above `t`, or null.
    const SortingGroup* Nearest(const Transform* t) const {
        for (; t; t = t->parent())
            for (size_t i = Slot(t);; i = (i + 1) & (slots_.size() - 1)) {
                if (slots_[i].transform == t) return slots_[i].group;
                if (!slots_[i].transform) break;
            }
        return nullptr;
    }

private:
    static bool Live(const SortingGroup* g) {
        return g->enabled && !g->gameObject->isDestroyed() && g->gameObject->activeInHierarchy();
    }
    size_t Slot(const Transform* t) const {
        auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t)) * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(h >> 40) & (slots_.size() - 1);
    }
    void Insert(SortingGroup* g) {
        for (size_t i = Slot(g->transform);; i = (i + 1) & (slots_.size() - 1)) {
            GroupAt& at = slots_[i];
            if (!at.transform) {
                at = {g->transform, g};
                ++count_;
                return;
            }
            if (at.transform == g->transform) {
                // two groups on one object: the first created counts
                if (g->creationIndex() < at.group->creationIndex()) at.group = g;
                return;
            }
        }
    }
    std::vector<GroupAt> slots_;
    size_t count_ = 0;
};

// Kept between frames so the pass allocates nothing once the scene is steady.
struct Scratch {
    std::vector<SortKey> keys;
    /// Every renderer in last frame's draw order (valid while the registry is unchanged):
    /// a steady scene is then already sorted and skips the sort.
    std::vector<Renderer*> order;
    uint64_t orderVersion = 0;
    GroupTable groups;
    DrawList list;
    RenderPipeline::Stats stats;
};

Scratch& S() {
    static Scratch s;
    return s;
}

std::shared_ptr<Texture>& Surround() {
    static std::shared_ptr<Texture> art;
    return art;
}

constexpr float kSurroundShade = 0.55f;  ///< how much of the art's brightness the sides keep
constexpr float kShadowPx = 28;          ///< width of the shadow beside the column

void Quad(std::vector<Vertex>& v, std::vector<int>& idx, Rect r, Rect uv, Color left, Color right) {
    const int base = static_cast<int>(v.size());
    v.push_back({r.x, r.y, uv.x, uv.y, left});
    v.push_back({r.x + r.w, r.y, uv.x + uv.w, uv.y, right});
    v.push_back({r.x + r.w, r.y + r.h, uv.x + uv.w, uv.y + uv.h, right});
    v.push_back({r.x, r.y + r.h, uv.x, uv.y + uv.h, left});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
}

/// The sides of a column frame: the art covering the output (cropped to its shape, not
/// stretched out of it), then a shadow falling away from each edge of the column.
void DrawSurround(RenderBackend& backend) {
    const float ow = static_cast<float>(Screen::outputWidth());
    const float oh = static_cast<float>(Screen::outputHeight());
    const float x0 = static_cast<float>(Screen::columnX());
    const float x1 = x0 + static_cast<float>(Screen::width());
    std::vector<Vertex> v;
    std::vector<int> idx;
    if (const auto& art = Surround(); art && art->width() > 0 && art->height() > 0) {
        const float scale = std::max(ow / art->width(), oh / art->height());
        const float uw = ow / (art->width() * scale), uh = oh / (art->height() * scale);
        const Rect uv{(1 - uw) / 2, (1 - uh) / 2, uw, uh};
        const Color shade{kSurroundShade, kSurroundShade, kSurroundShade, 1};
        Quad(v, idx, {0, 0, ow, oh}, uv, shade, shade);
        backend.DrawTriangles(art.get(), v, idx, BlendMode::Alpha);
        v.clear();
        idx.clear();
    }
    const Color dark{0, 0, 0, 0.6f}, clear{0, 0, 0, 0};
    Quad(v, idx, {x0 - kShadowPx, 0, kShadowPx, oh}, {}, clear, dark);
    Quad(v, idx, {x1, 0, kShadowPx, oh}, {}, dark, clear);
    backend.DrawTriangles(nullptr, v, idx, BlendMode::Alpha);
}

bool Drawable(const Component* c) {
    return c->enabled && !c->gameObject->isDestroyed() && c->gameObject->activeInHierarchy();
}

void CollectKeys(Scratch& s) {
    if (s.orderVersion != Renderer::RegistryVersion()) {
        s.order = Renderer::All();
        s.orderVersion = Renderer::RegistryVersion();
    }
    const auto& groups = s.groups;
    s.keys.clear();
    size_t hidden = 0;
    for (Renderer* r : s.order) {
        if (!Drawable(r)) {
            s.order[hidden++] = r;  // kept, in order, for the frame they show again
            continue;
        }
        const SortingGroup* g = groups.empty() ? nullptr : groups.Nearest(r->transform);
        if (g) {
            s.keys.push_back({g->sortingLayer, g->sortingOrder, g->creationIndex(), r->sortingLayer,
                              r->sortingOrder, r->creationIndex(), r});
        } else {
            s.keys.push_back({r->sortingLayer, r->sortingOrder, r->creationIndex(), 0, 0,
                              r->creationIndex(), r});
        }
    }
    // keys are unique (creation ranks are), so a plain sort is already stable
    if (!std::is_sorted(s.keys.begin(), s.keys.end())) std::sort(s.keys.begin(), s.keys.end());
    // next frame's order: this frame's drawn ones sorted, then the hidden ones
    s.order.resize(hidden + s.keys.size());
    std::rotate(s.order.begin(), s.order.begin() + static_cast<long>(hidden), s.order.end());
    for (size_t i = 0; i < s.keys.size(); ++i) s.order[i] = s.keys[i].renderer;
}

void DrawWorld(RenderBackend& backend, const Camera& camera) {
    Scratch& s = S();
    WorldView view = WorldView::FromCamera(camera);
    s.list.Begin(view.width, view.height);
    if (camera.orthographicSize > 0 && view.height > 0) {
        s.groups.Rebuild();
        CollectKeys(s);
        for (const SortKey& k : s.keys) k.renderer->Emit(s.list, view);
    } else {
        s.keys.clear();
    }
    s.list.Flush(backend);
    s.stats = {static_cast<int>(s.keys.size()), s.list.drawCount(), s.list.culled(),
               s.list.batchCount()};
}

}  // namespace

const RenderPipeline::Stats& RenderPipeline::lastStats() {
    return S().stats;
}

void RenderPipeline::SetSurround(std::shared_ptr<Texture> art) {
    Surround() = std::move(art);
}

void RenderPipeline::Draw(RenderBackend& backend) {
    Camera* camera = Camera::main();
    bool world = camera && Drawable(camera);
    backend.BeginFrame(world ? camera->backgroundColor : Color::Rgb(20, 24, 32));
    if (Screen::width() < Screen::outputWidth()) {
        DrawSurround(backend);
        backend.SetViewport(Screen::columnX(), 0, Screen::width(), Screen::height());
    }
    if (world) {
        DrawWorld(backend, *camera);
    } else {
        S().stats = {};
    }
#ifdef LONGPO_HAS_CANVAS
    Canvas::DrawAll(backend);
#endif
    backend.EndFrame();
}

}  // namespace lp
