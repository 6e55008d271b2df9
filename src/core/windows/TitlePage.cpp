#include "core/windows/TitlePage.h"

#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "platform/dosfs.h"
#include "platform/gui/pictures.h"

#include <QPixmap>
#include <QVBoxLayout>

namespace core {

TitlePage::TitlePage(Program& program, QWidget* parent) : QWidget(parent), m_program(program) {
    setObjectName(QStringLiteral("Title"));
    // The picture's own night colour around it, should the page be larger than the picture.
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x0e, 0x0f, 0x14));
    dark.setColor(QPalette::WindowText, QColor(0xd6, 0xd9, 0xe0));
    setPalette(dark);

    TitlePicture = named<QLabel>(this, "TitlePicture");
    TitlePicture->setAlignment(Qt::AlignCenter);
    // The largest picture of the window: decoded while the other pages are built.
    m_picture = std::make_unique<platform::PictureLoading>(
        platform::dosfs::join(program.programFolder(), QStringLiteral("pictures/title.png")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TitlePicture);
}

TitlePage::~TitlePage() = default;

void TitlePage::showPicture() {
    if (!m_picture)
        return;
    const QPixmap picture = m_picture->take();
    m_picture.reset();
    if (picture.isNull())
        TitlePicture->setText(
            QStringLiteral("<h1>Brennvale</h1><p>Front end for Duke Nukem 3D</p>"));
    else
        TitlePicture->setPixmap(picture);
}

void TitlePage::showEvent(QShowEvent* event) {
    showPicture();
    QWidget::showEvent(event);
}

} // namespace core
