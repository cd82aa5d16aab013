#pragma once

#include "foundation/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace hallwise {

/// One field of a form post: a text field, or a file field that carries raw bytes under a file name.
struct FormField {
    std::string name;
    /// The text of a text field, or the raw bytes of a file field.
    std::string value;
    /// Present for a file field.
    std::optional<std::string> fileName;

    bool isFile() const { return fileName.has_value(); }

    static FormField text(std::string name, std::string value);
    static FormField file(std::string name, std::string fileName, std::string bytes);
    /// A file field with the whole content of a local file; a file that cannot be read gives no bytes.
    static FormField fileAt(std::string name, std::string fileName, const std::string& path);
    /// One text field per entry, in the dictionary's order; a value is written as its description (text as
    /// it is, numbers as their decimal text), and a value without one (null, bytes, containers) as empty
    /// text.
    static std::vector<FormField> textFields(const Dictionary& entries);

    bool operator==(const FormField& other) const = default;
};

} // namespace hallwise
