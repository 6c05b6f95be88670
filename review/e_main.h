#pragma once

#include <QWidget>
#include <cstdint>

#include "review/open_dialog.h"

class BevelPanel;
class IDialogs;
class IPrinter;
class Label;
class QDialog;
class QPushButton;
class SpeedButton;
class TE_Result;
class TListe_REP;
class TStringGrid;
struct E_commun;

// The review's main form: the toolbar with its two modes (screen: view; printer: print one and print
// all) and the answer view (heading, commands, the grid), entered only when a grid has been filled
// and left only by "&Fermer".
class TE_FMAIN : public QWidget {
    Q_OBJECT
public:
    TE_FMAIN(E_commun& commun, IDialogs& dialogs, IPrinter& printer, QWidget* parent = nullptr);
    ~TE_FMAIN() override;

    // The forms created after this one; the About box may be null (no splash).
    void Relie(TListe_REP* liste, TE_Result* result, QDialog* about);

    BevelPanel* Panel1;
    SpeedButton* SB_COR;
    SpeedButton* SB_VISU;
    SpeedButton* SB_COR_TOUT;
    SpeedButton* SB_PRINTER;
    SpeedButton* SB_SCREEN;
    SpeedButton* SB_QUIT;
    BevelPanel* Panel;
    BevelPanel* Panel2;
    Label* Nom_Zov;
    Label* Nom_Rpp;
    Label* Nom;
    Label* Debut;
    Label* Fin;
    BevelPanel* Panel3;
    QPushButton* Button1;
    QPushButton* Button2;
    SpeedButton* SBPrint;
    SpeedButton* SBNext;
    TStringGrid* tableau;
    TOpenDialog OD;

    std::int16_t NumFichier = 0;

    void FormCreate();
    void FormShow();
    void FormDestroy();
    void SB_SCREENClick();
    void SB_PRINTERClick();
    void SB_VISUClick();
    void SB_CORClick();
    void SB_COR_TOUTClick();
    void SBPrintClick();
    void SBNextClick();
    void Button1Click();
    void Button2Click();
    void SB_QUITClick();

    void Affiche_Reponses();
    // Print all once the questionnaire is loaded: every answer file of its folder that names it.
    void Imprime_Tout();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void creeBarre();
    void creeVue();
    void prepareOD();
    bool choisitQuestionnaire(bool prepare);

    E_commun& commun_;
    IDialogs& dialogs_;
    IPrinter& printer_;
    TListe_REP* liste_ = nullptr;
    TE_Result* result_ = nullptr;
    QDialog* about_ = nullptr;
};
