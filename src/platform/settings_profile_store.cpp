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

int SettingsProfileStore::GetInt(const std::string& section, const std::string& key, int def) const
{
    const QVariant value = Open()->value(KeyPath(section, key));
    bool ok = false;
    const int number = value.toInt(&ok);
    return value.isValid() && ok ? number : def;
}

std::string SettingsProfileStore::GetString(const std::string& section, const std::string& key,
                                            const std::string& def) const
{
    const QVariant value = Open()->value(KeyPath(section, key));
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
    const auto settings = Open();
    if (!settings->isWritable())
        return false;
    settings->setValue(KeyPath(section, key), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}
