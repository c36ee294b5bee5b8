/*
 * Checks that getDescription gives the class name, a space and the parameters in parentheses; for
 * ProcessorSmallestSegmentRemover only that prefix is checked.
 */
#include <gtest/gtest.h>

#include "recognition/preprocessing/ProcessorArcSplitter.h"
#include "recognition/preprocessing/ProcessorDuplicatesCleaner.h"
#include "recognition/preprocessing/ProcessorSmallestSegmentRemover.h"

using namespace Vek::Recognition::Preprocessing;

TEST(ProcessorDescriptions, NameTheProcessorAndItsParameters)
{
    // 0.05235988 is printed to six significant digits, as 0.0523599.
    EXPECT_EQ(ProcessorDuplicatesCleaner(0.05235988f).getDescription(), "ProcessorDuplicatesCleaner (0.0523599)");
    EXPECT_EQ(ProcessorArcSplitter().getDescription(), "ProcessorArcSplitter ()");
    EXPECT_EQ(ProcessorSmallestSegmentRemover(0.1f).getDescription().rfind("ProcessorSmallestSegmentRemover (", 0), 0u);
}
