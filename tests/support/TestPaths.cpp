/*
 * Resolves the test folders from environment variables, falling back to compiled-in macros of the
 * same names.
 */
#include "TestPaths.h"

#include <QtGlobal>

namespace hallwise::test {

namespace {

QString fromEnvironment(const char* name, const char* builtIn) {
    // A variable that is set but empty still wins over the built-in value.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QString::fromUtf8(builtIn);
}

} // namespace

QString sharedDir() {
    return fromEnvironment("HALLWISE_SHARED_DIR", HALLWISE_SHARED_DIR);
}
QString sourceDir() {
    return fromEnvironment("HALLWISE_SOURCE_DIR", HALLWISE_SOURCE_DIR);
}
QString binaryDir() {
    return fromEnvironment("HALLWISE_BINARY_DIR", HALLWISE_BINARY_DIR);
}

} // namespace hallwise::test
