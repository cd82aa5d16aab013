/*
 * Turns a fixed table of demo print jobs into PrintJob records in table order: each submission
 * time is `now` minus the entry's hours ago times 3600 seconds, the other fields are copied as
 * they stand, and the last field is left empty.
 */
#include "DemoPrintJobs.h"

namespace hallwise::services {

namespace {

constexpr std::int64_t hour = 3600;

struct DemoJob {
    const char* documentId;
    const char* email;
    const char* fileName;
    std::int64_t pages;
    std::int64_t hoursAgo;
    std::int64_t prints;
    std::int64_t printLimit;
};

constexpr DemoJob demoJobs[] = {
    {"204817", "anna.weber@example.com", "Boarding pass LX 1873.pdf", 1, 2, 0, 3},
    {"318552", "j.okafor@example.org", "Conference agenda.pdf", 4, 20, 1, 3},
    {"557120", "Marco.Rossi+travel@example.net", "Rental car voucher.pdf", 2, 6, 0, 3},
    {"640093", "li.wei@example.com", "Theatre tickets.pdf", 2, 30, 3, 3},
    {"771264", "sofia.lindqvist@example.com", "Quarterly report draft.docx", 18, 1, 0, 2},
};

} // namespace

std::vector<PrintJob> DemoPrintJobs::jobs(std::int64_t now) {
    std::vector<PrintJob> jobs;
    for (const DemoJob& demo : demoJobs) {
        // With now = 100000 and hoursAgo = 20, the submission time is 100000 - 20 * 3600 = 28000.
        jobs.push_back(PrintJob{demo.documentId, demo.email, demo.fileName, demo.pages,
                                now - demo.hoursAgo * hour, demo.prints, demo.printLimit, ""});
    }
    return jobs;
}

} // namespace hallwise::services
