#include "core/windows/TitlePage.h"

#include "core/windows/ui_helpers.h"

#include <QVBoxLayout>

namespace core {

TitlePage::TitlePage(Program& program, QWidget* parent)
    : QWidget(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("Title"));
    TitlePicture = named<QLabel>(this, "TitlePicture");
    TitlePicture->setAlignment(Qt::AlignCenter);
    TitlePicture->setText(QStringLiteral("<h1>Brennvale</h1><p>Set up, launch and extend Duke Nukem 3D</p>"));
    (new QVBoxLayout(this))->addWidget(TitlePicture);
}

} // namespace core
