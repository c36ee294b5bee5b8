/*
 * Forwards preprocessing to an implementation held through a shared pointer, so copies share it.
 * With no implementation, preprocess returns a new, empty point sequence.
 */
#include "signature/BasePreprocessor.h"

namespace Vek {
namespace Signature {

BasePreprocessor::BasePreprocessor(const BasePreprocessor* impl) : m_impl(impl) {}

BasePreprocessor::~BasePreprocessor() = default;

TouchPointVectorPtr BasePreprocessor::preprocess(const Signature& signature) const
{
    if (!m_impl)
        return std::make_shared<TouchPointVector>();
    return m_impl->preprocess(signature);
}

} // namespace Signature
} // namespace Vek
