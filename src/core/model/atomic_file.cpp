// SPDX-License-Identifier: GPL-3.0-or-later
// atomic_file.cpp - write beside, sync, rename over.
#include "core/model/atomic_file.h"

#include <cerrno>
#include <filesystem>
#include <random>

// Standard C++ cannot ask the system to put a file's data on the disk; where the POSIX call
// exists we use it, so that a crash after the rename never leaves an empty alarm file.
#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define CW_HAVE_FSYNC 1
#endif

namespace fs = std::filesystem;

namespace {

bool SyncFile(std::FILE* file)
{
#ifdef CW_HAVE_FSYNC
    return ::fsync(::fileno(file)) == 0;
#else
    (void)file;
    return true;
#endif
}

// Makes the rename itself durable; a folder that cannot be synced is no failure of the save.
void SyncFolder(const fs::path& folder)
{
#ifdef CW_HAVE_FSYNC
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)folder;
#endif
}

std::string RandomSuffix()
{
    static const char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string suffix(8, '0');
    for (char& c : suffix)
        c = kDigits[digit(device)];
    return suffix;
}

} // namespace

std::string AtomicFile::FinalTarget(const std::string& path)
{
    constexpr int kMostLinks = 40;
    fs::path target = path;
    std::error_code ec;
    for (int i = 0; i < kMostLinks && fs::is_symlink(fs::symlink_status(target, ec)); ++i) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

AtomicFile::~AtomicFile()
{
    Discard();
}

bool AtomicFile::Open()
{
    Discard();
    m_target = FinalTarget(m_path);
    const fs::path target(m_target);
    // A leading dot and a suffix that does not end in "alm" keep it out of every folder scan.
    for (int attempt = 0; attempt < 8 && !m_file; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += RandomSuffix();
        name += ".tmp";
        const fs::path temp = target.parent_path() / name;
        m_file = std::fopen(temp.c_str(), "wbx"); // exclusive: never reuse someone else's file
        if (m_file)
            m_tempPath = temp.string();
        else if (errno != EEXIST)
            break;
    }
    // The replacement keeps the permissions of the file it replaces (a private file stays
    // private), set before any content is written.
    std::error_code ec;
    const fs::file_status existing = fs::status(target, ec);
    if (m_file && !ec && fs::is_regular_file(existing)) {
        fs::permissions(m_tempPath, existing.permissions(), fs::perm_options::replace, ec);
        if (ec) {
            std::fclose(m_file);
            m_file = nullptr;
            fs::remove(m_tempPath, ec);
            m_tempPath.clear();
        }
    }
    m_ok = m_file != nullptr;
    return m_ok;
}

bool AtomicFile::Write(const uint8_t* data, size_t size)
{
    if (!m_file || !m_ok)
        return false;
    m_ok = std::fwrite(data, 1, size, m_file) == size;
    return m_ok;
}

bool AtomicFile::Commit()
{
    if (!m_file)
        return false;
    m_ok = m_ok && std::fflush(m_file) == 0 && SyncFile(m_file);
    m_ok = std::fclose(m_file) == 0 && m_ok;
    m_file = nullptr;
    std::error_code ec;
    if (m_ok) {
        fs::rename(m_tempPath, m_target, ec);
        m_ok = !ec;
    }
    if (!m_ok) {
        Discard();
        return false;
    }
    m_tempPath.clear();
    SyncFolder(fs::path(m_target).parent_path());
    return true;
}

void AtomicFile::Discard()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_tempPath.empty()) {
        std::error_code ec;
        fs::remove(m_tempPath, ec);
        m_tempPath.clear();
    }
}
