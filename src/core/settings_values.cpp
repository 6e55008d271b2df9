#include "core/settings_values.h"

#include "platform/dosfs.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace core::settings {

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString intText(int value) { return QString::number(value); }

std::optional<bool> parseBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (auto n = parseInt(t))
        return *n != 0;
    return std::nullopt;
}

std::optional<int> parseInt(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d+)(?:\\.(\\d*))?\\s*$"));
    const auto m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double whole = m.captured(2).toDouble(&ok);
    const double frac = m.captured(3).isEmpty() ? 0.0 : (QStringLiteral("0.") + m.captured(3)).toDouble();
    double v = whole + frac;
    v = std::nearbyint(v); // rounds half to even in the default rounding mode
    if (m.captured(1) == QLatin1String("-"))
        v = -v;
    if (!ok || v < -2147483648.0 || v > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(v);
}

QString demoFolder(const QString& dataFolder, const QString& sub)
{
    return platform::dosfs::join(platform::dosfs::join(dataFolder, QStringLiteral("demo")), sub);
}

QString defaultValue(const QString& section, const QString& name, const QString& dataFolder)
{
    const QString s = section.toLower();
    const QString n = name.toLower();
    if (s == QLatin1String("paths")) {
        static const QHash<QString, QString> folders{
            {QStringLiteral("duke3dpath"), QStringLiteral("game")},
            {QStringLiteral("mappath"), QStringLiteral("maps")},
            {QStringLiteral("rtspath"), QStringLiteral("rts")},
            {QStringLiteral("conpath"), QStringLiteral("con")},
            {QStringLiteral("sessionpath"), QStringLiteral("sessions")},
            {QStringLiteral("addonpath"), QStringLiteral("addons")},
        };
        return folders.contains(n) ? demoFolder(dataFolder, folders.value(n)) : QString();
    }
    if (s == QLatin1String("levellist"))
        return QString(QLatin1String("")); // empty slots
    if (s == QLatin1String("commbatmacros")) {
        static const QStringList macros{
            QStringLiteral("Nice shot!"),       QStringLiteral("Watch your back!"),
            QStringLiteral("Cover me!"),        QStringLiteral("Need health!"),
            QStringLiteral("Incoming!"),        QStringLiteral("Regrouping..."),
            QStringLiteral("On my way!"),       QStringLiteral("Ready when you are."),
            QStringLiteral("Good game!"),       QStringLiteral("Rematch?"),
        };
        if (n.startsWith(QLatin1String("macro "))) {
            const int i = n.mid(6).toInt();
            return i >= 0 && i < macros.size() ? macros.at(i) : QString(QLatin1String(""));
        }
        return QString();
    }
    static const QHash<QString, QString> values{
        // Preferences
        {QStringLiteral("preferences/spvirtual"), QStringLiteral("True")},
        {QStringLiteral("preferences/dmvirtual"), QStringLiteral("True")},
        {QStringLiteral("preferences/qsvirtual"), QStringLiteral("True")},
        {QStringLiteral("preferences/bdvirtual"), QStringLiteral("True")},
        {QStringLiteral("preferences/autoclean"), QStringLiteral("0")},
        {QStringLiteral("preferences/cleancon"), QStringLiteral("1")},
        {QStringLiteral("preferences/cleanrts"), QStringLiteral("0")},
        {QStringLiteral("preferences/cleanmap"), QStringLiteral("1")},
        {QStringLiteral("preferences/cleanmid"), QStringLiteral("1")},
        {QStringLiteral("preferences/cleanvoc"), QStringLiteral("0")},
        {QStringLiteral("preferences/loaddefault"), QStringLiteral("0")},
        {QStringLiteral("preferences/errormsgshow"), QStringLiteral("1")},
        {QStringLiteral("preferences/coneditusermap"), QStringLiteral("0")},
        {QStringLiteral("preferences/coneditfakemulti"), QStringLiteral("0")},
        {QStringLiteral("preferences/coneditmapname"), QStringLiteral("")},
        {QStringLiteral("preferences/coneditfakenumber"), QStringLiteral("0")},
        {QStringLiteral("preferences/buttonbar1"), QStringLiteral("0")},
        {QStringLiteral("preferences/buttonbar2"), QStringLiteral("True")},
        {QStringLiteral("preferences/buttonbar3"), QStringLiteral("False")},
        {QStringLiteral("preferences/showsplash"), QStringLiteral("1")},
        {QStringLiteral("preferences/showemmess"), QStringLiteral("1")},
        // Settings
        {QStringLiteral("settings/spdosvmode"), QStringLiteral("True")},
        {QStringLiteral("settings/dmdosvmode"), QStringLiteral("True")},
        {QStringLiteral("settings/qsdosvmode"), QStringLiteral("True")},
        {QStringLiteral("settings/bddosvmode"), QStringLiteral("True")},
        {QStringLiteral("settings/usemidi"), QStringLiteral("1")},
        {QStringLiteral("settings/modificationsdm"), QStringLiteral("0")},
        {QStringLiteral("settings/modificationssp"), QStringLiteral("0")},
        {QStringLiteral("settings/monvalue"), QStringLiteral("1")},
        {QStringLiteral("settings/playlistsp"), QStringLiteral("0")},
        {QStringLiteral("settings/playlistdm"), QStringLiteral("0")},
        {QStringLiteral("settings/playdemo1"), QStringLiteral("0")},
        {QStringLiteral("settings/playdemo2"), QStringLiteral("0")},
        {QStringLiteral("settings/playdemo3"), QStringLiteral("0")},
        {QStringLiteral("settings/cmbskill"), QStringLiteral("1")},
        {QStringLiteral("settings/cmbrespawn"), QStringLiteral("0")},
        {QStringLiteral("settings/levellist"), QStringLiteral("0")},
        // Players, network, serial, modem
        {QStringLiteral("dmplayernames/numnames"), QStringLiteral("0")},
        {QStringLiteral("networksettings/vector"), QStringLiteral("0")},
        {QStringLiteral("networksettings/numplayers"), QStringLiteral("0")},
        {QStringLiteral("networksettings/connectenabled"), QStringLiteral("True")},
        {QStringLiteral("serialsettings/serialcom"), QStringLiteral("0")},
        {QStringLiteral("serialsettings/serialirq"), QStringLiteral("0")},
        {QStringLiteral("serialsettings/serialaddress"), QStringLiteral("0")},
        {QStringLiteral("serialsettings/serialspeed"), QStringLiteral("0")},
        {QStringLiteral("serialsettings/connectenabled"), QStringLiteral("False")},
        {QStringLiteral("modemsettings/modemcom"), QStringLiteral("0")},
        {QStringLiteral("modemsettings/modemirq"), QStringLiteral("0")},
        {QStringLiteral("modemsettings/modemaddress"), QStringLiteral("0")},
        {QStringLiteral("modemsettings/modemspeed"), QStringLiteral("0")},
        {QStringLiteral("modemsettings/initstr"), QStringLiteral("ATZ")},
        {QStringLiteral("modemsettings/hangupstr"), QStringLiteral("ATH0=0")},
        {QStringLiteral("modemsettings/connectenabled"), QStringLiteral("False")},
        {QStringLiteral("modemphonelist/numberlist"), QStringLiteral("0")},
    };
    return values.value(s + QLatin1Char('/') + n);
}

} // namespace core::settings
