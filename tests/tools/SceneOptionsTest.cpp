/*
 * Checks both scene option parsers. Good text must give the expected value, and bad text must
 * throw UsageError naming the input.
 */
#include <gtest/gtest.h>

#include "beautifier/SceneBeautifier.h"
#include "ink/CommandLine.h"
#include "shape/SceneOptions.h"

using namespace Vek::Beautifier;
using namespace Vek::Tools;

// A list may mix names and numbers and skips empty items. An empty list, any unknown name, a
// number outside 0 to 255 or trailing letters reject the whole text.
TEST(SceneOptions, BeautifyStagesByNameOrNumber)
{
    const struct {
        const char* text;
        int flags;
    } cases[] = {
        {"all", SceneBeautifier::PROCESS_ALL},
        {"linking", SceneBeautifier::PROCESS_LINKING},
        {"shape-axis,connector-axis", 3},
        {"aligning,,standardize", 12},
        {"circumscribing,1", 17},
        {"0", 0},
        {"255", 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseBeautifyFlags(c.text), c.flags) << c.text;
    for (const char* bad : {"", ",", "tidy", "-1", "256", "linking,axis", "3x"})
        EXPECT_THROW(parseBeautifyFlags(bad), UsageError) << bad;
}

// Names match exactly, so "All" and numbers are refused.
TEST(SceneOptions, ObjectModesByName)
{
    EXPECT_EQ(parseObjectsMode("none"), SceneRecognizer::None);
    EXPECT_EQ(parseObjectsMode("shapes"), SceneRecognizer::Shapes);
    EXPECT_EQ(parseObjectsMode("connectors"), SceneRecognizer::Connectors);
    EXPECT_EQ(parseObjectsMode("all"), SceneRecognizer::ShapesAndConnectors);
    for (const char* bad : {"", "All", "3", "both"})
        EXPECT_THROW(parseObjectsMode(bad), UsageError) << bad;
}
