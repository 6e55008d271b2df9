/*
 * Builds a fixed-size dialog, a picture above a centred description, and gives it up again when it
 * closes. The constructor does all the filling, measuring and placing once, so nothing is laid out
 * anew later. Escape goes through close(), so it ends in closeEvent just as the title bar does,
 * and closeEvent alone arranges for the window to be discarded.
 */
#include "core/windows/aboutfrm.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "platform/dosfs.h"
#include "platform/gui/pictures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace core {

aboutfrm::aboutfrm(Program& program)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_program(program) {
    setObjectName(QStringLiteral("aboutfrm"));
    setWindowTitle(QStringLiteral("About Brennvale"));

    Picture = named<QLabel>(this, "Picture");
    const QPixmap picture = platform::loadPicture(
        platform::dosfs::join(program.programFolder(), QStringLiteral("pictures/about.png")));
    if (picture.isNull())
        Picture->setText(QStringLiteral("<h2>Brennvale</h2>"));
    else
        Picture->setPixmap(picture);
    Picture->setAlignment(Qt::AlignCenter);

    Description = named<QLabel>(this, "Description");
    Description->setWordWrap(true);
    Description->setAlignment(Qt::AlignCenter);
    Description->setTextFormat(Qt::RichText);
    Description->setText(QStringLiteral("<p><b>Brennvale %1</b></p>"
                                        "<p>Sets up and starts Duke Nukem 3D in single-player and "
                                        "DukeMatch games, and looks after "
                                        "what changes the game: user maps, RTS files, CON groups, "
                                        "game parameters and add-ons.</p>"
                                        "<p>The game and its tools run in DOSBox.</p>")
                             .arg(QStringLiteral("1.0")));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(12);
    layout->addWidget(Picture);
    auto* text = new QVBoxLayout;
    text->setContentsMargins(20, 0, 20, 0);
    text->addWidget(Description);
    layout->addLayout(text);
    // The width comes first because the wrapped text's height depends on it. It is taken in
    // logical pixels: a picture 1000 pixels wide with a device pixel ratio of 2 gives 500. Without
    // a picture the page is 400 wide.
    setFixedWidth(picture.isNull() ? 400 : int(picture.deviceIndependentSize().width()));
    adjustSize();
    // adjustSize has just found the height for that width; this freezes both.
    setFixedSize(size());
    CenterForm(*this);
}

void aboutfrm::keyPressEvent(QKeyEvent* event) {
    // Without a button of its own, Escape is the keyboard's way to close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void aboutfrm::closeEvent(QCloseEvent* event) {
    event->accept();
    // Discarded once the close has run its course; "&About" builds it afresh.
    Program* program = &m_program;
    // Discarding here directly would pull the window from under its own running handler, so a zero
    // timer leaves it to the next pass of the event loop. The lambda captures the program and not
    // this window, and the program as context object drops the call if it is destroyed first.
    QTimer::singleShot(0, program, [program] { program->discard<aboutfrm>(); });
}

} // namespace core
