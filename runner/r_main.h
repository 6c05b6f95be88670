#pragma once

#include "platform/colors.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class IDialogs;
class Label;
class QLabel;
class QPushButton;
class TableCurseurs;
class TRF_Outils;
struct U_Commun;

// The command line as the runner reads it: the words after the program name. A word that is empty or
// holds only blanks and control characters is no word. Evaluation mode when there is at least one.
// The program's folder comes with it (the running program's folder unless given).
class LigneCommande {
public:
    explicit LigneCommande(QStringList arguments = {}, QString dossierProgramme = {});
    bool Evaluation() const { return !mots_.isEmpty(); }
    QString Premier() const { return mots_.value(0); }
    const QString& DossierProgramme() const { return programme_; }

private:
    QStringList mots_;
    QString programme_;
};

// The main page: the borderless 640 x 480 page on which the start picture and every question are shown.
class TF_MAIN : public QWidget {
    Q_OBJECT
public:
    // The other forms, wired by the start-up once they all exist.
    struct Liens {
        TRF_Outils* RF_Outils = nullptr;
        QWidget* Visio = nullptr;
        std::function<void()> AboutBox;                       // shown modally as a splash
        std::function<bool()> F_Ouvre;                        // questionnaire dialog; true on OK
        std::function<void()> F_ELEVE;                        // name dialog
        std::function<void(const std::string&)> Lance_Media;  // plays a media file to its end
        std::function<void()> Fin;                            // ends the program
    };

    TF_MAIN(U_Commun& commun, IDialogs& dialogs, const TableCurseurs& curseurs, LigneCommande ligne,
            QWidget* parent = nullptr);
    ~TF_MAIN() override;
    void Relie(Liens liens);

    // Controls, bottom to top.
    QLabel* Zone_Image;
    Label* L_Qst;
    Label* L_Prop1;
    Label* L_Prop2;
    Label* L_Prop3;
    Label* L_Prop4;
    Label* L_Prop6;
    Label* L_Prop7;
    Label* L_Prop8;
    Label* L_Prop5;
    QPushButton* B_Debut;

    Label* L_Prop(int k) const { return props_.at(k - 1); }
    colors::TColor Couleur() const { return couleur_; }
    const LigneCommande& Ligne() const { return ligne_; }

    // Start-up and start button.
    void FormCreate();
    void FormShow();
    void B_DebutClick();
    void FormClose();
    void FormKeyDown(int key);

    // The question page.
    void Affiche_Question();
    void Termine_Affichage();
    void Affiche_Image(const std::string& chemin);
    void Efface_Image();
    void Sauve_Question();
    void L_QstClick();
    // The click handler of the eight proposal labels; k is the proposal, 1 to 8.
    void L_PropClick(int k);

    // Moves, called by the tool window.
    void Question_Suivante();
    void Question_Precedente();

    // Closes the page at the end of the quiz; this ends the program.
    void Quitte();
    // Gives the keyboard focus back to the page, where Page Up, Page Down and F1 are answered.
    void PrendFocus();

    // The quiz is running once the first question is on the page.
    bool QuizEnCours() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void creeControles();
    void placeDepart();
    void changeDossier(const std::string& dossier);
    void demarreQuiz();
    void memoriseTextes();
    void setCouleur(colors::TColor c);
    std::string cheminDansQuestionnaire(const std::string& nom) const;
    std::string cheminMedia() const;
    QString texteProposition(int k) const;

    U_Commun& commun_;
    IDialogs& dialogs_;
    const TableCurseurs& curseurs_;
    LigneCommande ligne_;
    Liens liens_;
    std::array<Label*, 8> props_{};
    colors::TColor couleur_ = colors::clBtnFace;
    bool ferme_ = false;
    bool quitte_ = false;
    // The proposal texts as loaded, without their mark, so that a text of full length survives its
    // mark: the stored field keeps only the first 100 characters of the marked caption.
    std::array<std::array<std::string, 8>, 20> textesComplets_{};
};
