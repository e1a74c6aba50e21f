/*
 * Tests CCrashDumpHandler: the dump name built from a UTC time, the report left by a fatal signal
 * or an uncaught exception, and the message given when the report cannot be written. Crashes run
 * as gtest death tests in a child process that changes into a temporary folder first; the parent
 * then reads the report the child left under "dump". The standard error of the child must match
 * the saved-report pattern and its exit code must be EXIT_FAILURE.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "app/shell/CrashDumpHandler.h"
#include "support/TestSupport.h"

namespace {

std::tm Utc(int day, int month, int year, int hour, int minute, int second) {
    std::tm t{};
    t.tm_mday = day;
    // Months are given from 1 here but tm counts them from 0, and years count from 1900.
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// The one report in the folder, read whole; empty when there is not exactly one.
std::string OnlyReport(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    // Returning empty on zero or several files lets a stray extra report fail the test.
    if (files.size() != 1) return std::string();
    std::ifstream in(files[0]);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A regular expression matched against the child's standard error.
const char* kSavedReport = "Saved dump file to 'dump/_[0-9]+-[0-9]+-20[0-9][0-9]_[0-9]+-[0-9]+-[0-9]+\\.dmp'";

}  // namespace

TEST(CrashDump, TheFileNameIsTheUtcMomentWithoutLeadingZeros) {
    // The fields are printed without padding: 5 March 2011 14:07:09 gives "_5-3-2011_14-7-9".
    EXPECT_EQ(CCrashDumpHandler::DumpFileName(Utc(5, 3, 2011, 14, 7, 9)), "dump/_5-3-2011_14-7-9.dmp");
    EXPECT_EQ(CCrashDumpHandler::DumpFileName(Utc(31, 12, 2024, 0, 0, 0)), "dump/_31-12-2024_0-0-0.dmp");
    EXPECT_EQ(CCrashDumpHandler::DumpFileName(Utc(1, 10, 1999, 23, 59, 58)), "dump/_1-10-1999_23-59-58.dmp");
}

// Each crash runs in a child process that installs the handlers in a
// folder of its own; the report must be there once the child has ended.
TEST(CrashDump, AFatalSignalLeavesAReportAndAFailureCode) {
    TestSupport::TempDir dir;
    // Exit code 9 sets a failed chdir apart from the crash codes. SIGSEGV is signal 11 on Linux,
    // which the report has to name.
    EXPECT_EXIT(
        {
            if (chdir(dir.Path().c_str()) != 0) std::_Exit(9);
            CCrashDumpHandler handler(L"");
            std::raise(SIGSEGV);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), kSavedReport);
    const std::string report = OnlyReport(dir.Path() / "dump");
    EXPECT_NE(report.find("Reason: signal 11"), std::string::npos) << report;
    EXPECT_NE(report.find("Backtrace:"), std::string::npos);
}

TEST(CrashDump, AnUncaughtExceptionLeavesAReportInAnExistingFolder) {
    TestSupport::TempDir dir;
    // Here the folder already exists, unlike the signal test, where the handler must create it.
    std::filesystem::create_directory(dir.Path() / "dump");
    EXPECT_EXIT(
        {
            if (chdir(dir.Path().c_str()) != 0) std::_Exit(9);
            CCrashDumpHandler handler(L"");
            // What the runtime does with an exception nothing catches.
            try {
                throw std::runtime_error("the floor gave way");
            } catch (...) {
                // Calling terminate inside the catch leaves the exception current for the handler
                // to read.
                std::terminate();
            }
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), kSavedReport);
    EXPECT_NE(OnlyReport(dir.Path() / "dump").find("uncaught exception: the floor gave way"), std::string::npos);
}

TEST(CrashDump, AReportThatCannotBeWrittenSaysWhy) {
    TestSupport::TempDir dir;
    // A plain file named "dump" blocks creating the folder; error 20 is ENOTDIR on Linux.
    dir.Write("dump", "a file where the folder should be");
    EXPECT_EXIT(
        {
            if (chdir(dir.Path().c_str()) != 0) std::_Exit(9);
            std::_Exit(CCrashDumpHandler::WriteDump("test") ? 0 : 3);
        },
        ::testing::ExitedWithCode(3), "Failed to create dump file 'dump/_[0-9-]+_[0-9-]+\\.dmp' \\(error 20\\)");
}
