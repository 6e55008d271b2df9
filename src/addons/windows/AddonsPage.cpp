#include "addons/windows/AddonsPage.h"

#include <QVBoxLayout>

namespace addons {

AddonsPage::AddonsPage(core::Program& program, QWidget* parent)
    : QWidget(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("AddonPicture"));
    new QVBoxLayout(this);
}

} // namespace addons
