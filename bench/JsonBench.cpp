// Parse and write throughput of our JSON component, RapidJSON (numbers kept as strings) and nlohmann::json
// on the same files in the same run. Usage: hallwise-bench-json <shared folder or bench-data folder>
#include "json/LumJsonParser.h"
#include "json/LumJsonWriter.h"

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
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

// Eight timed runs per block; with at least three blocks, every contestant gets at least 24 runs
// per operation and file, the figure the header prints.
constexpr int runsPerBlock = 8;
// Blocks keep being added until both three blocks have run and three seconds have passed, so a
// small file gets many more runs than a large one.
constexpr int minimumBlocks = 3;
constexpr double minimumSeconds = 3.0;

// Throughput in decimal megabytes per second: best comes from the fastest run, median from the
// middle run once sorted.
struct Figures {
    double bestMBps = 0;
    double medianMBps = 0;
};

// One contestant: prepare and finish run untimed around the timed part.
struct Contestant {
    std::function<void()> prepare;
    std::function<void()> timed;
    std::function<void()> finish;
};

// The order of contestants here is the order of the Contestant entries in benchFile and of the
// printed columns.
constexpr std::size_t contestants = 3; // ours, RapidJSON, nlohmann::json

// Each contestant runs in blocks of consecutive runs (as in steady use of one library, whose allocator
// then sees its own freed memory), and the blocks take turns, so that a load spike on the machine does not
// fall on one contestant only.
std::array<Figures, contestants> measure(std::size_t bytes, const std::array<Contestant, contestants>& runs) {
    // One list of run times per contestant; each block adds runsPerBlock to every list, so all
    // lists end the same length.
    std::array<std::vector<double>, contestants> seconds;
    const auto start = Clock::now();
    // Elapsed time is checked only between blocks, so a block once begun always runs all three
    // contestants to its end.
    for (int block = 0; block < minimumBlocks ||
                        std::chrono::duration<double>(Clock::now() - start).count() < minimumSeconds;
         ++block) {
        for (std::size_t i = 0; i < contestants; ++i) {
            for (int run = 0; run < runsPerBlock; ++run) {
                runs[i].prepare();
                const auto before = Clock::now();
                runs[i].timed();
                seconds[i].push_back(std::chrono::duration<double>(Clock::now() - before).count());
                runs[i].finish();
            }
        }
    }
    const double megabytes = static_cast<double>(bytes) / 1e6;
    std::array<Figures, contestants> figures;
    for (std::size_t i = 0; i < contestants; ++i) {
        std::sort(seconds[i].begin(), seconds[i].end());
        // With 24 sorted runs, front() is the fastest and index 12 the upper middle; a 600000-byte
        // file parsed in 0.002 s gives 0.6 / 0.002 = 300 MB/s.
        figures[i] = {megabytes / seconds[i].front(), megabytes / seconds[i][seconds[i].size() / 2]};
    }
    return figures;
}

struct Row {
    std::string file;
    std::string operation;
    std::array<Figures, contestants> figures;
};

// Stands in for a prepare or finish step a contestant does not need.
const auto nothing = [] {};

std::vector<Row> benchFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = path.filename().string();

    // Held in optionals so that prepare builds a fresh parser or document and finish destroys it,
    // keeping construction and release out of the timed part.
    std::optional<hallwise::LumJsonParser> parser;
    std::optional<hallwise::Value> ours;
    std::optional<rapidjson::Document> rapid;
    nlohmann::json json;
    const Row parse{
        name, "parse",
        measure(text.size(),
                {Contestant{[&] { parser.emplace(); }, [&] { ours = parser->objectWithString(text); },
                            [&] {
                                // A failed parse is only reported; its time still counts in the
                                // figures.
                                if (!ours)
                                    std::fprintf(stderr, "%s: our parse failed\n", name.c_str());
                                ours.reset();
                            }},
                 Contestant{
                     [&] { rapid.emplace(); },
                     [&] { rapid->Parse<rapidjson::kParseNumbersAsStringsFlag>(text.data(), text.size()); },
                     [&] { rapid.reset(); }},
                 Contestant{nothing, [&] { json = nlohmann::json::parse(text); }, [&] { json = nullptr; }}})};

    // Write-back of the value each library read; throughput counted on the input size.
    ours = hallwise::LumJsonParser().objectWithString(text);
    // The value each library writes back is parsed once here, untimed, and stays the same for
    // every write run.
    rapid.emplace();
    rapid->Parse<rapidjson::kParseNumbersAsStringsFlag>(text.data(), text.size());
    json = nlohmann::json::parse(text);
    std::optional<std::string> ourText;
    std::string dumped;
    const Row write{
        name, "write",
        measure(text.size(),
                {Contestant{nothing, [&] { ourText = hallwise::LumJsonWriter().stringWithObject(*ours); },
                            [&] {
                                // Untimed round trip after each run: our output, parsed again,
                                // must compare equal to the value it was written from.
                                if (!ourText || hallwise::LumJsonParser().objectWithString(*ourText) != ours)
                                    std::fprintf(stderr, "%s: our write-back does not read back equal\n",
                                                 name.c_str());
                            }},
                 Contestant{nothing,
                            [&] {
                                // Buffer and writer live inside the timed part, so their
                                // allocation and release are timed too, and the output is dropped.
                                rapidjson::StringBuffer buffer;
                                rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
                                rapid->Accept(writer);
                            },
                            nothing},
                 Contestant{nothing, [&] { dumped = json.dump(); }, nothing}})};
    // Each file yields two rows, parse before write.
    return {parse, write};
}

} // namespace

int main(int argc, char** argv) {
    // A missing argument exits with 2, while a folder that does not exist counts as skipped and
    // exits with 0.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <shared folder or bench-data folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    if (!std::filesystem::exists(folder)) {
        std::printf("skipped: no shared folder at %s (the benchmark files are not there)\n", folder.c_str());
        return 0;
    }
    // Either the bench-data folder itself or a folder holding one may be named.
    if (std::filesystem::is_directory(folder / "bench-data"))
        folder /= "bench-data";
    std::vector<Row> rows;
    for (const char* file : {"twitter.json", "citm_catalog.json", "canada.json"}) {
        // A missing file stops the run with 1 before any table is printed, even for files already
        // measured.
        if (!std::filesystem::exists(folder / file)) {
            std::fprintf(stderr, "missing %s\n", (folder / file).c_str());
            return 1;
        }
        for (Row& row : benchFile(folder / file))
            rows.push_back(row);
    }
    // The run count printed is the least guaranteed, 3 blocks of 8; longer runs only raise it.
    std::printf(
        "JSON throughput in MB/s of input text, best / median of >= %d runs (blocks of %d taking turns)\n",
        minimumBlocks * runsPerBlock, runsPerBlock);
    std::printf(
        "RapidJSON: kParseNumbersAsStringsFlag, Document (not in situ), default build (no SIMD);\n"
        "its write-back emits the numbers as quoted strings, as its value keeps them as strings.\n\n");
    std::printf("%-18s %-6s %19s %19s %19s\n", "file", "op", "hallwise", "RapidJSON-strings",
                "nlohmann::json");
    for (const Row& row : rows) {
        std::printf("%-18s %-6s", row.file.c_str(), row.operation.c_str());
        // One best / median pair per contestant, in contestant order.
        for (const Figures& f : row.figures)
            std::printf("   %7.1f / %7.1f", f.bestMBps, f.medianMBps);
        std::printf("\n");
    }
    return 0;
}
