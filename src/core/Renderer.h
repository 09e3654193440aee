#pragma once
// Base of everything drawn in the play plane (sprites, ball meshes, particles, lines).
// The render pipeline sorts live renderers by sorting layer, then by the order of their
// sorting group (or their own order), then by their own order inside the group, then by
// creation; each then emits its geometry into the frame's draw list.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/RenderBackend.h"
#include "core/Sprite.h"

namespace lp {

class DrawList;
struct WorldPose;
struct WorldView;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Multiplies the picture (and the material's colour).
    Color color = Color::White();
    /// Shared by every renderer that loaded it; see InstanceMaterial to change one alone.
    MaterialPtr material;

    /// A private copy of the material for this renderer, made on first call, so changes
    /// (a new main texture, colour) do not reach other renderers sharing the original.
    Material& InstanceMaterial();

    /// Adds this renderer's geometry for the frame. Called only while active and enabled.
    virtual void Emit(DrawList& list, const WorldView& view) = 0;

    /// Rank of creation among renderers and sorting groups: the last tie-breaker.
    uint64_t creationIndex() const { return creationIndex_; }
    /// Every renderer alive, in no particular order.
    static const std::vector<Renderer*>& All();
    /// Changes whenever a renderer is created or destroyed.
    static uint64_t RegistryVersion();
    /// Next creation rank; sorting groups draw from the same counter.
    static uint64_t NextCreationIndex();

protected:
    /// color x material colour.
    Color Tint() const;
    BlendMode Blend() const;
    /// Screen corners (lower-left, lower-right, upper-right, upper-left) of the local
    /// rectangle x0..x1, y0..y1 of an object at `pose`.
    static void ProjectQuad(const WorldPose& pose, float x0, float y0, float x1, float y1,
                            const WorldView& view, Vec2 out[4]);
    /// The same for this renderer's own object, remembering the turn's cosine and sine while
    /// its angle stays (balls keep their heading for many frames).
    void ProjectOwnQuad(const WorldPose& pose, float x0, float y0, float x1, float y1,
                        const WorldView& view, Vec2 out[4]);

private:
    static std::vector<Renderer*>& Registry();
    uint64_t creationIndex_;
    size_t registryIndex_;
    const Material* ownMaterial_ = nullptr;  ///< the copy made by InstanceMaterial
    float turnAngle_ = 0, turnCos_ = 1, turnSin_ = 0;
};

/// Channel-wise product of two colours.
inline Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace lp
