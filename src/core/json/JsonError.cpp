/*
 * Holds one JSON error record and formats it as a one-line diagnostic.
 */
#include "json/JsonError.h"

#include "foundation/Loggable.h"

namespace hallwise {

JsonError::JsonError(JsonErrorCode code, std::string description, std::shared_ptr<const JsonError> underlying)
    : m_code(code)
    , m_description(std::move(description))
    , m_underlying(std::move(underlying)) {}

std::string JsonError::toString() const {
    // The code is printed as its number, for example Code=3 for Syntax. The description passes
    // through Loggable::text before it is quoted.
    return std::string("Error Domain=") + domain + " Code=" + std::to_string(static_cast<int>(m_code)) +
           " \"" + Loggable::text(m_description) + "\"";
}

} // namespace hallwise
