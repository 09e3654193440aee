/*
 * Draws curves as dense point lists, spaces them evenly and measures the result. Turtle appends
 * points piece by piece, each piece starting from the position and heading the last one left, and
 * throws when a piece cannot be drawn. ResampleEven turns such a list into points one spacing
 * apart. FindCrossings, HeadingDegrees and MinTurnRadius are pure functions over points and keep
 * no state.
 */
#include "Geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace levelgen {

namespace {

constexpr double kPi = std::numbers::pi;
/// Step of the dense drawing, world units. Much finer than the track spacing.
constexpr double kDenseStep = 0.004;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

}  // namespace

Turtle::Turtle(Vec2 start, double headingDegrees) : pos_(start), heading_(Radians(headingDegrees)) {
    points_.push_back(pos_);
}

void Turtle::Emit(Vec2 p) {
    pos_ = p;
    points_.push_back(p);
}

void Turtle::Line(double length) {
    // The tolerance admits lengths that should be zero but came out slightly negative through
    // rounding. A zero length still emits one point, a repeat of the current position.
    if (length < -1e-9) throw std::runtime_error("line of negative length");
    const Vec2 start = pos_;
    const Vec2 dir{std::cos(heading_), std::sin(heading_)};
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kDenseStep)));
    for (int i = 1; i <= steps; ++i) Emit(start + dir * (length * i / steps));
}

void Turtle::LineToX(double x) {
    const double c = std::cos(heading_);
    if (std::abs(c) < 1e-9) throw std::runtime_error("toX while running vertically");
    const double length = (x - pos_.x) / c;
    // Dividing by the cosine makes the length positive when x lies ahead: heading west from 1 to
    // -2 gives -3 / -1 = 3. Tiny overshoots are clamped to 0 because Line tolerates less.
    if (length < -1e-6) throw std::runtime_error("toX behind the pen");
    Line(std::max(0.0, length));
}

void Turtle::LineToY(double y) {
    const double s = std::sin(heading_);
    if (std::abs(s) < 1e-9) throw std::runtime_error("toY while running horizontally");
    const double length = (y - pos_.y) / s;
    if (length < -1e-6) throw std::runtime_error("toY behind the pen");
    Line(std::max(0.0, length));
}

void Turtle::Arc(double radius, double degrees) {
    if (radius <= 0.0) throw std::runtime_error("arc radius must be positive");
    const double sign = degrees >= 0.0 ? 1.0 : -1.0;
    const double sweep = Radians(std::abs(degrees));
    // Centre of the circle lies to the left of the heading for left turns.
    const Vec2 centre = pos_ + Vec2{-std::sin(heading_), std::cos(heading_)} * (sign * radius);
    const double h0 = heading_;
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep * radius / kDenseStep)));
    for (int i = 1; i <= steps; ++i) {
        const double h = h0 + sign * sweep * i / steps;
        // The offset is the heading turned a quarter back, scaled by the radius. From (0, 0)
        // heading east, a left arc of radius 1 has its centre at (0, 1) and after 90 degrees
        // reaches (1, 1).
        Emit(centre + Vec2{std::sin(h), -std::cos(h)} * (sign * radius));
    }
    heading_ = h0 + sign * sweep;
}

// The changing radius is integrated in small straight steps. Since it varies linearly with the
// angle, the mean radius times the sweep is the curve's length, which sets the step count.
void Turtle::Spiral(double r0, double r1, double degrees) {
    if (r0 <= 0.0 || r1 <= 0.0) throw std::runtime_error("spiral radius must be positive");
    const double sign = degrees >= 0.0 ? 1.0 : -1.0;
    const double sweep = Radians(std::abs(degrees));
    const double h0 = heading_;
    const double meanRadius = 0.5 * (r0 + r1);
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep * meanRadius / kDenseStep)));
    const double dphi = sweep / steps;
    Vec2 p = pos_;
    for (int i = 0; i < steps; ++i) {
        // Midpoint rule: radius and heading at the middle of the step.
        const double phiMid = (i + 0.5) * dphi;
        const double r = r0 + (r1 - r0) * phiMid / sweep;
        const double h = h0 + sign * phiMid;
        const double ds = r * dphi;
        p = p + Vec2{std::cos(h), std::sin(h)} * ds;
        Emit(p);
    }
    heading_ = h0 + sign * sweep;
}

// The heading is not wrapped as arcs add up, so whole turns are removed here: 450 degrees is 5
// quarters and gives 1, while -90 gives -1 and then 3. The tolerance absorbs rounding from summed
// arcs.
int Turtle::Cardinal() const {
    const double quarter = heading_ / (kPi / 2.0);
    const double nearest = std::round(quarter);
    if (std::abs(quarter - nearest) > 1e-6) return -1;
    const int q = static_cast<int>(nearest) % 4;
    return q < 0 ? q + 4 : q;
}

// From the last output point, finds the first dense vertex at least one spacing away and cuts its
// segment where the distance equals the spacing. The spacing must be positive, or the walk would
// not advance.
Polyline ResampleEven(const Polyline& dense, double spacing) {
    Polyline out;
    if (dense.empty()) return out;
    out.push_back(dense.front());
    const double s2 = spacing * spacing;
    std::size_t seg = 0;  // current segment dense[seg]..dense[seg+1]
    double u0 = 0.0;      // parameter of the current point on that segment
    while (seg + 1 < dense.size()) {
        const Vec2 p = out.back();
        bool found = false;
        for (std::size_t k = seg; k + 1 < dense.size(); ++k) {
            const Vec2 b = dense[k + 1];
            if ((b - p).Dot(b - p) < s2) continue;
            const Vec2 a = dense[k];
            const Vec2 v = b - a;
            const Vec2 w = a - p;
            const double vv = v.Dot(v);
            const double wv = w.Dot(v);
            const double disc = std::max(0.0, wv * wv - vv * (w.Dot(w) - s2));
            // The larger root of |w + v * u| = spacing is where the segment leaves the circle
            // around p. With spacing 1, p at 0 and a segment from 0.5 to 1.5 along x, u is 0.5 and
            // the new point lies at 1.
            double u = (-wv + std::sqrt(disc)) / vv;
            // Several outputs can fall on one long segment; this bound keeps the next from landing
            // behind the last.
            const double lo = k == seg ? u0 : 0.0;
            u = std::clamp(u, lo, 1.0);
            out.push_back(a + v * u);
            seg = k;
            u0 = u;
            found = true;
            break;
        }
        if (!found) break;
    }
    return out;
}

namespace {

bool SegmentIntersection(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1, Vec2& at) {
    const Vec2 r = p1 - p0;
    const Vec2 s = q1 - q0;
    const double denom = r.Cross(s);
    // Parallel segments count as not crossing, even when they overlap, and `at` is then left
    // untouched.
    if (std::abs(denom) < 1e-12) return false;
    const Vec2 d = q0 - p0;
    const double t = d.Cross(s) / denom;
    const double u = d.Cross(r) / denom;
    // Half-open on the far end so a crossing exactly at a shared point counts once.
    if (t < 0.0 || t >= 1.0 || u < 0.0 || u >= 1.0) return false;
    at = p0 + r * t;
    return true;
}

}  // namespace

std::vector<Crossing> FindCrossings(const Polyline& a, const Polyline* b, double merge) {
    std::vector<Crossing> found;
    const Polyline& other = b != nullptr ? *b : a;
    // Converting to int before subtracting makes an empty polyline give -1, so the loops do not
    // run.
    const int na = static_cast<int>(a.size()) - 1;
    const int nb = static_cast<int>(other.size()) - 1;
    for (int i = 0; i < na; ++i) {
        // Against itself, a polyline skips nearby segments, which meet simply by being joined. As
        // j stays above i, segA is the earlier lane and segB the later, an order that BuildLevel
        // relies on for ridges.
        const int jStart = b != nullptr ? 0 : i + 3;
        for (int j = jStart; j < nb; ++j) {
            Vec2 at;
            if (!SegmentIntersection(a[i], a[i + 1], other[j], other[j + 1], at)) continue;
            bool duplicate = false;
            for (const Crossing& c : found) duplicate = duplicate || Distance(c.at, at) < merge;
            if (duplicate) continue;
            const Vec2 r = a[i + 1] - a[i];
            const Vec2 s = other[j + 1] - other[j];
            // The absolute value folds the angle into 0 to 90, so directions 120 degrees apart
            // report 60. The clamp keeps rounding from pushing acos out of its domain.
            double angle =
                std::acos(std::clamp(std::abs(r.Dot(s)) / (r.Length() * s.Length()), 0.0, 1.0)) *
                180.0 / kPi;
            found.push_back({at, i, j, angle});
        }
    }
    return found;
}

// Zero is +y here, unlike Turtle's headings, where it is +x: a segment towards +x gives -90 and
// one towards -x gives 90.
double HeadingDegrees(Vec2 p, Vec2 q) {
    const Vec2 d = q - p;
    return std::atan2(-d.x, d.y) * 180.0 / kPi;
}

// Uses the circle through three points: the product of the sides over twice the cross product. (1,
// 0), (0, 1), (-1, 0) give 4 / (2 * 2) = 1. Straight triples are skipped, so a straight line or
// fewer than five points returns infinity.
double MinTurnRadius(const Polyline& p) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 2; i + 2 < p.size(); ++i) {
        const Vec2 a = p[i - 2];
        const Vec2 b = p[i];
        const Vec2 c = p[i + 2];
        const double cross = std::abs((b - a).Cross(c - a));
        if (cross < 1e-12) continue;
        const double r = Distance(a, b) * Distance(b, c) * Distance(c, a) / (2.0 * cross);
        best = std::min(best, r);
    }
    return best;
}

}  // namespace levelgen
