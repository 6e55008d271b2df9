#include "setupfile/windows/SetupPage.h"

#include "core/windows/ui_helpers.h"

#include <QVBoxLayout>

namespace setupfile {

using core::named;

SetupPage::SetupPage(core::Program& program, QWidget* parent)
    : QWidget(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("SetupConfigPicture"));
    Frame6 = named<QGroupBox>(this, "Frame6", QStringLiteral("Video Modes"));
    Option13 = named<QRadioButton>(Frame6, "Option13", QStringLiteral("Standard 320 X 200"));
    Option14 = named<QRadioButton>(Frame6, "Option14", QStringLiteral("VESA 2.0 Mode"));
    Option4 = named<QRadioButton>(Frame6, "Option4", QStringLiteral("Screen Buffered 320 X 200"));
    Option1 = named<QRadioButton>(Frame6, "Option1", QStringLiteral("TSENG ET4000 Optimized 320 X 200 Only"));
    Option2 = named<QRadioButton>(Frame6, "Option2",
                                  QStringLiteral("Paradise WD90Cxx Optimized 320  X 200 Only"));
    Option3 = named<QRadioButton>(Frame6, "Option3", QStringLiteral(" S3 chipset Optimized 320 X 300 Only"));
    Option15 = named<QRadioButton>(Frame6, "Option15", QStringLiteral("Red/Blue 3D (320 X 200)"));
    cmbBoxSetupVesa = named<QComboBox>(Frame6, "cmbBoxSetupVesa");
    auto* l = new QVBoxLayout(Frame6);
    for (QWidget* w : std::initializer_list<QWidget*>{Option13, Option14, cmbBoxSetupVesa, Option4, Option1,
                                                      Option2, Option3, Option15})
        l->addWidget(w);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Frame6);
    page->addStretch();
}

} // namespace setupfile
