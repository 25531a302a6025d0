// The skull's beam rules apart from any scene: direction angles, the mirror rules' turns, the
// trace through tubes to the first stopper (and its bound when tubes pass a beam back and
// forth), the strip a segment is drawn as, and the configuration reader's checks.
#include "game/minigames/skull_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "scene/recording_objects.h"

namespace {

using skull_beam::Piece;

// The length of each beam direction built here. A beam that meets nothing ends this far from its
// start.
constexpr float kReach = skull_beam::kReach;

// Builds a flat piece in the plane z = 0 whose box is centred on its position, so At(300, 10, 40,
// 40) spans x 280 to 320 and y -10 to 30. The rules are only pointed to, so the vector passed in
// has to outlive the piece; null means a piece without rules.
Piece At(float x, float y, float w, float h, const std::vector<MirrorRule>* rules = nullptr) {
    Piece piece;
    piece.box.FromPoints({x - w / 2, y - h / 2, 0}, {x + w / 2, y + h / 2, 0});
    piece.position = {x, y, 0};
    piece.rules = rules;
    return piece;
}

// The inverse of DirectionAngle at full reach: 0 gives up, 90 gives (-kReach, 0) to the left and
// 270 gives (kReach, 0) to the right. The minus on the sine is what makes the angles run
// anticlockwise.
Vec3 Way(float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {-std::sin(radians) * kReach, std::cos(radians) * kReach, 0};
}

TEST(SkullBeam, DirectionAnglesRunAnticlockwiseFromUp) {
    // The vectors differ in length on purpose, since only the direction may count. Down and to the
    // right of up comes out as a positive angle: (1, 1) is 315, not -45.
    const struct {
        Vec3 direction;
        float angle;
    } kCases[] = {{{0, 1, 0}, 0},      {{-1, 0, 0}, 90}, {{0, -5, 0}, 180},
                  {{1000, 0, 0}, 270}, {{-1, 1, 0}, 45}, {{1, 1, 0}, 315}};
    for (const auto& c : kCases) {
        EXPECT_NEAR(skull_beam::DirectionAngle(c.direction), c.angle, 0.001f)
            << c.direction.x << ", " << c.direction.y;
    }
}

// Whatever the angle within the range, the beam leaves with dest + angle.
TEST(SkullBeam, TheFirstRuleHoldingTheArrivingAngleTurnsTheBeam) {
    // The fields are min, max, dest and angle, so this rule takes beams arriving at 80 to 100 and
    // sends them off at 90 + 0.
    const std::vector<MirrorRule> straight = {{80, 100, 90, 0}};
    // A beam arriving at 180 leaves at 180 + 90 = 270, to the right.
    const std::vector<MirrorRule> downToRight = {{170, 190, 180, 90}};
    // The first range holds every angle of a turn, so a beam at 180 leaves at 0 and the second
    // rule, which would give 270, is not reached.
    const std::vector<MirrorRule> firstWins = {{0, 360, 0, 0}, {170, 190, 180, 90}};
    // With min above max no angle fits, so Turn returns false and leaves the direction as it was.
    const std::vector<MirrorRule> emptyRange = {{100, 80, 0, 0}};
    const struct {
        const std::vector<MirrorRule>* rules;
        float arriving;
        bool turned;
        float leaving;
    } kCases[] = {
        {&straight, 90, true, 90},      {&straight, 95, true, 90},
        {&straight, 180, false, 180},   {&downToRight, 180, true, 270},
        {&downToRight, 175, true, 270}, {&firstWins, 180, true, 0},
        {&emptyRange, 90, false, 90},
    };
    for (const auto& c : kCases) {
        // Turn rewrites the direction in place, so each case starts from a new one.
        Vec3 direction = Way(c.arriving);
        EXPECT_EQ(skull_beam::Turn(*c.rules, direction), c.turned) << c.arriving;
        EXPECT_NEAR(skull_beam::DirectionAngle(direction), c.leaving, 0.01f) << c.arriving;
        // The length has to survive the turn, because a turned beam's next segment draws its reach
        // from it.
        EXPECT_NEAR(direction.Length(), kReach, 0.01f);
    }
}

TEST(SkullBeam, ABeamRunsToTheNearestPieceAheadAndTubesTurnOrSwallowIt) {
    // A beam running right arrives at 270, inside 260 to 280, and leaves at 0, straight up.
    const std::vector<MirrorRule> up = {{260, 280, 0, 0}};
    const Ray right{{0, 0, 0}, {kReach, 0, 0}};
    // Points come in pairs, a start and an end for each segment, so a turning point is listed
    // twice. A segment ends level with the piece's centre but stays on the beam's own line: the
    // stopper at (300, 10) gives (300, 0). Tubes count only within the reach, while a stopper at
    // 1500 is still hit. The stopper is an index into its list, or -1 when the beam ends in the
    // open or in a tube without rules.
    const struct {
        const char* what;
        std::vector<Piece> tubes;
        std::vector<Piece> stoppers;
        std::vector<Vec3> points;
        int stopper;
    } kCases[] = {
        {"nothing in the way", {}, {}, {{0, 0, 0}, {kReach, 0, 0}}, -1},
        {"a stopper ahead", {}, {At(300, 10, 40, 40)}, {{0, 0, 0}, {300, 0, 0}}, 0},
        {"a stopper past the reach", {}, {At(1500, 0, 40, 40)}, {{0, 0, 0}, {1500, 0, 0}}, 0},
        {"a stopper behind", {}, {At(-300, 0, 40, 40)}, {{0, 0, 0}, {kReach, 0, 0}}, -1},
        {"the nearer stopper",
         {},
         {At(600, 0, 40, 40), At(200, 0, 40, 40)},
         {{0, 0, 0}, {200, 0, 0}},
         1},
        {"a tube without rules",
         {At(100, 0, 20, 20)},
         {At(600, 0, 40, 40)},
         {{0, 0, 0}, {100, 0, 0}},
         -1},
        {"a tube turning up to a stopper",
         {At(100, 0, 20, 20, &up)},
         {At(600, 0, 40, 40), At(100, 400, 40, 20)},
         {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 400, 0}},
         1},
        {"a tube out of the beam's reach",
         {At(1200, 0, 20, 20, &up)},
         {At(1500, 0, 40, 40)},
         {{0, 0, 0}, {1500, 0, 0}},
         0},
    };
    for (const auto& c : kCases) {
        const skull_beam::Trace trace = skull_beam::TraceBeam(right, c.tubes, c.stoppers);
        // Checked first, since the loop below indexes the trace by the expected count.
        ASSERT_EQ(trace.points.size(), c.points.size()) << c.what;
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(trace.points[i].x, c.points[i].x, 0.01f) << c.what << " point " << i;
            EXPECT_NEAR(trace.points[i].y, c.points[i].y, 0.01f) << c.what << " point " << i;
        }
        EXPECT_EQ(trace.stopper, c.stopper) << c.what;
        // Ending in a tube or in the open is a normal end; the flag is kept for a trace stopped by
        // the step limit.
        EXPECT_FALSE(trace.cut) << c.what;
    }
}

TEST(SkullBeam, TubesPassingABeamBackAndForthCutItShort) {
    // Arriving at 270 from the left, the beam is sent back at 90; the other tube takes it at 90
    // and returns it at 270, so it runs between x 100 and -100 without end.
    const std::vector<MirrorRule> toLeft = {{260, 280, 90, 0}};
    const std::vector<MirrorRule> toRight = {{80, 100, 270, 0}};
    const Ray right{{0, 0, 0}, {kReach, 0, 0}};
    const std::vector<Piece> tubes = {At(100, 0, 20, 20, &toLeft), At(-100, 0, 20, 20, &toRight)};
    // The stopper's box spans y 490 to 510, well off the beam's line at y 0, so only the step
    // limit can end the trace.
    const skull_beam::Trace trace = skull_beam::TraceBeam(right, tubes, {At(0, 500, 40, 40)});
    EXPECT_TRUE(trace.cut);
    EXPECT_EQ(trace.stopper, -1);
    // Each step adds one segment, which is two points.
    EXPECT_EQ(trace.points.size(), size_t(2 * skull_beam::kMaxSteps));
}

TEST(SkullBeam, EachSegmentIsAStripSixUnitsWide) {
    const std::vector<float> strip =
        skull_beam::BeamStrip({{0, 0, 5}, {10, 0, 5}, {10, 0, 5}, {10, 20, 5}});
    // Two triangles of three vertices, each vertex being x, y, z, u, v. Here u runs from 0 at the
    // segment's start to 1 at its end, and v from 0 on the beam's left side to 1 on its right. The
    // points' z of 5 is dropped for 0.
    const std::vector<float> first = {0,  3,  0, 0, 0, 10, 3,  0, 1, 0, 10, -3, 0, 1, 1,
                                      10, -3, 0, 1, 1, 0,  -3, 0, 0, 1, 0,  3,  0, 0, 0};
    // Two segments of 6 vertices with 5 floats each: 2 * 6 * 5 = 60.
    ASSERT_EQ(strip.size(), 60u);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(strip[i], first[i], 0.0001f) << i;
    // The upward segment's sides lie 3 units left and right of it.
    EXPECT_NEAR(strip[30], 7.0f, 0.0001f);
    // The second segment starts at float 30, so 30 and 31 are its first vertex (7, 0), and 35 and
    // 36 its second (7, 20), both on the left side at x = 10 - 3.
    EXPECT_NEAR(strip[31], 0.0f, 0.0001f);
    EXPECT_NEAR(strip[35], 7.0f, 0.0001f);
    EXPECT_NEAR(strip[36], 20.0f, 0.0001f);
}

// Values are read by their leading number, as the C library reads them: text after it is left
// aside, text without one is 0; such a rule is logged and kept, so its tube still turns beams.
TEST(SkullBeam, TheConfigurationReadsEachValueByItsLeadingNumberAndKeepsEveryRule) {
    const std::string text = R"(<skull_config>
        <tube_1><r min="80" max="100" dest="90" angle="0"/><r min="170" max="190" dest="180" angle="90"/></tube_1>
        <tube_2><rule max="10"/></tube_2>
        <tube_3><r min="abc"/><r min="1e50"/><r min="nan"/><r min="12x"/><r min=" 5 " max="7"/></tube_3>
        <tube_4><r min="0" max="360abc" dest="180abc" angle="90"/></tube_4>
        <tube_9><r min="1"/></tube_9>
        <tube_1><r min="1" max="2" dest="3" angle="4"/></tube_1>
    </skull_config>)";
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    // Back to the start, so that the document is read from the text's first byte.
    stream.Seek(0, kSeekBegin);
    cXmlDocument document;
    ASSERT_TRUE(document.LoadFile(stream));
    // Has to exist before ReadRules runs, or the messages counted at the end would be missed.
    LogCapture log;
    const auto rules =
        skull_beam::ReadRules(document.GetRoot(), {"tube_1", "tube_2", "tube_3", "tube_4"});
    // One list for each name asked for, in the order of the names; tube_9 was not asked for and
    // gets none.
    ASSERT_EQ(rules.size(), 4u);
    ASSERT_EQ(rules[0].size(), 3u);
    EXPECT_EQ(rules[0][1].min, 170.0f);
    EXPECT_EQ(rules[0][1].angle, 90.0f);
    EXPECT_EQ(rules[0][2].dest, 3.0f) << "a second element of a tube appends to its rules";
    // The element here is called rule instead of r and is read all the same.
    ASSERT_EQ(rules[1].size(), 1u);
    EXPECT_EQ(rules[1][0].min, 0.0f) << "a missing value is 0";
    EXPECT_EQ(rules[1][0].max, 10.0f);
    ASSERT_EQ(rules[2].size(), 5u);
    // In order: no number gives 0, 1e50 is held at the largest float, nan gives 0, 12x gives 12,
    // and spaces round the 5 do no harm.
    const float mins[] = {0.0f, std::numeric_limits<float>::max(), 0.0f, 12.0f, 5.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(rules[2][i].min, mins[i]) << i;
    EXPECT_EQ(rules[2][4].max, 7.0f);
    ASSERT_EQ(rules[3].size(), 1u);
    EXPECT_EQ(rules[3][0].max, 360.0f);
    // The range read from 0 and 360abc holds 270, and the beam leaves at 180 + 90 = 270, so the
    // return value, not the angle, shows that the rule was applied.
    Vec3 direction = Way(270);
    ASSERT_TRUE(skull_beam::Turn(rules[3], direction)) << "the tube still turns the beam";
    EXPECT_NEAR(skull_beam::DirectionAngle(direction), 270.0f, 0.01f);
    // The first four rules are logged once each. The fifth is not, although it has no dest or
    // angle: spaces and missing values pass quietly.
    EXPECT_EQ(LogCapture::Count("tube_3"), 4u);
    // Two values of this rule carry stray text, yet it is logged once.
    EXPECT_EQ(LogCapture::Count("tube_4"), 1u);
    EXPECT_EQ(LogCapture::Count("tube_9"), 1u);
}

// Angles of many turns are the same turn; two near the float's limit once added up to an
// infinite turn and a beam of NaN (the configuration's fuzz target caught it; its input as it
// was).
TEST(SkullBeam, RulesWithAnglesOfManyTurnsTurnTheBeamAsTheirRemainders) {
    const std::string text =
        "<skull_config><tube_1><r min=\"0\" max=\"360\" dest=\"3e38\" angle=\"3e38\"/></tube_1>"
        "<tube_2><r min=\"80\" max=\"100\" dest=\"-630\" angle=\"810\"/></tube_2>"
        "</skull_config>";
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    stream.Seek(0, kSeekBegin);
    cXmlDocument document;
    ASSERT_TRUE(document.LoadFile(stream));
    const auto rules = skull_beam::ReadRules(document.GetRoot(), {"tube_1", "tube_2"});
    ASSERT_EQ(rules.size(), 2u);
    ASSERT_EQ(rules[0].size(), 1u);
    ASSERT_EQ(rules[1].size(), 1u);
    // The range 0 to 360 includes its ends, so the rule takes all four directions. Where the beam
    // goes is left open; it only has to be finite and of full length.
    for (float arriving : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Vec3 direction = Way(arriving);
        ASSERT_TRUE(skull_beam::Turn(rules[0], direction)) << arriving;
        EXPECT_TRUE(std::isfinite(direction.x) && std::isfinite(direction.y)) << arriving;
        EXPECT_NEAR(direction.Length(), kReach, 0.01f) << arriving;
    }
    // Whole turns drop out: -630 + 720 = 90 and 810 - 720 = 90, which add up to 180.
    Vec3 direction = Way(90);
    ASSERT_TRUE(skull_beam::Turn(rules[1], direction));
    EXPECT_NEAR(skull_beam::DirectionAngle(direction), 180.0f, 0.01f)
        << "the turn of dest 90 and angle 90";
}

}  // namespace
