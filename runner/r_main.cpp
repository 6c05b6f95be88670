/*
 * Runs the main page from start-up to closing. FormShow turns the command line into folders and a
 * questionnaire name, shows a start picture if it finds one and brings up the start button. That
 * button loads a questionnaire, asking for another until one loads or the user cancels, and
 * demarreQuiz then brings up the tool window, the name dialog and the question. From there the
 * tool window and the keys move NumQuestion in the shared U_Commun. Relie has to be called before
 * FormShow, because links still unset are simply skipped.
 */
#include "runner/r_main.h"

#include "platform/core/datetime.h"
#include "platform/core/dosnames.h"
#include "platform/core/idialogs.h"
#include "platform/design.h"
#include "platform/label.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/u_commun.h"
#include "runner/cursors.h"
#include "runner/file_lookup.h"
#include "runner/r_outils.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

const char* const kHintQst = "\"Cliquez\" pour relancer le média";
const char* const kHintProp = "\"Cliquez\" pour valider la réponse";
const char* const kStartPicture = "VOLTANE.BMP";

// The folder part of a path without its last separator; the root keeps its separator.
std::string DossierSans(const std::string& chemin)
{
    // A folder part of "/quiz/" becomes "/quiz", while "/" has a length of 1 and is kept whole.
    std::string d = dosnames::PathFolder(chemin);
    if (d.size() > 1) d.pop_back();
    return d;
}

}  // namespace

LigneCommande::LigneCommande(QStringList arguments, QString dossierProgramme)
    : programme_(dossierProgramme.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : std::move(dossierProgramme))
{
    if (!programme_.endsWith('/')) programme_ += '/';
    for (const QString& a : arguments) {
        // all_of is true for an empty range, so an empty word is dropped together with the blank
        // ones.
        bool blanc = std::all_of(a.begin(), a.end(), [](QChar c) { return c.unicode() <= ' '; });
        if (!blanc) mots_ << a;
    }
}

TF_MAIN::TF_MAIN(U_Commun& commun, IDialogs& dialogs, const TableCurseurs& curseurs, LigneCommande ligne,
                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      commun_(commun),
      dialogs_(dialogs),
      curseurs_(curseurs),
      ligne_(std::move(ligne))
{
    x11::SetFrameStyle(*this, {.border = x11::Border::None});
    setWindowTitle(QStringLiteral("Voltane pour windows"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setCouleur(colors::clBtnFace);
    creeControles();
    FormCreate();
}

TF_MAIN::~TF_MAIN() = default;

void TF_MAIN::Relie(Liens liens) { liens_ = std::move(liens); }

void TF_MAIN::creeControles()
{
    const design::Scale s;
    design::clientSize(s, this, 638, 490);
    setFont(design::font(s, QStringLiteral("System"), -16));

    // Created first, the picture lies beneath the labels and the button, since Qt stacks siblings
    // in the order of their creation.
    Zone_Image = new QLabel(this);
    Zone_Image->setAlignment(Qt::AlignCenter);
    Zone_Image->setGeometry(rect());
    Zone_Image->hide();

    auto label = [&](bool gras) {
        auto* l = new Label(this);
        l->setAlignment(Label::Alignment::Center);
        l->setAutoSize(false);
        l->setWordWrap(true);
        l->setColor(colors::clWhite);
        l->setTransparent(true);
        l->setLogicalFont(design::logicalFont(s, QStringLiteral("Times New Roman"), -23,
                                              gras ? fonts::fsBold : 0, colors::clBlack));
        l->setShowHint(true);
        l->hide();
        return l;
    };
    L_Qst = label(false);
    L_Qst->setHint(QString::fromUtf8(kHintQst));
    design::place(s, L_Qst, 53, -3, 187, 51);
    connect(L_Qst, &Label::clicked, this, [this] { L_QstClick(); });

    struct Design {
        Label** control;
        int k, left, top, width, height;
    };
    // Listed bottom to top: the later label is drawn over the earlier and takes the click.
    const Design props[] = {{&L_Prop1, 1, 48, 43, 187, 50},   {&L_Prop2, 2, 235, 35, 188, 50},
                            {&L_Prop3, 3, 43, 70, 187, 50},   {&L_Prop4, 4, 235, 66, 188, 50},
                            {&L_Prop6, 6, 253, 113, 187, 50}, {&L_Prop7, 7, 43, 155, 187, 50},
                            {&L_Prop8, 8, 250, 165, 188, 50}, {&L_Prop5, 5, 65, 103, 188, 50}};
    // The designed places overlap: L_Prop5 covers x 65 to 253 and y 103 to 153, L_Prop4 covers x
    // 235 to 423 and y 66 to 116. In the corner they share, L_Prop5 gets the click because it is
    // created last.
    for (const Design& d : props) {
        Label* l = label(true);
        l->setHint(QString::fromUtf8(kHintProp));
        l->setCursor(curseurs_[TableCurseurs::MainEnHaut]);
        design::place(s, l, d.left, d.top, d.width, d.height);
        // A copy for the handler to capture by value; it must hold the proposal's number, not its
        // place in this list.
        const int k = d.k;
        connect(l, &Label::clicked, this, [this, k] { L_PropClick(k); });
        *d.control = l;
        // Indexed by proposal number, whatever the stacking order: L_Prop5 comes last in the list
        // but goes to props_[4].
        props_[k - 1] = l;
    }

    B_Debut = new QPushButton(QString::fromUtf8("MODE EVALUATION : \"Cliquez\" ici pour commencer"), this);
    B_Debut->setToolTip(QString::fromUtf8("Débute le questionnaire"));
    B_Debut->setDefault(true);
    B_Debut->setAutoDefault(true);
    B_Debut->setFont(design::font(s, QStringLiteral("Times New Roman"), -22, fonts::fsBold));
    design::place(s, B_Debut, 0, 275, 354, 31);
    B_Debut->hide();
    connect(B_Debut, &QPushButton::clicked, this, [this] { B_DebutClick(); });
}

// The question table has to exist before a questionnaire is read into it; FormClose releases it
// and so makes QuizEnCours false.
void TF_MAIN::FormCreate() { commun_.Q.Questions = std::make_unique<TQuestions>(); }

void TF_MAIN::FormClose() { commun_.Q.Questions.reset(); }

void TF_MAIN::FormShow()
{
    // The cursor table is filled after the forms are created.
    for (Label* l : props_) l->setCursor(curseurs_[TableCurseurs::MainEnHaut]);
    setFixedSize(640, 480);
    Zone_Image->setGeometry(rect());
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect g = ecran->geometry();
        // Centres the page: on a 1920 x 1080 screen at the origin it goes to (640, 300). Visio is
        // then moved to the same corner, so this has to come first.
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    if (liens_.Visio) liens_.Visio->move(pos());
    if (liens_.AboutBox) liens_.AboutBox();

    commun_.RepProgramme = ligne_.DossierProgramme().toStdString();
    commun_.RepQuestionnaire.clear();
    commun_.Q.NomQuestionnaire.clear();

    if (ligne_.Evaluation()) {
        // A relative path is taken against the folder the program was started in, once.
        const QString absolu = QDir::current().absoluteFilePath(ligne_.Premier());
        // Started in /home/eleve, the word "tests/../geo" becomes /home/eleve/geo and
        // RepQuestionnaire becomes /home/eleve. This must be worked out before changeDossier
        // changes the current folder.
        const std::string a = QDir::cleanPath(absolu).toStdString();
        commun_.RepQuestionnaire = DossierSans(a);
        std::string nom = dosnames::AppendZovExtension(a);
        if (!EstFichier(nom))
            if (auto trouve = dosnames::FindNoCase(commun_.RepQuestionnaire, dosnames::PathFile(nom)))
                nom = *trouve;
        // When FindNoCase finds no match either, the name stays as built; B_DebutClick then sees
        // that it is no file and opens the questionnaire dialog.
        commun_.Q.NomQuestionnaire = nom;
        // A start picture beside the questionnaire wins over the one beside the program. The
        // current folder follows the picture that was found, or is the questionnaire's folder when
        // there is none.
        if (auto image = dosnames::FindNoCase(commun_.RepQuestionnaire, kStartPicture)) {
            Affiche_Image(*image);
            changeDossier(commun_.RepQuestionnaire);
        } else if (auto image = dosnames::FindNoCase(commun_.RepProgramme, kStartPicture)) {
            Affiche_Image(*image);
            changeDossier(commun_.RepProgramme);
        } else {
            changeDossier(commun_.RepQuestionnaire);
        }
    } else {
        if (auto image = dosnames::FindNoCase(commun_.RepProgramme, kStartPicture)) Affiche_Image(*image);
        changeDossier(commun_.RepProgramme);
        // The button is created with the evaluation text, so only learning mode has to change it.
        B_Debut->setText(QString::fromUtf8("MODE APPRENTISSAGE : \"Cliquez\" ici pour commencer"));
    }
    placeDepart();
}

void TF_MAIN::changeDossier(const std::string& dossier)
{
    // An empty folder leaves the current one in place, without an error message.
    if (dossier.empty()) return;
    if (!QDir::setCurrent(QString::fromStdString(dossier)))
        dialogs_.Erreur("Impossible d'ouvrir le dossier \"" + dossier + "\".");
}

void TF_MAIN::placeDepart()
{
    // On the 640 x 480 page this gives x 5, y 445, width 630 and height 30, which leaves a margin
    // of 5 at the sides and below.
    B_Debut->setGeometry(5, height() - 35, width() - 10, 30);
    B_Debut->show();
    B_Debut->setFocus();
}

void TF_MAIN::B_DebutClick()
{
    B_Debut->hide();
    Efface_Image();
    // A questionnaire that does not load offers the dialog again; its Cancel ends the program.
    bool choisir = !EstFichier(commun_.Q.NomQuestionnaire);
    for (;;) {
        // The dialog opens only when choisir is set. A missing F_Ouvre link counts as Cancel, so
        // the loop cannot spin without a way to choose a file.
        if (choisir && !(liens_.F_Ouvre && liens_.F_Ouvre())) {
            if (liens_.Fin) liens_.Fin();
            setFocus();
            return;
        }
        if (Lit_Questionnaire(commun_.Q, dialogs_)) break;
        // OK with nothing selected keeps NomQuestionnaire: the refused file is forgotten, so that OK in
        // another folder cannot load it again under a RepQuestionnaire that is not its folder.
        commun_.Q.NomQuestionnaire.clear();
        choisir = true;
    }
    demarreQuiz();
    PrendFocus();
}

void TF_MAIN::demarreQuiz()
{
    // The texts are copied before the page and the student can touch the stored fields.
    memoriseTextes();
    if (TRF_Outils* outils = liens_.RF_Outils) {
        outils->show();
        outils->raise();
        // Puts the window's bottom edge at HauteurEcran: with a height of 1080 and a frame of 70,
        // its top is at 1010. It is shown first because the frame's height is not known before
        // that.
        outils->move(outils->x(), commun_.HauteurEcran - outils->frameGeometry().height());
    }
    if (liens_.F_ELEVE) liens_.F_ELEVE();
    Affiche_Question();
    Termine_Affichage();
    // 7 is 4 + 2 + 1: next, help and quit are enabled, while previous stays off on the first
    // question.
    if (liens_.RF_Outils) liens_.RF_Outils->Etat_Boutons(7);
    // Taken last, so that the time spent in the name dialog does not count as quiz time.
    commun_.HeureDebut = datetime::Now();
}

void TF_MAIN::memoriseTextes()
{
    for (std::size_t j = 1; j <= commun_.Q.NbQuestions; ++j)
        for (int k = 0; k < 8; ++k) {
            // Questions are numbered from 1 in the table but from 0 in textesComplets_, hence j -
            // 1 below; proposals count from 0 in both.
            std::string_view t = (*commun_.Q.Questions)[j].Props[k].Texte.view();
            // Only one leading Marque is removed, and the test for an empty text must come first
            // because front() needs a character.
            if (!t.empty() && t.front() == Marque) t.remove_prefix(1);
            textesComplets_[j - 1][k] = std::string(t);
        }
}

// Both tests are needed: NumQuestion tells whether a question has been reached, and Questions is
// null again after FormClose, which leaves NumQuestion alone.
bool TF_MAIN::QuizEnCours() const { return commun_.Q.NumQuestion > 0 && commun_.Q.Questions; }

void TF_MAIN::FormKeyDown(int key)
{
    TRF_Outils* outils = liens_.RF_Outils;
    if (!outils || !QuizEnCours()) return;
    // The limits are tested before calling the tool window because its handlers hide Visio even
    // when there is no question to move to. Page Up on the first question therefore changes
    // nothing.
    if (key == Qt::Key_PageUp && commun_.Q.NumQuestion > 1)
        outils->SB_PrecClick();
    else if (key == Qt::Key_PageDown && commun_.Q.NumQuestion < commun_.Q.NbQuestions)
        outils->SB_SuivClick();
    else if (key == Qt::Key_F1)
        outils->SB_AideClick();
}

void TF_MAIN::keyPressEvent(QKeyEvent* e)
{
    // The start button is the page's default button: Enter presses it even when a click on the
    // page took the focus away from it.
    const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (entree && B_Debut->isVisible() && B_Debut->isEnabled()) {
        B_Debut->click();
        return;
    }
    FormKeyDown(e->key());
    QWidget::keyPressEvent(e);
}

void TF_MAIN::Question_Suivante()
{
    if (commun_.Q.NumQuestion < commun_.Q.NbQuestions) {
        ++commun_.Q.NumQuestion;
        Affiche_Question();
        Termine_Affichage();
    }
    // The buttons are set even when no move took place. 11 is 8 + 2 + 1, which turns next off on
    // the last question; 15 enables all four.
    if (liens_.RF_Outils)
        liens_.RF_Outils->Etat_Boutons(commun_.Q.NumQuestion == commun_.Q.NbQuestions ? 11 : 15);
}

void TF_MAIN::Question_Precedente()
{
    if (commun_.Q.NumQuestion > 1) {
        --commun_.Q.NumQuestion;
        Affiche_Question();
        Termine_Affichage();
    }
    if (liens_.RF_Outils) liens_.RF_Outils->Etat_Boutons(commun_.Q.NumQuestion == 1 ? 7 : 15);
}

void TF_MAIN::PrendFocus()
{
    // The window is activated first, since keys reach the focused widget only while its window is
    // the active one.
    activateWindow();
    setFocus();
}

void TF_MAIN::Quitte()
{
    // Must be set before close(), which calls closeEvent at once; a running quiz would otherwise
    // refuse to close.
    quitte_ = true;
    close();
}

void TF_MAIN::closeEvent(QCloseEvent* e)
{
    // While a quiz runs only the quit sequence closes the page: any other close would lose the answers.
    if (QuizEnCours() && !quitte_) {
        e->ignore();
        return;
    }
    e->accept();
    // A page can receive more than one close event; ferme_ makes sure the questions are released
    // and Fin is called only once.
    if (ferme_) return;
    ferme_ = true;
    FormClose();
    if (liens_.Fin) liens_.Fin();
}
