// Parse and write throughput of our JSON component, RapidJSON (numbers kept as strings) and nlohmann::json
// on the same files in the same run. Usage: hallwise-bench-json <shared folder or bench-data folder>
#include "foundation/LumJsonParser.h"
#include "foundation/LumJsonWriter.h"

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int minimumRuns = 15;
constexpr double minimumSeconds = 1.0;

struct Figures {
    double bestMBps = 0;
    double medianMBps = 0;
};

// Runs prepare (untimed), then timed, then finish (untimed) until both minimums are met.
Figures measure(std::size_t bytes, const std::function<void()>& prepare, const std::function<void()>& timed,
                const std::function<void()>& finish) {
    std::vector<double> seconds;
    const auto start = Clock::now();
    while (static_cast<int>(seconds.size()) < minimumRuns ||
           std::chrono::duration<double>(Clock::now() - start).count() < minimumSeconds) {
        prepare();
        const auto before = Clock::now();
        timed();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - before).count());
        finish();
    }
    std::sort(seconds.begin(), seconds.end());
    const double megabytes = static_cast<double>(bytes) / 1e6;
    return {megabytes / seconds.front(), megabytes / seconds[seconds.size() / 2]};
}

struct Row {
    std::string file;
    std::string operation;
    Figures ours, rapid, nlohmann;
};

std::vector<Row> benchFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = path.filename().string();

    std::optional<hallwise::Value> ours;
    std::optional<hallwise::LumJsonParser> parser;
    Row parse{name, "parse", {}, {}, {}};
    parse.ours = measure(
        text.size(), [&] { parser.emplace(); }, [&] { ours = parser->objectWithString(text); },
        [&] {
            if (!ours)
                std::fprintf(stderr, "%s: our parse failed\n", name.c_str());
            ours.reset();
        });

    std::optional<rapidjson::Document> rapid;
    parse.rapid = measure(
        text.size(), [&] { rapid.emplace(); },
        [&] { rapid->Parse<rapidjson::kParseNumbersAsStringsFlag>(text.data(), text.size()); },
        [&] { rapid.reset(); });

    nlohmann::json json;
    parse.nlohmann = measure(
        text.size(), [] {}, [&] { json = nlohmann::json::parse(text); }, [&] { json = nullptr; });

    // Write-back of the value each library read; throughput counted on the input size.
    ours = hallwise::LumJsonParser().objectWithString(text);
    rapid.emplace();
    rapid->Parse<rapidjson::kParseNumbersAsStringsFlag>(text.data(), text.size());
    json = nlohmann::json::parse(text);

    Row write{name, "write", {}, {}, {}};
    std::optional<std::string> ourText;
    write.ours = measure(
        text.size(), [] {}, [&] { ourText = hallwise::LumJsonWriter().stringWithObject(*ours); },
        [&] {
            if (!ourText || hallwise::LumJsonParser().objectWithString(*ourText) != ours)
                std::fprintf(stderr, "%s: our write-back does not read back equal\n", name.c_str());
        });
    write.rapid = measure(
        text.size(), [] {},
        [&] {
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            rapid->Accept(writer);
        },
        [] {});
    std::string dumped;
    write.nlohmann = measure(
        text.size(), [] {}, [&] { dumped = json.dump(); }, [] {});
    return {parse, write};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <shared folder or bench-data folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    if (std::filesystem::is_directory(folder / "bench-data"))
        folder /= "bench-data";
    std::vector<Row> rows;
    for (const char* file : {"twitter.json", "citm_catalog.json", "canada.json"}) {
        if (!std::filesystem::exists(folder / file)) {
            std::fprintf(stderr, "missing %s\n", (folder / file).c_str());
            return 1;
        }
        for (Row& row : benchFile(folder / file))
            rows.push_back(row);
    }
    std::printf("JSON throughput in MB/s of input text, best / median of >= %d runs\n", minimumRuns);
    std::printf(
        "RapidJSON: kParseNumbersAsStringsFlag, Document (not in situ), default build (no SIMD);\n"
        "its write-back emits the numbers as quoted strings, as its value keeps them as strings.\n\n");
    std::printf("%-18s %-6s %19s %19s %19s\n", "file", "op", "hallwise", "RapidJSON-strings",
                "nlohmann::json");
    for (const Row& row : rows) {
        auto cell = [](const Figures& f) {
            char text[32];
            std::snprintf(text, sizeof text, "%8.1f / %8.1f", f.bestMBps, f.medianMBps);
            return std::string(text);
        };
        std::printf("%-18s %-6s %19s %19s %19s\n", row.file.c_str(), row.operation.c_str(),
                    cell(row.ours).c_str(), cell(row.rapid).c_str(), cell(row.nlohmann).c_str());
    }
    return 0;
}
