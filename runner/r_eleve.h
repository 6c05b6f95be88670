#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class GlyphButton;
class IDialogs;
class QLabel;
class TMaskEdit;
struct U_Commun;

// The student name dialog. It closes only on a name whose first six characters are capitals A to
// Z, confirmed by Enter in the field or by OK; NomEleve then holds the field's 15 positions.
class TF_ELEVE : public QDialog {
    Q_OBJECT
public:
    TF_ELEVE(U_Commun& commun, IDialogs& dialogs, QWidget* parent = nullptr);

    void FormShow();
    bool FormCloseQuery() const { return permission_; }
    void ME_ELEVEExit();
    void ME_ELEVEKeyPress(char16_t& key);
    void BitBtn1Click();

    // The name check: at least six characters, each of the first six "A" to "Z" or "_".
    static bool NomValide(const QString& text);

    QLabel* Label1;
    QLabel* Label2;
    TMaskEdit* ME_ELEVE;
    GlyphButton* BitBtn1;

    static const char* const kMessageNom;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    // Runs the name check; true when it passed.
    bool Verifie();

    U_Commun& commun_;
    IDialogs& dialogs_;
    bool permission_ = false;
    // The text that last passed the check; it still counts while the field holds it.
    std::optional<QString> verifie_;
    bool NomDejaVerifie() const;
};
