#include "game/save/SettingFile.h"

#include <filesystem>

#include "game/save/SaveFileStreams.h"
#include "platform/ContentFile.h"

SettingRead ReadSetting(const std::string& path, std::int32_t expectedVersion) {
    SettingRead read;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return read;
    read.outcome = SettingRead::Damaged;
    std::string readError;
    if (!Platform::ReadWholeFile(path, read.bytes, readError)) {
        read.reason = readError;
        return read;
    }
    read.bytesRead = true;
    Core::THolder<CSaveFileInputStream> in = CSaveFileInputStream::Create();
    // The damage is told once, in the notice that says what became of the file.
    in->KeepFaultsQuiet();
    in->OpenBytes(read.bytes, path);
    const std::int32_t version = in->ReadInt32();
    if (in->EndMet()) {
        read.reason = "cut short";
        return read;
    }
    if (version != expectedVersion) {
        read.reason = "format " + std::to_string(version) + ", not " + std::to_string(expectedVersion);
        return read;
    }
    read.dataRead = true;
    read.rebuild = in->ReadInt32() != 0;
    read.data.Read(InStream(in));
    // What the game goes on from names its player, also where a recovery
    // writes it back at once: a cut lost the name, which comes last.
    read.data.KeepANamedCurrentPlayer();
    if (in->IsDamaged()) {
        read.reason = "a count runs past the end";
    } else if (in->EndMet()) {
        read.reason = "cut short";
    } else {
        read.outcome = SettingRead::Whole;
    }
    return read;
}

std::vector<std::uint8_t> SettingBytes(const CSaveData& data, bool rebuild, std::int32_t version) {
    Core::THolder<CByteOutputStream> bytes = CByteOutputStream::Create();
    bytes->WriteInt32(version);
    bytes->WriteInt32(rebuild ? 1 : 0);
    data.Write(OutStream(bytes));
    return bytes->Bytes();
}
