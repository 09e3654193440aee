// What images and texts hand the backend: filled images (axis and radial), nine-slicing,
// kept proportions, clipping by a mask, and the draw order of a widget tree.
#include <cmath>
#include <limits>

#include "core/Image.h"
#include "core/RectMask.h"
#include "core/Text.h"
#include "ui/UiTestScene.h"

namespace lp {
namespace {

// Each test builds widgets, calls Draw and then inspects what the recording backend holds from
// that render. Draw renders without ticking, so changes made between two Draws must show up
// directly. Measure reduces the recorded triangles to a covered area and a bounding box for the
// fill and slice tests, while the others read quads, texts and their sequence numbers themselves.
// Backend coordinates are pixels with y down, whereas widget positions and the boxes from Measure
// have y up.
class ImageDraw : public UiTestScene {
protected:
    // The image under test: 200 x 100 canvas units (= pixels) in the middle of the screen,
    // covering x 260..460 and y 590..690 on the backend (y down).
    Image* MakeImage(Vec2 size = {200, 100}) {
        return ui::CreateImage(canvas->transform, "Img", UiAnchors::Center(), {}, size);
    }

    struct Drawn {
        float areaFraction = 0;  // of the 200 x 100 image
        Rect box;                // bounding box in image fractions, y up
        int calls = 0;
    };
    // The divisors and offsets are those of the default 200 x 100 image in the middle of the
    // screen, so fractions for another size or place would be off. Areas are summed per triangle,
    // so overlapping pieces count twice and show as too large an area.
    Drawn Measure() {
        Drawn d;
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, area = 0;
        for (const auto& call : backend.triangles) {
            ++d.calls;
            // Comparing i + 2 with the size avoids subtracting from an unsigned size, which would
            // wrap round for an empty index list.
            for (size_t i = 0; i + 2 < call.indices.size(); i += 3) {
                const Vertex& a = call.vertices[call.indices[i]];
                const Vertex& b = call.vertices[call.indices[i + 1]];
                const Vertex& c = call.vertices[call.indices[i + 2]];
                // Half the cross product of two edges is the triangle's area; the absolute value
                // makes the winding order irrelevant.
                area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
                for (const Vertex* v : {&a, &b, &c}) {
                    x0 = std::min(x0, v->x), x1 = std::max(x1, v->x);
                    y0 = std::min(y0, v->y), y1 = std::max(y1, v->y);
                }
            }
        }
        d.areaFraction = area / (200 * 100);
        // The image's bottom edge is at y = 690, the largest y, so the flip starts from there. A
        // bottom quarter covers y 665 to 690 and gives y = 0 and h = 0.25.
        d.box = {(x0 - 260) / 200, (690 - y1) / 100, (x1 - x0) / 200, (y1 - y0) / 100};
        return d;
    }
};

TEST_F(ImageDraw, FilledImagesDrawTheFilledPartOnly) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Rect box;  // image fractions: x, y (from the bottom), w, h
    };
    // NaN compares false with any number, so a clamp built on comparisons can let it through; it
    // needs a case of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Radial sweeps are measured as if the rectangle were a square stretched to shape, so an
    // eighth of a turn from the bottom ends exactly in the bottom-left corner. That triangle has
    // legs of 100 and 50, an area of 2500 out of 20000, or 0.125. A true 45 degree angle would
    // cover half as much. Clockwise from the bottom runs to the left, as on a clock.
    std::vector<Case> cases = {
        {"horizontal empty", FillMethod::Horizontal, 0, true, 0, 0, {}},
        {"horizontal half from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.5f,
         0.5f,
         {0, 0, 0.5f, 1}},
        {"horizontal half from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.5f,
         0.5f,
         {0.5f, 0, 0.5f, 1}},
        {"horizontal full", FillMethod::Horizontal, 0, true, 1, 1, {0, 0, 1, 1}},
        {"vertical quarter from the bottom",
         FillMethod::Vertical,
         0,
         true,
         0.25f,
         0.25f,
         {0, 0, 1, 0.25f}},
        {"vertical quarter from the top",
         FillMethod::Vertical,
         1,
         true,
         0.25f,
         0.25f,
         {0, 0.75f, 1, 0.25f}},
        {"radial empty", FillMethod::Radial360, 0, true, 0, 0, {}},
        {"radial half from the bottom, clockwise",
         FillMethod::Radial360,
         0,
         true,
         0.5f,
         0.5f,
         {0, 0, 0.5f, 1}},
        {"radial half from the bottom, anticlockwise",
         FillMethod::Radial360,
         0,
         false,
         0.5f,
         0.5f,
         {0.5f, 0, 0.5f, 1}},
        {"radial quarter from the top",
         FillMethod::Radial360,
         2,
         true,
         0.25f,
         0.25f,
         {0.5f, 0.5f, 0.5f, 0.5f}},
        {"radial eighth from the bottom",
         FillMethod::Radial360,
         0,
         true,
         0.125f,
         0.125f,
         {0, 0, 0.5f, 0.5f}},
        {"radial three quarters from the left",
         FillMethod::Radial360,
         3,
         true,
         0.75f,
         0.75f,
         {0, 0, 1, 1}},
        {"radial full", FillMethod::Radial360, 1, true, 1, 1, {0, 0, 1, 1}},
        {"over-full is full", FillMethod::Radial360, 0, true, 1.7f, 1, {0, 0, 1, 1}},
        {"not a number draws nothing", FillMethod::Horizontal, 0, true, nan, 0, {}},
    };
    for (const Case& c : cases) {
        Image* img = MakeImage();
        img->type = ImageType::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        Draw();
        Drawn d = Measure();
        EXPECT_NEAR(d.areaFraction, c.area, 1e-4f) << c.what;
        // An empty fill must not issue a call at all, not even one with flat triangles. The box
        // can't be checked here, since without vertices it is made of the start values.
        if (c.area == 0) {
            EXPECT_EQ(d.calls, 0) << c.what;
        } else {
            EXPECT_NEAR(d.box.x, c.box.x, 1e-4f) << c.what;
            EXPECT_NEAR(d.box.y, c.box.y, 1e-4f) << c.what;
            EXPECT_NEAR(d.box.w, c.box.w, 1e-4f) << c.what;
            EXPECT_NEAR(d.box.h, c.box.h, 1e-4f) << c.what;
        }
        // Measure adds up the whole frame, so an image left over from this case would be counted
        // in the next one.
        GameObject::Destroy(img->gameObject);
        engine.Tick(kDt);
    }
}

TEST_F(ImageDraw, SlicedImagesKeepTheirBordersAndSqueezeThemWhenSmall) {
    SpritePtr frame = NamedSprite("frame", 30, 30);
    // Borders of 10 on a 30 x 30 sprite cut it into thirds, which gives the texture coordinates
    // below. v grows downwards, so the top of the bottom piece is at 20 / 30.
    frame->borderL = frame->borderB = frame->borderR = frame->borderT = 10;
    Image* img = MakeImage();
    img->sprite = frame;
    img->type = ImageType::Sliced;
    Draw();
    ASSERT_EQ(backend.QuadCount(), 9);
    std::vector<Vertex> corner = backend.QuadVertices(0);  // bottom-left piece
    EXPECT_FLOAT_EQ(corner[0].x, 260);
    EXPECT_FLOAT_EQ(corner[2].x, 270);
    EXPECT_FLOAT_EQ(corner[0].y, 690);
    EXPECT_FLOAT_EQ(corner[2].y, 680);
    EXPECT_NEAR(corner[2].u, 1 / 3.0f, 1e-5f);
    EXPECT_NEAR(corner[2].v, 2 / 3.0f, 1e-5f);
    // Piece 4 is the centre of the three by three grid: 200 - 2 * 10 = 180 wide and 100 - 2 * 10 =
    // 80 high.
    std::vector<Vertex> middle = backend.QuadVertices(4);
    EXPECT_FLOAT_EQ(middle[2].x - middle[0].x, 180);
    EXPECT_FLOAT_EQ(middle[0].y - middle[2].y, 80);
    // The areas add up to exactly the whole image, so the nine pieces neither overlap nor leave
    // gaps.
    EXPECT_EQ(Measure().areaFraction, 1.0f);

    // Both borders need 20 but only 15 is there, so they shrink by 15 / 20 to 7.5 each. Nothing is
    // left for the middle row and column, and those five pieces are not drawn.
    img->rectTransform()->sizeDelta = {15, 15};  // smaller than both borders
    Draw();
    EXPECT_EQ(backend.QuadCount(), 4) << "only the corners, each 7.5 wide";
    std::vector<Vertex> squeezed = backend.QuadVertices(0);
    EXPECT_FLOAT_EQ(squeezed[2].x - squeezed[0].x, 7.5f);
}

TEST_F(ImageDraw, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    Image* img = MakeImage({100, 100});
    img->sprite = NamedSprite("wide", 200, 100);
    img->preserveAspect = true;
    // The scale is the smaller of 100 / 200 and 100 / 100, so the sprite is drawn 100 x 50.
    Draw();
    ASSERT_EQ(backend.QuadCount(), 1);
    std::vector<Vertex> q = backend.QuadVertices(0);
    EXPECT_FLOAT_EQ(q[2].x - q[0].x, 100);
    EXPECT_FLOAT_EQ(q[0].y - q[2].y, 50);
    EXPECT_FLOAT_EQ(q[0].y, 640 + 25);  // centred on the pivot
}

TEST_F(ImageDraw, MaskClipsGeometryAndHidesTextOutsideIt) {
    RectTransform* viewport =
        ui::CreateRect(canvas->transform, "Viewport", UiAnchors::Center(), {}, {100, 100});
    viewport->gameObject->AddComponent<RectMask>();
    Image* wide = ui::CreateImage(viewport->transform, "Wide", UiAnchors::Center(), {}, {200, 50},
                                  NamedSprite("row"));
    Image* away =
        ui::CreateImage(viewport->transform, "Away", UiAnchors::Center(), {300, 0}, {50, 50});
    // This text is wider than the mask but overlaps it, and it is still handed over. The other one
    // spans y 60 to 100, past the mask's edge at 50, and is dropped.
    ui::CreateText(viewport->transform, "In", UiAnchors::Center(), {0, 20}, {200, 40}, "看得见");
    ui::CreateText(viewport->transform, "Out", UiAnchors::Center(), {0, 80}, {200, 40}, "看不见");
    Draw();
    ASSERT_EQ(backend.triangles.size(), 1u) << "the image outside draws nothing";
    const auto& call = backend.triangles[0];
    float x0 = 1e9f, x1 = -1e9f, u0 = 1;
    for (const Vertex& v : call.vertices) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), u0 = std::min(u0, v.u);
    }
    // The mask covers x 310 to 410 and the image 260 to 460. Cutting 50 of its 200 pixels from the
    // left moves the first u to 0.25.
    EXPECT_FLOAT_EQ(x0, 310);
    EXPECT_FLOAT_EQ(x1, 410);
    EXPECT_NEAR(u0, 0.25f, 1e-5f) << "the texture is cut with the geometry";
    ASSERT_EQ(backend.texts.size(), 1u);
    EXPECT_EQ(backend.texts[0].text.text, "看得见");

    viewport->GetComponent<RectMask>()->enabled = false;
    Draw();
    EXPECT_EQ(backend.triangles.size(), 2u);
    EXPECT_EQ(backend.texts.size(), 2u);
    (void)wide, (void)away;
}

// Canvases by sortingOrder; inside one, parents before children and siblings in order;
// inactive objects (with their children) and disabled graphics are skipped.
TEST_F(ImageDraw, DrawOrderFollowsCanvasOrderAndHierarchy) {
    // The sprite carries the object's name, so the list of texture names reads as the draw order.
    auto image = [&](Transform* parent, const char* name) {
        return ui::CreateImage(parent, name, UiAnchors::Center(), {}, {50, 50}, NamedSprite(name));
    };
    Image* a = image(canvas->transform, "a");
    Image* b = image(a->transform, "b");
    image(b->transform, "c");
    Image* d = image(a->transform, "d");
    Text* label = ui::CreateText(canvas->transform, "t", UiAnchors::Center(), {}, {50, 50}, "字");
    Canvas* below = ui::CreateCanvas("Below", -1);
    image(below->transform, "z");
    Canvas* above = ui::CreateCanvas("Above", 3);
    image(above->transform, "y");

    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (std::vector<std::string>{"z", "a", "b", "c", "d", "y"}));
    ASSERT_EQ(backend.texts.size(), 1u);
    // Each image makes one call, in the order z, a, b, c, d, y, so index 4 is d and index 5 is y.
    // Texts are recorded in a list of their own, and only the sequence number relates the two.
    EXPECT_GT(backend.texts[0].sequence, backend.triangles[4].sequence) << "text after d";
    EXPECT_LT(backend.texts[0].sequence, backend.triangles[5].sequence) << "and before y";

    // Deactivating the object b takes its child c with it, while disabling a component leaves out
    // just that graphic.
    b->gameObject->SetActive(false);
    d->enabled = false;
    label->enabled = false;
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (std::vector<std::string>{"z", "a", "y"}));
    EXPECT_TRUE(backend.texts.empty());

    b->gameObject->SetActive(true);
    d->enabled = true;
    // d now comes before b under a, and the canvas at -5 moves below the one at -1, so y leads the
    // list.
    d->transform->SetAsFirstSibling();
    above->sortingOrder = -5;
    Draw();
    EXPECT_EQ(backend.QuadTextureNames(), (std::vector<std::string>{"y", "z", "a", "d", "b", "c"}));
}

}  // namespace
}  // namespace lp
