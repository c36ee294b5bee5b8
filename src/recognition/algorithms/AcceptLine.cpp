#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/AngleFit.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/LineArcTests.h"
#include "recognition/algorithms/LineFit.h"
#include "recognition/algorithms/Residuals.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// Squared deviations of the run's points from the fitted line.
struct Deviations {
    double maxSquared = 0;
    double meanSquared = 0;
};

Deviations deviationsFrom(const LineF& line, const PointFVector& run)
{
    Deviations dev;
    const DistanceToLine distance(line.getStartPoint(), line.getEndPoint());
    double sum = 0;
    for (const PointF& p : run) {
        const double d = distance(p);
        dev.maxSquared = std::max(dev.maxSquared, d * d);
        sum += d * d;
    }
    dev.meanSquared = sum / double(run.size());
    return dev;
}

// Too far off the line: a single far point that is no lone outlier, or a large mean.
bool deviatesTooMuch(const Deviations& dev, double chord2, const LineFitSettings& settings)
{
    const double outlier = double(settings.outlierRatio) * settings.outlierRatio;
    const double maxDev = double(settings.maxDeviation) * settings.maxDeviation;
    const double maxMean = double(settings.maxMeanDeviation) * settings.maxMeanDeviation;
    return (dev.maxSquared < outlier * dev.meanSquared && dev.maxSquared > maxDev * chord2) ||
           dev.meanSquared > maxMean * chord2;
}

// A deep, sharp enough corner that fits much better than the line.
bool cornerBeatsLine(const PointFVector& run, double lineResidualSum, double chord2, const LineFitSettings& settings)
{
    const size_t end = run.size() - 1;
    const Corner corner = fitAngle(run, 0, end);
    if (!corner.isValid())
        return false;
    double depth2;
    if (corner.a.compare(corner.b))
        depth2 = corner.x.squareDistance(corner.a);
    else {
        const double d = distanceToLineThrough(corner.x, corner.a, corner.b);
        depth2 = d * d;
    }
    const double c = angleResidual(run, 0, end, corner);
    const double cosX = vectorCos(corner.a - corner.x, corner.b - corner.x, 1.0);
    const double depthLimit = double(settings.minCornerDepth) * settings.minCornerDepth * chord2;
    return lineResidualSum > settings.cornerResidualFactor * c && depth2 > depthLimit && cosX > settings.cornerMaxCos;
}

// An accepted arc wins when the run bends visibly (its points see the ends at a mean
// angle short of a straight one) or fits the arc much better.
bool arcBeatsLine(const PointFVector& run, double lineResidualSum, const LineFitSettings& settings)
{
    const size_t end = run.size() - 1;
    const Recognition::CircularArc arc = acceptArc(run, 0, end, ArcFitSettings::standard());
    if (!arc.hasCentre())
        return false;
    const PointF& pf = run.front();
    const PointF& pl = run.back();
    double angleSum = 0;
    size_t angles = 0;
    for (size_t k = 1; k < end; ++k) {
        const PointF u = pf - run[k];
        const PointF v = pl - run[k];
        if ((u.x == 0 && u.y == 0) || (v.x == 0 && v.y == 0))
            continue;
        angleSum += std::acos(vectorCos(u, v, 1.0));
        ++angles;
    }
    if (angles > 0 && angleSum / double(angles) < PI - settings.arcMinDeficit)
        return true;
    return lineResidualSum > settings.arcResidualFactor * arcResidual(arc, run, 0, end);
}

} // namespace

LineF acceptLine(const PointFVector& points, size_t first, size_t last, const LineFitSettings& settings,
                 LineFitReport* report)
{
    const PointFVector run = cyclicRun(points, first, last);
    if (run.size() < 2)
        return LineF();
    const LineF line = fitLine(run);
    if (!line.isValid())
        return LineF();
    const PointF& pf = run.front();
    const PointF& pl = run.back();
    const Deviations dev = deviationsFrom(line, run);
    const double chord2 = double(pf.squareDistance(pl));
    if (report) {
        report->chordSquared = float(chord2);
        report->maxSquaredDeviation = float(dev.maxSquared);
        report->meanSquaredDeviation = float(dev.meanSquared);
    }
    if (deviatesTooMuch(dev, chord2, settings))
        return LineF();

    const double s = lineResidual(line, run);
    if (cornerBeatsLine(run, s, chord2, settings) || arcBeatsLine(run, s, settings))
        return LineF();

    // The segment between the ends' projections, running the way the stroke does.
    const PointF p1 = line.getPointProjection(pf);
    const PointF p2 = line.getPointProjection(pl);
    if (vectorCos(pl - pf, p2 - p1, -1.0) < settings.minDirectionCos)
        return LineF();
    const LineF result(p1, p2);
    return result.isValid() ? result : LineF();
}

} // namespace RecognitionAlgorithms
} // namespace Vek
