#pragma once

#include <cmath>
#include <vector>

namespace levelgen {

/// A point or direction in the play plane, in world units (x right, y up).
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double s) const { return {x * s, y * s}; }
    double Dot(Vec2 o) const { return x * o.x + y * o.y; }
    double Cross(Vec2 o) const { return x * o.y - y * o.x; }
    double Length() const { return std::sqrt(x * x + y * y); }
};

inline double Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

using Polyline = std::vector<Vec2>;

/// Ball diameter in world units and the number of track points per diameter.
inline constexpr double kBallDiameter = 0.46;
inline constexpr double kPointsPerBall = 4.27;
inline constexpr double kPointSpacing = kBallDiameter / kPointsPerBall;

/// Draws a smooth curve as a dense polyline, turtle style: the pen has a position and a
/// heading (radians, 0 = +x, counter-clockwise positive) and every piece continues from the
/// end of the previous one with the same heading, so the curve never has a kink.
class Turtle {
public:
    Turtle(Vec2 start, double headingDegrees);

    void Line(double length);
    /// Straight on until the pen's x (or y) reaches the value; the heading must approach it.
    void LineToX(double x);
    void LineToY(double y);
    /// Circular arc; positive degrees turn left (counter-clockwise), negative turn right.
    void Arc(double radius, double degrees);
    /// Arc whose radius changes linearly with the turned angle, from r0 to r1.
    void Spiral(double r0, double r1, double degrees);

    Vec2 Position() const { return pos_; }
    double Heading() const { return heading_; }
    /// The heading as a multiple of 90 degrees (0 east, 1 north, 2 west, 3 south), or -1 when
    /// the pen is not running along an axis.
    int Cardinal() const;
    const Polyline& Points() const { return points_; }

private:
    void Emit(Vec2 p);

    Vec2 pos_;
    double heading_;
    Polyline points_;
};

/// Resamples a dense polyline so that consecutive points are exactly `spacing` apart
/// (straight-line distance). The first point is kept; a remainder shorter than one spacing at
/// the end is dropped.
Polyline ResampleEven(const Polyline& dense, double spacing);

/// Where two polyline segments cross.
struct Crossing {
    Vec2 at;
    int segA = 0;               ///< segment index on the first polyline (points segA..segA+1)
    int segB = 0;               ///< segment index on the second polyline
    double angleDegrees = 0.0;  ///< angle between the two lanes, 0..90
};

/// Crossings of a polyline with itself (segments at least `minGap` apart) or, when `b` is
/// given, with another polyline. Crossings closer than `merge` to an earlier one are dropped.
std::vector<Crossing> FindCrossings(const Polyline& a, const Polyline* b, double merge = 0.3);

/// Heading of the segment from p to q as the rotation about the view axis that turns +y onto
/// it, counter-clockwise positive, in degrees (-180..180].
double HeadingDegrees(Vec2 p, Vec2 q);

/// Smallest radius of curvature along the polyline, measured over points i-2, i, i+2.
double MinTurnRadius(const Polyline& p);

}  // namespace levelgen
