#pragma once

#include "json/JsonErrorTrace.h"

#include <string>
#include <vector>

namespace hallwise {

/// State shared by the JSON reader and writer: the error trace of the last conversion, the nesting
/// limit and the nesting depth while a conversion runs.
class LumJsonBase {
public:
    static constexpr unsigned defaultMaxDepth = 512;
    /// Nesting is never followed deeper than this, whatever maxDepth says, so that no text or value can
    /// exhaust the thread's stack (reading and writing recurse once per level).
    static constexpr unsigned nestingCeiling = 4096;

    const std::vector<JsonError>& errorTrace() const { return m_errorTrace.records(); }
    JsonErrorTrace::ObserverId addErrorTraceObserver(JsonErrorTrace::Observer observer);
    void removeErrorTraceObserver(JsonErrorTrace::ObserverId id);

    /// Deepest nesting of arrays and objects a conversion accepts; 0 means no limit but nestingCeiling.
    unsigned maxDepth() const { return m_maxDepth; }
    void setMaxDepth(unsigned maxDepth) { m_maxDepth = maxDepth; }
    /// Nesting of the container being converted; 0 outside containers.
    unsigned depth() const { return m_depth; }

protected:
    LumJsonBase() = default;

    /// Starts a top-level conversion: empty trace, depth 0.
    void beginConversion();
    void addError(JsonErrorCode code, std::string description);
    /// Enters a container; records "Nested too deep" and returns false above the limit.
    bool enterContainer();
    void leaveContainer() { --m_depth; }

private:
    JsonErrorTrace m_errorTrace;
    unsigned m_maxDepth = defaultMaxDepth;
    unsigned m_depth = 0;
};

} // namespace hallwise
