// settings_profile_store.cpp - integers and UTF-8 texts by section and key in QSettings.
#include "platform/settings_profile_store.h"

#include <QStringList>

namespace {
QString KeyPath(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}
} // namespace

SettingsProfileStore::SettingsProfileStore() = default;

SettingsProfileStore::SettingsProfileStore(const QString& iniFile) : m_iniFile(iniFile) {}

std::unique_ptr<QSettings> SettingsProfileStore::Open() const
{
    if (!m_iniFile.isEmpty())
        return std::make_unique<QSettings>(m_iniFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Quillfen"), QStringLiteral("Chime Warden Plus"));
}

QSettings& SettingsProfileStore::Current(std::unique_ptr<QSettings>& fresh) const
{
    if (m_batch)
        return *m_batch;
    fresh = Open();
    return *fresh;
}

int SettingsProfileStore::GetInt(const std::string& section, const std::string& key, int def) const
{
    std::unique_ptr<QSettings> fresh;
    const QVariant value = Current(fresh).value(KeyPath(section, key));
    // As text, so that a number beyond an int is no number rather than one cut to 32 bits.
    bool ok = false;
    const int number = value.canConvert<QString>() ? value.toString().trimmed().toInt(&ok) : 0;
    return value.isValid() && ok ? number : def;
}

std::string SettingsProfileStore::GetString(const std::string& section, const std::string& key,
                                            const std::string& def) const
{
    std::unique_ptr<QSettings> fresh;
    const QVariant value = Current(fresh).value(KeyPath(section, key));
    if (!value.isValid())
        return def;
    // A hand-edited value with unquoted commas reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

bool SettingsProfileStore::WriteInt(const std::string& section, const std::string& key, int value)
{
    return Write(section, key, value);
}

bool SettingsProfileStore::WriteString(const std::string& section, const std::string& key,
                                       const std::string& value)
{
    return Write(section, key, QString::fromStdString(value));
}

bool SettingsProfileStore::Write(const std::string& section, const std::string& key, const QVariant& value)
{
    std::unique_ptr<QSettings> fresh;
    QSettings& settings = Current(fresh);
    if (!settings.isWritable())
        return false;
    settings.setValue(KeyPath(section, key), value);
    if (m_batch)
        return true; // EndWrites() tells whether it reached the disk
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void SettingsProfileStore::BeginWrites()
{
    m_batch = Open();
}

bool SettingsProfileStore::EndWrites()
{
    if (!m_batch)
        return true;
    const std::unique_ptr<QSettings> batch = std::move(m_batch);
    batch->sync();
    return batch->status() == QSettings::NoError;
}
