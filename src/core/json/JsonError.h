#pragma once

#include <memory>
#include <string>

namespace hallwise {

/// Why a JSON conversion failed; the numbers are part of the error records handed to callers.
enum class JsonErrorCode : int {
    Unsupported = 1,      // value cannot be written
    BadNumber = 2,        // malformed number
    Syntax = 3,           // unexpected character or literal
    NotContainer = 4,     // top level is not an object or array
    ControlCharacter = 5, // raw control character inside a string
    BadUnicode = 6,       // malformed \u escape
    TooDeep = 7,          // nesting above the depth limit
    BadEscape = 8,        // unknown backslash escape
    TrailingComma = 9,    // comma before a closing bracket or brace
    Garbage = 10,         // text after the value
    EndOfInput = 11,      // input ended early
    NoInput = 12,         // absent input
    InvalidUtf8 = 13,     // string bytes that are not UTF-8
    TooManyValues = 14,   // more values than the reader's limit
};

/// One record of a JSON error trace: domain, code, description and the record that preceded it.
class JsonError {
public:
    static constexpr const char* domain = "org.kelvara.JSON.ErrorDomain";

    JsonError(JsonErrorCode code, std::string description, std::shared_ptr<const JsonError> underlying = {});

    JsonErrorCode code() const { return m_code; }
    const std::string& description() const { return m_description; }
    /// The error that was already in the trace when this one was recorded, if any.
    const JsonError* underlying() const { return m_underlying.get(); }

    /// One-line form for diagnostics: domain, code and description, whose server text (an object key)
    /// has its control characters escaped.
    std::string toString() const;

private:
    JsonErrorCode m_code;
    std::string m_description;
    std::shared_ptr<const JsonError> m_underlying;
};

} // namespace hallwise
