#pragma once
// Content files the game cannot read, or reads only in part: each is named
// in one line with the reason, on the debug sink and in the engine's log
// ("Game.log"), once per file however often it is asked for again.

#include <string>

namespace Platform {

class IEngine;

// The line that names the file: "The file '<file>' cannot be read: <reason>."
// The path is written as the file system spells it ("Scenes/Attic/Attic_1.xml"
// for ".\\Scenes\\Attic\\Attic_1.xml").
std::string ContentFileLine(const std::string& file, const std::string& reason);

// Reports the file once: "The file '<file>' cannot be read: <reason>."
// Later reports of the same file are dropped. True when this call reported.
bool ReportContentFile(const std::string& file, const std::string& reason);

// The same for a reader that words its own line about the file.
bool ReportContentLine(const std::string& file, const std::string& line);

// Whether the file has been reported since the last reset.
bool WasContentFileReported(const std::string& file);

// Writes a line that has gone to the debug sink already into the log too.
void LogContentLine(const std::string& line);

// A line for the log alone, once per key: a file the game looks for on the
// chance that it is there and does well without (a cut log beside each
// layer picture). True when this call wrote it.
bool LogContentNote(const std::string& key, const std::string& line);

// The engine whose log gets the lines too; null: the debug sink alone.
void SetContentReportLog(IEngine* engine);

// Forgets which files were reported and which notes written (a new start, tests).
void ResetContentReports();

}  // namespace Platform
