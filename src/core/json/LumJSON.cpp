/*
 * Gives one object over a JSON parser and a writer. Each read or write is handed to the matching
 * component, and when it fails, that component's error trace is copied into this object's own
 * trace, where the observers added here are registered. The object and fragment forms differ only
 * in which component method they call. Settings are forwarded, and maxDepth goes to both
 * components so that reading and writing refuse the same nesting.
 */
#include "json/LumJSON.h"

namespace hallwise {

// Both limits are set together, and maxDepth() reads the parser's, so when they are set through
// here they agree.
void LumJSON::setMaxDepth(unsigned maxDepth) {
    m_parser.setMaxDepth(maxDepth);
    m_writer.setMaxDepth(maxDepth);
}

JsonErrorTrace::ObserverId LumJSON::addErrorTraceObserver(JsonErrorTrace::Observer observer) {
    return m_errorTrace.addObserver(std::move(observer));
}

void LumJSON::removeErrorTraceObserver(JsonErrorTrace::ObserverId id) {
    m_errorTrace.removeObserver(id);
}

template <typename Result>
Result LumJSON::keepTraceOnFailure(Result result, const LumJsonBase& source, JsonError* error) {
    // Result is an optional, so only an empty one copies the trace. The error pointer gets the
    // newest record, which is the outermost one: for "[1,,2]" that is "Expected value while
    // parsing array", not the inner "Unrecognised leading character".
    if (!result) {
        m_errorTrace.assign(source.errorTrace());
        if (error && !source.errorTrace().empty())
            *error = source.errorTrace().back();
    }
    return result;
}

std::optional<Value> LumJSON::objectWithString(std::optional<std::string_view> text) {
    return objectWithString(text, nullptr);
}

std::optional<Value> LumJSON::objectWithString(std::optional<std::string_view> text, JsonError* error) {
    return keepTraceOnFailure(m_parser.objectWithString(text), m_parser, error);
}

std::optional<Value> LumJSON::fragmentWithString(std::optional<std::string_view> text, JsonError* error) {
    return keepTraceOnFailure(m_parser.fragmentWithString(text), m_parser, error);
}

std::optional<Value> LumJSON::objectWithStringAllowScalar(std::optional<std::string_view> text,
                                                          bool allowScalar, JsonError* error) {
    return allowScalar ? fragmentWithString(text, error) : objectWithString(text, error);
}

std::optional<std::string> LumJSON::stringWithObject(const Value& value) {
    return stringWithObject(value, nullptr);
}

std::optional<std::string> LumJSON::stringWithObject(const Value& value, JsonError* error) {
    return keepTraceOnFailure(m_writer.stringWithObject(value), m_writer, error);
}

std::optional<std::string> LumJSON::stringWithFragment(const Value& value, JsonError* error) {
    return keepTraceOnFailure(m_writer.stringWithFragment(value), m_writer, error);
}

std::optional<std::string> LumJSON::stringWithObjectAllowScalar(const Value& value, bool allowScalar,
                                                                JsonError* error) {
    return allowScalar ? stringWithFragment(value, error) : stringWithObject(value, error);
}

} // namespace hallwise
