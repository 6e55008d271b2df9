#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The program folder's CON templates made from a game folder's own scripts: the working
// scripts a launch with settings and add-ons writes (DN3DGame.con, DN3Ddefs.con,
// DN3Duser.con) and the templates of a new CON group (EGame.con, Euser.con, EDefs.con).
// Bytes are kept as they are; only the lines named below are added or changed.
namespace core {

// The game folder's GAME.CON, USER.CON and DEFS.CON (any letter case).
struct GameScripts {
    QByteArray game;
    QByteArray user;
    QByteArray defs;
};
// Nothing when one is missing; a script that is there but cannot be read (or is far larger
// than any real one) also sets error.
std::optional<GameScripts> readGameScripts(const QString& gameFolder, QString* error = nullptr);

// GAME.CON with its include lines naming DN3DDEFS.CON and DN3DUSER.CON and the add-on marker
// lines after them. Nothing when GAME.CON lacks either include line.
std::optional<QByteArray> workingGameScript(const QByteArray& game);
// GAME.CON with each section marker of the CON group editor on a comment line of its own
// just before the first actor of its section; the include lines name DEFS.CON and USER.CON.
// A section whose actors the script does not define gets no marker.
QByteArray groupGameScript(const QByteArray& game);

// The section markers of the CON group editor's game pane, each with the actors whose code
// the section holds.
struct SectionMarker {
    QString marker;
    QStringList actors;
};
const QList<SectionMarker>& gameSectionMarkers();

struct Template {
    QString name; // file name in the program folder
    QByteArray bytes;
};
// The six templates made from the scripts; nothing when GAME.CON cannot give a working script.
std::optional<QList<Template>> madeTemplates(const GameScripts& scripts);

// What installConTemplates did.
struct TemplatesInstalled {
    QStringList written;  // templates (re)written
    QStringList byHand;   // templates left alone: put into the program folder by hand
    QStringList failures; // templates that could not be written, with the reason
};

// Puts the templates for the game folder in place. A template is replaced only when it is
// the bundled one (bundled holds their bytes by name) or one made by this routine: noted in
// the program folder, or what the game folder's scripts make (a note cut short by a crash or
// a full disk); a template put there by hand, or missing, is left alone.
// With the three scripts in the game folder the templates are made from them; without them
// a template made from another game folder goes back to the bundled one.
TemplatesInstalled installConTemplates(const QString& programFolder, const QString& gameFolder,
                                       const QList<Template>& bundled);

// Whether the folder's template of that name is one edited by hand: there, and neither the
// bundled one nor one noted as made in that folder.
bool templateEditedByHand(const QString& folder, const Template& bundled);

// The bundled templates compiled into the program.
QList<Template> bundledTemplates();

} // namespace core
