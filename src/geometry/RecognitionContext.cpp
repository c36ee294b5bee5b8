/*
 * Keeps one recognition call's settings in a separately allocated record: the density, a shared
 * set of disabled types, an optional set of extra types and the mode. Each constructor fills the
 * disabled set, either from the library default or as the complement of the types the caller
 * enables. isShapeAvailable checks that set and then the global availability list, while
 * shouldRecognize also lets extra types through. Copying shares the disabled set but always leaves
 * the extra types unset.
 */
#include "geometry/RecognitionContext.h"

#include <cmath>

#include "geometry/Constants.h"
#include "geometry/FuzzyCompare.h"

namespace Vek {
namespace Recognition {

struct RecognitionContextData {
    float ppi = 0.0f;
    std::shared_ptr<std::set<ShapeType>> disabledTypes;
    std::shared_ptr<std::set<ShapeType>> extraTypes;
    int recognitionMode = 0;
};

namespace {

// Complement of the enabled set over allShapeTypes(), with Unknown never disabled: if the list
// were {Unknown, A, B, C} and {A} were enabled, the result is {B, C}.
std::shared_ptr<std::set<ShapeType>> disabledFromEnabled(const std::set<ShapeType>& enabled)
{
    auto disabled = std::make_shared<std::set<ShapeType>>();
    for (ShapeType t : allShapeTypes()) {
        if (t != Unknown && enabled.count(t) == 0)
            disabled->insert(t);
    }
    return disabled;
}

} // namespace

// A negative density passes through unchanged (-96 stays -96); only thresholdPPI replaces it.
float effectivePPI(float ppi)
{
    // A non-finite density cannot scale anything either: treat it like 0.
    if (!std::isfinite(ppi) || fuzzyIsNull(ppi))
        return DEFAULT_PPI;
    return ppi;
}

// effectivePPI has already replaced zero and non-finite values, so p > 0 fails only for a negative
// density: -96 gives DEFAULT_PPI.
float thresholdPPI(float ppi)
{
    const float p = effectivePPI(ppi);
    return p > 0 ? p : DEFAULT_PPI;
}

RecognitionContext::RecognitionContext(float ppi) : m_data(new RecognitionContextData)
{
    m_data->ppi = ppi;
    // Each context gets its own copy of the default set, which later copies of this context then
    // share.
    m_data->disabledTypes = std::make_shared<std::set<ShapeType>>(defaultDisabledShapeTypes());
}

RecognitionContext::RecognitionContext(float ppi, const ShapeTypeVector& enabledTypes, int recognitionMode)
    : RecognitionContext(ppi, std::set<ShapeType>(enabledTypes.begin(), enabledTypes.end()), recognitionMode)
{
}

RecognitionContext::RecognitionContext(float ppi, const std::set<ShapeType>& enabledTypes, int recognitionMode)
    : m_data(new RecognitionContextData)
{
    m_data->ppi = ppi;
    // Extra types stay unset here, so only the enabled list decides what runs.
    m_data->disabledTypes = disabledFromEnabled(enabledTypes);
    m_data->recognitionMode = recognitionMode;
}

RecognitionContext::RecognitionContext(const RecognitionContext& other) : m_data(new RecognitionContextData)
{
    m_data->ppi = other.m_data->ppi;
    // The pointer is shared rather than the set copied; the shown methods only ever replace this
    // pointer and never edit the set, so sharing cannot leak changes between contexts.
    m_data->disabledTypes = other.m_data->disabledTypes;
    m_data->recognitionMode = other.m_data->recognitionMode;
}

RecognitionContext& RecognitionContext::operator=(const RecognitionContext& other)
{
    // Without this check, self-assignment would still clear this context's own extra types.
    if (this != &other) {
        m_data->ppi = other.m_data->ppi;
        m_data->disabledTypes = other.m_data->disabledTypes;
        m_data->extraTypes.reset();
        m_data->recognitionMode = other.m_data->recognitionMode;
    }
    return *this;
}

RecognitionContext::~RecognitionContext() = default;

float RecognitionContext::getPPI() const { return m_data->ppi; }

float RecognitionContext::getEffectivePPI() const { return effectivePPI(m_data->ppi); }

int RecognitionContext::getRecognitionMode() const { return m_data->recognitionMode; }

bool RecognitionContext::isShapeAvailable(ShapeType type) const
{
    // Extra types are not consulted here: a disabled type may run but is never reported.
    if (m_data->disabledTypes && m_data->disabledTypes->count(type))
        return false;
    const ShapeTypeSet& available = availableShapeTypes();
    // An empty availability list places no restriction on the type.
    return available.empty() || available.count(type) != 0;
}

bool RecognitionContext::shouldRecognize(ShapeType type) const
{
    // A missing disabled set means every type runs.
    if (!m_data->disabledTypes || m_data->disabledTypes->count(type) == 0)
        return true;
    return m_data->extraTypes && m_data->extraTypes->count(type) != 0;
}

std::set<ShapeType> RecognitionContext::getEnabledTypes() const
{
    std::set<ShapeType> enabled;
    for (ShapeType t : allShapeTypes()) {
        // Unknown is left out even though it can never be disabled.
        if (t != Unknown && !(m_data->disabledTypes && m_data->disabledTypes->count(t)))
            enabled.insert(t);
    }
    return enabled;
}

void RecognitionContext::setExtraTypes(const std::set<ShapeType>& types)
{
    // Replaces any earlier extra set instead of merging with it.
    m_data->extraTypes = std::make_shared<std::set<ShapeType>>(types);
}

} // namespace Recognition
} // namespace Vek
