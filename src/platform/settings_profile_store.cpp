// SPDX-License-Identifier: GPL-3.0-or-later
// settings_profile_store.cpp - integers and UTF-8 texts by section and key in QSettings.
#include "platform/settings_profile_store.h"

#include <QIODevice>
#include <QStringList>

#include <optional>

namespace {
QString KeyPath(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

// The settings file is an INI file that a person may write by hand: "[Section]" lines and
// "key=value" lines, comment lines starting with ";" or "#". A value is the text after the "="
// up to the end of the line, trimmed, exactly as written: commas, semicolons and backslashes
// are part of it. A value in double quotes is the text between them, with \\, \", \n, \r and
// \t for a backslash, a quote, and line breaks and tabs; the program writes a value so only
// when it starts or ends with a space, holds a line break or starts with a quote.
std::optional<QString> Unquoted(const QString& value)
{
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString text;
    for (qsizetype i = 1; i + 1 < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('"'))
            return std::nullopt; // quotes inside: the whole value is plain text
        if (c != QLatin1Char('\\') || i + 2 >= value.size()) {
            text += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case '\\':
        case '"':
            text += next;
            break;
        default:
            text += c;
            text += next;
            break; // no escape: kept as written
        }
    }
    return text;
}

bool ReadSettingsText(QIODevice& device, QSettings::SettingsMap& map)
{
    const QString content = QString::fromUtf8(device.readAll());
    QString section;
    for (QString line : content.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        map.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key,
                   Unquoted(value).value_or(value));
    }
    return true;
}

QString WrittenValue(const QVariant& value)
{
    const QString text = value.toString();
    const bool plain = text.trimmed() == text && !text.contains(QLatin1Char('\n')) &&
                       !text.contains(QLatin1Char('\r')) && !text.startsWith(QLatin1Char('"'));
    if (plain)
        return text;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\n':
            quoted += QLatin1String("\\n");
            break;
        case '\r':
            quoted += QLatin1String("\\r");
            break;
        case '\t':
            quoted += QLatin1String("\\t");
            break;
        case '\\':
            quoted += QLatin1String("\\\\");
            break;
        case '"':
            quoted += QLatin1String("\\\"");
            break;
        default:
            quoted += c;
            break;
        }
    }
    return quoted + QLatin1Char('"');
}

bool WriteSettingsText(QIODevice& device, const QSettings::SettingsMap& map)
{
    QString text;
    QString section = QStringLiteral("\x01"); // none yet
    // Keys without a section first, under [General].
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = map.begin(); it != map.end(); ++it) {
            const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
            if ((slash < 0) != (pass == 0))
                continue;
            const QString keySection = slash < 0 ? QStringLiteral("General") : it.key().left(slash);
            if (keySection != section) {
                if (!text.isEmpty())
                    text += QLatin1Char('\n');
                text += QLatin1Char('[') + keySection + QLatin1String("]\n");
                section = keySection;
            }
            text += it.key().mid(slash + 1) + QLatin1Char('=') + WrittenValue(it.value()) + QLatin1Char('\n');
        }
    }
    const QByteArray bytes = text.toUtf8();
    return device.write(bytes) == bytes.size();
}

// A number as written: decimal, or hexadecimal after "0x" (up to 32 bits, as flags are).
std::optional<int> ParseNumber(const QString& written)
{
    QString text = written.trimmed();
    bool negative = false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = text.startsWith(QLatin1Char('-'));
        text.remove(0, 1);
    }
    bool ok = false;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const uint bits = text.mid(2).toUInt(&ok, 16);
        if (!ok || text.size() < 3)
            return std::nullopt;
        return negative ? -static_cast<int>(bits) : static_cast<int>(bits);
    }
    const int number = written.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}
} // namespace

QSettings::Format SettingsProfileStore::Format()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), ReadSettingsText, WriteSettingsText);
    return format;
}

SettingsProfileStore::SettingsProfileStore() = default;

SettingsProfileStore::SettingsProfileStore(const QString& iniFile) : m_iniFile(iniFile) {}

std::unique_ptr<QSettings> SettingsProfileStore::Open() const
{
    if (!m_iniFile.isEmpty())
        return std::make_unique<QSettings>(m_iniFile, Format());
    return std::make_unique<QSettings>(Format(), QSettings::UserScope, QStringLiteral("Quillfen"),
                                       QStringLiteral("Chime Warden Plus"));
}

QSettings& SettingsProfileStore::Current(std::unique_ptr<QSettings>& fresh) const
{
    if (m_batch)
        return *m_batch;
    if (m_reads)
        return *m_reads;
    fresh = Open();
    return *fresh;
}

int SettingsProfileStore::GetInt(const std::string& section, const std::string& key, int def) const
{
    std::unique_ptr<QSettings> fresh;
    const QVariant value = Current(fresh).value(KeyPath(section, key));
    // As text, so that a number beyond an int is no number rather than one cut to 32 bits.
    if (!value.isValid() || !value.canConvert<QString>())
        return def;
    return ParseNumber(value.toString()).value_or(def);
}

std::string SettingsProfileStore::GetString(const std::string& section, const std::string& key,
                                            const std::string& def) const
{
    std::unique_ptr<QSettings> fresh;
    const QVariant value = Current(fresh).value(KeyPath(section, key));
    if (!value.isValid())
        return def;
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

void SettingsProfileStore::BeginReads() const
{
    if (m_readDepth++ == 0 && !m_batch) {
        std::unique_ptr<QSettings> settings = Open();
        m_reads = std::move(settings);
    }
}

void SettingsProfileStore::EndReads() const
{
    if (m_readDepth > 0 && --m_readDepth == 0)
        m_reads.reset();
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
