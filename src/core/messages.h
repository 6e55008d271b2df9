#pragma once

#include <QString>

// Texts of the application core's message boxes. Line breaks inside a box are a single CR.
namespace core::messages {

inline const QString kSupportLine = QStringLiteral(
    "Please report this problem to the Brennvale developers together with the step code shown.");

inline const QString kTitlePotentiallyFatal = QStringLiteral("Potentially Fatal Error");
inline const QString kTitleFatal = QStringLiteral("Fatal error!");
inline const QString kTitleNonFatal = QStringLiteral("Non-Fatal Error");
inline const QString kTitleListUpdate = QStringLiteral("Nonfatal error!");
inline const QString kTitleMissingFile = QStringLiteral("Missing File");
inline const QString kTitleCopyFailed = QStringLiteral("File Not Copied");
inline const QString kTitleMissingGameFile = QStringLiteral("Game file missing");
inline const QString kTitleUnreadGameFile = QStringLiteral("Game file not read");

inline QString initializeError(const QString& stepCode) {
    return QStringLiteral("Initialize Error: ") + stepCode + QLatin1Char('\r') + kSupportLine +
           QLatin1Char('\r') +
           QStringLiteral("BRENVA may run incorrectly, do you want to continue?");
}

inline QString readBufferError(const QString& stepCode) {
    return QStringLiteral("Read Buffer error: ") + stepCode +
           QStringLiteral(", Fatal, the program will NOT function normally!") + QLatin1Char('\r') +
           kSupportLine;
}

// A value of a file the player or the game wrote that the program cannot take: the file holds
// it, so there is no program fault to report.
inline QString fileValueError(const QString& text1, const QString& text2) {
    return text1 + text2 + QLatin1Char('\r') +
           QStringLiteral(
               "The file holds these values itself; the program cannot show them and leaves "
               "them in the file as they are until you change the setting.") +
           QLatin1Char('\r') + QStringLiteral("Do you wish to see this message in the future?");
}

inline QString settingsError() {
    return QStringLiteral("FATAL ERROR: - REGR ") + kSupportLine;
}

inline QString nonFatalError(const QString& text1, const QString& text2) {
    return text1 + text2 + QLatin1Char('\r') + kSupportLine + QLatin1Char('\r') +
           QStringLiteral("Non-Fatal Error - BRENVA may run incorrectly, Do you wish to see this "
                          "message in the future?");
}

inline QString listUpdateError(const QString& stepCode) {
    return QStringLiteral("List update error: ") + stepCode +
           QStringLiteral(", non-fatal, the program will function normally!") + QLatin1Char('\r') +
           QStringLiteral("Do you wish to show the message in the future?");
}

inline QString missingFile(const QString& fileName) {
    return QStringLiteral("The file: ") + fileName + QStringLiteral(" is missing...") +
           QLatin1Char('\r') + QStringLiteral(", please insure the file exists.");
}

// A setup file of the game folder that was not read (far too large to be one): the program goes
// on with an empty text. No step code: the file, not the program, is at fault, and the codes of
// these steps call their own failures fatal.
inline QString unreadGameFile(const QString& reason) {
    return reason + QStringLiteral(".\r") +
           QStringLiteral("The program goes on without it and leaves the file as it is.");
}

// A copy whose source is there but whose destination could not be written.
inline QString copyFailed(const QString& source, const QString& destination,
                          const QString& reason) {
    return QStringLiteral("The file: %1 could not be copied to %2.").arg(source, destination) +
           QLatin1Char('\r') + reason;
}

// A game folder without one of its setup files: the program goes on with an empty text.
inline QString missingGameFile(const QString& path) {
    return QStringLiteral("The game folder has no %1.").arg(path) + QLatin1Char('\r') +
           QStringLiteral("Check the \"Duke 3D Game\" folder in Preferences; the program goes on "
                          "without this file until it is there.");
}

} // namespace core::messages
