#pragma once

#include <QString>

namespace hallwise::test {

/// The shared folder of conformance cases and benchmark data (set by the test runner).
QString sharedDir();
/// The project's source folder (set by the test runner).
QString sourceDir();
/// The build folder (set by the test runner), where the project's executables are.
QString binaryDir();

} // namespace hallwise::test
