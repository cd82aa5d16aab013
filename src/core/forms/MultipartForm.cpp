/*
 * encode picks a boundary that occurs in no field name, value or file name, and writes every field
 * in order with the shared MultipartFormat pieces. It then ends the body according to the style.
 * boundaryFor tries the fixed boundary first, then random suffixed ones until one is absent from
 * all fields.
 */
#include "MultipartForm.h"

#include "FormDataFormatter.h"
#include "MultipartFormat.h"

#include <algorithm>
#include <random>

namespace hallwise {

namespace {

// This is a plain substring search; a file field's raw bytes are searched too, because they are
// stored in value.
bool occursIn(const FormField& field, std::string_view text) {
    return field.name.find(text) != std::string::npos || field.value.find(text) != std::string::npos ||
           (field.fileName && field.fileName->find(text) != std::string::npos);
}

bool occursInAny(const std::vector<FormField>& fields, std::string_view text) {
    return std::any_of(fields.begin(), fields.end(),
                       [text](const FormField& f) { return occursIn(f, text); });
}

// The fixed boundary, a hyphen and 16 random letters and digits (all allowed in a boundary).
std::string randomBoundary(std::mt19937_64& random) {
    // The alphabet has 62 characters, so each suffix is one of 62^16 strings and the retry loop
    // almost always ends on the first draw.
    static constexpr std::string_view alphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string boundary(MultipartFormat::fixedBoundary);
    boundary.push_back('-');
    for (int i = 0; i < 16; ++i)
        boundary.push_back(alphabet[pick(random)]);
    return boundary;
}

std::string encodeField(const FormField& field, std::string_view boundary) {
    if (field.isFile())
        return MultipartFormat::fileField(field.value, *field.fileName, field.name, boundary);
    return MultipartFormat::textField(field.value, field.name, boundary);
}

} // namespace

std::string MultipartForm::boundaryFor(const std::vector<FormField>& fields) {
    if (!occursInAny(fields, MultipartFormat::fixedBoundary))
        return std::string(MultipartFormat::fixedBoundary);
    // The generator is seeded anew from random_device on each call, so two calls on the same
    // colliding fields can return different boundaries.
    std::mt19937_64 random{std::random_device{}()};
    std::string boundary = randomBoundary(random);
    while (occursInAny(fields, boundary))
        boundary = randomBoundary(random);
    return boundary;
}

EncodedForm MultipartForm::encode(const std::vector<FormField>& fields, FormStyle style) {
    const std::string boundary = boundaryFor(fields);
    std::string body;
    for (const FormField& field : fields)
        body += encodeField(field, boundary);
    if (style == FormStyle::Standard) {
        body += MultipartFormat::closingDelimiter(boundary);
        // With no fields, the Standard body is just "--<boundary>--".
        return {"multipart/form-data; boundary=" + boundary, std::move(body)};
    }
    // For Bridge, the body stays absent when there are no fields, so the sender sends no body at
    // all; the Content-Type is "multipart/form-data; charset=utf-8; boundary=<boundary>".
    EncodedForm form{FormDataFormatter::prepareCharset("utf-8", boundary), std::nullopt};
    if (!fields.empty())
        form.body = body + MultipartFormat::closingDelimiter(boundary);
    return form;
}

} // namespace hallwise
