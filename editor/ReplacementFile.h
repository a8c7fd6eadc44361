// Output that replaces a file only once it is complete. It is written to a new temporary file
// beside the target (so that both lie on one volume), which takes the target's place in one step
// on Commit. Until then the target is untouched; a ReplacementFile destroyed without Commit
// removes its temporary file, so a failed write leaves the old file intact and no trace.
#pragma once

#include <string>
#include <utility>

#include "platform/FileSystem.h"

class ReplacementFile {
public:
    // Raises EFCreateError "Cannot create file \"%s\". %s." with the target's name when the
    // target may not be replaced (a directory, a read-only file, a file held by another process)
    // or no temporary file can be created beside it.
    // targetHeld: the caller holds the target open itself and lets it go before Commit, so that
    // whether another process holds it is left to Commit to find.
    explicit ReplacementFile(std::string target, bool targetHeld = false);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    const std::string& TargetName() const { return target_; }
    // The temporary file, open for writing; valid until Close.
    platform::File& Output() { return output_; }
    // Hands the temporary file over to a writer that closes it itself before Commit.
    platform::File TakeOutput() { return std::move(output_); }

    // Raises EFCreateError "Cannot create file \"%s\". There is not enough space on the disk."
    // when the volume holds less free space than bytes. A volume that does not tell passes.
    void CheckFreeSpace(int64_t bytes) const;
    // Closes the output; false when the system reports that its data may be lost.
    bool Close();
    // Puts the closed output in the target's place. Raises EFCreateError as the constructor.
    void Commit();

private:
    std::string target_;
    std::string temporary_;
    platform::File output_;
    bool committed_ = false;
};
