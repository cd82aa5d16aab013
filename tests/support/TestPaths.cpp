#include "TestPaths.h"

#include <QtGlobal>

namespace hallwise::test {

QString sharedDir() { return qEnvironmentVariable("HALLWISE_SHARED_DIR"); }
QString sourceDir() { return qEnvironmentVariable("HALLWISE_SOURCE_DIR"); }
QString binaryDir() { return qEnvironmentVariable("HALLWISE_BINARY_DIR"); }

} // namespace hallwise::test
