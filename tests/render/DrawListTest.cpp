// The frame's draw list: batches by texture and blend in order, culls quads off the screen,
// drops only the triangles with bad indices, and carries nothing over between frames.
#include <gtest/gtest.h>

#include "core/DrawList.h"
#include "helpers/RecordingRenderBackend.h"

namespace lp {
namespace {

void Quad(DrawList& list, const Texture* tex, float x, float y,
          BlendMode blend = BlendMode::Alpha) {
    Vec2 c[4] = {{x, y + 10}, {x + 10, y + 10}, {x + 10, y}, {x, y}};
    list.AddQuad(tex, c, {0, 0, 1, 1}, Color::White(), blend);
}

TEST(DrawList, BatchesRunsCullsAndStartsEachFrameEmpty) {
    Texture a(1, 1), b(1, 1);
    a.name = "a", b.name = "b";
    DrawList list;
    RecordingRenderBackend backend(100, 100);

    list.Begin(100, 100);
    for (int i = 0; i < 5; ++i) Quad(list, &a, 10.0f * i, 0);
    Quad(list, &a, 0, 0, BlendMode::Additive);  // same texture, other blend: a new batch
    Quad(list, &b, 0, 0);
    Quad(list, &b, 200, 0);     // off to the right
    Quad(list, &b, -10.5f, 0);  // just off to the left
    Quad(list, &b, -9.5f, 0);   // a sliver on screen
    backend.BeginFrame(Color::Black());
    list.Flush(backend);
    EXPECT_EQ(list.culled(), 2);
    EXPECT_EQ(list.drawCount(), 8);
    ASSERT_EQ(backend.triangles.size(), 3u);
    EXPECT_EQ(backend.triangles[0].vertices.size(), 20u);
    EXPECT_EQ(backend.triangles[1].blend, BlendMode::Additive);
    EXPECT_EQ(backend.triangles[2].indices.size(), 12u);

    // a smaller frame after a bigger one hands over only its own geometry
    list.Begin(100, 100);
    Quad(list, &b, 0, 0);
    backend.BeginFrame(Color::Black());
    list.Flush(backend);
    ASSERT_EQ(backend.triangles.size(), 1u);
    EXPECT_EQ(backend.triangles[0].textureName, "b");
    EXPECT_EQ(backend.triangles[0].vertices.size(), 4u);
    EXPECT_EQ(backend.triangles[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(list.culled(), 0);

    // and an empty frame hands over nothing
    list.Begin(100, 100);
    backend.BeginFrame(Color::Black());
    list.Flush(backend);
    EXPECT_TRUE(backend.triangles.empty());
}

TEST(DrawList, TrianglesWithBadIndicesAreDroppedAlone) {
    DrawList list;
    RecordingRenderBackend backend(100, 100);
    list.Begin(100, 100);
    Quad(list, nullptr, 0, 0);
    Vertex v[3] = {{0, 0, 0, 0, {}}, {10, 0, 0, 0, {}}, {0, 10, 0, 0, {}}};
    int idx[9] = {0, 1, 2, 0, 1, 3, 2, -1, 0};  // the second and third triangles are bad
    list.AddTriangles(nullptr, BlendMode::Alpha, v, 3, idx, 8);  // a partial last triangle too
    backend.BeginFrame(Color::Black());
    list.Flush(backend);
    ASSERT_EQ(backend.triangles.size(), 1u);  // same texture and blend as the quad: one batch
    EXPECT_EQ(backend.triangles[0].vertices.size(), 7u);
    EXPECT_EQ(backend.triangles[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace lp
