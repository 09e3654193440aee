/*
 * Keeps one process-wide list of live renderers and works out their tint, blend mode and screen
 * corners. Construction appends to the list and destruction removes from it; both raise the
 * version number, so a caller can tell when something built from the list is stale. For geometry,
 * a local rectangle is scaled, turned, moved to its object's position and then mapped to the
 * screen.
 */
#include "core/Renderer.h"

#include "core/WorldPose.h"
#include "core/WorldView.h"

namespace lp {

namespace {
uint64_t g_nextCreationIndex = 1;
uint64_t g_registryVersion = 1;
}  // namespace

// A function-local static is built on first use, so the list exists even for a renderer
// constructed during static start-up.
std::vector<Renderer*>& Renderer::Registry() {
    static std::vector<Renderer*> all;
    return all;
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

uint64_t Renderer::NextCreationIndex() {
    return g_nextCreationIndex++;
}

uint64_t Renderer::RegistryVersion() {
    return g_registryVersion;
}

// The size before the push is the slot this object is about to take, which the destructor relies
// on.
Renderer::Renderer() : creationIndex_(NextCreationIndex()), registryIndex_(Registry().size()) {
    Registry().push_back(this);
    ++g_registryVersion;
}

Renderer::~Renderer() {
    // swap-remove: the registry's order means nothing, the sort decides
    auto& all = Registry();
    Renderer* last = all.back();
    // With A, B, C in slots 0 to 2, destroying B puts C in slot 1 and C's index goes from 2 to 1.
    // Destroying the last one writes it onto itself before the pop.
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
    ++g_registryVersion;
}

Material& Renderer::InstanceMaterial() {
    // a material assigned after the copy was made is shared again and gets its own copy
    if (material && material.get() == ownMaterial_) return *material;
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    ownMaterial_ = material.get();
    return *material;
}

Color Renderer::Tint() const {
    return material ? Multiply(color, material->color) : color;
}

BlendMode Renderer::Blend() const {
    return material && material->additive ? BlendMode::Additive : BlendMode::Alpha;
}

namespace {
void Corners(const WorldPose& pose, float c, float sn, float x0, float y0, float x1, float y1,
             const WorldView& view, Vec2 out[4]) {
    const Vec3& s = pose.scale;
    // Scaling comes before the turn, so an uneven scale stretches the object along its own axes.
    x0 *= s.x, x1 *= s.x, y0 *= s.y, y1 *= s.y;
    const float local[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        float wx = pose.position.x + local[i][0] * c - local[i][1] * sn;
        float wy = pose.position.y + local[i][0] * sn + local[i][1] * c;
        out[i] = view.ToScreen(Vec2{wx, wy});
    }
}
}  // namespace

void Renderer::ProjectQuad(const WorldPose& pose, float x0, float y0, float x1, float y1,
                           const WorldView& view, Vec2 out[4]) {
    float angle = pose.eulerAngles.z;
    float c = 1, sn = 0;
    if (angle != 0) {
        c = std::cos(angle * kDegToRad);
        sn = std::sin(angle * kDegToRad);
    }
    Corners(pose, c, sn, x0, y0, x1, y1, view, out);
}

void Renderer::ProjectOwnQuad(const WorldPose& pose, float x0, float y0, float x1, float y1,
                              const WorldView& view, Vec2 out[4]) {
    float angle = pose.eulerAngles.z;
    // The starting values, angle 0 with cosine 1 and sine 0, already agree, so an object that is
    // not turned needs no trigonometry.
    if (angle != turnAngle_) {
        turnAngle_ = angle;
        turnCos_ = std::cos(angle * kDegToRad);
        turnSin_ = std::sin(angle * kDegToRad);
    }
    Corners(pose, turnCos_, turnSin_, x0, y0, x1, y1, view, out);
}

}  // namespace lp
