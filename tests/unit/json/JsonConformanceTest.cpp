/*
 * Runs each file of a shared JSON parsing suite through the parser. Names starting with y_ must be
 * read, names starting with n_ must be refused, and names starting with i_ are only reported. Two
 * tables list the deliberate exceptions, and a first test checks that the folder holds over 300
 * files and every file the tables name. Each case goes through readCase, which reads the text as a
 * fragment and, when the text is accepted, writes the value back and requires a second read to
 * give an equal value. The fixture skips every test when the shared folder is absent.
 */
#include "TestPaths.h"
#include "json/LumJsonParser.h"
#include "json/LumJsonWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace hallwise;

namespace {

// Valid RFC 8259 texts that our reader refuses on purpose, with the rule behind each (none so far).
const std::map<std::string, std::string> refusedValidCases = {};

// Invalid RFC 8259 texts that our reader accepts on purpose, with the rule behind each.
const std::map<std::string, std::string> acceptedInvalidCases = {
    {"n_array_1_true_without_comma.json", "a missing comma between array values is accepted"},
    {"n_array_inner_array_no_comma.json", "a missing comma between array values is accepted"},
    {"n_structure_whitespace_formfeed.json",
     "white space is any C-locale space character, form feed included"},
};

// Result of one case; firstError holds the description of the first trace record and stays empty
// when the text is accepted.
struct Outcome {
    bool accepted = false;
    std::string firstError;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode hands line endings and NUL bytes to the parser unchanged; a file that cannot be
    // opened gives an empty string, which the parser then refuses.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a case with the fragment reader (the suite has scalars at top level); an accepted value must also
// survive writing it back and reading it again.
Outcome readCase(const std::string& text) {
    LumJsonParser parser;
    const std::optional<Value> value = parser.fragmentWithString(text);
    // A failed read is expected to leave a non-empty trace, whose front is the innermost record,
    // the one recorded first.
    if (!value)
        return {false, parser.errorTrace().front().description()};
    LumJsonWriter writer;
    const std::optional<std::string> written = writer.stringWithFragment(*value);
    EXPECT_TRUE(written.has_value());
    if (written) {
        // The rewritten text is read by the same parser and must give a value equal to the first
        // read, so writer and reader agree on every accepted case.
        EXPECT_EQ(parser.fragmentWithString(*written), value);
    }
    return {true, {}};
}

std::filesystem::path suiteFolder() {
    // Cases are the files directly inside the test_parsing folder of the suite under the shared
    // directory.
    return std::filesystem::path(test::sharedDir().toStdString()) / "peers/json-test-suite/test_parsing";
}

std::vector<std::filesystem::path> caseFiles() {
    const std::filesystem::path folder = suiteFolder();
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path());
    }
    // Directory iteration order is unspecified, so sorting keeps the case order and the printed
    // report the same from run to run; a missing folder gives an empty list.
    std::sort(files.begin(), files.end());
    return files;
}

// The cases come from the shared folder beside the checkout, which a user's clone does not have.
class JsonConformanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the shared directory itself is checked here; a missing suite folder inside it is
        // not skipped but fails the presence test below.
        if (!std::filesystem::exists(std::filesystem::path(test::sharedDir().toStdString())))
            GTEST_SKIP() << "no shared folder at " << test::sharedDir().toStdString()
                         << ": the JSON conformance cases are not there";
    }
};

} // namespace

TEST_F(JsonConformanceTest, SuiteFolderIsPresentWithEveryListedCase) {
    const std::vector<std::filesystem::path> files = caseFiles();
    ASSERT_GT(files.size(), 300u) << "missing " << test::sharedDir().toStdString()
                                  << "/peers/json-test-suite/test_parsing";
    // Every name in either table must match an existing case file, so an exception whose file was
    // renamed or removed fails instead of lingering unnoticed.
    for (const auto* table : {&refusedValidCases, &acceptedInvalidCases}) {
        for (const auto& [name, rule] : *table) {
            EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const auto& f) {
                return f.filename() == name;
            })) << name;
        }
    }
}

TEST_F(JsonConformanceTest, ValidCasesAreRead) {
    int count = 0;
    for (const auto& file : caseFiles()) {
        const std::string name = file.filename().string();
        if (!name.starts_with("y_"))
            continue;
        ++count;
        const Outcome outcome = readCase(readFile(file));
        const bool refusedByRule = refusedValidCases.contains(name);
        // A valid case must be read unless the refused table names it.
        EXPECT_EQ(outcome.accepted, !refusedByRule) << name << ": " << outcome.firstError;
    }
    // A count of zero means the prefix filter matched no file, which would otherwise pass
    // silently.
    EXPECT_GT(count, 0);
}

TEST_F(JsonConformanceTest, InvalidCasesAreRefused) {
    int count = 0;
    for (const auto& file : caseFiles()) {
        const std::string name = file.filename().string();
        if (!name.starts_with("n_"))
            continue;
        ++count;
        const Outcome outcome = readCase(readFile(file));
        const bool acceptedByRule = acceptedInvalidCases.contains(name);
        // An invalid case must be refused unless the accepted table names it.
        EXPECT_EQ(outcome.accepted, acceptedByRule) << name;
    }
    EXPECT_GT(count, 0);
}

TEST_F(JsonConformanceTest, ImplementationDefinedCasesDoNotCrash) {
    int count = 0;
    for (const auto& file : caseFiles()) {
        const std::string name = file.filename().string();
        if (!name.starts_with("i_"))
            continue;
        ++count;
        const Outcome outcome = readCase(readFile(file));
        // Implementation-defined outcomes are printed, not asserted; readCase still checks the
        // round trip of each accepted one.
        std::cout << name << ": " << (outcome.accepted ? "accepted" : "refused (" + outcome.firstError + ")")
                  << "\n";
    }
    EXPECT_GT(count, 0);
}
