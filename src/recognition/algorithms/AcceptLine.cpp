#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/AngleFit.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/LineArcTests.h"
#include "recognition/algorithms/LineFit.h"
#include "recognition/algorithms/Residuals.h"

namespace Vek {
namespace RecognitionAlgorithms {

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
    double maxD = 0, sum = 0;
    for (const PointF& p : run) {
        const double d = distanceToLineThrough(p, line.getStartPoint(), line.getEndPoint());
        maxD = std::max(maxD, d * d);
        sum += d * d;
    }
    const double mean = sum / double(run.size());
    const double chord2 = double(pf.squareDistance(pl));
    if (report) {
        report->chordSquared = float(chord2);
        report->maxSquaredDeviation = float(maxD);
        report->meanSquaredDeviation = float(mean);
    }
    const double outlier = double(settings.outlierRatio) * settings.outlierRatio;
    const double maxDev = double(settings.maxDeviation) * settings.maxDeviation;
    const double maxMean = double(settings.maxMeanDeviation) * settings.maxMeanDeviation;
    if ((maxD < outlier * mean && maxD > maxDev * chord2) || mean > maxMean * chord2)
        return LineF();

    const size_t end = run.size() - 1;
    const double s = lineResidual(line, run);
    const Corner corner = fitAngle(run, 0, end);
    if (corner.isValid()) {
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
        if (s > settings.cornerResidualFactor * c && depth2 > depthLimit && cosX > settings.cornerMaxCos)
            return LineF();
    }

    const Recognition::CircularArc arc = acceptArc(run, 0, end, ArcFitSettings::standard());
    if (arc.hasCentre()) {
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
            return LineF();
        if (s > settings.arcResidualFactor * arcResidual(arc, run, 0, end))
            return LineF();
    }

    const PointF p1 = line.getPointProjection(pf);
    const PointF p2 = line.getPointProjection(pl);
    if (vectorCos(pl - pf, p2 - p1, -1.0) < settings.minDirectionCos)
        return LineF();
    const LineF result(p1, p2);
    return result.isValid() ? result : LineF();
}

} // namespace RecognitionAlgorithms
} // namespace Vek
