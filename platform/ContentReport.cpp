/*
 * Keeps process-wide sets of normalised paths, so each unreadable file is reported and each note
 * is logged only once until ResetContentReports. Reports go to the debug sink and to the log, and
 * notes go to the log alone.
 */
#include "platform/ContentReport.h"

#include <set>

#include "platform/DebugSink.h"
#include "platform/Engine.h"
#include "platform/ContentPathName.h"

namespace Platform {
namespace {

struct ReportState {
    std::set<std::string> reported;
    std::set<std::string> noted;
    IEngine* log = nullptr;
};

ReportState& State() {
    // Built on first use, so reports made before any engine is set are still counted once.
    static ReportState state;
    return state;
}

}  // namespace

std::string ContentFileLine(const std::string& file, const std::string& reason) {
    return "The file '" + NormaliseContentPath(file) + "' cannot be read: " + reason + ".";
}

bool ReportContentFile(const std::string& file, const std::string& reason) {
    return ReportContentLine(file, ContentFileLine(file, reason));
}

bool ReportContentLine(const std::string& file, const std::string& line) {
    // One file however it is spelt (".\\Texts\\UI.xml" is "Texts/UI.xml").
    if (!State().reported.insert(NormaliseContentPath(file)).second) return false;
    // The path went into the set before anything was written, so a later call with any spelling of
    // it returns false and writes nothing.
    DebugOutput(line + "\n");
    LogContentLine(line);
    return true;
}

bool WasContentFileReported(const std::string& file) {
    return State().reported.count(NormaliseContentPath(file)) > 0;
}

void LogContentLine(const std::string& line) {
    // Before SetContentReportLog, or after it is given null, this writes nothing.
    if (State().log) State().log->Log(line);
}

bool LogContentNote(const std::string& key, const std::string& line) {
    // Notes have a set of their own, so a reported file can still get one note, and the reverse.
    if (!State().noted.insert(NormaliseContentPath(key)).second) return false;
    LogContentLine(line);
    return true;
}

void SetContentReportLog(IEngine* engine) { State().log = engine; }

void ResetContentReports() {
    State().reported.clear();
    State().noted.clear();
}

}  // namespace Platform
