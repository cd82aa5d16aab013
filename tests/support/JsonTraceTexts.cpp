/*
 * Maps each error of a JSON error trace to its description, keeping the trace's order.
 */
#include "JsonTraceTexts.h"

namespace hallwise::test {

std::vector<std::string> descriptions(const std::vector<JsonError>& trace) {
    std::vector<std::string> texts;
    for (const JsonError& error : trace)
        texts.push_back(error.description());
    return texts;
}

} // namespace hallwise::test
