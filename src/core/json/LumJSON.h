#pragma once

#include "json/JsonErrorTrace.h"
#include "json/LumJsonParser.h"
#include "json/LumJsonWriter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise {

/// One object for reading and writing JSON: owns a parser and a writer, shares the settings between them
/// and keeps a copy of the error trace of its last failed call.
///
/// The forms with a JsonError* hand back the newest record of the trace when they fail (the pointer may
/// be null). The ...AllowScalar forms pick the fragment form (any value) when allowScalar is true, else
/// the object form (dictionary or array only).
class LumJSON {
public:
    /// Forwarded to the parser and the writer; read back from the parser.
    unsigned maxDepth() const { return m_parser.maxDepth(); }
    void setMaxDepth(unsigned maxDepth);
    /// The reader's limit on the values one text may hold (LumJsonParser::setMaxValues).
    std::size_t maxValues() const { return m_parser.maxValues(); }
    void setMaxValues(std::size_t maxValues) { m_parser.setMaxValues(maxValues); }
    bool humanReadable() const { return m_writer.humanReadable(); }
    void setHumanReadable(bool humanReadable) { m_writer.setHumanReadable(humanReadable); }
    bool sortKeys() const { return m_writer.sortKeys(); }
    void setSortKeys(bool sortKeys) { m_writer.setSortKeys(sortKeys); }

    /// The trace of the last call that failed; a later successful call leaves it as it is.
    const std::vector<JsonError>& errorTrace() const { return m_errorTrace.records(); }
    JsonErrorTrace::ObserverId addErrorTraceObserver(JsonErrorTrace::Observer observer);
    void removeErrorTraceObserver(JsonErrorTrace::ObserverId id);

    std::optional<Value> objectWithString(std::optional<std::string_view> text);
    std::optional<Value> objectWithString(std::optional<std::string_view> text, JsonError* error);
    std::optional<Value> fragmentWithString(std::optional<std::string_view> text, JsonError* error);
    std::optional<Value> objectWithStringAllowScalar(std::optional<std::string_view> text, bool allowScalar,
                                                     JsonError* error);

    std::optional<std::string> stringWithObject(const Value& value);
    std::optional<std::string> stringWithObject(const Value& value, JsonError* error);
    std::optional<std::string> stringWithFragment(const Value& value, JsonError* error);
    std::optional<std::string> stringWithObjectAllowScalar(const Value& value, bool allowScalar,
                                                           JsonError* error);

private:
    template <typename Result>
    Result keepTraceOnFailure(Result result, const LumJsonBase& source, JsonError* error);

    LumJsonParser m_parser;
    LumJsonWriter m_writer;
    JsonErrorTrace m_errorTrace;
};

} // namespace hallwise
