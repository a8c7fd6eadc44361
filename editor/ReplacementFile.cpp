#include "editor/ReplacementFile.h"

#include <utility>

#include "editor/QzHExceptions.h"

namespace {

// Names tried for the temporary file before giving up: leftovers of a process that was killed
// mid-conversion may hold the first ones.
constexpr int kTemporaryNameTries = 100;

[[noreturn]] void RaiseCreateError(const std::string& target, uint32_t error)
{
    throw EFCreateError(editor::FormatMessageText("Cannot create file \"%s\". %s.",
                                                  {target, platform::SystemErrorText(error)}));
}

} // namespace

ReplacementFile::ReplacementFile(std::string target, bool targetHeld) : target_(std::move(target))
{
    if (!targetHeld && !platform::CanReplaceFile(target_)) {
        RaiseCreateError(target_, platform::LastSystemErrorCode());
    }
    uint32_t error = 0;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        std::string name = target_ + ".~" + std::to_string(attempt) + ".tmp";
        output_ = platform::File::CreateNew(name);
        if (output_.IsOpen()) {
            temporary_ = std::move(name);
            return;
        }
        error = platform::LastSystemErrorCode();
        if (error == platform::kErrorNotDiskFile || !platform::FileExists(name)) {
            // Not a leftover in the way: the folder itself refuses (missing, read-only, full), or
            // the name is a device's (CON.~0.tmp is CON), as it is under every other number.
            break;
        }
    }
    RaiseCreateError(target_, error);
}

ReplacementFile::~ReplacementFile()
{
    if (!committed_ && !temporary_.empty()) {
        output_.Close();
        platform::RemoveFile(temporary_);
    }
}

void ReplacementFile::CheckFreeSpace(int64_t bytes) const
{
    const int64_t free = platform::FreeSpaceBeside(temporary_);
    if (free >= 0 && free < bytes) {
        throw EFCreateError(editor::FormatMessageText(
            "Cannot create file \"%s\". %s.", {target_, "There is not enough space on the disk"}));
    }
}

bool ReplacementFile::Close()
{
    return output_.Close();
}

void ReplacementFile::Commit()
{
    output_.Close();
    if (!platform::ReplaceFileWith(target_, temporary_)) {
        RaiseCreateError(target_, platform::LastSystemErrorCode());
    }
    committed_ = true;
}
