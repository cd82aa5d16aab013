#pragma once

#include "FormField.h"

#include <optional>
#include <string>
#include <vector>

namespace hallwise {

/// Which way a whole form is laid out and announced.
enum class FormStyle {
    /// Every screen's form: the fields, then the closing delimiter (alone when there are no fields);
    /// Content-Type "multipart/form-data; boundary=...".
    Standard,
    /// The service-order bridge: the closing delimiter only after at least one field, no body at all for
    /// an empty form, Content-Type with "charset=utf-8".
    Bridge,
};

/// A form ready to send: the Content-Type header value and the body (absent: send no body).
struct EncodedForm {
    std::string contentType;
    std::optional<std::string> body;
};

/// Lays out a whole form from its fields. The fixed boundary is used unless a name, file name or value
/// contains it; then another boundary that occurs nowhere in the form is chosen, so that no typed text can
/// end a part early or add fields.
class MultipartForm {
public:
    static EncodedForm encode(const std::vector<FormField>& fields, FormStyle style);
    static std::string boundaryFor(const std::vector<FormField>& fields);
};

} // namespace hallwise
