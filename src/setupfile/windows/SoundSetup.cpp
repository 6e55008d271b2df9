/*
 * Builds the sound card dialog and converts between its widgets and a SoundSettings value.
 * settings() reads the widgets and showSettings() fills them, so a new field has to be added to
 * both. The five lists are exchanged as list indexes, while rate, bits, channels and voices are
 * plain numbers. Choices made by the user are registered with choosing() under the configuration
 * line they affect, and m_kept from the base class goes out with the settings.
 */
#include "setupfile/windows/SoundSetup.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace setupfile {

using core::named;

namespace {

// The frame becomes the button's parent, which is what makes the options of one frame exclude each
// other and leaves the other frames alone.
QRadioButton* option(QWidget* frame, const char* name, const char* caption) {
    return named<QRadioButton>(frame, name, QString::fromLatin1(caption));
}

} // namespace

SoundSetup::SoundSetup(core::Program& program)
    : CardDialogOf(program, QStringLiteral("SoundSetup"),
                   QStringLiteral("Duke Nukem 3D Sound Setup Up"), QStringLiteral("Sound Card"),
                   soundCardNames()) {
    Combo2 = named<QComboBox>(this, "Combo2");
    core::addItems(Combo2, blasterAddresses());
    Combo4 = named<QComboBox>(this, "Combo4");
    core::addItems(Combo4, blasterInterrupts());
    Combo3 = named<QComboBox>(this, "Combo3");
    core::addItems(Combo3, blasterDma8Channels());
    Combo5 = named<QComboBox>(this, "Combo5");
    core::addItems(Combo5, blasterDma16Channels());
    // -1 removes the selection that filling a list makes, so settings() reports -1 for a list in
    // which nothing has been picked.
    for (QComboBox* list : {Combo1, Combo2, Combo4, Combo3, Combo5})
        list->setCurrentIndex(-1);
    Combo2->setToolTip(QStringLiteral("Base address"));
    Combo4->setToolTip(QStringLiteral("Interrupt"));
    Combo3->setToolTip(QStringLiteral("8-bit DMA channel"));
    Combo5->setToolTip(QStringLiteral("16-bit DMA channel"));

    Frame1 = named<QGroupBox>(this, "Frame1", QStringLiteral("Sampling Rate"));
    Option3 = option(Frame1, "Option3", "8 Khz");
    Option4 = option(Frame1, "Option4", "11 Khz");
    Option5 = option(Frame1, "Option5", "16 Khz");
    Option6 = option(Frame1, "Option6", "22 Khz");
    // One option per frame is checked from the start; settings() would read a frame without a
    // checked option as its last alternative anyway, here 22000.
    Option6->setChecked(true);
    auto* rates = new QVBoxLayout(Frame1);
    for (QWidget* w : std::initializer_list<QWidget*>{Option3, Option4, Option5, Option6})
        rates->addWidget(w);

    Frame2 = named<QGroupBox>(this, "Frame2", QStringLiteral("Mixing Bits"));
    Option1 = option(Frame2, "Option1", "8 Bits");
    Option2 = option(Frame2, "Option2", "16 Bits");
    Option2->setChecked(true);
    auto* bits = new QVBoxLayout(Frame2);
    bits->addWidget(Option1);
    bits->addWidget(Option2);
    bits->addStretch();

    Frame3 = named<QGroupBox>(this, "Frame3", QStringLiteral("Channels Select"));
    Option8 = option(Frame3, "Option8", "Mono");
    Option7 = option(Frame3, "Option7", "Stereo");
    Option7->setChecked(true);
    Check1 = named<QCheckBox>(Frame3, "Check1", QStringLiteral("Reverse Channels"));
    // Setting the box to partially checked by code turns its tristate mode on. Once the state
    // moves to checked or unchecked, the mode is switched off again, so the user cannot click back
    // to the middle state. From partial, the first click gives checked, the next unchecked, then
    // checked again.
    connect(Check1, &QCheckBox::stateChanged, this, [this](int state) {
        if (state != Qt::PartiallyChecked)
            Check1->setTristate(false);
    });
    auto* channels = new QVBoxLayout(Frame3);
    channels->addWidget(Option8);
    channels->addWidget(Option7);
    channels->addWidget(Check1);
    channels->addStretch();

    Label2 = named<QLabel>(this, "Label2", QStringLiteral("Number of Voices to Mix"));
    Slider1 = named<QSlider>(this, "Slider1");
    Slider1->setOrientation(Qt::Horizontal);
    // The slider clamps to this range, so a stored count of 12 would be shown as 8 and 0 as 1.
    Slider1->setRange(1, 8);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setValue(8);
    Text1 = named<QLineEdit>(this, "Text1");
    Text1->setMaximumWidth(48);
    // The connection below is not made yet, so the starting value has to be copied into the text
    // by hand.
    Text1->setText(QString::number(Slider1->value()));
    // Typing into Text1 does not move the slider; moving the slider shows its position.
    connect(Slider1, &QSlider::valueChanged, this,
            [this](int value) { Text1->setText(QString::number(value)); });

    choosing(Combo1, &QComboBox::activated, CardLine::SoundCard);
    // clicked is used rather than toggled because showSettings checks options by code, and that
    // must not count as the user's choice.
    for (QRadioButton* rate : {Option3, Option4, Option5, Option6})
        choosing(rate, &QRadioButton::clicked, CardLine::MixRate);
    for (QRadioButton* bits : {Option1, Option2})
        choosing(bits, &QRadioButton::clicked, CardLine::Bits);
    for (QRadioButton* channels : {Option8, Option7})
        choosing(channels, &QRadioButton::clicked, CardLine::Channels);
    choosing(Check1, &QCheckBox::clicked, CardLine::ReverseStereo);
    // actionTriggered comes from the user's handling of the slider, by mouse or keyboard; setValue
    // does not emit it, unlike valueChanged.
    choosing(Slider1, &QSlider::actionTriggered, CardLine::Voices);

    addSetAndCancel();

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Combo1, 0, 1, 1, 3);
    auto* hardware = new QHBoxLayout;
    // The row reads address, interrupt, 8-bit DMA, 16-bit DMA, which is why Combo4 stands before
    // Combo3 here and in the tab order of creation.
    for (QComboBox* list : {Combo2, Combo4, Combo3, Combo5})
        hardware->addWidget(list);
    layout->addLayout(hardware, 1, 0, 1, 4);
    layout->addWidget(Frame1, 2, 0);
    layout->addWidget(Frame2, 2, 1);
    layout->addWidget(Frame3, 2, 2, 1, 2);
    layout->addWidget(Label2, 3, 0);
    layout->addWidget(Slider1, 3, 1, 1, 2);
    layout->addWidget(Text1, 3, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons, 4, 0, 1, 4);

    adjustSize();
    core::CenterForm(*this);
}

SoundSettings SoundSetup::settings() const {
    SoundSettings s;
    s.card = Combo1->currentIndex();
    s.address = Combo2->currentIndex();
    s.interrupt = Combo4->currentIndex();
    s.dma8 = Combo3->currentIndex();
    s.dma16 = Combo5->currentIndex();
    // The rates are the round numbers 8000, 11000, 16000 and 22000, not 11025 or 22050. The last
    // one is also the result when none of the first three options is checked.
    s.mixRate = Option3->isChecked()   ? 8000
                : Option4->isChecked() ? 11000
                : Option5->isChecked() ? 16000
                                       : 22000;
    s.bits = Option1->isChecked() ? 8 : 16;
    s.channels = Option8->isChecked() ? 1 : 2;
    s.voices = Slider1->value();
    // The codes do not follow Qt's own numbering, in which partially checked is 1 and checked is
    // 2, so casting the state would swap the two.
    s.reverseStereo = Check1->checkState() == Qt::Checked            ? 1
                      : Check1->checkState() == Qt::PartiallyChecked ? 2
                                                                     : 0;
    s.kept = m_kept;
    return s;
}

// A number without an option of its own falls to the last choice: a mixRate of 44100 checks
// Option6 and would be read back as 22000. Likewise bits other than 8 show as 16, and channels
// other than 1 as stereo.
void SoundSetup::showSettings(const SoundSettings& s) {
    Combo1->setCurrentIndex(s.card);
    Combo2->setCurrentIndex(s.address);
    Combo4->setCurrentIndex(s.interrupt);
    Combo3->setCurrentIndex(s.dma8);
    Combo5->setCurrentIndex(s.dma16);
    (s.mixRate == 8000    ? Option3
     : s.mixRate == 11000 ? Option4
     : s.mixRate == 16000 ? Option5
                          : Option6)
        ->setChecked(true);
    (s.bits == 8 ? Option1 : Option2)->setChecked(true);
    (s.channels == 1 ? Option8 : Option7)->setChecked(true);
    Slider1->setValue(s.voices);
    // Code 2 shows as the middle state, which also turns tristate on; the handler in the
    // constructor turns it off again when the state changes.
    Check1->setCheckState(s.reverseStereo == 2   ? Qt::PartiallyChecked
                          : s.reverseStereo == 1 ? Qt::Checked
                                                 : Qt::Unchecked);
}

} // namespace setupfile
