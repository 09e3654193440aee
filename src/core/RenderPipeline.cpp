#include "core/RenderPipeline.h"

#include <algorithm>
#include <vector>

#include "core/Camera.h"
#include "core/DrawList.h"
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
    bool operator<(const GroupAt& o) const { return transform < o.transform; }
};

// Kept between frames so the pass allocates nothing once the scene is steady.
struct Scratch {
    std::vector<SortKey> keys;
    /// Every renderer in last frame's draw order (valid while the registry is unchanged):
    /// a steady scene is then already sorted and skips the sort.
    std::vector<Renderer*> order;
    uint64_t orderVersion = 0;
    std::vector<GroupAt> groups;
    DrawList list;
    RenderPipeline::Stats stats;
};

Scratch& S() {
    static Scratch s;
    return s;
}

bool Drawable(const Component* c) {
    return c->enabled && !c->gameObject->isDestroyed() && c->gameObject->activeInHierarchy();
}

const SortingGroup* NearestGroup(const Transform* t, const std::vector<GroupAt>& groups) {
    for (; t; t = t->parent()) {
        auto it = std::lower_bound(groups.begin(), groups.end(), GroupAt{t, nullptr});
        if (it != groups.end() && it->transform == t) return it->group;
    }
    return nullptr;
}

void CollectGroups(std::vector<GroupAt>& out) {
    out.clear();
    for (SortingGroup* g : SortingGroup::All())
        if (Drawable(g)) out.push_back({g->transform, g});
    // two groups on one object: the first created counts
    std::sort(out.begin(), out.end(), [](const GroupAt& a, const GroupAt& b) {
        if (a.transform != b.transform) return a.transform < b.transform;
        return a.group->creationIndex() < b.group->creationIndex();
    });
    out.erase(
        std::unique(out.begin(), out.end(),
                    [](const GroupAt& a, const GroupAt& b) { return a.transform == b.transform; }),
        out.end());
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
        const SortingGroup* g = groups.empty() ? nullptr : NearestGroup(r->transform, groups);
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
        CollectGroups(s.groups);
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

void RenderPipeline::Draw(RenderBackend& backend) {
    Camera* camera = Camera::main();
    bool world = camera && Drawable(camera);
    backend.BeginFrame(world ? camera->backgroundColor : Color::Rgb(20, 24, 32));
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
