/*
 * Draws a ball as one textured quad whose picture follows its roll. Emit reads the object's world
 * pose, lets TextureFor turn the x angle into a roll frame, and projects a quad centred on the
 * object. Without a material or a texture nothing is drawn.
 */
#include "core/MeshRenderer.h"

#include "core/DrawList.h"
#include "core/WorldPose.h"
#include "core/WorldView.h"

namespace lp {

int MeshRenderer::RollFrameIndex(float rollDegrees, int frameCount) {
    if (frameCount <= 0) return -1;
    // Converting NaN or infinity to int is undefined, so such angles show frame 0.
    if (!std::isfinite(rollDegrees)) return 0;
    // fmod keeps the sign, hence the shift below: -90 becomes 270, which with 8 frames is frame 6.
    float a = std::fmod(rollDegrees, 360.0f);
    if (a < 0) a += 360.0f;
    int i = static_cast<int>(a * static_cast<float>(frameCount) / 360.0f);
    return std::clamp(i, 0, frameCount - 1);  // a just below 360 may round up to count
}

const Texture* MeshRenderer::TextureFor(float rollDegrees) const {
    if (!material) return nullptr;
    int n = static_cast<int>(material->rollFrames.size());
    if (n > 0) return material->rollFrames[RollFrameIndex(rollDegrees, n)].get();
    return material->mainTexture.get();
}

void MeshRenderer::Emit(DrawList& list, const WorldView& view) {
    if (!material) return;
    WorldPose pose = WorldPose::Of(*transform);
    const Texture* tex = TextureFor(pose.eulerAngles.x);
    if (!tex) return;
    Vec2 corners[4];
    ProjectOwnQuad(pose, -size.x * 0.5f, -size.y * 0.5f, size.x * 0.5f, size.y * 0.5f, view,
                   corners);
    list.AddQuad(tex, corners, {0, 0, 1, 1}, Tint(), Blend());
}

}  // namespace lp
