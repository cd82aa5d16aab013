// Fuzzes the JSON reader in both forms and checks that whatever it reads survives a round trip through
// the writer (compact, indented, sorted): written text reads back equal and writes again byte for byte.
#include "foundation/LumJsonParser.h"
#include "foundation/LumJsonWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace hallwise;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkRoundTrip(const Value& value, bool humanReadable, bool sortKeys) {
    LumJsonWriter writer;
    writer.setHumanReadable(humanReadable);
    writer.setSortKeys(sortKeys);
    const std::optional<std::string> written = writer.stringWithFragment(value);
    check(written.has_value() && writer.errorTrace().empty());
    LumJsonParser parser;
    const std::optional<Value> reread = parser.fragmentWithString(*written);
    check(reread.has_value() && *reread == value);
    check(writer.stringWithFragment(*reread) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LumJsonParser parser;
    const std::optional<Value> fragment = parser.fragmentWithString(text);
    check(fragment.has_value() == parser.errorTrace().empty());
    const std::optional<Value> object = parser.objectWithString(text);
    const bool container = fragment && (fragment->isArray() || fragment->isDictionary());
    check(object.has_value() == container);
    if (!fragment)
        return 0;
    if (object)
        check(*object == *fragment);
    checkRoundTrip(*fragment, false, false);
    checkRoundTrip(*fragment, true, false);
    checkRoundTrip(*fragment, false, true);
    return 0;
}
