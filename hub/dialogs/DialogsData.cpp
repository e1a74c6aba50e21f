#include "hub/dialogs/DialogsData.h"

#include <sstream>
#include <string>
#include <vector>

#include "platform/ContentFile.h"
#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace {

std::unique_ptr<CDialogsData>& Holder() {
    static std::unique_ptr<CDialogsData> holder;
    return holder;
}

void ReportUnreadable(const std::string& reason) {
    Platform::DebugOutput(std::string("The story dialogs cannot be read: ") + reason + "\n");
}

// The tree of the file; null after reporting why it cannot be had.
std::unique_ptr<xml::DialogData> ParseFile() {
    const auto path = Platform::FindPath(CDialogsData::DialogsFile);
    std::vector<std::uint8_t> bytes;
    std::string error = "file not found";
    if (!path || !Platform::ReadWholeFile(*path, bytes, error)) {
        ReportUnreadable(std::string(CDialogsData::DialogsFile) + ": " + error);
        return nullptr;
    }
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    try {
        return xml::ParseDialogData(stream, Platform::Utf8ToWide(CDialogsData::DialogsFile),
                                    xml_schema::flags::dont_validate);
    } catch (const xml_schema::parsing& failure) {
        // Its diagnostics name the file, the line and the column.
        std::wostringstream reason;
        reason << failure;
        ReportUnreadable(Platform::WideToUtf8(reason.str()));
        return nullptr;
    } catch (const xml_schema::exception& failure) {
        std::wostringstream reason;
        reason << failure;
        ReportUnreadable(std::string(CDialogsData::DialogsFile) + ": " + Platform::WideToUtf8(reason.str()));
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
    if (!m_document) m_document = std::make_unique<xml::DialogData>();
    return *this;
}

void CDialogsData::ResetForTests() { Holder().reset(); }

const xml::Dialogs::DialogItem_sequence* CDialogsData::GetItems() const {
    if (m_document->Dialogs().empty()) return nullptr;
    return &m_document->Dialogs().front().DialogItem();
}
