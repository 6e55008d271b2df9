// The settings file: every value read converts or fails cleanly, and a file written back
// reads as the same values.
#include "core/settings_values.h"
#include "fuzz_input.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("BRENVAV1.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    QStringList keys;
    QStringList values;
    {
        const QSettings read(path, QSettings::IniFormat);
        keys = read.allKeys();
        for (const QString& key : keys)
            values << read.value(key).toString();
    }
    platform::IniSettingsStore store(path);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        core::settings::parseBool(values[i]);
        core::settings::parseInt(values[i]);
        const qsizetype slash = keys[i].indexOf(u'/');
        if (slash > 0)
            store.set(keys[i].left(slash), keys[i].mid(slash + 1), values[i]);
    }
    store.set(QStringLiteral("Fuzz"), QStringLiteral("Written"), QStringLiteral("1"));
    fuzz::require(store.flush());

    const platform::IniSettingsStore again(path);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const qsizetype slash = keys[i].indexOf(u'/');
        if (slash > 0)
            fuzz::require(again.get(keys[i].left(slash), keys[i].mid(slash + 1))
                          == store.get(keys[i].left(slash), keys[i].mid(slash + 1)));
    }
    return 0;
}
