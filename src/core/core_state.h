#pragma once

#include "core/text_buffer.h"

#include <QString>
#include <QStringList>

namespace core {

// The user's folder settings (section "Paths" of the settings store).
struct PathSettings {
    QString Duke3DPath; // the game folder
    QString MapPath;
    QString RTSPath;
    QString CONPath;
    QString SessionPath;
    QString AddonPath; // read from the store, never saved or edited
};

// Application core's share of the program's shared state.
struct CoreState {
    QString programFolder; // the installed data, only read; no trailing separator
    QString dataFolder;    // the user's data folder: what the program writes
    PathSettings paths;
    QString PifsPath; // dataFolder/Pifs, the launchers the player may edit
    QString BackPath; // dataFolder/Back
    QString CrLf = QStringLiteral("\r\n");
    QString ErrorStepCode;                // code of the step under way, shown in error boxes
    QStringList originalsNotKeptReported; // folders of copies already said to be unwritable
    QStringList stepTrace; // every step code stored, in order: what ran before a failure
    QString helpFile;      // the help file the help commands open
    TextBuffers buffers;
    bool JoinedCfgReported = false; // DUKE3D.CFG left as it is has been reported this run
};

} // namespace core
