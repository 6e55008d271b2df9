/*
 * Filters a line edit while the user edits it: refused characters are cut out, the cursor keeps
 * its place and a tooltip names them.
 */
#include "setupfile/windows/cfg_text_box.h"

#include "setupfile/cfg_text.h"

#include <QLineEdit>
#include <QToolTip>

namespace setupfile {

void refuseCfgUnfitCharacters(QLineEdit* box) {
    // Only what the user types or pastes: a text the program puts in stays as it is.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString refused = cfgTextRefused(text);
        if (refused.isEmpty())
            return;
        QString kept;
        // Only refused characters left of the cursor move it. If x is refused and ab becomes axb
        // with the cursor at 2, the text goes back to ab and the cursor to 1.
        int cursor = box->cursorPosition();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (refused.contains(text[i])) {
                if (i < box->cursorPosition())
                    --cursor;
            } else {
                kept += text[i];
            }
        }
        // setText() does not emit textEdited, so this handler is not entered again, but it moves
        // the cursor to the end.
        box->setText(kept);
        box->setCursorPosition(cursor);
        QStringList shown;
        for (QChar c : refused)
            shown << (c < u' ' ? QStringLiteral("(control character)") : QString(c));
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                           QStringLiteral("DUKE3D.CFG cannot hold these characters, left out: ") +
                               shown.join(QLatin1Char(' ')),
                           box);
    });
}

} // namespace setupfile
