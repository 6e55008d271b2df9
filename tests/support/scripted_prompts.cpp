/*
 * Answers an application's prompts from a queue that the test fills beforehand through the expect
 * calls. Each prompt is recorded in m_shown and then passed to next(), which takes the front entry
 * of m_script if it fits and otherwise fails the test. Only the front entry is looked at, so the
 * script must be in the order the prompts appear.
 */
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace testsupport {

using platform::Answer;

static const char* kindName(ScriptedPrompts::Kind k) {
    switch (k) {
    case ScriptedPrompts::Kind::Message:
        return "message box";
    case ScriptedPrompts::Kind::Input:
        return "input box";
    case ScriptedPrompts::Kind::OpenFile:
        return "open-file dialog";
    case ScriptedPrompts::Kind::SaveFile:
        return "save-file dialog";
    case ScriptedPrompts::Kind::Folder:
        return "folder picker";
    case ScriptedPrompts::Kind::Font:
        return "font dialog";
    case ScriptedPrompts::Kind::Colour:
        return "colour dialog";
    }
    // Reached only by a value outside the enum; the switch has no default.
    return "prompt";
}

// The expect calls append to the script and return the object, so that a test can chain them in
// the order it expects.
ScriptedPrompts& ScriptedPrompts::expectMessage(const QString& title, Answer answer) {
    m_script.push_back({Kind::Message, title, answer, {}, {}, {}});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectInput(std::optional<QString> a) {
    m_script.push_back({Kind::Input, {}, Answer::Ok, a, {}, {}});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectOpenFile(std::optional<QString> a) {
    m_script.push_back({Kind::OpenFile, {}, Answer::Ok, a, {}, {}});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectSaveFile(std::optional<QString> a) {
    m_script.push_back({Kind::SaveFile, {}, Answer::Ok, a, {}, {}});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectFolder(std::optional<QString> a) {
    m_script.push_back({Kind::Folder, {}, Answer::Ok, a, {}, {}});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectFont(std::optional<platform::FontChoice> a) {
    m_script.push_back({Kind::Font, {}, Answer::Ok, {}, a, {}});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectColour(std::optional<unsigned> a) {
    m_script.push_back({Kind::Colour, {}, Answer::Ok, {}, {}, a});
    return *this;
}

ScriptedPrompts::~ScriptedPrompts() {
    failUnasked();
}

void ScriptedPrompts::clear() {
    failUnasked();
    m_shown.clear();
}

// ADD_FAILURE does not stop the test, so all leftovers are reported. Emptying the script
// afterwards keeps the destructor from reporting them again after clear().
void ScriptedPrompts::failUnasked() {
    for (const Expected& e : m_script)
        ADD_FAILURE() << "Scripted " << kindName(e.kind)
                      << (e.title.isEmpty() ? std::string() : " \"" + e.title.toStdString() + "\"")
                      << " was never asked for";
    m_script.clear();
}

// Font and colour prompts are recorded without a title and give an empty string here, so the
// positions match those of shown().
QStringList ScriptedPrompts::shownTitles() const {
    QStringList t;
    for (const Shown& s : m_shown)
        t << s.title;
    return t;
}

// Returns the matching entry, or nullptr after failing the test. The pointer is to m_current and
// holds only until the next match overwrites it.
const ScriptedPrompts::Expected* ScriptedPrompts::next(Kind kind, const QString& title,
                                                       const QString& text) {
    // Runs before the script is looked at, so a prompt raised from within it takes its entry
    // first.
    if (whileShown)
        whileShown();
    // An empty scripted title fits any prompt. Only message boxes are scripted with one, so the
    // others match by kind alone. A mismatch leaves the front entry in place, to be reported later
    // as never asked for.
    if (m_script.empty() || m_script.front().kind != kind ||
        (!m_script.front().title.isEmpty() && m_script.front().title != title)) {
        ADD_FAILURE() << "Unexpected " << kindName(kind) << " \"" << title.toStdString() << "\": "
                      << QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString();
        return nullptr;
    }
    // Copied before the pop, which destroys the queue's own entry.
    m_current = m_script.front();
    m_script.pop_front();
    return &m_current;
}

Answer ScriptedPrompts::message(const QString& title, const QString& text,
                                platform::Buttons buttons, platform::Icon) {
    m_shown.push_back({Kind::Message, title, text, buttons});
    const Expected* e = next(Kind::Message, title, text);
    if (!e) {
        // The unexpected box gets the most negative answer its buttons offer; with Ok alone that
        // is Ok.
        switch (buttons) {
        case platform::Buttons::Ok:
            return Answer::Ok;
        case platform::Buttons::OkCancel:
        case platform::Buttons::YesNoCancel:
            return Answer::Cancel;
        case platform::Buttons::YesNo:
        case platform::Buttons::YesNoDefaultNo:
            return Answer::No;
        }
    }
    return e->answer;
}

std::optional<QString> ScriptedPrompts::inputText(const QString& title, const QString& prompt,
                                                  const QString&) {
    m_shown.push_back({Kind::Input, title, prompt});
    const Expected* e = next(Kind::Input, QString(), prompt);
    // An unexpected prompt and a scripted cancel both give nullopt; only the recorded test failure
    // tells them apart.
    return e ? e->text : std::nullopt;
}

std::optional<QString> ScriptedPrompts::openFile(const QString& title, const QString& start,
                                                 const QString&) {
    m_shown.push_back({Kind::OpenFile, title, start});
    const Expected* e = next(Kind::OpenFile, QString(), start);
    return e ? e->text : std::nullopt;
}

std::optional<QString> ScriptedPrompts::saveFile(const QString& title, const QString& start,
                                                 const QString&) {
    m_shown.push_back({Kind::SaveFile, title, start});
    const Expected* e = next(Kind::SaveFile, QString(), start);
    return e ? e->text : std::nullopt;
}

std::optional<QString> ScriptedPrompts::chooseFolder(const QString& title, const QString& start) {
    m_shown.push_back({Kind::Folder, title, start});
    const Expected* e = next(Kind::Folder, QString(), start);
    return e ? e->text : std::nullopt;
}

// The current font's family is recorded as the shown text, as this prompt has no title or text of
// its own.
std::optional<platform::FontChoice> ScriptedPrompts::chooseFont(const platform::FontChoice& c) {
    m_shown.push_back({Kind::Font, {}, c.family});
    const Expected* e = next(Kind::Font, QString(), c.family);
    return e ? e->font : std::nullopt;
}

std::optional<unsigned> ScriptedPrompts::chooseColour(unsigned) {
    m_shown.push_back({Kind::Colour, {}, {}});
    const Expected* e = next(Kind::Colour, QString(), QString());
    return e ? e->colour : std::nullopt;
}

} // namespace testsupport
