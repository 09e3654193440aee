/*
 * Lays a UI tree out to the screen and turns it into a flat, ordered list of graphics. Refresh
 * applies a new scale and size only when something changed, and the size, conversion and
 * collection methods run it first, so callers need no separate update. CollectGraphics walks the
 * hierarchy, giving each graphic the clip of the masks above it; Draw plays that list forwards and
 * Raycast searches it backwards. The engine's event system lists the canvas from OnAttach until
 * OnDestroy or the destructor.
 */
#include "core/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/CanvasScaler.h"
#include "core/Engine.h"
#include "core/EventSystem.h"
#include "core/Graphic.h"
#include "core/Input.h"
#include "core/RectMask.h"
#include "core/RectTransform.h"
#include "core/UiAutomation.h"
#include "core/UiDrawContext.h"

namespace lp {

namespace {

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Relative tolerance for large values, absolute for small ones: against 720 a difference of up to
// 0.072 counts as equal, so rounding in the divisions does not trigger a new layout.
bool Near(float a, float b) {
    return std::abs(a - b) <= 1e-4f * std::max(1.0f, std::abs(b));
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Canvas::~Canvas() {
    // OnDestroy clears registered_, so a canvas is not removed twice; the Exists check covers
    // destruction after the engine has gone.
    if (registered_ && Engine::Exists()) Engine::Ins().events().RemoveCanvas(this);
}

void Canvas::OnAttach() {
    if (!transform->rect()) gameObject->AddComponent<RectTransform>();
    Engine::Ins().events().AddCanvas(this);
    registered_ = true;
    UiAutomation::Install();
}

void Canvas::Awake() {
    Refresh();
}

void Canvas::OnDestroy() {
    if (registered_) Engine::Ins().events().RemoveCanvas(this);
    registered_ = false;
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    if (!Engine::Exists()) return {};
    return Engine::Ins().events().SortedCanvases();
}

void Canvas::DrawAll(RenderBackend& backend) {
    for (Canvas* c : SortedCanvases())
        if (c->isActiveAndEnabled() && !c->gameObject->isDestroyed()) c->Draw(backend);
}

Canvas* Canvas::Of(const Transform* t) {
    for (; t; t = t->parent())
        if (auto* c = t->gameObject->GetComponent<Canvas>()) return c;
    return nullptr;
}

RectTransform* Canvas::rectTransform() const {
    return transform->rect();
}

float Canvas::scaleFactor() {
    Refresh();
    return scale_;
}

Vec2 Canvas::size() {
    Refresh();
    return rectTransform() ? rectTransform()->sizeDelta : Vec2{};
}

void Canvas::Refresh() {
    Vec2 screen = ScreenSize();
    RectTransform* rt = rectTransform();
    if (!rt || screen.x <= 0 || screen.y <= 0) return;  // minimised: keep the last layout
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float wanted = scaler && scaler->enabled ? scaler->ScaleFor(screen.x, screen.y) : 1.0f;
    if (!std::isfinite(wanted) || wanted <= 0) wanted = 1.0f;
    Vec2 wantedSize = screen * (1.0f / wanted);
    // On a 1080 x 1920 screen with scale 1.5 the wanted size is 720 x 1280. Because sizeDelta is
    // compared as well, a size set from elsewhere is also put back.
    bool same = screen == appliedScreen_ && Near(wanted, scale_) &&
                Near(rt->sizeDelta.x, wantedSize.x) && Near(rt->sizeDelta.y, wantedSize.y);
    if (!same) Apply(screen, wanted);
}

// Local positions are the stored truth, so a resize alone would drag every anchored widget
// off its anchor: remember the anchored positions, resize, then put them back.
void Canvas::Apply(Vec2 screen, float scale) {
    RectTransform* root = rectTransform();
    std::vector<RectTransform*> rects;
    gameObject->GetComponentsInChildren(rects, true);
    std::vector<std::pair<RectTransform*, Vec3>> kept;
    kept.reserve(rects.size());
    for (RectTransform* r : rects) {
        if (r == root) continue;
        // The anchored position has no z, so the local depth is carried along and restored
        // unchanged.
        Vec2 a = r->anchoredPosition();
        kept.emplace_back(r, Vec3{a.x, a.y, r->transform->localPosition.z});
    }
    scale_ = scale;
    appliedScreen_ = screen;
    root->anchorMin = root->anchorMax = root->pivot = {0.5f, 0.5f};
    root->sizeDelta = screen * (1.0f / scale);
    for (auto& [r, a] : kept) r->SetAnchoredPosition3D(a);
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) {
    Refresh();
    Vec2 screen = ScreenSize();
    return {(px.x - screen.x * 0.5f) / scale_, (px.y - screen.y * 0.5f) / scale_};
}

Vec3 Canvas::ScreenToWorld(Vec2 px) {
    Vec2 c = ScreenToCanvas(px);
    return transform->TransformPoint({c.x, c.y, 0});
}

Vec2 Canvas::ScreenToLocal(const Transform& t, Vec2 px) {
    Vec3 local = t.InverseTransformPoint(ScreenToWorld(px));
    return {local.x, local.y};
}

Rect Canvas::CanvasBounds(const RectTransform& rt) const {
    Rect l = rt.localRect();
    const Vec2 corners[4] = {
        {l.x, l.y}, {l.x + l.w, l.y}, {l.x + l.w, l.y + l.h}, {l.x, l.y + l.h}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        // Every corner is converted because a rotated rectangle can have its extremes at any of
        // them; the result is the axis-aligned box around it, which may be larger than the
        // rectangle itself.
        Vec3 p = transform->InverseTransformPoint(rt.transform->TransformPoint({c.x, c.y, 0}));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Canvas::CollectGraphics(std::vector<UiDrawItem>& out) {
    Refresh();
    // Collect tests only activeSelf on its way down, so inactive ancestors above the canvas have
    // to be caught here.
    if (!gameObject->activeInHierarchy()) return;
    Collect(*transform, UiDrawItem{}, out);
}

void Canvas::Collect(Transform& t, const UiDrawItem& clip, std::vector<UiDrawItem>& out) {
    GameObject& go = *t.gameObject;
    if (!go.activeSelf() || go.isDestroyed()) return;
    // The starting object is exempt, since its own canvas would otherwise end the walk at once.
    if (&t != transform) {
        for (const auto& c : go.components())
            if (c->hooks() & ComponentHooks::kCanvas) return;  // a nested canvas draws itself
    }
    // Masks narrow only what the children inherit: graphics on the mask's own object keep the
    // incoming clip, whatever the order of the components.
    UiDrawItem below = clip;
    for (const auto& c : go.components()) {
        if (!c->enabled) continue;
        if (c->hooks() & ComponentHooks::kGraphic) {
            UiDrawItem item = clip;
            item.graphic = static_cast<Graphic*>(c.get());
            out.push_back(item);
        } else if ((c->hooks() & ComponentHooks::kRectMask) && t.rect()) {
            Rect r = CanvasBounds(*t.rect());
            below.clip = below.clipped ? Intersect(below.clip, r) : r;
            below.clipped = true;
        }
    }
    for (Transform* child : t.children()) Collect(*child, below, out);
}

void Canvas::Draw(RenderBackend& backend) {
    scratch_.clear();
    CollectGraphics(scratch_);
    UiDrawContext ctx(backend, *transform, scale_, ScreenSize());
    for (const UiDrawItem& item : scratch_) {
        ctx.SetClip(item.clipped ? &item.clip : nullptr);
        item.graphic->Draw(ctx);
    }
}

Graphic* Canvas::Raycast(Vec2 px) {
    std::vector<UiDrawItem> items;
    CollectGraphics(items);
    Vec2 canvasPoint = ScreenToCanvas(px);
    Vec3 world = ScreenToWorld(px);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        // The clip is in canvas units while the shape test is in world space, hence the two
        // converted points; a part hidden by a mask must not catch the pointer.
        if (it->clipped && !it->clip.Contains(canvasPoint)) continue;
        if (it->graphic->ContainsWorldPoint(world)) return it->graphic;
    }
    return nullptr;
}

}  // namespace lp
