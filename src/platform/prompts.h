#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// YesNoDefaultNo: Yes and No with No as the default button, for destructive commands.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information, Warning, Critical, Question };

struct FontChoice {
    QString family;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
};

// Message and input boxes and the standard file, folder, font and colour dialogs.
// Box texts use a single CR as line break; the real dialogs show it as a new line.
// Every chooser returns std::nullopt when the user cancels.
class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual Answer message(const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None) = 0;
    // An Ok box with the warning icon: how a failure is reported.
    void warn(const QString& title, const QString& text) {
        message(title, text, Buttons::Ok, Icon::Warning);
    }
    virtual std::optional<QString> inputText(const QString& title, const QString& prompt,
                                             const QString& defaultText = {}) = 0;
    // filter: "Configuration files (*.cfg);;All files (*)"; start: a folder or a file path.
    virtual std::optional<QString> openFile(const QString& title, const QString& start,
                                            const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& start,
                                            const QString& filter) = 0;
    // A folder that may be chosen or created.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& start) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
    virtual std::optional<unsigned> chooseColour(unsigned rgb) = 0;
};

} // namespace platform
