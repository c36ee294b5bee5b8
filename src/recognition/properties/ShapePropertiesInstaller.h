#ifndef VEK_RECOGNITION_PROPERTIES_SHAPEPROPERTIESINSTALLER_H
#define VEK_RECOGNITION_PROPERTIES_SHAPEPROPERTIESINSTALLER_H

namespace Vek {
namespace Recognition {

// Makes every ShapeInfo build its properties through the properties registry. Runs once
// when a program that links this layer starts (the build forces the unit in); calling it
// again does nothing.
void installShapeProperties();

} // namespace Recognition
} // namespace Vek

#endif
