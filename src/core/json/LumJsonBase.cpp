/*
 * Keeps the error trace and the nesting count that the reader and the writer update as they
 * descend into containers.
 */
#include "json/LumJsonBase.h"

#include <algorithm>

namespace hallwise {

JsonErrorTrace::ObserverId LumJsonBase::addErrorTraceObserver(JsonErrorTrace::Observer observer) {
    return m_errorTrace.addObserver(std::move(observer));
}

void LumJsonBase::removeErrorTraceObserver(JsonErrorTrace::ObserverId id) {
    m_errorTrace.removeObserver(id);
}

void LumJsonBase::beginConversion() {
    m_errorTrace.clear();
    m_depth = 0;
}

void LumJsonBase::addError(JsonErrorCode code, std::string description) {
    m_errorTrace.add(code, std::move(description));
}

bool LumJsonBase::enterContainer() {
    // Depth is raised before the check and is not lowered on failure; beginConversion() resets it.
    // With maxDepth 512, the 512th nested container passes and the 513th fails, while 0 or any
    // value above 4096 means 4096.
    ++m_depth;
    const unsigned limit = m_maxDepth == 0 ? nestingCeiling : std::min(m_maxDepth, nestingCeiling);
    if (m_depth > limit) {
        addError(JsonErrorCode::TooDeep, "Nested too deep");
        return false;
    }
    return true;
}

} // namespace hallwise
