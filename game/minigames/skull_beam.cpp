/*
 * Follows a beam of light from piece to piece and turns its path into triangles to draw. TraceBeam
 * repeats a single step: find the nearest piece on the ray, end the segment there, and, if the
 * piece is a tube with a fitting rule, go on from that point in a new direction. A stopper, a tube
 * without a fitting rule, empty space or the step limit ends the trace. ReadRules supplies the
 * rules from XML, and BeamStrip relies on the trace storing its points in start and end pairs.
 */
#include "game/minigames/skull_beam.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "core/log.h"
#include "core/xml/xml_node.h"

namespace skull_beam {

namespace {

// Also the limit of the search: a piece whose box centre is this far away or farther is never hit.
constexpr float kFarAway = 100000.0f;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kStripHalfWidth = 3.0f;

Vec3 Normalized(Vec3 v) {
    v.Normalize();
    return v;
}

// Counter-clockwise about z.
Vec3 Rotated(const Vec3& v, float degrees) {
    const float c = std::cos(degrees / kDegrees);
    const float s = std::sin(degrees / kDegrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

float Distance(const Vec3& a, const Vec3& b) {
    return (b - a).Length();
}

// At most one of the two indices is set; both at -1 mean the ray met nothing.
struct Candidate {
    int tube = -1;
    int stopper = -1;
    float distance = kFarAway;
    Vec3 position;
};

// Nearness is measured to the centre of a piece's box, not to the point where the ray enters it.
// Tubes are tried first and a stopper must be strictly nearer, so a tie goes to the tube. The tube
// that turned the beam last is left out, because the new ray starts at that tube and would hit it
// again at once.
Candidate NearestPiece(const Ray& ray, const std::vector<Piece>& tubes,
                       const std::vector<Piece>& stoppers, int lastTube) {
    Candidate best;
    const Vec3 way = Normalized(ray.direction);
    for (size_t i = 0; i < tubes.size(); ++i) {
        const Piece& tube = tubes[i];
        const float distance = Distance(ray.origin, tube.box.Center());
        const bool ahead = Dot(Normalized(tube.position - ray.origin), way) >= 0.0f;
        if (int(i) != lastTube && tube.box.IntersectsRay(ray) && distance < best.distance &&
            ahead) {
            best = {int(i), -1, distance, tube.position};
        }
    }
    for (size_t i = 0; i < stoppers.size(); ++i) {
        const Piece& stopper = stoppers[i];
        float t = 0.0f;
        const float distance = Distance(ray.origin, stopper.box.Center());
        if (stopper.box.RayDistance(ray, t) && t >= 0.0f && distance < best.distance) {
            best = {-1, int(i), distance, stopper.position};
        }
    }
    return best;
}

// One straight piece of the beam; true when a tube turned it and it goes on.
bool TraceStep(Ray& ray, const std::vector<Piece>& tubes, const std::vector<Piece>& stoppers,
               int& lastTube, Trace& trace) {
    // Each step adds exactly two points, this start and one end, even where the end repeats as the
    // next start. BeamStrip depends on that pairing.
    trace.points.push_back(ray.origin);
    const Candidate hit = NearestPiece(ray, tubes, stoppers, lastTube);
    if (hit.tube < 0 && hit.stopper < 0) {
        // The length of the direction is the length of the free segment here, which is why Turn
        // scales its result to kReach.
        trace.points.push_back(ray.origin + ray.direction);
        return false;
    }
    // The foot of the perpendicular from the piece's position onto the beam.
    const Vec3 way = Normalized(ray.direction);
    // The beam stays straight even when it passes beside the piece's position: from (0, 0) going
    // along +y, a piece at (3, 50) ends the segment at (0, 50).
    const Vec3 end = ray.origin + way * Dot(hit.position - ray.origin, way);
    trace.points.push_back(end);
    if (hit.stopper >= 0) {
        trace.stopper = hit.stopper;
        return false;
    }
    const std::vector<MirrorRule>* rules = tubes[size_t(hit.tube)].rules;
    // The segment up to the tube is already stored, so a beam that finds no rule ends visibly at
    // the tube.
    if (!rules || !Turn(*rules, ray.direction)) return false;
    ray.origin = end;
    lastTube = hit.tube;
    return true;
}

// The text's leading number, as the C library's text-to-number conversion reads it: what
// follows the number is left aside, and text with no number reads 0. A value past the float's
// range is held at its limit and one that is no number at all (NaN) reads 0, so the beam's
// turns stay finite. False (the value still set) when the text was not a plain number.
bool ReadNumber(const cXmlNode& rule, const char* name, float& value) {
    const std::string text = GetAttribute(rule, name, "");
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    const bool plain = end && *end == '\0' && end != text.c_str() &&
                       std::abs(read) <= double(std::numeric_limits<float>::max());
    // The clamp comes before the cast because converting a double outside the float's range is
    // undefined. NaN is tested separately, since a clamp would let it through.
    value = std::isnan(read) ? 0.0f
                             : float(std::clamp(read, -double(std::numeric_limits<float>::max()),
                                                double(std::numeric_limits<float>::max())));
    // Empty text reads 0 and is not reported as a bad number.
    return plain || text.empty();
}

}  // namespace

// The angle is 0 along +y and grows counter-clockwise: (-1, 0) gives 90 and (1, 0) gives -90 + 360
// = 270. A tiny negative angle can round up to 360 when the circle is added, so that becomes 0 and
// the result stays below 360.
float DirectionAngle(const Vec3& direction) {
    float degrees = std::atan2(-direction.x, direction.y) * kDegrees;
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees >= 360.0f ? 0.0f : degrees;
}

// Takes the first rule whose window holds the arriving angle, so the order of the rules matters;
// without one the direction is left unchanged. The arriving angle cancels out: arriving at 100
// with dest 90 and angle 45 turns the beam by 45 - 10 = 35 to 135, which is dest + angle for every
// arrival in the window.
bool Turn(const std::vector<MirrorRule>& rules, Vec3& direction) {
    const float arriving = DirectionAngle(direction);
    for (const MirrorRule& rule : rules) {
        // Both bounds belong to the window. One with max below min matches nothing, so a range
        // across 0 takes two rules, such as 350 to 360 and 0 to 10.
        if (rule.max < rule.min || arriving < rule.min || arriving > rule.max) continue;
        direction = Rotated(Normalized(direction), rule.angle - (arriving - rule.dest)) * kReach;
        return true;
    }
    return false;
}

Trace TraceBeam(const Ray& start, const std::vector<Piece>& tubes,
                const std::vector<Piece>& stoppers) {
    Trace trace;
    Ray ray = start;
    int lastTube = -1;
    int steps = 0;
    while (TraceStep(ray, tubes, stoppers, lastTube, trace)) {
        // Tubes can send the beam round in a circle forever; the limit ends that, and cut tells
        // the caller that the trace did not end by itself.
        if (++steps >= kMaxSteps) {
            trace.cut = true;
            break;
        }
    }
    return trace;
}

std::vector<float> BeamStrip(const std::vector<Vec3>& points) {
    std::vector<float> vertices;
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        const Vec3& start = points[i];
        const Vec3& end = points[i + 1];
        // The offset to one side of the beam: a segment along +x gets (0, 3), so the strip is 6
        // units wide in total.
        const Vec3 d = Rotated(Normalized(end - start), 90.0f) * kStripHalfWidth;
        const auto add = [&](const Vec3& p, float u, float v) {
            vertices.insert(vertices.end(), {p.x, p.y, 0.0f, u, v});
        };
        // Two triangles of three vertices, each with x, y, z, u and v, make 30 floats per segment.
        // u runs along the beam and v across it.
        add(start + d, 0, 0);
        add(end + d, 1, 0);
        add(end - d, 1, 1);
        add(end - d, 1, 1);
        add(start - d, 0, 1);
        add(start + d, 0, 0);
    }
    return vertices;
}

// The result runs parallel to tubeNames, and a tube without an element keeps an empty list, at
// which a beam simply ends. Rules stay in document order because Turn takes the first that fits.
std::vector<std::vector<MirrorRule>> ReadRules(const cXmlNode& root,
                                               const std::vector<std::string>& tubeNames) {
    std::vector<std::vector<MirrorRule>> rules(tubeNames.size());
    for (const cXmlNode* element = root.GetFirstChild(); element; element = element->GetNext()) {
        size_t tube = 0;
        while (tube < tubeNames.size() && element->name != tubeNames[tube]) ++tube;
        if (tube == tubeNames.size()) {
            LOG_WARNING("skull_config: <%s> names no tube; it is ignored", element->name.c_str());
            continue;
        }
        for (const cXmlNode* entry = element->GetFirstChild(); entry; entry = entry->GetNext()) {
            MirrorRule rule;
            bool plain = ReadNumber(*entry, "min", rule.min);
            // The call stands before && so that the value is read even when an earlier one was not
            // plain.
            plain = ReadNumber(*entry, "max", rule.max) && plain;
            plain = ReadNumber(*entry, "dest", rule.dest) && plain;
            plain = ReadNumber(*entry, "angle", rule.angle) && plain;
            if (!plain) {
                LOG_WARNING(
                    "skull_config: a rule of <%s> has a value that is not a plain number; its "
                    "leading number counts (%g %g %g %g)",
                    element->name.c_str(), rule.min, rule.max, rule.dest, rule.angle);
            }
            // The same turn with angles below a full circle: a turn adds them to the arriving
            // angle, and two near the float's limit would add up to infinity.
            rule.dest = std::fmod(rule.dest, 360.0f);
            // fmod keeps the sign: 725 becomes 5 and -450 becomes -90. min and max are left as
            // read, since they are only compared.
            rule.angle = std::fmod(rule.angle, 360.0f);
            rules[tube].push_back(rule);
        }
    }
    return rules;
}

}  // namespace skull_beam
