/*
 * Wraps the JSON parser and writer in four free functions. Each call builds a new converter and
 * logs that converter's error trace when the result is empty.
 */
#include "json/JsonConvenience.h"

#include "json/LumJsonParser.h"
#include "json/LumJsonWriter.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcJson, "hallwise.foundation.json")

template <typename Result>
Result logFailure(Result result, const char* operation, const LumJsonBase& converter) {
    // Only an empty result is logged. The line is the operation name after a "-", followed by the
    // trace as JsonErrorTrace::describe formats it.
    if (!result) {
        const std::string line = std::string("-") + operation + " failed. Error trace is: " +
                                 JsonErrorTrace::describe(converter.errorTrace());
        qCWarning(lcJson).noquote() << QString::fromStdString(line);
    }
    return result;
}

} // namespace

std::optional<Value> JSONValue(std::optional<std::string_view> text) {
    LumJsonParser parser;
    return logFailure(parser.objectWithString(text), "JSONValue", parser);
}

std::optional<Value> JSONFragmentValue(std::optional<std::string_view> text) {
    LumJsonParser parser;
    return logFailure(parser.fragmentWithString(text), "JSONFragmentValue", parser);
}

std::optional<std::string> JSONRepresentation(const Value& value) {
    LumJsonWriter writer;
    return logFailure(writer.stringWithObject(value), "JSONRepresentation", writer);
}

std::optional<std::string> JSONFragment(const Value& value) {
    LumJsonWriter writer;
    return logFailure(writer.stringWithFragment(value), "JSONFragment", writer);
}

} // namespace hallwise
