#pragma once

#include <QWidget>

#include <functional>

class BevelPanel;
class IDialogs;
class Label;
class SpeedButton;
class TF_MAIN;
class TR_FRESULT;
struct U_Commun;

// The tool window: previous, next, help and quit, and the question counter. It stays on top at the
// bottom of the screen and refuses every close request.
class TRF_Outils : public QWidget {
    Q_OBJECT
public:
    struct Liens {
        TF_MAIN* F_MAIN = nullptr;
        QWidget* Visio = nullptr;
        TR_FRESULT* R_FRESULT = nullptr;
        std::function<void()> Demande_Aide;  // the help request of the help button and F1
    };

    TRF_Outils(U_Commun& commun, IDialogs& dialogs, QWidget* parent = nullptr);
    void Relie(Liens liens);

    BevelPanel* Panel1;
    SpeedButton* SB_Prec;
    SpeedButton* SB_Suiv;
    SpeedButton* SB_Aide;
    Label* NumQst;
    SpeedButton* SB_Quit;

    // Bits 8 previous, 4 next, 2 help, 1 quit; the other bits are not looked at.
    void Etat_Boutons(unsigned masque);
    void Affiche_Numero();

    bool FormCloseQuery() const { return false; }
    void SB_PrecClick();
    void SB_SuivClick();
    void SB_AideClick();
    void SB_QuitClick();

    // Corrects every question, writes a new answer file and shows the results window.
    void Corrige_Réponses();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    SpeedButton* bouton(int left, QPixmap (*bande)(), const char* hint);
    void rendFocus();

    U_Commun& commun_;
    IDialogs& dialogs_;
    Liens liens_;
};

// The four pictures of the tool window: 32 x 16 strips of the normal and the disabled image.
namespace glyphes_outils {
QPixmap Precedent();
QPixmap Suivant();
QPixmap Aide();
QPixmap Quitter();
}  // namespace glyphes_outils
