/*
 * Pins the exact primitive lists that segmentation gives for seven generated strokes at 160 ppi.
 * Each stroke comes from FigureGenerator with a fixed noise level and seed, so its points, and
 * therefore its primitives, repeat from run to run. describe turns a list into one string, so a
 * single EXPECT_EQ compares kind, order and index ranges together and prints the whole list when
 * they differ. Any change to thresholds, resampling or the merge pass that moves even one index
 * shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "recognition/algorithms/PrimitiveBuilder.h"
#include "recognition/algorithms/Segmentation.h"
#include "support/FigureGenerator.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Recognition::RecognitionContext;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;

namespace {

// The primitives as text: L (line), A (arc) or - (neither) with the index range.
std::string describe(const PrimitiveVector& primitives)
{
    // The arc is checked before the line, so a primitive holding both reads as A. Each primitive
    // adds its letter, first and last index and a trailing space, so an arc over points 16 to 18
    // reads "A16-18 ". An empty list gives an empty string.
    std::string text;
    for (const Primitive& p : primitives)
        text += (p.hasArc() ? "A" : p.hasLine() ? "L" : "-") + std::to_string(p.first) + "-" +
                std::to_string(p.last) + " ";
    return text;
}

// Only noise and seed differ from the default style; the fixed seed makes the noisy figure the
// same on every run.
DrawStyle noisy(float noise, std::uint32_t seed)
{
    DrawStyle style;
    style.noise = noise;
    style.seed = seed;
    return style;
}

} // namespace

// The merge of neighbouring primitives is one compacting pass over the list; on strokes of
// ordinary size it gives the primitives the earlier merge (erasing in place) gave, recorded
// here from it.
TEST(PrimitiveBuilderTest, MergeGivesTheSamePrimitivesOnOrdinaryStrokes)
{
    // Each case holds a name, the points and the expected describe() text. Neighbouring ranges may
    // share an index, as in L20-33 followed by A33-47.
    const struct {
        const char* name;
        PointFVector points;
        const char* expected;
    } cases[] = {
        {"circle", FigureGenerator(noisy(1.5f, 3)).circle(100),
         "L3-14 A16-18 L20-33 A33-47 A48-54 L56-62 L67-69 L69-76 L76-83 A85-121 A121-123 L123-125 "},
        {"rectangle", FigureGenerator(noisy(1.5f, 4)).rectangle(240, 160),
         "L0-5 A6-8 A9-11 A11-15 A16-18 A18-21 L21-23 L25-28 L30-48 L48-50 L53-59 L60-77 L80-88 L89-101 L102-126 A127-129 A130-133 L133-159 "},
        {"triangle", FigureGenerator(noisy(2.0f, 5)).triangle(200),
         "L0-34 L34-68 L69-101 "},
        {"arc", FigureGenerator(noisy(1.0f, 6)).ellipticArc(150, 80, 0.3f, 3.5f),
         "L0-10 L10-35 L35-50 L50-54 A56-69 "},
        {"long noisy line", FigureGenerator(noisy(4.0f, 7)).stroke(PointF(-900, 0), PointF(900, 40)),
         "L0-12 L14-20 L26-37 L39-42 A44-46 L46-54 A54-58 L58-64 L65-85 L86-90 L90-92 L93-97 L98-110 A112-116 A116-120 L121-123 A123-125 L125-133 L135-147 L148-158 L159-195 L197-203 L204-208 L210-213 A213-218 A218-225 A227-230 L230-232 A232-235 A237-242 L242-244 L251-263 L263-276 L276-278 L278-281 L281-292 A298-300 L300-303 A304-307 L308-311 L312-314 L315-342 L345-356 L357-359 A360-363 "},
        {"noisy scribble", FigureGenerator(noisy(3.0f, 8)).scribble(600, 120, 40),
         "L0-21 L21-27 L28-32 L32-42 L42-64 A64-66 L66-86 L87-95 L96-109 L109-111 A111-114 L115-126 L127-132 A132-138 L138-149 L153-156 L156-176 L177-179 L179-182 L187-201 L201-210 L211-224 L224-248 L248-251 L253-256 L257-270 A270-273 L273-286 L288-291 L293-296 L298-314 L318-335 L339-359 L360-381 L381-401 A404-407 L409-425 L425-446 L446-453 L454-462 L463-467 L468-490 L490-512 L513-536 L536-543 L544-552 L553-557 L559-579 L579-590 L591-596 L596-598 A598-601 A601-603 A605-608 L608-616 L617-620 L620-622 A622-625 L625-643 L645-649 A649-652 L653-661 L662-671 L676-696 A697-699 L699-719 A719-722 L722-725 L726-735 L736-744 L745-751 L752-765 L765-770 L775-778 A778-783 L792-795 L795-809 A812-815 L816-819 A820-824 L826-838 L838-849 A851-854 L855-861 L861-866 L867-883 L884-905 "},
        {"saw", FigureGenerator(noisy(2.0f, 9)).scribble(300, 40, 25),
         "L0-7 L7-14 L14-21 L22-29 L29-36 L36-43 L45-50 L50-57 L57-64 L64-71 L71-78 L78-85 L85-92 L93-99 L99-106 L107-113 L113-120 L120-127 L127-133 L133-140 L140-147 L147-154 L154-161 L161-168 L168-175 "},
    };
    // The density of 160 also sets the resampling step from the stroke's bounds, so the recorded
    // indexes hold only at that density. The case name is streamed so that failures can be told
    // apart.
    for (const auto& c : cases) {
        const SegmentationResult r = segment(RawStroke(c.points, 0), RecognitionContext(160));
        EXPECT_EQ(describe(r.primitives), c.expected) << c.name;
    }
}
