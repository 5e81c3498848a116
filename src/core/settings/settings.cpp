// SPDX-License-Identifier: GPL-3.0-or-later
// settings.cpp - the settings record: defaults, folders, skins lookup, load and save.
#include "core/settings/settings.h"

#include "core/settings/profile_store.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using Accept = Settings::StoredKey::Accept;
// One table ties each stored key to a member, its integer default and the test a stored text must
// pass; the constructor, Load and Save all walk it. The constructor has to set the text members
// first, because Load uses their current values as fallbacks. The starting date stays outside the
// table and has its own read and write. Skins are looked for in the user's folder before the
// installed one, and a skin that cannot be written is copied to the user's folder.
const Settings::StoredKey kStoredKeys[] = {
    {"sTimerSound", &Settings::timerSound, 0, Accept::NotEmpty},
    {"sDefaultAlarmSound", &Settings::defaultAlarmSound, 0, Accept::NotEmpty},
    {"bSoundOn", &Settings::soundOn, 1},
    {"bTimerSoundRepeat", &Settings::timerSoundRepeat, 1},
    {"sCurSking", &Settings::skinName, 0, Accept::FolderName},
    {"bBoldDatesOn", &Settings::boldDatesOn, 1},
    {"bShowScaleCalendar", &Settings::showFaceCalendar, 1},
    {"bAdvancedDlg", &Settings::advancedDialog, 1},
    {"bShowZodiacalSign", &Settings::showZodiacSign, 1},
    {"bShowWeeksCounter", &Settings::showWeekCounter, 1},
    {"bShowZodiacalName", &Settings::showZodiacName, 1},
    {"bShowDigitalCalendar", &Settings::showDigitalCalendar, 1},
    {"StartMediaFolder", &Settings::StartMediaFolder, 1},
    {"nWeekStart", &Settings::weekStart, 0},
    {"nFirstWeekNum", &Settings::firstWeekNumber, 1},
    {"bShowMissedAlarms", &Settings::showMissedAlarms, 1},
    {"nAlarmVolume", &Settings::alarmVolume, 100},
    {"nFadeInSeconds", &Settings::fadeInSeconds, 0},
};

// folder + "/" + name; a bare name when the folder is unknown, so it never points at the root.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The names of the sub-folders of a folder, in listing order; empty when it cannot be listed.
std::vector<std::string> SubFolders(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // An error while opening or advancing ends the loop instead of throwing, and the names found
    // so far are returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so that an entry whose type cannot be read is left out without
        // ending the listing.
        std::error_code typeError;
        if (it->is_directory(typeError))
            names.push_back(it->path().filename().string());
    }
    return names;
}

// Reads digits at pos: at least minDigits, at most maxDigits.
bool ReadNumber(const std::string& text, size_t& pos, size_t minDigits, size_t maxDigits, int& value)
{
    size_t digits = 0;
    value = 0;
    // The cast matters: std::isdigit is undefined for a negative char, which bytes above 127 can
    // be.
    while (pos < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // A further digit makes the read fail instead of being left over: with at most two digits,
    // "123/" stops after 12 and is refused because 3 follows.
    return digits >= minDigits &&
           (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])));
}

bool ReadChar(const std::string& text, size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

// A skin is a sub-folder of the skins folder: a name that would lead elsewhere is none.
bool IsFolderName(const std::string& name)
{
    // The length 3 puts the zero byte into the set of refused characters; without it the string
    // would end after the backslash.
    return name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool Accepts(Accept accept, const std::string& text)
{
    switch (accept) {
    case Accept::NotEmpty:
        return !text.empty();
    case Accept::FolderName:
        return IsFolderName(text);
    case Accept::Any:
        break;
    }
    return true;
}

void SkipBlanks(const std::string& text, size_t& pos)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
}
} // namespace

std::span<const Settings::StoredKey> Settings::storedKeys()
{
    return kStoredKeys;
}

Settings::Settings(ProfileStore& store, const FolderLocator& folders, const Clock& clock,
                   SkinsLookup skinsLookup)
    : m_store(store), m_folders(folders)
{
    // Only the integer members take their default from the table; the text members are set further
    // down.
    for (const StoredKey& key : kStoredKeys)
        if (const auto* number = std::get_if<int Settings::*>(&key.member))
            this->*(*number) = key.def;
    startingDate = clock.Now() - TimeSpan(1.0);

    // When the media folder is unknown, JoinPath leaves both default sounds as bare file names.
    const std::string media = MediaStartFolder(1);
    defaultAlarmSound = JoinPath(media, "tada.wav");
    programSound = defaultAlarmSound;
    timerSound = JoinPath(media, "ringin.wav");

    skinName = "Toaster";

    if (skinsLookup == SkinsLookup::List) {
        // Has to be set before ListSkins, which reads it.
        userSkinsFolder = m_folders.UserSkinsFolder();
        ListSkins();
    }

    const std::string documents = m_folders.DocumentsFolder();
    if (documents.empty()) {
        dataFolder = "./data/";
    } else {
        const std::string folder = JoinPath(documents, "ChimeWarden");
        std::error_code ec;
        fs::create_directories(folder, ec); // a failure shows when an alarm file is written
        dataFolder = folder + "/";
    }
}

void Settings::Load()
{
    const ProfileStore& store = m_store;
    const ProfileReads reads(store);
    for (const StoredKey& key : kStoredKeys) {
        if (const auto* number = std::get_if<int Settings::*>(&key.member)) {
            this->*(*number) = store.GetInt(section, key.name, key.def);
        } else {
            std::string& text = this->*std::get<std::string Settings::*>(key.member);
            // A stored text that fails its test is dropped and the member keeps its value: a skin
            // name of "../x" leaves the current skin in place.
            if (std::string stored = store.GetString(section, key.name, text); Accepts(key.accept, stored))
                text = std::move(stored);
        }
    }
}

bool Settings::Save() const
{
    ProfileStore& store = m_store;
    store.BeginWrites(); // the options confirmed together are stored together
    bool ok = true;
    for (const StoredKey& key : kStoredKeys) {
        // With &= the write on the right always runs, so one failure neither skips the remaining
        // keys nor keeps EndWrites from being reached.
        if (const auto* number = std::get_if<int Settings::*>(&key.member))
            ok &= store.WriteInt(section, key.name, this->*(*number));
        else
            ok &= store.WriteString(section, key.name, this->*std::get<std::string Settings::*>(key.member));
    }
    ok &= store.EndWrites();
    return ok;
}

void Settings::ReadStartingDate()
{
    // The current date serves as the fallback in text form, so with no stored key the day stays
    // but the time of day is lost. A stored text that cannot be parsed makes the date invalid.
    startingDate =
        ParseMonthDayYear(m_store.GetString(section, "StartingDate", FormatMonthDayYear(startingDate)));
}

bool Settings::WriteStartingDate() const
{
    return m_store.WriteString(section, "StartingDate", FormatMonthDayYear(startingDate));
}

std::string Settings::MediaStartFolder(int rule) const
{
    switch (rule) {
    case 1:
        return m_folders.ProgramMediaFolder();
    case 2:
        return m_folders.MusicFolder();
    default:
        return {};
    }
}

void Settings::ListSkins()
{
    const std::vector<std::string> usersOwn =
        userSkinsFolder.empty() ? std::vector<std::string>{} : SubFolders(userSkinsFolder);
    // The user's skins come first, and an installed skin of the same name is left out, matching
    // the preference in SkinFolder. With A and B in the user's folder and B and C installed, the
    // list is A, B, C.
    skins = usersOwn;
    for (std::string& name : SubFolders(skinsFolder))
        if (std::find(usersOwn.begin(), usersOwn.end(), name) == usersOwn.end())
            skins.push_back(std::move(name));
}

std::string Settings::SkinFolder() const
{
    // Decided anew on each call: once PrepareSkinForWriting has made a user's copy, the same skin
    // name leads there.
    std::error_code ec;
    if (!userSkinsFolder.empty() && fs::is_directory(fs::path(userSkinsFolder) / skinName, ec))
        return userSkinsFolder + "/" + skinName + "/";
    return skinsFolder + "/" + skinName + "/";
}

bool Settings::PrepareSkinForWriting()
{
    // Both paths name the folder in use before any copying. After a true result callers must ask
    // for the paths again, since the skin may now live in the user's folder.
    const std::string folder = SkinFolder();
    const std::string file = SkinGeometryFile();
    std::error_code ec;
    // The geometry file is written beside itself and renamed over the old one: both must be allowed.
    if (m_folders.IsWritable(folder) && (!fs::exists(file, ec) || m_folders.IsWritable(file)))
        return true;
    // The name is tested again because skinName can be set without passing through Load, and below
    // it forms the path that is copied to and, on failure, removed.
    if (userSkinsFolder.empty() || !IsFolderName(skinName))
        return false;
    const fs::path copy = fs::path(userSkinsFolder) / skinName;
    if (fs::exists(copy, ec)) // the user's own copy is already in use and still not writable
        return false;
    // create_directories also returns false when the folder already exists, so only false together
    // with an error is a failure.
    if (!fs::create_directories(userSkinsFolder, ec) && ec)
        return false;
    fs::copy(folder, copy, fs::copy_options::recursive, ec);
    if (!ec) {
        // Installed files may be read-only; the user's copy is the user's to change.
        for (fs::recursive_directory_iterator it(copy, ec), end; !ec && it != end; it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
    }
    if (ec) {
        std::error_code ignored;
        fs::remove_all(copy, ignored); // a half copy would hide the whole skin
        return false;
    }
    return true;
}

std::string Settings::SkinGeometryFile() const
{
    return SkinFolder() + skinName + ".ini";
}

std::string FormatMonthDayYear(const DateTime& date)
{
    char text[48];
    // Three ints take at most 11 characters each, which with two slashes and the terminator makes
    // 36, so the buffer holds any values.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.GetMonth(), date.GetDay(), date.GetYear());
    return text;
}

DateTime ParseMonthDayYear(const std::string& text)
{
    size_t pos = 0;
    int month = 0, day = 0, year = 0;
    SkipBlanks(text, pos);
    // The chain stops at the first part that does not fit. "3/7/2024" gives month 3, day 7 and
    // year 2024; "3/7/24" fails because the year needs four digits.
    const bool parsed = ReadNumber(text, pos, 1, 2, month) && ReadChar(text, pos, '/') &&
                        ReadNumber(text, pos, 1, 2, day) && ReadChar(text, pos, '/') &&
                        ReadNumber(text, pos, 4, 4, year);
    SkipBlanks(text, pos);
    DateTime date;
    // Text left after the year also makes the date invalid, so "03/07/2024 x" is refused while
    // trailing blanks are accepted.
    if (!parsed || pos != text.size() || date.SetDate(year, month, day) != 0)
        date.SetStatus(DateTime::invalid);
    return date;
}
