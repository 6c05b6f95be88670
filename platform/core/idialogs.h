#pragma once

#include <string>

// The three modal message boxes of the form programs. Texts are UTF-8.
// The Qt implementation lives in platform/dialogs.h; tests use tests/support/fake_dialogs.h.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Error box: caption "Erreur", error icon, one "&OK".
    virtual void Erreur(const std::string& text) = 0;
    // Plain box: no icon, one "&OK", the running program's file name as caption.
    virtual void Message(const std::string& text) = 0;
    // Warning box: caption "Avertissement", "&Oui" (default) and "&Non".
    // True for Oui; Escape answers Non; closing the box any other way counts as Oui.
    virtual bool Avertissement(const std::string& text) = 0;
};
