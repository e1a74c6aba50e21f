#include "platform/ContentReport.h"

#include <set>

#include "platform/DebugSink.h"
#include "platform/Engine.h"
#include "platform/ContentPathName.h"

namespace Platform {
namespace {

struct ReportState {
    std::set<std::string> reported;
    IEngine* log = nullptr;
};

ReportState& State() {
    static ReportState state;
    return state;
}

}  // namespace

std::string ContentFileLine(const std::string& file, const std::string& reason) {
    return "The file '" + file + "' cannot be read: " + reason + ".";
}

bool ReportContentFile(const std::string& file, const std::string& reason) {
    return ReportContentLine(file, ContentFileLine(file, reason));
}

bool ReportContentLine(const std::string& file, const std::string& line) {
    // One file however it is spelt (".\\Texts\\UI.xml" is "Texts/UI.xml").
    if (!State().reported.insert(NormaliseContentPath(file)).second) return false;
    DebugOutput(line + "\n");
    LogContentLine(line);
    return true;
}

bool WasContentFileReported(const std::string& file) {
    return State().reported.count(NormaliseContentPath(file)) > 0;
}

void LogContentLine(const std::string& line) {
    if (State().log) State().log->Log(line);
}

void SetContentReportLog(IEngine* engine) { State().log = engine; }

void ResetContentReports() { State().reported.clear(); }

}  // namespace Platform
