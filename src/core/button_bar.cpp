/*
 * Turns the button preferences into a form, then the form into fixed measures and visibility
 * flags; neither function keeps state or touches a window.
 */
#include "core/button_bar.h"

namespace core {

ButtonBarForm buttonBarForm(bool buttonsWithText, int alignmentIndex) {
    if (buttonsWithText)
        return ButtonBarForm::Text;
    switch (alignmentIndex) {
    case 1:
        return ButtonBarForm::IconsBottom;
    case 2:
        return ButtonBarForm::IconsLeft;
    case 3:
        return ButtonBarForm::IconsRight;
    // Index 0 ends here, and so does a value outside 1 to 3, such as -1 or 7.
    default:
        return ButtonBarForm::IconsTop;
    }
}

MainWindowDesign mainWindowDesign(ButtonBarForm form) {
    using namespace design;
    MainWindowDesign d;
    // Text and IconsTop keep these four measures; the other cases override them.
    d.windowWidth = 9500;
    d.windowHeight = 6975;
    d.pagesLeft = 20;
    d.pagesTop = 600;
    if (form == ButtonBarForm::Text) {
        d.tabStripShown = true;
        return d;
    }
    d.toolbarShown = true;
    d.stripShown = true;
    switch (form) {
    case ButtonBarForm::IconsTop:
        d.panelShown = true;
        d.checkedAlignment = 0;
        break;
    case ButtonBarForm::IconsBottom:
        // The hidden tab strip's height still counts.
        d.windowHeight = 6975 - TabStripHeight + ToolbarThickness;
        d.pagesTop = StripHeight;
        d.checkedAlignment = 1;
        break;
    case ButtonBarForm::IconsLeft:
    case ButtonBarForm::IconsRight:
        // 6975 - (405 + 105) = 6465, as the toolbar stands beside the pages.
        d.windowHeight = 6975 - (TabStripHeight + StripHeight);
        d.windowWidth = form == ButtonBarForm::IconsLeft ? 9950 : 10000;
        // On the left the toolbar pushes the pages to 20 + 450 = 470.
        d.pagesLeft = form == ButtonBarForm::IconsLeft ? 20 + ToolbarThickness : 20;
        d.pagesTop = StripHeight;
        d.checkedAlignment = form == ButtonBarForm::IconsLeft ? 2 : 3;
        break;
    // Text has already returned above.
    case ButtonBarForm::Text:
        break;
    }
    return d;
}

} // namespace core
