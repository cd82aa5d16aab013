/*
 * Holds the state every JSON converter shares: an error trace that observers can watch, and the
 * current nesting depth. beginConversion must run before each conversion so that old errors and
 * depth do not carry over.
 */
#include "foundation/LumJsonBase.h"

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
    ++m_depth;
    // A maximum depth of 0 means no limit; with a maximum of 2, the third nested container fails
    // with TooDeep.
    if (m_maxDepth != 0 && m_depth > m_maxDepth) {
        addError(JsonErrorCode::TooDeep, "Nested too deep");
        return false;
    }
    return true;
}

} // namespace hallwise
