#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace ovs {

enum class MsgIcon { None, Information, Warning, Error, Question };
// QuitOrBack: "Quitter quand même" answers Ok, "Revenir au jeu" (the default) Cancel.
enum class MsgButtons { Ok, OkCancel, QuitOrBack };
enum class MsgResult { Ok, Cancel };

// Modal message boxes and the text prompt, behind one seam so that tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Title empty means the game's default title.
    virtual MsgResult MsgBox(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = {},
                             MsgButtons buttons = MsgButtons::Ok) = 0;
    // The answer typed, or nothing when the player cancelled the prompt.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultAnswer) = 0;

    static std::unique_ptr<Dialogs> makeDefault();
};

inline constexpr const char* DefaultDialogTitle = "OVS";

// Shorthands used by the screens.
MsgResult MsgBox(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = {},
                 MsgButtons buttons = MsgButtons::Ok);
std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer);

} // namespace ovs
