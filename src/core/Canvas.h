#pragma once
// Root of a UI tree. Canvas units have their origin at the canvas centre with y up; the
// canvas object's RectTransform is sized to the canvas, which is the screen divided by the
// scale of a CanvasScaler on the same object (1 without one). Widgets draw after the world,
// canvas by canvas in sortingOrder, each in hierarchy order (parent first, then children by
// sibling index); inactive objects and disabled graphics are skipped.
#include <vector>

#include "core/Component.h"

namespace lp {

class Graphic;
class RectTransform;
class RenderBackend;

/// A graphic in draw order with the clip rectangle (canvas units) of the masks above it.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    bool clipped = false;
    Rect clip;
};

class Canvas : public Component {
public:
    ~Canvas() override;

    /// Higher orders draw later and so on top; equal orders keep their creation order.
    int sortingOrder = 0;

    void OnAttach() override;
    void Awake() override;
    void OnDestroy() override;

    /// Draws every active canvas over what is already drawn (the world), lowest order first.
    static void DrawAll(RenderBackend& backend);
    /// The registered canvases in draw order.
    static std::vector<Canvas*> SortedCanvases();
    /// The canvas a UI object belongs to (the nearest one above it, itself included).
    static Canvas* Of(const Transform* t);

    void Draw(RenderBackend& backend);
    /// Lays the canvas out again when the screen size or the scaler's settings changed.
    /// Every RectTransform below keeps its anchored position.
    void Refresh();
    /// Screen pixels per canvas unit.
    float scaleFactor();
    /// Canvas size in canvas units.
    Vec2 size();
    RectTransform* rectTransform() const;

    /// Screen pixels (bottom-left origin, as Input gives them) to canvas units.
    Vec2 ScreenToCanvas(Vec2 screenPx);
    /// Screen pixels to the world space of this canvas's hierarchy.
    Vec3 ScreenToWorld(Vec2 screenPx);
    /// Screen pixels to the local frame of `t`, a UI object of this canvas.
    Vec2 ScreenToLocal(const Transform& t, Vec2 screenPx);

    /// The graphics to draw, in draw order.
    void CollectGraphics(std::vector<UiDrawItem>& out);
    /// The topmost raycast target under the point, or null.
    Graphic* Raycast(Vec2 screenPx);

private:
    void Apply(Vec2 screen, float scale);
    void Collect(Transform& t, const UiDrawItem& clip, std::vector<UiDrawItem>& out);
    /// Bounding box of a RectTransform in canvas units.
    Rect CanvasBounds(const RectTransform& rt) const;

    float scale_ = 1;
    Vec2 appliedScreen_{-1, -1};
    bool registered_ = false;
    std::vector<UiDrawItem> scratch_;
};

}  // namespace lp
