#include "platform/Settings.h"

#include <QSettings>
#include <memory>

namespace rt {
namespace {

QString& overridePath()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings>& store()
{
    static std::unique_ptr<QSettings> settings;
    if (!settings) {
        if (overridePath().isEmpty())
            settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                   QStringLiteral("Tallyquad"), QStringLiteral("Math"));
        else
            settings = std::make_unique<QSettings>(overridePath(), QSettings::IniFormat);
    }
    return settings;
}

QString fullKey(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

} // namespace

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant v = store()->value(fullKey(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    store()->setValue(fullKey(section, key), value);
}

void setSettingsFile(const QString& path)
{
    if (store()) store()->sync();
    store().reset();
    overridePath() = path;
}

void syncSettings() { store()->sync(); }

} // namespace rt
