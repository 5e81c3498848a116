// SPDX-License-Identifier: GPL-3.0-or-later
// settings_profile_store.h - the per-user settings store on QSettings (sections are groups).
#pragma once

#include "core/settings/profile_store.h"

#include <QSettings>
#include <QString>

#include <memory>

class SettingsProfileStore : public ProfileStore
{
public:
    // The file format of the store: an INI file whose values are read as written (see the
    // README); registered with QSettings once.
    static QSettings::Format Format();

    // The user's store of organisation "Quillfen", application "Chime Warden Plus".
    SettingsProfileStore();
    // A store in one INI file.
    explicit SettingsProfileStore(const QString& iniFile);

    int GetInt(const std::string& section, const std::string& key, int def) const override;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& def) const override;
    // Each write is flushed to disk at once; false when that failed.
    bool WriteInt(const std::string& section, const std::string& key, int value) override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    // The reads in between look at the file once.
    void BeginReads() const override;
    void EndReads() const override;
    // The writes in between go to the disk in one replacement of the file.
    void BeginWrites() override;
    bool EndWrites() override;

private:
    // A fresh QSettings per operation, so one failed write does not mark later ones as failed;
    // between BeginWrites() and EndWrites() the one that collects the writes.
    std::unique_ptr<QSettings> Open() const;
    QSettings& Current(std::unique_ptr<QSettings>& fresh) const;
    bool Write(const std::string& section, const std::string& key, const QVariant& value);

    QString m_iniFile; // empty: the user's native store
    std::unique_ptr<QSettings> m_batch;
    mutable std::unique_ptr<QSettings> m_reads;
    mutable int m_readDepth = 0;
};
