#pragma once

// First, so GoogleTest prints QStrings as text.
#include "support/qt_printers.h"

#include "addons/addons_state.h"
#include "addons/windows/AddonsPage.h"
#include "addons/windows/addon_engine.h"
#include "app/BRENVAMain.h"
#include "core/windows/Preferform.h"
#include "support/addon_builder.h"
#include "support/gui/program_fixture.h"

// A program whose add-on folder is an empty temporary folder the test fills.
struct AddonFixture {
    testsupport::ProgramFixture f;
    testsupport::TempFolder addons;

    AddonFixture() {
        program().core().paths.AddonPath = addons.path();
        program().core().paths.Duke3DPath = f.gameFolder();
        program().core().BackPath = f.dataFolder() + "/Back"; // as start-up sets it
        program().window<core::Preferform>().showerrormsg->setChecked(true);
    }

    core::Program& program() { return f.program(); }
    addons::AddonsPage& page() { return program().part<addons::AddonsPage>(); }
    addons::AddonsState& state() { return program().share<addons::AddonsState>(); }

    void add(const QString& tag, const testsupport::AddonBuilder& b = testsupport::AddonBuilder()) {
        b.writeTo(addons.path(), tag);
    }
    void load() { addons::LoadAddons(program()); }

    // The "Create Addon Error" report of a failed slot, answered Yes.
    void expectSlotFailure() {
        f.prompts.expectMessage(QStringLiteral("Non-Fatal Error"), platform::Answer::Yes);
    }
    QStringList shownTexts() const {
        QStringList out;
        for (const auto& s : f.prompts.shown())
            out << s.text.section(QLatin1Char('\r'), 0, 0);
        return out;
    }
};
