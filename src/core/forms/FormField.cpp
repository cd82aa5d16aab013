/*
 * Factories for form fields. A field counts as a file exactly when it has a file name, and the raw
 * bytes of a file field go in value.
 */
#include "FormField.h"

#include "MultipartFormat.h"

namespace hallwise {

FormField FormField::text(std::string name, std::string value) {
    return FormField{std::move(name), std::move(value), std::nullopt};
}

FormField FormField::file(std::string name, std::string fileName, std::string bytes) {
    // Bytes go into value and the file name marks the field as a file.
    return FormField{std::move(name), std::move(bytes), std::move(fileName)};
}

FormField FormField::fileAt(std::string name, std::string fileName, const std::string& path) {
    return file(std::move(name), std::move(fileName), MultipartFormat::readFileContent(path));
}

std::vector<FormField> FormField::textFields(const Dictionary& entries) {
    std::vector<FormField> fields;
    fields.reserve(entries.size());
    for (const auto& [key, value] : entries)
        fields.push_back(text(key, value.description().value_or(std::string())));
    return fields;
}

} // namespace hallwise
