/*
 * Keeps the parsed dialogs document behind a single instance that is made on first use. Get builds
 * it and calls Load, which finds and reads the file through the platform layer and parses it
 * without schema validation. On any failure Load reports the reason and falls back to an empty
 * document. Select stores a pointer into that tree, so Load clears it before the tree is replaced.
 */
#include "hub/dialogs/DialogsData.h"

#include <sstream>
#include <string>
#include <vector>

#include "platform/ContentFile.h"
#include "platform/ContentReport.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace {

// A function-local static, so the instance lives from the first Get until ResetForTests or the end
// of the run.
std::unique_ptr<CDialogsData>& Holder() {
    static std::unique_ptr<CDialogsData> holder;
    return holder;
}

void ReportUnreadable(const std::string& reason) { Platform::ReportContentFile(CDialogsData::DialogsFile, reason); }

// The parser's first error, where it stands: its diagnostics name the file too.
std::string FirstError(const xml_schema::parsing& failure) {
    // A parse failure without diagnostics still gets a reason to report.
    if (failure.diagnostics().empty()) return "it does not parse";
    const auto& error = failure.diagnostics().front();
    return "line " + std::to_string(error.line()) + ", column " + std::to_string(error.column()) + ": " +
           Platform::WideToUtf8(error.message());
}

// The tree of the file; null after reporting why it cannot be had.
std::unique_ptr<xml::DialogData> ParseFile() {
    const auto path = Platform::FindPath(CDialogsData::DialogsFile);
    std::vector<std::uint8_t> bytes;
    // The missing-file reason stands when no path is found; otherwise error goes to ReadWholeFile
    // along with the read.
    std::string error = "the file is missing";
    if (!path || !Platform::ReadWholeFile(*path, bytes, error)) {
        ReportUnreadable(error);
        return nullptr;
    }
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    try {
        return xml::ParseDialogData(stream, Platform::Utf8ToWide(CDialogsData::DialogsFile),
                                    xml_schema::flags::dont_validate);
    } catch (const xml_schema::parsing& failure) {
        ReportUnreadable(FirstError(failure));
        return nullptr;
    } catch (const xml_schema::exception& failure) {
        std::wostringstream reason;
        reason << failure;
        ReportUnreadable(Platform::WideToUtf8(reason.str()));
        return nullptr;
    }
}

}  // namespace

CDialogsData::CDialogsData() : m_document(std::make_unique<xml::DialogData>()) {}

CDialogsData& CDialogsData::Get() {
    std::unique_ptr<CDialogsData>& holder = Holder();
    if (!holder) {
        holder.reset(new CDialogsData());
        holder->Load();
    }
    return *holder;
}

CDialogsData& CDialogsData::Load() {
    m_selected = nullptr;
    m_document = ParseFile();
    // An empty tree keeps GetDocument and GetItems usable after a failed read.
    if (!m_document) m_document = std::make_unique<xml::DialogData>();
    return *this;
}

void CDialogsData::ResetForTests() { Holder().reset(); }

const xml::Dialogs::DialogItem_sequence* CDialogsData::GetItems() const {
    // Only the first Dialogs element is used; any later ones are never returned.
    if (m_document->Dialogs().empty()) return nullptr;
    return &m_document->Dialogs().front().DialogItem();
}
