/*
 * Builds the text of a whole config file in memory, so a test can work on it without a disk file.
 * One function holds the file as a list of bare lines. The two text builders take a fresh list
 * from it on each call, join it with the chosen line end and close the last line with the same
 * end; one of them first leaves out the lines its caller rejects. No state is shared between
 * calls. The namespace matters, because testfixture has functions of the same names with a
 * different file, for example ScreenSize 48 there and 4 here.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// A DUKE3D.CFG as the game's setup program lays it out: sections, comment blocks naming
// keys without " =", one blank before each "=", mixed letter case in key names.
inline QStringList setupProgramCfgLines() {
    // Lines carry no line end of their own, as the join adds it. Some quoted values are characters
    // that also have a meaning in the file's layout: "=" for Enlarge_Screen, ";" for
    // Previous_Weapon, "[" and "]" for the Inventory pair. A reader that looks for these without
    // minding the quotes cuts the line in the wrong place. Order counts too: Run stands before
    // AutoRun, so a search for the first "Run =" lands on Run, although "AutoRun =" holds the same
    // text.
    return {
        QStringLiteral("[Setup]"),
        QStringLiteral("SetupVersion = \"1.3D\""),
        QString(),
        QStringLiteral("[Screen Setup]"),
        QStringLiteral(";"),
        QStringLiteral(";ScreenMode"),
        QStringLiteral(";  0 for 320 x 200"),
        QStringLiteral(";  1 for VESA"),
        QStringLiteral("; "),
        QStringLiteral("ScreenMode = 1"),
        QStringLiteral("ScreenWidth = 640"),
        QStringLiteral("ScreenHeight = 480"),
        QStringLiteral("ScreenSize = 4"),
        QString(),
        QStringLiteral("[KeyDefinitions]"),
        QStringLiteral("Move_Forward = \"Up\" \"Kpad8\""),
        QStringLiteral("Move_Backward = \"Down\" \"Kpad2\""),
        QStringLiteral("Turn_Left = \"Left\" \"Kpad4\""),
        QStringLiteral("Turn_Right = \"Right\" \"KPad6\""),
        QStringLiteral("Strafe = \"LAlt\" \"RAlt\""),
        QStringLiteral("Fire = \"LCtrl\" \"RCtrl\""),
        QStringLiteral("Open = \"Space\" \"\""),
        QStringLiteral("Run = \"LShift\" \"RShift\""),
        QStringLiteral("AutoRun = \"CapLck\" \"\""),
        QStringLiteral("Jump = \"A\" \"/\""),
        QStringLiteral("Crouch = \"Z\" \"\""),
        QStringLiteral("Look_Up = \"PgUp\" \"Kpad9\""),
        QStringLiteral("Look_Down = \"PgDn\" \"Kpad3\""),
        QStringLiteral("Look_Left = \"Insert\" \"Kpad7\""),
        QStringLiteral("Look_Right = \"Delete\" \"Kpad1\""),
        QStringLiteral("Strafe_Left = \",\" \"\""),
        QStringLiteral("Strafe_Right = \".\" \"\""),
        QStringLiteral("Aim_Up = \"Home\" \"\""),
        QStringLiteral("Aim_Down = \"End\" \"\""),
        QStringLiteral("Weapon_1 = \"1\" \"\""),
        QStringLiteral("Weapon_2 = \"2\" \"\""),
        QStringLiteral("Weapon_3 = \"3\" \"\""),
        QStringLiteral("Weapon_4 = \"4\" \"\""),
        QStringLiteral("Weapon_5 = \"5\" \"\""),
        QStringLiteral("Weapon_6 = \"6\" \"\""),
        QStringLiteral("Weapon_7 = \"7\" \"\""),
        QStringLiteral("Weapon_8 = \"8\" \"\""),
        QStringLiteral("Weapon_9 = \"9\" \"\""),
        QStringLiteral("Weapon_10 = \"0\" \"\""),
        QStringLiteral("Inventory = \"Enter\" \"KpdEnt\""),
        QStringLiteral("Inventory_Left = \"[\" \"\""),
        QStringLiteral("Inventory_Right = \"]\" \"\""),
        QStringLiteral("Holo_Duke = \"H\" \"\""),
        QStringLiteral("Jetpack = \"J\" \"\""),
        QStringLiteral("NightVision = \"N\" \"\""),
        QStringLiteral("MedKit = \"M\" \"\""),
        QStringLiteral("TurnAround = \"BakSpc\" \"\""),
        QStringLiteral("SendMessage = \"T\" \"\""),
        QStringLiteral("Map = \"Tab\" \"\""),
        QStringLiteral("Shrink_Screen = \"-\" \"Kpad-\""),
        QStringLiteral("Enlarge_Screen = \"=\" \"Kpad+\""),
        QStringLiteral("Center_View = \"Kpad5\" \"\""),
        QStringLiteral("Holster_Weapon = \"ScrLck\" \"\""),
        QStringLiteral("Show_Opponents_Weapon = \"W\" \"\""),
        QStringLiteral("Map_Follow_Mode = \"F\" \"\""),
        QStringLiteral("See_Coop_View = \"K\" \"\""),
        QStringLiteral("Mouse_Aiming = \"U\" \"\""),
        QStringLiteral("Toggle_Crosshair = \"I\" \"\""),
        QStringLiteral("Steroids = \"R\" \"\""),
        QStringLiteral("Quick_Kick = \"`\" \"\""),
        QStringLiteral("Next_Weapon = \"'\" \"\""),
        QStringLiteral("Previous_Weapon = \";\" \"\""),
        QString(),
        QStringLiteral("[Controls]"),
        QStringLiteral("ControllerType = 1"),
        QStringLiteral("JoystickPort = 0"),
        QStringLiteral("MouseSensitivity = 32768"),
        QStringLiteral("EnableRudder = 0"),
        QStringLiteral("MouseAiming = 0"),
        QStringLiteral(";"),
        QStringLiteral("; Mouse"),
        QStringLiteral(";"),
        QStringLiteral("MouseButton0 = \"Fire\""),
        QStringLiteral("MouseButtonClicked0 = \"\""),
        QStringLiteral("MouseButton1 = \"Strafe\""),
        QStringLiteral("MouseButtonClicked1 = \"Open\""),
        QStringLiteral("MouseButton2 = \"Move_Forward\""),
        QStringLiteral("MouseButtonClicked2 = \"\""),
        QStringLiteral("JoystickButton0 = \"Fire\""),
        QStringLiteral("JoystickButtonClicked0 = \"\""),
        QStringLiteral("JoystickButton1 = \"Strafe\""),
        QStringLiteral("JoystickButtonClicked1 = \"Inventory\""),
        QStringLiteral("JoystickButton2 = \"Run\""),
        QStringLiteral("JoystickButtonClicked2 = \"\""),
        QStringLiteral("JoystickButton3 = \"Open\""),
        QStringLiteral("JoystickButtonClicked3 = \"\""),
        QStringLiteral("JoystickButton4 = \"Aim_Up\""),
        QStringLiteral("JoystickButtonClicked4 = \"\""),
        QStringLiteral("JoystickButton5 = \"Look_Right\""),
        QStringLiteral("JoystickButtonClicked5 = \"\""),
        QStringLiteral("JoystickButton6 = \"Aim_Down\""),
        QStringLiteral("JoystickButtonClicked6 = \"\""),
        QStringLiteral("JoystickButton7 = \"Look_Left\""),
        QStringLiteral("JoystickButtonClicked7 = \"\""),
        QStringLiteral("JoystickDigitalAxes3_0 = \"\""),
        QStringLiteral("GamePadDigitalAxes0_0 = \"Turn_Left\""),
        QStringLiteral("GamePadDigitalAxes0_1 = \"Turn_Right\""),
        QStringLiteral("GamePadDigitalAxes1_0 = \"Move_Forward\""),
        QStringLiteral("GamePadDigitalAxes1_1 = \"Move_Backward\""),
        QString(),
        QStringLiteral("[Misc]"),
        QStringLiteral("Executions = 12"),
        QStringLiteral("RunMode = 1"),
        QStringLiteral("Crosshairs = 1"),
    };
}

// The end added after the join closes the last line, so the text finishes with "Crosshairs =
// 1\r\n" and whatever a test appends starts on a line of its own. Pass "\n" for a file with LF
// ends; the content of the lines stays the same.
inline QString setupProgramCfg(const QString& lineEnd = QStringLiteral("\r\n")) {
    return setupProgramCfgLines().join(lineEnd) + lineEnd;
}

// The fixture with the lines for which `drop` returns true left out.
template <typename Pred>
QString setupProgramCfgWithout(Pred drop, const QString& lineEnd = QStringLiteral("\r\n")) {
    // Kept lines stay in file order, so the remaining keys are still found under their headings.
    QStringList lines;
    // The predicate sees each line once and without its line end, headings, comments and blank
    // lines included. A check for the prefix "Run" therefore drops "RunMode = 1" in [Misc] as
    // well; the prefix "Run =" drops the key alone.
    for (const QString& line : setupProgramCfgLines())
        if (!drop(line))
            lines.append(line);
    // If every line is rejected, the join is empty and the result is one bare line end, not an
    // empty string. Dropping a heading alone puts its keys under the section before it.
    return lines.join(lineEnd) + lineEnd;
}

} // namespace testsupport
