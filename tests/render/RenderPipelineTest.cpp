// The world pass: draw order by layer, order, sorting group and creation; culling; where and
// how big things land on screen; roll frames of ball meshes; batching and blend modes.
#include <cmath>

#include "core/Canvas.h"
#include "core/Image.h"
#include "core/MeshRenderer.h"
#include "core/UiBuilder.h"
#include "core/SortingGroup.h"
#include "render/RenderTestScene.h"

namespace lp {
namespace {

using Names = std::vector<std::string>;

class RenderPipelineTest : public RenderTestScene {};

TEST_F(RenderPipelineTest, SortsByLayerThenOrderThenCreation) {
    struct Item {
        const char* name;
        int layer, order;
    };
    // created in this order
    std::vector<Item> items = {{"a", 0, 5},  {"b", -1, 100}, {"c", 0, 5},
                               {"d", 0, -3}, {"e", 2, 0},    {"f", 0, 5}};
    for (const Item& it : items) AddSprite(it.name, {}, it.layer, it.order);
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"b", "d", "a", "c", "f", "e"}));

    // order changes take effect on the next frame
    engine.Find("e")->GetComponent<SpriteRenderer>()->sortingLayer = -2;
    engine.Find("a")->GetComponent<SpriteRenderer>()->sortingOrder = 6;
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"e", "b", "d", "c", "f", "a"}));

    // hidden for a while, then back in its place; a newcomer sorts in too
    GameObject* c = engine.Find("c");
    c->SetActive(false);
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"e", "b", "d", "f", "a"}));
    AddSprite("g", {}, 0, -3);
    c->SetActive(true);
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"e", "b", "d", "g", "c", "f", "a"}));
    GameObject::Destroy(engine.Find("d"));
    engine.Tick(0);
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"e", "b", "g", "c", "f", "a"}));
}

// Two balls: a group on each root with a mesh (order 0) and an icon (order 1) below it.
class SortingGroupTest : public RenderPipelineTest {
protected:
    SortingGroup* AddBall(const std::string& name, int groupOrder) {
        GameObject* root = GameObject::Create(name);
        auto* g = root->AddComponent<SortingGroup>();
        g->sortingOrder = groupOrder;
        AddSprite(name + ".mesh", {}, 0, 0, &root->transform);
        GameObject* holder = GameObject::Create("holder", &root->transform);
        AddSprite(name + ".icon", {}, 0, 1, &holder->transform);  // a grandchild counts too
        return g;
    }
};

TEST_F(SortingGroupTest, GroupMembersDrawTogetherAtTheGroupsOrder) {
    SortingGroup* first = AddBall("ball1", 2);
    AddBall("ball2", 1);
    AddSprite("loose", {}, 0, 1);  // same order as ball2, created after it
    AddSprite("high", {}, 0, 3);
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(),
              (Names{"ball2.mesh", "ball2.icon", "loose", "ball1.mesh", "ball1.icon", "high"}));

    // a second group on the same object changes nothing: the first one counts
    first->gameObject->AddComponent<SortingGroup>()->sortingOrder = -100;
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(),
              (Names{"ball2.mesh", "ball2.icon", "loose", "ball1.mesh", "ball1.icon", "high"}));

    // the game rewrites a ball's order when it is inserted into a chain
    first->sortingOrder = 0;
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(),
              (Names{"ball1.mesh", "ball1.icon", "ball2.mesh", "ball2.icon", "loose", "high"}));
}

TEST_F(SortingGroupTest, ManyGroupsEachKeepTheirMembers) {
    // a chain's worth of balls, ordered against their creation
    const int n = 60;
    for (int i = 0; i < n; ++i) AddBall("b" + std::to_string(i), n - i);
    Draw();
    Names expected;
    for (int i = n - 1; i >= 0; --i) {
        expected.push_back("b" + std::to_string(i) + ".mesh");
        expected.push_back("b" + std::to_string(i) + ".icon");
    }
    EXPECT_EQ(backend.QuadTextureNames(), expected);
}

TEST_F(SortingGroupTest, DisabledGroupLetsMembersSortAlone) {
    SortingGroup* g = AddBall("ball", 10);
    AddSprite("loose", {}, 0, 0);
    g->enabled = false;
    Draw();
    // mesh (0, created first) < loose (0) < icon (1)
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"ball.mesh", "loose", "ball.icon"}));
}

TEST_F(SortingGroupTest, GroupLayerOutranksMemberLayers) {
    SortingGroup* g = AddBall("ball", 0);
    g->sortingLayer = -1;
    engine.Find("ball/ball.mesh")->GetComponent<SpriteRenderer>()->sortingLayer = 5;
    AddSprite("loose", {}, 0, -100);
    Draw();
    // inside the group the mesh's layer 5 puts it after the icon's layer 0
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"ball.icon", "ball.mesh", "loose"}));
}

TEST_F(RenderPipelineTest, SkipsWhatCannotBeSeen) {
    AddSprite("visible");
    AddSprite("edge", {2.9f, 0, 0});       // half a unit wide, reaches over x = 2.5
    AddSprite("offscreen", {4.0f, 0, 0});  // entirely right of the screen
    AddSprite("below", {0, -6, 0});
    AddSprite("inactive")->gameObject->SetActive(false);
    AddSprite("disabled")->enabled = false;
    GameObject::Destroy(AddSprite("destroyed")->gameObject);
    AddSprite("nosprite")->sprite = nullptr;
    // broken transforms are dropped, not handed to the rasteriser
    AddSprite("nan", {NAN, 0, 0});
    AddSprite("huge")->transform->localScale = {1e9f, 1e9f, 1};
    AddSprite("infinite", {INFINITY, 0, 0});
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"visible", "edge"}));
    EXPECT_EQ(RenderPipeline::lastStats().culled, 5);
    EXPECT_EQ(RenderPipeline::lastStats().draws, 2);
}

TEST_F(RenderPipelineTest, SpriteLandsWhereTheCameraSeesIt) {
    struct Case {
        const char* what;
        Vec3 pos, euler, scale;
        Vec3 cameraPos;
        Vec2 center;  ///< expected screen centre of the quad
        Vec2 extent;  ///< expected screen width and height of its bounding box
    };
    // the texture is 100 x 100 px at 100 px per unit: one unit, 100 screen px
    std::vector<Case> cases = {
        {"origin", {}, {}, {1, 1, 1}, {}, {250, 500}, {100, 100}},
        {"up right", {1, 2, 0}, {}, {1, 1, 1}, {}, {350, 300}, {100, 100}},
        {"camera moved", {1, 2, 0}, {}, {1, 1, 1}, {1, 2, 0}, {250, 500}, {100, 100}},
        {"scaled", {}, {}, {2, 0.5f, 1}, {}, {250, 500}, {200, 50}},
        {"turned 90", {}, {0, 0, 90}, {2, 0.5f, 1}, {}, {250, 500}, {50, 200}},
        {"turned 45", {}, {0, 0, 45}, {1, 1, 1}, {}, {250, 500}, {141.42f, 141.42f}},
    };
    auto* r = AddSprite("s");
    for (const Case& c : cases) {
        r->transform->localPosition = c.pos;
        r->transform->localEulerAngles = c.euler;
        r->transform->localScale = c.scale;
        camera->transform->localPosition = c.cameraPos;
        Draw();
        ASSERT_EQ(backend.QuadCount(), 1) << c.what;
        Vec2 center = backend.QuadCenter(0);
        EXPECT_NEAR(center.x, c.center.x, 0.01f) << c.what;
        EXPECT_NEAR(center.y, c.center.y, 0.01f) << c.what;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const Vertex& v : backend.QuadVertices(0)) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        EXPECT_NEAR(maxX - minX, c.extent.x, 0.01f) << c.what;
        EXPECT_NEAR(maxY - minY, c.extent.y, 0.01f) << c.what;
    }
}

TEST_F(RenderPipelineTest, SpriteRegionPivotAndFlipMapTheTexture) {
    auto* r = AddSprite("s");
    auto tex = MakeTexture("atlas", 200, 100);
    r->sprite = std::make_shared<Sprite>();
    r->sprite->texture = tex;
    r->sprite->rect = {100, 0, 100, 50};  // right half, top half
    r->sprite->pivot = {0, 0};            // lower-left corner on the object
    r->sprite->pixelsPerUnit = 50;
    r->flipX = true;
    Draw();
    auto v = backend.QuadVertices(0);  // lower-left, lower-right, upper-right, upper-left
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 250);  // pivot at the object: world (0, 0)
    EXPECT_FLOAT_EQ(v[0].y, 500);
    EXPECT_FLOAT_EQ(v[2].x, 450);  // 100 px / 50 ppu = 2 units = 200 screen px
    EXPECT_FLOAT_EQ(v[2].y, 400);  // 50 px / 50 ppu = 1 unit up
    // flipped: the lower-left corner shows the region's right edge
    EXPECT_FLOAT_EQ(v[0].u, 1.0f);
    EXPECT_FLOAT_EQ(v[1].u, 0.5f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);  // bottom of the region
    EXPECT_FLOAT_EQ(v[2].v, 0.0f);
}

TEST(MeshRollFrames, AngleSelectsFrame) {
    struct Case {
        float angle;
        int frame;
    };
    std::vector<Case> cases = {{0, 0},   {44.9f, 0}, {45, 1},  {359.9f, 7},
                               {360, 0}, {-1, 7},    {-45, 7}, {-45.1f, 6},
                               {810, 2}, {-3600, 0}, {NAN, 0}, {INFINITY, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MeshRenderer::RollFrameIndex(c.angle, 8), c.frame) << "angle " << c.angle;
    EXPECT_EQ(MeshRenderer::RollFrameIndex(10, 0), -1);
    EXPECT_EQ(MeshRenderer::RollFrameIndex(-0.0001f, 1), 0);
}

TEST_F(RenderPipelineTest, BallMeshShowsTheFrameOfItsWorldRoll) {
    auto mat = std::make_shared<Material>();
    for (int i = 0; i < 4; ++i) mat->rollFrames.push_back(MakeTexture("frame" + std::to_string(i)));
    GameObject* ball = GameObject::Create("ball");
    ball->transform.localEulerAngles = {30, 0, -90};  // heading right, some roll on the root
    GameObject* mesh = GameObject::Create("mesh", &ball->transform);
    mesh->transform.localScale = {0.46f, 0.46f, 0.46f};
    auto* mr = mesh->AddComponent<MeshRenderer>();
    mr->material = mat;

    struct Case {
        float localRoll;
        const char* frame;
    };
    std::vector<Case> cases = {{0, "frame0"}, {60, "frame1"}, {150, "frame2"}, {-40, "frame3"}};
    for (const Case& c : cases) {
        mesh->transform.localEulerAngles = {c.localRoll, 0, 0};
        Draw();
        EXPECT_EQ(backend.QuadTextureNames(), Names{c.frame}) << "roll " << c.localRoll;
    }
    // the quad is one unit times the scale: 46 px
    auto v = backend.QuadVertices(0);
    EXPECT_NEAR(std::abs(v[2].x - v[0].x) + std::abs(v[2].y - v[0].y), 92, 0.01f);

    mat->rollFrames.clear();
    mat->mainTexture = MakeTexture("plain");
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), Names{"plain"});
    mr->material = nullptr;
    Draw();
    EXPECT_EQ(backend.QuadCount(), 0);
}

TEST_F(RenderPipelineTest, SharedTexturesBatchWithoutChangingTheOrder) {
    auto shared = MakeTexture("shared");
    for (int i = 0; i < 3; ++i)
        AddSprite("s" + std::to_string(i), {}, 0, i)->sprite->texture = shared;
    AddSprite("other", {}, 0, 3);
    AddSprite("s4", {}, 0, 4)->sprite->texture = shared;
    Draw();
    ASSERT_EQ(backend.triangles.size(), 3u);  // shared x3, other, shared
    EXPECT_EQ(backend.triangles[0].indices.size(), 18u);
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"shared", "shared", "shared", "other", "shared"}));
}

TEST_F(RenderPipelineTest, ColourAndBlendComeFromRendererAndMaterial) {
    auto* plain = AddSprite("plain", {}, 0, 0);
    plain->color = {1, 0.5f, 1, 0.5f};
    auto* glow = AddSprite("glow", {}, 0, 1);
    glow->material = std::make_shared<Material>();
    glow->material->color = {0.5f, 1, 1, 1};
    glow->material->additive = true;
    auto* flag = AddSprite("flag", {}, 0, 2);
    flag->additive = true;
    Draw();
    ASSERT_EQ(backend.triangles.size(), 3u);
    EXPECT_EQ(backend.triangles[0].blend, BlendMode::Alpha);
    EXPECT_EQ(backend.triangles[0].vertices[0].color, (Color{1, 0.5f, 1, 0.5f}));
    EXPECT_EQ(backend.triangles[1].blend, BlendMode::Additive);
    EXPECT_EQ(backend.triangles[1].vertices[0].color, (Color{0.5f, 1, 1, 1}));
    EXPECT_EQ(backend.triangles[2].blend, BlendMode::Additive);
}

TEST_F(RenderPipelineTest, InstanceMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>();
    shared->mainTexture = MakeTexture("shared");
    auto* a = AddSprite("a");
    auto* b = AddSprite("b");
    a->material = b->material = shared;
    a->InstanceMaterial().mainTexture = MakeTexture("own");
    EXPECT_EQ(shared->mainTexture->name, "shared");
    EXPECT_EQ(b->material, shared);
    EXPECT_EQ(a->material->mainTexture->name, "own");
    // a second call edits the same copy; assigning a shared material again shares it again
    Material* copy = &a->InstanceMaterial();
    EXPECT_EQ(copy, a->material.get());
    a->material = shared;
    a->InstanceMaterial().color = Color::Black();
    EXPECT_EQ(shared->color, Color::White());
}

TEST_F(RenderPipelineTest, FrameIsClearedToTheCameraBackground) {
    camera->backgroundColor = Color::Rgb(1, 2, 3);
    AddSprite("s");
    engine.SetRenderBackend(&backend);
    engine.Tick(0.02f);
    EXPECT_EQ(backend.framesBegun, 1);
    EXPECT_EQ(backend.framesEnded, 1);
    EXPECT_EQ(backend.clearColor, Color::Rgb(1, 2, 3));
    EXPECT_EQ(backend.QuadCount(), 1);

    // without a camera nothing of the world is drawn, but the frame still happens
    GameObject::Destroy(camera->gameObject);
    engine.Tick(0.02f);
    Draw();
    EXPECT_EQ(backend.framesEnded, 3);
    EXPECT_EQ(backend.QuadCount(), 0);
}

TEST_F(RenderPipelineTest, InterfaceDrawsOverTheWorld) {
    Canvas* canvas = ui::CreateCanvas("Canvas");
    Image* image = ui::CreateImage(canvas->transform, "Panel", UiAnchors::Center(), {0, 0},
                                   {100, 100}, Sprite::FromTexture(MakeTexture("ui")));
    ASSERT_NE(image, nullptr);
    AddSprite("world", {}, 100, 1000);  // however high its order, the world is below
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (Names{"world", "ui"}));
}

}  // namespace
}  // namespace lp
