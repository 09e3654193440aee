#include "core/RenderPipeline.h"

#include "core/RenderBackend.h"

// Placeholder until the renderers land: clears the frame.
namespace lp {
void RenderPipeline::Draw(RenderBackend& backend) {
    backend.BeginFrame(Color::Rgb(20, 24, 32));
    backend.EndFrame();
}
}  // namespace lp
