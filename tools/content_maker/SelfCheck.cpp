/*
 * Points the platform's content root at a tree, runs every family check into one CheckReport and
 * returns its errors. The family checks must come before CheckPictures, because they fill the
 * report's list of expected pictures, which it then verifies. CheckPictures resolves each path one
 * at a time and decodes the files in jobs. Reachability runs last, and only when nothing has
 * failed so far; the previous content root is put back at the end.
 */
#include "SelfCheck.h"

#include "JobRunner.h"
#include "platform/ContentFile.h"
#include "platform/DebugSink.h"
#include "platform/Image.h"
#include "platform/PathResolver.h"

namespace ContentMaker {

void CheckPictures(CheckReport& report, int threads) {
    // Paths are resolved here, one at a time: the resolver's cache is not
    // shared between threads. Decoding runs in parallel.
    std::vector<Job> jobs;
    for (const ExpectedPicture& picture : report.Pictures()) {
        const auto path = Platform::FindPath(picture.file);
        if (!path) {
            report.Fail(picture.file, "missing");
            continue;
        }
        // The lambda holds its own copies of the picture and of its resolved path, because it runs
        // later, possibly on another thread, after this loop has moved on; it returns an empty
        // string when the file matches.
        jobs.push_back({picture.file, static_cast<double>(picture.width) * picture.height, [picture, real = *path] {
                            std::vector<std::uint8_t> bytes;
                            std::string error;
                            Platform::Image image;
                            // Decoding is tried only if the whole file was read, and `error` then
                            // holds the message of whichever step failed.
                            if (!Platform::ReadWholeFile(real, bytes, error) || !Platform::DecodeImage(bytes, image, error))
                                return picture.file + ": cannot be decoded: " + error;
                            if (image.width != picture.width || image.height != picture.height)
                                return picture.file + ": is " + std::to_string(image.width) + " x " +
                                       std::to_string(image.height) + ", not " + std::to_string(picture.width) + " x " +
                                       std::to_string(picture.height);
                            return std::string();
                        }});
    }
    for (std::string& error : RunJobs(std::move(jobs), threads)) report.Add(std::move(error));
}

std::vector<std::string> CheckContentTree(const std::filesystem::path& root, int threads) {
    const auto previousRoot = Platform::GetContentRoot();
    Platform::SetContentRoot(root);
    CheckReport report;
    {
        // Collects what the game's readers send to the debug sink while it lives; the inner block
        // bounds its lifetime, so the content root is restored only after it is gone.
        Platform::DebugCapture diagnostics;
        CheckCataloguePictures(report);
        CheckScreenPictures(report);
        CheckTextDocuments(report);
        CheckStoryFiles(report);
        CheckLevels(report);
        CheckGameData(report);
        CheckFonts(report);
        CheckParticles(report);
        CheckSounds(report);
        CheckPictures(report, threads);
        // The screens are built only on a tree that is whole: on a broken
        // one they would repeat its faults as noise.
        if (report.Errors().empty() && diagnostics.Messages().empty()) CheckReachability(report);
        // A reader's message names no file of its own, so every one is filed under one common
        // name.
        for (const std::string& message : diagnostics.Messages()) report.Fail("the game's readers", message);
    }
    Platform::SetContentRoot(previousRoot);
    return report.Errors();
}

}  // namespace ContentMaker
