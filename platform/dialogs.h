#pragma once

#include <QString>

#include "platform/core/idialogs.h"

class QWidget;

// The three message boxes over QMessageBox: modal, centred on the screen, French stock texts.
class QtDialogs : public IDialogs {
public:
    QtDialogs() = default;

    void Erreur(const std::string& text) override;
    void Message(const std::string& text) override;
    bool Avertissement(const std::string& text) override;

    // Caption of the plain box: the running program's file name without its folder.
    static QString ProgramCaption();
};
