#pragma once

namespace core {

// Where the main window's button bar goes: the text tab strip, or the icon toolbar on one side.
enum class ButtonBarForm { Text, IconsTop, IconsBottom, IconsLeft, IconsRight };

// The form the preferences ask for: "Buttons with Text", or the icon toolbar at the
// alignment list index (0 top, 1 bottom, 2 left, 3 right; no selection counts as top).
ButtonBarForm buttonBarForm(bool buttonsWithText, int alignmentIndex);

// The main window laid out for one button-bar form. Measures are twips; window sizes are the
// outer size of the window, its frame, caption and menu bar included.
struct MainWindowDesign {
    int windowWidth = 0;
    int windowHeight = 0;
    int pagesLeft = 0;
    int pagesTop = 0;
    bool tabStripShown = false;
    bool toolbarShown = false;
    bool stripShown = false;   // Picture2, the thin strip across the top
    bool panelShown = false;   // SSPanel1, the bevelled line inside the strip
    int checkedAlignment = -1; // the Alignment menu item checked, -1 in the text form
};

MainWindowDesign mainWindowDesign(ButtonBarForm form);

// Fixed measures of the design, in twips.
namespace design {
inline constexpr int TabStripHeight = 405;
inline constexpr int StripHeight = 105; // Picture2
inline constexpr int ToolbarThickness = 450;
inline constexpr int PageWidth = 9375;
inline constexpr int PageHeight = 5700;
// What the window's frame, caption and menu bar take of its outer size.
inline constexpr int NonClientWidth = 120;
inline constexpr int NonClientHeight = 660;
} // namespace design

} // namespace core
