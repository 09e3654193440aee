/*
 * Paints the icons of the user interface and files them as sprites by name. Makers is the central
 * table: it ties a name to a function that builds the texture, either from a painter here or from
 * shapes written in the entry itself. Make looks a name up, runs its function and, with two
 * exceptions, wraps the result so that a drop shadow is added when the icon is first shown.
 * Register goes through the table and files a sprite for each name, whose maker calls Make. The
 * painters use fixed pixel positions, so a painter and the canvas it is given must match in size.
 */
#include "scenes/art/IconArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "core/PixelPainter.h"
#include "core/Resources.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtPaths.h"

namespace lp {

namespace {

using P = PixelPainter;
const Color kInk = Color::Rgb(52, 30, 24);
const Color kGold = Color::Rgb(255, 196, 40);
const Color kWhite = Color::White();

/// An icon of w x h painted by `paint` when it is first shown.
TexturePtr Canvas(int w, int h, Texture::Painter paint) {
    // "icon" is only a working name; Make gives the finished picture its path as name.
    return ArtKit::NewTexture(w, h, "icon", std::move(paint));
}

// Both states start from the same outer points, so a full star can replace an empty one without a
// shift in outline. The inner star is set 2 px lower when empty and 2 px higher when filled, which
// makes one look sunk and the other raised.
void Star(Texture& t, bool filled) {
    auto pts = ArtKit::StarPoints({64, 68}, 58, 0.48f);
    if (!filled) {
        ArtKit::OutlinedPolygon(t, pts, Color::Rgb(120, 96, 80), kInk, 4);
        P::FillPolygon(t, ArtKit::StarPoints({64, 70}, 44, 0.48f), Color::Rgb(90, 70, 60));
        return;
    }
    ArtKit::OutlinedPolygon(t, pts, Color::Rgb(240, 150, 20), kInk, 4);
    P::FillPolygon(t, ArtKit::StarPoints({64, 66}, 46, 0.48f), kGold);
    P::FillPolygon(t, ArtKit::StarPoints({60, 58}, 26, 0.5f), Color::Rgb(255, 240, 150));
    P::SoftCircle(t, {48, 44}, 14, ArtKit::Alpha(kWhite, 0.8f), 1.5f);
}

void Coin(Texture& t) {
    ArtKit::OutlinedCircle(t, {64, 64}, 56, Color::Rgb(220, 140, 20), kInk, 4);
    P::FillCircleGradient(t, {64, 64}, 50, Color::Rgb(255, 236, 120), Color::Rgb(240, 170, 30),
                          {48, 44});
    P::StrokeCircle(t, {64, 64}, 38, 4, Color::Rgb(220, 140, 30));
    P::FillRoundedRect(t, {54, 38, 20, 52}, 6, Color::Rgb(230, 150, 30));
    // The light bar leaves 2 px of the darker one free at left and top, but 6 px at the right and
    // 4 px below, which gives the bar its depth.
    P::FillRoundedRect(t, {56, 40, 12, 46}, 5, Color::Rgb(255, 230, 110));
    P::SoftCircle(t, {44, 40}, 16, ArtKit::Alpha(kWhite, 0.8f), 1.5f);
}

void Diamond(Texture& t) {
    std::vector<Vec2> gem{{30, 30}, {98, 30}, {120, 56}, {64, 118}, {8, 56}};
    // The full gem goes down first as the base; the facets share the points (44, 56) and (84, 56).
    // The upper right corner gets no facet and keeps the base colour.
    ArtKit::OutlinedPolygon(t, gem, Color::Rgb(40, 150, 240), kInk, 4);
    P::FillPolygon(t, {{30, 30}, {98, 30}, {84, 56}, {44, 56}}, Color::Rgb(150, 230, 255));
    P::FillPolygon(t, {{8, 56}, {44, 56}, {64, 118}}, Color::Rgb(60, 170, 250));
    P::FillPolygon(t, {{120, 56}, {84, 56}, {64, 118}}, Color::Rgb(30, 110, 210));
    P::FillPolygon(t, {{44, 56}, {84, 56}, {64, 118}}, Color::Rgb(90, 200, 255));
    P::FillPolygon(t, {{30, 30}, {44, 56}, {8, 56}}, Color::Rgb(110, 210, 255));
    P::SoftCircle(t, {46, 40}, 12, ArtKit::Alpha(kWhite, 0.9f), 1.5f);
}

// Paints no background, so it serves both as an icon by itself and on top of a Plate.
void Heart(Texture& t) {
    auto h = ArtKit::HeartPoints({64, 66}, 56);
    ArtKit::OutlinedPolygon(t, h, Color::Rgb(220, 30, 60), kInk, 4);
    P::FillPolygon(t, ArtKit::HeartPoints({64, 62}, 44), Color::Rgb(255, 80, 100));
    P::SoftCircle(t, {42, 40}, 14, ArtKit::Alpha(kWhite, 0.85f), 1.5f);
}

/// A glossy round plate behind a prop or skill picture.
void Plate(Texture& t, Color c) {
    ArtKit::OutlinedCircle(t, {64, 64}, 58, ArtKit::Scale(c, 0.6f), kInk, 4);
    ArtKit::GlossyDisc(t, {64, 64}, 56, c);
}

// All offsets are multiplied by s and counted from c, but the outline widths stay fixed. At c =
// (64, 64) and s = 1.2 the lower cap reaches 33.6 px sideways and 45.6 px down, about 56.6 from
// the centre, which just fits the plate's radius of 58.
void HourglassGlyph(Texture& t, Vec2 c, float s) {
    std::vector<Vec2> g{{c.x - 22 * s, c.y - 30 * s}, {c.x + 22 * s, c.y - 30 * s},
                        {c.x + 4 * s, c.y},           {c.x + 22 * s, c.y + 30 * s},
                        {c.x - 22 * s, c.y + 30 * s}, {c.x - 4 * s, c.y}};
    ArtKit::OutlinedPolygon(t, g, Color::Rgb(220, 245, 255), kInk, 3);
    P::FillPolygon(
        t, {{c.x - 16 * s, c.y + 26 * s}, {c.x + 16 * s, c.y + 26 * s}, {c.x, c.y + 10 * s}},
        Color::Rgb(255, 190, 60));
    P::FillPolygon(t,
                   {{c.x - 12 * s, c.y - 20 * s}, {c.x + 12 * s, c.y - 20 * s}, {c.x, c.y - 6 * s}},
                   Color::Rgb(255, 190, 60));
    // The caps come last to cover the glass ends: the upper one spans -34 to -26 around the glass
    // edge at -30, the lower one starts at the edge, 30.
    for (float y : {-34.0f, 30.0f})
        P::FillRoundedRect(t, {c.x - 28 * s, c.y + y * s, 56 * s, 8 * s}, 3 * s,
                           Color::Rgb(150, 90, 40), 2, kInk);
}

void Magnet(Texture& t) {
    // Arc angles run counter-clockwise as seen on screen, so 180 to 360 passes under the centre
    // from (36, 58) to (92, 58). Adding a point at y = 30 before and after makes the two legs of
    // the U in one line.
    auto arc = ArtKit::ArcPoints({64, 58}, 28, 180, 360, 20);
    std::vector<Vec2> u{{36, 30}};
    u.insert(u.end(), arc.begin(), arc.end());
    u.push_back({92, 30});
    ArtKit::OutlinedPolyline(t, u, 20, Color::Rgb(230, 50, 50), kInk, 3);
    // The pole tips are 20 px wide like the line itself and cover its open ends.
    for (float x : {36.0f, 92.0f})
        P::FillRoundedRect(t, {x - 10, 22, 20, 14}, 3, Color::Rgb(230, 230, 240), 2, kInk);
    for (int i = 0; i < 3; ++i)
        P::DrawLine(t, {46.0f + i * 18, 100}, {46.0f + i * 18, 112}, 4, kWhite);
}

void RewindArrow(Texture& t) {
    // The arc runs clockwise over the top, from 200 down to -70 degrees. The head sits on its
    // first point, about (32, 78), and points down, so the arrow as a whole turns backwards,
    // counter-clockwise.
    auto arc = ArtKit::ArcPoints({64, 66}, 34, 200, -70, 28);
    ArtKit::OutlinedPolyline(t, arc, 14, kWhite, kInk, 3);
    Vec2 end = arc.front();
    ArtKit::OutlinedPolygon(
        t, {{end.x - 20, end.y - 6}, {end.x + 14, end.y - 10}, {end.x - 2, end.y + 20}}, kWhite,
        kInk, 3);
}

void Fireball(Texture& t) {
    // Six glows run from (78, 50) with radius 30 up and left to (38, 20) with radius 15, going
    // from pale yellow to red. The rock is painted after them so that it stays solid.
    for (int i = 0; i < 6; ++i)
        P::SoftCircle(
            t, {78.0f - i * 8, 50.0f - i * 6}, 30.0f - i * 3,
            ArtKit::Alpha(ArtKit::Mix(Color::Rgb(255, 230, 120), Color::Rgb(255, 80, 20), i / 5.0f),
                          0.7f));
    ArtKit::OutlinedCircle(t, {70, 70}, 22, Color::Rgb(120, 60, 40), kInk, 3);
    P::SoftCircle(t, {64, 64}, 12, ArtKit::Alpha(Color::Rgb(255, 230, 150), 0.9f));
}

void Gear(Texture& t, Color c) {
    std::vector<Vec2> g;
    for (int i = 0; i < 48; ++i) {
        float a = i / 48.0f * 2 * kPi;
        // Integer division groups the 48 points in threes: three at radius 33, three at 26, and so
        // on. Six points make one tooth and its gap, giving 8 teeth.
        float r = (i / 3) % 2 == 0 ? 33 : 26;
        g.push_back({48 + std::cos(a) * r, 48 + std::sin(a) * r});
    }
    P::FillPolygon(t, g, c);
    // The hub is painted in a darker shade, not cut out, so the symbol stays opaque and
    // RoundButton puts no dark edge inside it.
    P::FillCircle(t, {48, 48}, 10, ArtKit::Scale(c, 0.55f));
}

// The note heads lie left of the stems: the head at x = 30 with radius 12 reaches 42 and so
// touches the 7 px stem at 40. The slanted beam covers both stem tops.
void Note(Texture& t) {
    P::DrawLine(t, {40, 70}, {40, 22}, 7, kWhite);
    P::DrawLine(t, {70, 62}, {70, 16}, 7, kWhite);
    P::FillPolygon(t, {{36, 16}, {74, 10}, {74, 26}, {36, 32}}, kWhite);
    P::FillCircle(t, {30, 72}, 12, kWhite);
    P::FillCircle(t, {60, 64}, 12, kWhite);
}

void Speaker(Texture& t) {
    P::FillPolygon(t, {{16, 36}, {32, 36}, {54, 16}, {54, 80}, {32, 60}, {16, 60}}, kWhite);
    // Two arcs from -50 to 50 degrees open to the right, around a point just outside the cone.
    for (float r : {14.0f, 26.0f})
        P::DrawPolyline(t, ArtKit::ArcPoints({58, 48}, r, -50, 50, 10), 6, kWhite);
}

void Phone(Texture& t) {
    P::FillRoundedRect(t, {32, 14, 32, 68}, 8, kWhite);
    P::FillRoundedRect(t, {37, 22, 22, 46}, 3, Color::Rgb(90, 150, 220));
    for (float s : {-1.0f, 1.0f})
        for (float k : {0.0f, 1.0f}) {
            // s picks the side and k the distance, so the zigzags stand at x = 72 and 82 and,
            // mirrored, at 24 and 14. Multiplying the 5 px swing by s makes both sides swing
            // outwards.
            float x = 48 + s * (24 + k * 10);
            P::DrawPolyline(t, {{x, 30}, {x + s * 5, 40}, {x, 50}, {x + s * 5, 60}}, 4, kWhite);
        }
}

/// Colour-blind marks: the ring, triangle and square that the balls carry.
void ShapeMarks(Texture& t) {
    P::StrokeCircle(t, {30, 34}, 12, 6, kWhite);
    P::FillPolygon(t, {{66, 18}, {82, 46}, {50, 46}}, kWhite);
    P::FillRoundedRect(t, {36, 54, 26, 26}, 3, kWhite);
}

/// A round button face of colour `c` with a white symbol drawn by `symbol` into 96 px.
TexturePtr RoundButton(Color c, const std::function<void(Texture&)>& symbol) {
    // The painter runs after this call has returned; [=] copies the function behind the reference,
    // so the caller's object need not live on.
    return Canvas(96, 96, [=](Texture& t) {
        ArtKit::OutlinedCircle(t, {48, 48}, 44, ArtKit::Scale(c, 0.5f), kInk, 3);
        ArtKit::GlossyDisc(t, {48, 48}, 42, c);
        // The symbol gets a layer of its own because its edge is worked out from its alpha, which
        // could not be told from the button's once both were in one picture.
        Texture s(96, 96);
        symbol(s);
        // the symbol with a dark edge
        Texture edge(96, 96);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) {
                // Takes the strongest alpha within 2 px in both directions, which widens the
                // symbol by 2 px on all sides. At the border this asks for coordinates from -2 to
                // 97, so it relies on GetPixel accepting positions outside the picture.
                float a = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) a = std::max(a, s.GetPixel(x + dx, y + dy).a);
                if (a > 0) edge.SetPixel(x, y, ArtKit::Alpha(ArtKit::Scale(c, 0.35f), a * 0.9f));
            }
        // The edge is pasted 1 px lower, so it shows about 1 px above the symbol and 3 px below,
        // like a small shadow. The symbol must follow, or the edge would cover it.
        P::Blit(t, edge, 0, 1);
        P::Blit(t, s, 0, 0);
    });
}

// With ring set, a glow of radius 64 is painted first; the disc of radius 50 then covers its
// middle and leaves a halo.
TexturePtr LevelNode(Color c, bool ring) {
    return Canvas(128, 128, [=](Texture& t) {
        if (ring)
            P::SoftCircle(t, {64, 64}, 64, ArtKit::Alpha(Color::Rgb(255, 240, 120), 0.9f), 1.3f);
        ArtKit::OutlinedCircle(t, {64, 64}, 50, ArtKit::Scale(c, 0.5f), kInk, 4);
        ArtKit::GlossyDisc(t, {64, 64}, 48, c);
        P::StrokeCircle(t, {64, 64}, 40, 3, ArtKit::Alpha(kWhite, 0.5f));
    });
}

TexturePtr Lock() {
    return Canvas(96, 96, [=](Texture& t) {
        // The arc goes over the top from (66, 40) to (30, 40); the added points carry both legs
        // down to y = 48, behind the body, which starts at 44 and is painted afterwards.
        auto shackle = ArtKit::ArcPoints({48, 40}, 18, 0, 180, 16);
        shackle.insert(shackle.begin(), {66, 48});
        shackle.push_back({30, 48});
        ArtKit::OutlinedPolyline(t, shackle, 9, Color::Rgb(200, 205, 215), kInk, 3);
        P::FillRoundedRect(t, {18, 44, 60, 44}, 9, kInk);
        ArtKit::GlossyRoundedRect(t, {21, 47, 54, 38}, 7, Color::Rgb(240, 180, 40));
        P::FillCircle(t, {48, 62}, 6, kInk);
        P::FillRoundedRect(t, {45, 62, 6, 14}, 3, kInk);
    });
}

TexturePtr Check() {
    return Canvas(96, 96, [=](Texture& t) {
        ArtKit::OutlinedPolyline(t, {{18, 50}, {40, 72}, {80, 24}}, 16, Color::Rgb(90, 220, 80),
                                 kInk, 4);
        // A thin, half-clear line slightly inside the thick one serves as a gleam.
        P::DrawPolyline(t, {{20, 48}, {40, 68}, {78, 24}}, 5, ArtKit::Alpha(kWhite, 0.6f));
    });
}

TexturePtr Arrow(float dirDeg) {
    return Canvas(96, 96, [=](Texture& t) {
        // an arrow pointing right, turned to dirDeg (screen angle, counter-clockwise)
        std::vector<Vec2> a{{14, 36}, {52, 36}, {52, 16}, {86, 48}, {52, 80}, {52, 60}, {14, 60}};
        // The sign is turned because pixel y runs down. For -90 degrees r is +90, and the tip (86,
        // 48) goes to (48, 86): the arrow points down.
        float r = -dirDeg * kDegToRad;
        for (Vec2& p : a) {
            // Both offsets are kept aside first, since p is overwritten while the new x and y are
            // worked out from them.
            float x = p.x - 48, y = p.y - 48;
            p = {48 + x * std::cos(r) - y * std::sin(r), 48 + x * std::sin(r) + y * std::cos(r)};
        }
        ArtKit::OutlinedPolygon(t, a, Color::Rgb(255, 200, 50), kInk, 4);
    });
}

TexturePtr Toggle(bool on) {
    return Canvas(160, 80, [=](Texture& t) {
        // A corner radius of half the 64 px height gives the track fully round ends.
        ArtKit::GlossyRoundedRect(t, {4, 8, 152, 64}, 32,
                                  on ? Color::Rgb(80, 200, 80) : Color::Rgb(150, 150, 160));
        // Both knob places lie 38 px from the middle at 80, so on and off mirror each other.
        float kx = on ? 118 : 42;
        P::SoftCircle(t, {kx + 2, 44}, 34, ArtKit::Alpha(Color::Black(), 0.35f), 1.5f);
        ArtKit::OutlinedCircle(t, {kx, 40}, 28, kWhite, kInk, 3);
        P::FillCircleGradient(t, {kx, 40}, 26, kWhite, Color::Rgb(210, 214, 224), {kx - 8, 30});
    });
}

TexturePtr WheelIcon() {
    return Canvas(128, 128, [=](Texture& t) {
        ArtKit::OutlinedCircle(t, {64, 64}, 56, Color::Rgb(200, 60, 40), kInk, 4);
        for (int i = 0; i < 8; ++i) {
            // Each wedge is a 45 degree arc closed through the centre. Eight is an even number, so
            // the two colours alternate all the way round; another count must be even too.
            auto wedge = ArtKit::ArcPoints({64, 64}, 50, i * 45.0f, i * 45.0f + 45, 8);
            wedge.push_back({64, 64});
            P::FillPolygon(t, wedge, i % 2 ? Color::Rgb(255, 210, 60) : Color::Rgb(250, 90, 70));
        }
        // The hub hides the point where the wedges meet, and the pointer is painted last so that
        // it overlaps the rim.
        ArtKit::OutlinedCircle(t, {64, 64}, 12, kGold, kInk, 3);
        ArtKit::OutlinedPolygon(t, {{52, 4}, {76, 4}, {64, 26}}, kWhite, kInk, 3);
    });
}

TexturePtr Calendar() {
    return Canvas(128, 128, [=](Texture& t) {
        P::FillRoundedRect(t, {14, 22, 100, 92}, 14, kInk);
        P::FillRoundedRect(t, {18, 26, 92, 84}, 11, Color::Rgb(255, 250, 240));
        // The red header has the page's width and corner radius, so their upper corners coincide.
        // The rings then go over its top edge.
        P::FillRoundedRect(t, {18, 26, 92, 28}, 11, Color::Rgb(240, 70, 60));
        for (float x : {40.0f, 88.0f})
            P::FillRoundedRect(t, {x - 5, 12, 10, 24}, 5, Color::Rgb(120, 120, 130), 2, kInk);
        // Two rows of three days: x starts at 30, 56 and 82, y at 62 and 84, so the last box ends
        // at (100, 98), inside the page.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                P::FillRoundedRect(t, {30.0f + c * 26, 62.0f + r * 22, 18, 14}, 3,
                                   Color::Rgb(250, 190, 80));
    });
}

TexturePtr Bag() {
    return Canvas(128, 128, [=](Texture& t) {
        // The handle goes first: its ends at y = 46 disappear behind the bag, whose top edge is at
        // 44.
        P::DrawPolyline(t, ArtKit::ArcPoints({64, 46}, 20, 0, 180, 12), 8, kInk);
        ArtKit::OutlinedPolygon(t, {{22, 44}, {106, 44}, {116, 116}, {12, 116}},
                                Color::Rgb(90, 170, 250), kInk, 4);
        P::FillPolygon(t, {{26, 48}, {102, 48}, {104, 66}, {24, 66}}, ArtKit::Alpha(kWhite, 0.35f));
        ArtKit::OutlinedCircle(t, {64, 86}, 18, kGold, kInk, 3);
        P::FillRoundedRect(t, {60, 74, 8, 24}, 3, Color::Rgb(230, 150, 30));
    });
}

TexturePtr Gift() {
    return Canvas(128, 128, [=](Texture& t) {
        // s mirrors one loop of the bow to the other side; both start at (64, 38), where lid and
        // ribbon later cover the knot.
        for (float s : {-1.0f, 1.0f})
            ArtKit::OutlinedPolygon(t, {{64, 38}, {64 + s * 40, 12}, {64 + s * 44, 34}},
                                    Color::Rgb(255, 210, 60), kInk, 3);
        ArtKit::GlossyRoundedRect(t, {18, 56, 92, 62}, 10, Color::Rgb(240, 70, 80));
        // The lid overlaps the box by 8 px and stands out 8 px on both sides. The ribbon is
        // painted after both, so that it runs unbroken from lid to floor.
        ArtKit::GlossyRoundedRect(t, {10, 36, 108, 28}, 8, Color::Rgb(255, 100, 110));
        P::FillRoundedRect(t, {54, 36, 20, 82}, 3, Color::Rgb(255, 210, 60), 2,
                           ArtKit::Scale(Color::Rgb(255, 210, 60), 0.6f));
    });
}

TexturePtr Trophy() {
    return Canvas(128, 128, [=](Texture& t) {
        // The handles are half circles centred on x = 26 and 102, the cup's upper corners. They
        // open towards the cup, which is painted over their ends.
        for (float s : {-1.0f, 1.0f})
            P::DrawPolyline(t,
                            ArtKit::ArcPoints({64 + s * 38, 40}, 14, s > 0 ? -90.0f : 90.0f,
                                              s > 0 ? 90.0f : 270.0f, 12),
                            8, kInk);
        ArtKit::OutlinedPolygon(t, {{26, 16}, {102, 16}, {96, 52}, {78, 74}, {50, 74}, {32, 52}},
                                kGold, kInk, 4);
        // The stem overlaps the cup by 2 px above and the base by 2 px below, so no gap appears;
        // the base is painted after it.
        P::FillRoundedRect(t, {56, 72, 16, 22}, 3, Color::Rgb(230, 160, 30), 2, kInk);
        ArtKit::GlossyRoundedRect(t, {34, 92, 60, 24}, 6, Color::Rgb(170, 100, 50));
        P::FillPolygon(t, ArtKit::StarPoints({64, 40}, 16, 0.45f), Color::Rgb(255, 250, 190));
    });
}

TexturePtr Pile(bool diamonds) {
    return Canvas(128, 128, [=](Texture& t) {
        // The order is the stacking order: the lower row first, the single top piece last, so that
        // higher pieces overlap lower ones. All six fit the canvas at a radius of 22 px.
        const Vec2 spots[] = {{40, 92}, {88, 92}, {64, 88}, {52, 66}, {78, 66}, {64, 44}};
        for (Vec2 c : spots) {
            if (diamonds) {
                std::vector<Vec2> gem{{c.x - 14, c.y - 10},
                                      {c.x + 14, c.y - 10},
                                      {c.x + 22, c.y},
                                      {c.x, c.y + 24},
                                      {c.x - 22, c.y}};
                ArtKit::OutlinedPolygon(t, gem, Color::Rgb(70, 180, 250), kInk, 3);
                P::FillPolygon(
                    t, {{c.x - 14, c.y - 10}, {c.x + 14, c.y - 10}, {c.x + 8, c.y}, {c.x - 8, c.y}},
                    Color::Rgb(170, 235, 255));
            } else {
                ArtKit::OutlinedCircle(t, c, 22, Color::Rgb(220, 140, 20), kInk, 3);
                P::FillCircleGradient(t, c, 19, Color::Rgb(255, 236, 120), Color::Rgb(240, 170, 30),
                                      {c.x - 6, c.y - 8});
                P::StrokeCircle(t, c, 13, 2.5f, Color::Rgb(220, 140, 30));
            }
        }
    });
}

TexturePtr Logo() {
    return Canvas(256, 256, [=](Texture& t) {
        P::SoftCircle(t, {128, 128}, 128, ArtKit::Alpha(Color::Rgb(255, 220, 120), 0.7f), 1.4f);
        ArtKit::OutlinedPolygon(t, ArtKit::RegularPolygon({128, 128}, 104, 8, 22.5f),
                                Color::Rgb(190, 120, 40), kInk, 5);
        P::FillPolygon(t, ArtKit::RegularPolygon({128, 128}, 92, 8, 22.5f),
                       Color::Rgb(255, 200, 70));
        // the amber stone at its heart, ringed by the six ball colours
        const Color colours[] = {Color::Rgb(30, 120, 240),  Color::Rgb(40, 190, 70),
                                 Color::Rgb(160, 70, 220),  Color::Rgb(232, 40, 50),
                                 Color::Rgb(138, 144, 156), Color::Rgb(252, 200, 30)};
        for (int i = 0; i < 6; ++i) {
            // Subtracting 90 puts the first ball at the top, (128, 66), and the rest follow
            // clockwise. Centres at radius 62 and 60 degrees apart are 62 px from one another,
            // which leaves 22 px between balls of radius 20 and 6 px to the stone of radius 36.
            float a = (i * 60.0f - 90) * kDegToRad;
            Vec2 c{128 + std::cos(a) * 62, 128 + std::sin(a) * 62};
            ArtKit::OutlinedCircle(t, c, 20, ArtKit::Scale(colours[i], 0.5f), kInk, 2);
            ArtKit::GlossyDisc(t, c, 19, colours[i]);
        }
        ArtKit::OutlinedCircle(t, {128, 128}, 36, Color::Rgb(200, 90, 10), kInk, 4);
        ArtKit::GlossyDisc(t, {128, 128}, 34, Color::Rgb(255, 150, 30));
    });
}

TexturePtr Solid(int w, int h, Color c) {
    return Canvas(w, h, [=](Texture& t) { t.Fill(c); });
}

using Maker = std::function<TexturePtr()>;

// The table of icon names. It is built once, on the first call, and lives until the program ends,
// while the colours declared here are locals; entries that use them therefore capture by value. A
// key is also the icon's resource name through ArtPaths::Ui, so renaming one changes the path it
// is loaded by.
const std::map<std::string, Maker>& Makers() {
    const Color blue = Color::Rgb(60, 150, 240), green = Color::Rgb(70, 190, 70),
                orange = Color::Rgb(250, 150, 40), red = Color::Rgb(230, 70, 60),
                purple = Color::Rgb(150, 90, 220);
    static const std::map<std::string, Maker> m = {
        {"White", [] { return Solid(8, 8, kWhite); }},
        {"Star", [] { return Canvas(128, 128, [=](Texture& t) { Star(t, true); }); }},
        {"StarEmpty", [] { return Canvas(128, 128, [=](Texture& t) { Star(t, false); }); }},
        {"Coin", [] { return Canvas(128, 128, [=](Texture& t) { Coin(t); }); }},
        {"Diamond", [] { return Canvas(128, 128, [=](Texture& t) { Diamond(t); }); }},
        {"Heart", [] { return Canvas(128, 128, [=](Texture& t) { Heart(t); }); }},
        {"Prop_0",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 // Same plate and heart as Skill_0; the white plus sign in the upper right corner
                 // is what tells the two apart.
                 Plate(t, Color::Rgb(255, 150, 170));
                 Heart(t);
                 ArtKit::OutlinedPolyline(t, {{96, 22}, {96, 50}}, 8, kWhite, kInk, 3);
                 ArtKit::OutlinedPolyline(t, {{82, 36}, {110, 36}}, 8, kWhite, kInk, 3);
             });
         }},
        {"Prop_1",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 Plate(t, blue);
                 HourglassGlyph(t, {64, 64}, 1.2f);
             });
         }},
        {"Prop_2",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 Plate(t, purple);
                 Magnet(t);
             });
         }},
        {"Prop_3",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 // Shares its arrow with Skill_4, which differs only in the colour of the plate.
                 Plate(t, green);
                 RewindArrow(t);
             });
         }},
        {"Prop_4",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 Plate(t, red);
                 Fireball(t);
             });
         }},
        {"Skill_0",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 Plate(t, Color::Rgb(255, 150, 170));
                 Heart(t);
             });
         }},
        {"Skill_1",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 Plate(t, orange);
                 // From back to front: a wide glow, a white ring at radius 40 and a dark core. The
                 // glow has to come first, or it would wash out the other two.
                 P::SoftCircle(t, {64, 64}, 50, ArtKit::Alpha(Color::Rgb(255, 240, 160), 0.9f));
                 P::StrokeCircle(t, {64, 64}, 40, 5, kWhite);
                 ArtKit::OutlinedCircle(t, {64, 64}, 16, Color::Rgb(50, 50, 62), kInk, 3);
             });
         }},
        {"Skill_2",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 Plate(t, green);
                 P::FillCircle(t, {64, 64}, 36, kWhite);
                 P::StrokeCircle(t, {64, 64}, 36, 4, kInk);
                 // A clock face with two hands that start at the centre. Ink as both colours and
                 // an outline of 0 make these plain dark lines.
                 ArtKit::OutlinedPolyline(t, {{64, 64}, {64, 38}}, 6, kInk, kInk, 0);
                 ArtKit::OutlinedPolyline(t, {{64, 64}, {84, 72}}, 6, kInk, kInk, 0);
             });
         }},
        {"Skill_3",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 Plate(t, blue);
                 for (float x : {44.0f, 72.0f})
                     P::FillRoundedRect(t, {x, 36, 14, 56}, 5, kWhite, 3, kInk);
             });
         }},
        {"Skill_4",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 Plate(t, purple);
                 RewindArrow(t);
             });
         }},
        {"Close",
         [=] {
             return RoundButton(red, [](Texture& s) {
                 P::DrawLine(s, {30, 30}, {66, 66}, 12, kWhite);
                 P::DrawLine(s, {66, 30}, {30, 66}, 12, kWhite);
             });
         }},
        {"Pause",
         [=] {
             return RoundButton(orange, [](Texture& s) {
                 P::FillRoundedRect(s, {30, 26, 13, 44}, 4, kWhite);
                 P::FillRoundedRect(s, {53, 26, 13, 44}, 4, kWhite);
             });
         }},
        {"Settings", [=] { return RoundButton(blue, [](Texture& s) { Gear(s, kWhite); }); }},
        {"Music", [=] { return RoundButton(purple, [](Texture& s) { Note(s); }); }},
        {"Sound", [=] { return RoundButton(green, [](Texture& s) { Speaker(s); }); }},
        {"Vibration", [=] { return RoundButton(orange, [](Texture& s) { Phone(s); }); }},
        {"ColourMarks", [=] { return RoundButton(blue, [](Texture& s) { ShapeMarks(s); }); }},
        {"Play",
         [=] {
             return RoundButton(green, [](Texture& s) {
                 // The corners average to (48, 48), the button's centre, so the triangle looks
                 // centred although its box from 36 to 72 lies to the right.
                 P::FillPolygon(s, {{36, 24}, {72, 48}, {36, 72}}, kWhite);
             });
         }},
        {"Home",
         [=] {
             return RoundButton(blue, [](Texture& s) {
                 // Roof and walls overlap from y = 44 to 46, so RoundButton sees one shape and
                 // draws no edge between them.
                 P::FillPolygon(s, {{48, 18}, {80, 46}, {16, 46}}, kWhite);
                 P::FillRoundedRect(s, {26, 44, 44, 32}, 3, kWhite);
             });
         }},
        {"Restart",
         [=] {
             return RoundButton(green, [](Texture& s) {
                 // A sweep of 300 degrees leaves a gap of 60; the arrow head is tied to the arc's
                 // first point, so it follows when the start angle changes.
                 auto arc = ArtKit::ArcPoints({48, 50}, 22, 120, 420, 24);
                 P::DrawPolyline(s, arc, 10, kWhite);
                 Vec2 e = arc.front();
                 P::FillPolygon(s, {{e.x - 14, e.y - 8}, {e.x + 12, e.y - 12}, {e.x + 2, e.y + 14}},
                                kWhite);
             });
         }},
        {"Help",
         [=] {
             return RoundButton(blue, [](Texture& s) {
                 // The arc runs clockwise from 180 to -60 degrees and ends at about (55, 50),
                 // where the next line starts; a change to the arc's centre or radius has to be
                 // carried over there.
                 P::DrawPolyline(s, ArtKit::ArcPoints({48, 38}, 14, 180, -60, 14), 10, kWhite);
                 P::DrawPolyline(s, {{55, 50}, {48, 56}, {48, 62}}, 10, kWhite);
                 P::FillCircle(s, {48, 76}, 6, kWhite);
             });
         }},
        {"Lock", [] { return Lock(); }},
        {"Check", [] { return Check(); }},
        {"Arrow", [] { return Arrow(-90); }},
        {"ArrowLeft", [] { return Arrow(180); }},
        {"ArrowRight", [] { return Arrow(0); }},
        {"Plus",
         [=] {
             return Canvas(64, 64, [=](Texture& t) {
                 ArtKit::OutlinedCircle(t, {32, 32}, 28, green, kInk, 3);
                 ArtKit::GlossyDisc(t, {32, 32}, 26, green);
                 P::DrawLine(t, {32, 18}, {32, 46}, 8, kWhite);
                 P::DrawLine(t, {18, 32}, {46, 32}, 8, kWhite);
             });
         }},
        {"RedDot",
         [=] {
             return Canvas(40, 40, [=](Texture& t) {
                 // The outline is white here instead of ink, so that the dot stands out on dark
                 // and coloured icons.
                 ArtKit::OutlinedCircle(t, {20, 20}, 15, red, kWhite, 3);
                 ArtKit::GlossyDisc(t, {20, 20}, 14, red);
             });
         }},
        {"Video",
         [=] {
             return Canvas(128, 96, [=](Texture& t) {
                 P::FillRoundedRect(t, {8, 18, 82, 60}, 14, kInk);
                 ArtKit::GlossyRoundedRect(t, {11, 21, 76, 54}, 11, orange);
                 ArtKit::OutlinedPolygon(t, {{84, 40}, {118, 22}, {118, 74}, {84, 56}}, orange,
                                         kInk, 3);
                 ArtKit::OutlinedPolygon(t, {{38, 34}, {62, 48}, {38, 62}}, kWhite, kInk, 2);
             });
         }},
        {"Share",
         [=] {
             return Canvas(128, 96, [=](Texture& t) {
                 // The line passes through the left node in its middle, so one stroke makes both
                 // links; the nodes then cover its ends and bend.
                 ArtKit::OutlinedPolyline(t, {{88, 24}, {36, 48}, {88, 72}}, 8, kWhite, kInk, 3);
                 for (Vec2 p : {Vec2{36, 48}, Vec2{88, 24}, Vec2{88, 72}})
                     ArtKit::OutlinedCircle(t, p, 15, green, kInk, 3);
             });
         }},
        {"OffMark",
         [=] {
             return Canvas(96, 96, [=](Texture& t) {
                 ArtKit::OutlinedPolyline(t, {{20, 20}, {76, 76}}, 10, red, kWhite, 3);
             });
         }},
        {"ToggleOn", [] { return Toggle(true); }},
        {"ToggleOff", [] { return Toggle(false); }},
        {"SliderKnob",
         [] {
             return Canvas(64, 64, [=](Texture& t) {
                 ArtKit::OutlinedCircle(t, {32, 32}, 26, kWhite, kInk, 3);
                 P::FillCircleGradient(t, {32, 32}, 24, kWhite, Color::Rgb(200, 204, 216),
                                       {24, 22});
             });
         }},
        {"CooldownMask",
         [] {
             return Canvas(128, 128, [=](Texture& t) {
                 P::FillCircle(t, {64, 64}, 60, ArtKit::Alpha(Color::Black(), 0.6f));
             });
         }},
        {"Tab_SignIn", [] { return Calendar(); }},
        {"Tab_Wheel", [] { return WheelIcon(); }},
        {"Tab_Game",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 P::FillRoundedRect(t, {16, 24, 96, 86}, 12, kInk);
                 // Lies 4 px inside the dark shape below it, which stays visible as a border. The
                 // pole and flag come later and stand on the path's end at (92, 48).
                 P::FillRoundedRect(t, {20, 28, 88, 78}, 9, Color::Rgb(140, 200, 110));
                 P::DrawPolyline(t, {{30, 96}, {48, 70}, {70, 82}, {92, 48}}, 6,
                                 Color::Rgb(250, 240, 200));
                 ArtKit::OutlinedPolyline(t, {{92, 48}, {92, 14}}, 4, kInk, kInk, 0);
                 ArtKit::OutlinedPolygon(t, {{92, 14}, {118, 22}, {92, 32}}, red, kInk, 2);
             });
         }},
        {"Tab_Upgrade",
         [=] {
             return Canvas(128, 128, [=](Texture& t) {
                 ArtKit::OutlinedPolygon(
                     t, {{64, 10}, {110, 58}, {84, 58}, {84, 116}, {44, 116}, {44, 58}, {18, 58}},
                     green, kInk, 4);
                 // The light triangle covers only the right half of the arrow head and stays
                 // inside its outline.
                 P::FillPolygon(t, {{64, 18}, {98, 54}, {64, 54}}, ArtKit::Alpha(kWhite, 0.45f));
             });
         }},
        {"Tab_Shop", [] { return Bag(); }},
        {"LevelNode", [=] { return LevelNode(blue, false); }},
        {"LevelNodeDone", [=] { return LevelNode(Color::Rgb(250, 180, 40), false); }},
        {"LevelNodeLocked",
         [] {
             auto node = LevelNode(Color::Rgb(130, 130, 140), false);
             // Only the node's size is needed now; pasting the lock waits until the icon is shown.
             // The function holds the node, paints into that same texture and returns it. The lock
             // is 96 px wide on a 128 px node, so x = 16 centres it, and y = 14 sets it 2 px above
             // the middle.
             return ArtKit::Deferred(node->width(), node->height(), "icon", [node] {
                 P::Blit(*node, *Lock(), 16, 14);
                 return node;
             });
         }},
        {"LevelNodeCurrent", [=] { return LevelNode(green, true); }},
        {"Logo", [] { return Logo(); }},
        {"Gift", [] { return Gift(); }},
        {"Trophy", [] { return Trophy(); }},
        {"Calendar", [] { return Calendar(); }},
        {"Gold_Pile", [] { return Pile(false); }},
        {"Diamond_Pile", [] { return Pile(true); }},
    };
    return m;
}

}  // namespace

// Returns null for a name that is not in the table, so a caller with a name of its own must check.
// Register passes only names from the table.
TexturePtr IconArt::Make(const std::string& name) {
    auto it = Makers().find(name);
    if (it == Makers().end()) return nullptr;
    TexturePtr icon = it->second();
    // These two get no shadow: it would add darkness beyond the mask's disc, and the plain white
    // square is meant to stay one even colour. As they are not wrapped, their name is set here.
    if (name == "White" || name == "CooldownMask") {
        icon->name = ArtPaths::Ui(name);
        return icon;
    }
    // the shadow too is added when the icon is first shown
    return ArtKit::Deferred(icon->width(), icon->height(), ArtPaths::Ui(name), [icon] {
        ArtKit::AddDropShadow(*icon, 0, 3, 3, 0.4f);
        return icon;
    });
}

void IconArt::Register() {
    for (const auto& [name, maker] : Makers()) {
        // The maker needs a string of its own: before C++20 a lambda may not capture a structured
        // binding such as name. Make looks the entry up again by this name when the sprite is
        // loaded.
        std::string n = name;
        Resources::RegisterSprite(ArtPaths::Ui(n),
                                  [n] { return ArtKit::Wrap(Make(n), kPixelsPerUnit); });
    }
}

}  // namespace lp
