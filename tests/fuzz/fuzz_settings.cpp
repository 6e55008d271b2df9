// The settings file: every value read converts or fails cleanly, the store reads a file as
// QSettings reads it, and a file written back reads as the same values.
#include "core/settings_values.h"
#include "fuzz_input.h"
#include "platform/file_names.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>
#include <utility>

namespace {

// A key QSettings can look up again: no empty part between its slashes.
bool lookedUpAgain(const QString& key) {
    return !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QLatin1String("//"));
}

// A key the program could write: one QSettings can look up again, without the replacement
// character QSettings puts for bytes of the file that are not UTF-8.
bool writable(const QString& key) {
    return lookedUpAgain(key) && !key.contains(QChar::ReplacementCharacter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    // A new name each run: QSettings keeps what it read of a path and may not notice a rewrite.
    static int run = 0;
    const QString path = folder.filePath(QStringLiteral("BRENVAV1-%1.ini").arg(++run));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    QStringList keys;
    QStringList values;
    QList<bool> texts;
    {
        const QSettings read(path, QSettings::IniFormat);
        keys = read.allKeys();
        for (const QString& key : keys) {
            const QVariant v = read.value(key);
            values << v.toString();
            texts << (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QStringList);
        }
    }
    // The store's section and name of a key: top-level names belong to "General".
    auto place = [](const QString& key) {
        const qsizetype slash = key.indexOf(u'/');
        return slash < 0 ? std::pair{QStringLiteral("General"), key}
                         : std::pair{key.left(slash), key.mid(slash + 1)};
    };
    QHash<QString, int> spellings; // names the store, ignoring case, takes as one
    for (const QString& key : keys) {
        const auto [section, name] = place(key);
        ++spellings[(section + u'/' + name).toLower()];
    }

    platform::IniSettingsStore store(path);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const auto [section, name] = place(keys[i]);
        if (texts[i] && lookedUpAgain(keys[i]) &&
            spellings.value((section + u'/' + name).toLower()) == 1) {
            // A value holding bytes that are not UTF-8 is kept as those bytes (a folder's name
            // may hold them), where QSettings replaces or drops them: on every other text the
            // two agree.
            const QString ours = store.get(section, name);
            fuzz::require(platform::holdsRawBytes(ours) || ours == values[i]);
        }
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        core::settings::parseBool(values[i]);
        core::settings::parseInt(values[i]);
        // Only names the program could use: a key QSettings cannot look up again ("S/") would
        // give the store an empty name.
        const qsizetype slash = keys[i].indexOf(u'/');
        if (slash > 0 && writable(keys[i]))
            store.set(keys[i].left(slash), keys[i].mid(slash + 1), values[i]);
    }
    store.set(QStringLiteral("Fuzz"), QStringLiteral("Written"), QStringLiteral("1"));
    fuzz::require(store.flush());

    const platform::IniSettingsStore again(path);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const qsizetype slash = keys[i].indexOf(u'/');
        if (slash > 0 && writable(keys[i]))
            fuzz::require(again.get(keys[i].left(slash), keys[i].mid(slash + 1)) ==
                          store.get(keys[i].left(slash), keys[i].mid(slash + 1)));
    }
    QFile::remove(path);
    return 0;
}
