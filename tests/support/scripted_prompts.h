#pragma once

#include "platform/prompts.h"

#include <QList>
#include <deque>
#include <functional>

namespace testsupport {

// Prompts that answer from a script. A prompt that the script did not expect fails
// the running test and gets the cancelling answer, so a test never blocks. A scripted
// answer that was never asked for fails the test too, when the script is cleared or
// dropped at the end of the test.
class ScriptedPrompts : public platform::Prompts {
  public:
    ScriptedPrompts() = default;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;
    ~ScriptedPrompts() override;

    enum class Kind { Message, Input, OpenFile, SaveFile, Folder, Font, Colour };

    struct Shown {
        Kind kind;
        QString title;
        QString text;
        platform::Buttons buttons = platform::Buttons::Ok;
    };

    // Expect a message box whose title is `title` (empty: any title); answer it.
    ScriptedPrompts& expectMessage(const QString& title,
                                   platform::Answer answer = platform::Answer::Ok);
    // Expect an input box, a file, folder chooser...; nullopt answers "cancel".
    ScriptedPrompts& expectInput(std::optional<QString> answer);
    ScriptedPrompts& expectOpenFile(std::optional<QString> answer);
    ScriptedPrompts& expectSaveFile(std::optional<QString> answer);
    ScriptedPrompts& expectFolder(std::optional<QString> answer);
    ScriptedPrompts& expectFont(std::optional<platform::FontChoice> answer);
    ScriptedPrompts& expectColour(std::optional<unsigned> answer);

    // Run as each prompt is shown, e.g. to put a real dialog over the asking window.
    std::function<void()> whileShown;

    // Every prompt shown so far, in order.
    const QList<Shown>& shown() const { return m_shown; }
    QStringList shownTitles() const;
    bool allAnswered() const { return m_script.empty(); }
    // Starts a new script; answers still waiting fail the test.
    void clear();

    platform::Answer message(const QString& title, const QString& text, platform::Buttons buttons,
                             platform::Icon icon) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& start,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& start,
                                    const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& start) override;
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& current) override;
    std::optional<unsigned> chooseColour(unsigned rgb) override;

  private:
    struct Expected {
        Kind kind;
        QString title;
        platform::Answer answer = platform::Answer::Ok;
        std::optional<QString> text;
        std::optional<platform::FontChoice> font;
        std::optional<unsigned> colour;
    };
    const Expected* next(Kind kind, const QString& title, const QString& text);
    void failUnasked();

    std::deque<Expected> m_script;
    Expected m_current;
    QList<Shown> m_shown;
};

} // namespace testsupport
