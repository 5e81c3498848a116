// SPDX-License-Identifier: GPL-3.0-or-later
// atomic_file.h - replaces a file in one step, so a failed save never leaves it half written.
#pragma once

#include "core/model/alarm_archive.h"

#include <cstdio>
#include <string>

// The new content goes to a temporary file in the target's folder; Commit() flushes it to the
// disk and renames it over the target. Until then, and whenever a step fails, the target stays
// as it was; an uncommitted temporary file is removed. A target that is a symbolic link is
// followed: the link stays and the file it names is replaced. The replacement keeps the
// permissions of the file it replaces.
class AtomicFile : public ByteSink
{
public:
    explicit AtomicFile(std::string path) : m_path(std::move(path)) {}
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The file that a save of path replaces: path with its symbolic links followed (relative
    // links from the link's folder); path itself when it is no link.
    static std::string FinalTarget(const std::string& path);

    // Creates the temporary file; false when the folder does not take it.
    bool Open();
    bool Write(const uint8_t* data, size_t size) override;
    // Flushes, syncs, closes and renames; false when any step failed.
    bool Commit();

private:
    void Discard();

    std::string m_path;
    std::string m_target; // m_path with its links followed
    std::string m_tempPath;
    std::FILE* m_file = nullptr;
    bool m_ok = true;
};
