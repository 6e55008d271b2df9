/*
 * Shows a map's description in one window that is reused from map to map. A request brings the
 * window up and then replaces the text in the box; closing hides the window, so its size and place
 * carry over to the next request.
 */
#include "maps/windows/ViewMapTextFrm.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "maps/map_companions.h"
#include "platform/dosfs.h"

#include <QAction>
#include <QMenuBar>

namespace maps {

namespace dosfs = platform::dosfs;

ViewMapTextFrm::ViewMapTextFrm(core::Program& program) : m_program(program) {
    setObjectName(QStringLiteral("ViewMapTextFrm"));
    setWindowTitle(QStringLiteral("Viewing "));
    txtboxMapTxt = new QPlainTextEdit(this);
    txtboxMapTxt->setObjectName(QStringLiteral("txtboxMapTxt"));
    txtboxMapTxt->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtboxMapTxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtboxMapTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box fills the window whatever its size.
    setCentralWidget(txtboxMapTxt);
    mnuclose = menuBar()->addAction(QStringLiteral("&Close"));
    mnuclose->setObjectName(QStringLiteral("mnuclose"));
    resize(480, 360);

    connect(mnuclose, &QAction::triggered, this, [this] { mnuclose_Click(); });
}

void ViewMapTextFrm::showDescription(const QString& folder, const QString& mapFile) {
    // Centring once keeps the place the user has since dragged the window to.
    if (!m_shownBefore) {
        core::CenterForm(*this);
        m_shownBefore = true;
    }
    show();
    raise();
    // The whole text is replaced, so anything typed over the previous description is dropped here.
    txtboxMapTxt->setPlainText(shownDescription(folder, mapFile));
}

void ViewMapTextFrm::mnuclose_Click() {
    hide();
}

} // namespace maps
