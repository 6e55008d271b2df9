#include "maps/windows/MapsPage.h"

#include <QVBoxLayout>

namespace maps {

MapsPage::MapsPage(core::Program& program, QWidget* parent)
    : QWidget(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("MapPicture"));
    new QVBoxLayout(this);
}

} // namespace maps
