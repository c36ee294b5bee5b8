#ifndef VEK_RECOGNITION_PROPERTIES_REGISTRYPROPERTIESFACTORY_H
#define VEK_RECOGNITION_PROPERTIES_REGISTRYPROPERTIESFACTORY_H

#include "geometry/ShapePropertiesFactory.h"

// The factory through which every ShapeInfo makes its properties from the properties
// registry, found by the geometry layer by this name (see ShapePropertiesFactory.cpp).
// Built on first use, never destroyed.
extern "C" const Vek::Recognition::IShapePropertiesFactory* vek_shape_properties_factory();

#endif
