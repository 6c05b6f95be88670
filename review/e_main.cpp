/*
 * Builds the main window, with its toolbar and its answer view, and runs the path from choosing a
 * questionnaire to showing a marked answer file. The file dialog puts the path in commun_,
 * Lit_Questionnaire loads the questions, the list dialog supplies the answer file's name, and
 * Affiche_Reponses fills the grid and the counts in commun_.C. The toolbar and the view replace
 * each other on screen. NumFichier remembers a row of the list so that SBNextClick can step on
 * from it without opening the list again.
 */
#include "review/e_main.h"

#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ansi_text.h"
#include "platform/bevel_panel.h"
#include "platform/busy_cursor.h"
#include "platform/core/dosnames.h"
#include "platform/core/idialogs.h"
#include "platform/design.h"
#include "platform/label.h"
#include "platform/speed_button.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/questionnaire_file.h"
#include "review/button_glyphs.h"
#include "review/corrige_imprime.h"
#include "review/e_commun.h"
#include "review/e_lister.h"
#include "review/eresult.h"
#include "review/string_grid.h"

// Both builders must run before the layout calls, which need Panel1 and Panel, and before
// FormCreate, which checks SB_SCREEN. The list, result and About forms are null until Relie is
// called.
TE_FMAIN::TE_FMAIN(E_commun& commun, IDialogs& dialogs, IPrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window), commun_(commun), dialogs_(dialogs), printer_(printer)
{
    x11::SetFrameStyle(
        *this, {.border = x11::Border::Sizeable, .systemMenu = true, .minimize = true, .maximize = true});
    const design::Scale s;
    setWindowTitle(QStringLiteral("Kordale pour Windows"));
    design::place(s, this, 5, 1, 640, 480);
    setFont(design::font(s, QStringLiteral("System"), 16));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    creeBarre();
    creeVue();
    layout->addWidget(Panel1);
    layout->addWidget(Panel, 1);
    // Takes up the free height while Panel is hidden, so that the toolbar stays at the top.
    layout->addStretch(0);
    setTabOrder(Panel1, Panel);

    OD.Title = QString::fromUtf8("Sélection d'un ZOV");
    OD.DefaultExt = QStringLiteral("ZOV");
    prepareOD();
    FormCreate();
}

TE_FMAIN::~TE_FMAIN() { FormDestroy(); }

void TE_FMAIN::creeBarre()
{
    const design::Scale s;
    Panel1 = new BevelPanel(this);
    Panel1->setFixedHeight(s(37));
    auto bouton = [&](int left, const char* hint, QStyle::StandardPixmap pixmap) {
        auto* b = new SpeedButton(Panel1);
        design::place(s, b, left, 3, 31, 31);
        b->setHint(QString::fromUtf8(hint));
        Glyphe(b, pixmap, s(22));
        return b;
    };
    // SB_COR and SB_VISU share the same place; the mode decides which of the two is visible.
    SB_COR = bouton(5, "Corrige un questionnaire", QStyle::SP_DialogApplyButton);
    SB_VISU = bouton(5, "Visualise les réponses d'un élève", QStyle::SP_FileDialogContentsView);
    SB_COR_TOUT = bouton(35, "Corrige tous les questionnaires", QStyle::SP_DialogApplyButton);
    GlypheDouble(SB_COR_TOUT, QStyle::SP_DialogApplyButton, s(22));
    SB_PRINTER = bouton(113, "Impression sur l'imprimante", QStyle::SP_DriveFDIcon);
    SB_SCREEN = bouton(143, "Visualisation sur l'écran", QStyle::SP_ComputerIcon);
    SB_QUIT = bouton(188, "Quitte KORDALE", QStyle::SP_DialogCloseButton);
    SB_PRINTER->setCheckable(true);
    SB_SCREEN->setCheckable(true);
    // Matches the screen mode FormCreate starts in. Its setChecked() emits no clicked signal, so
    // SB_SCREENClick does not run there to hide these.
    SB_COR->hide();
    SB_COR_TOUT->hide();
    connect(SB_COR, &QToolButton::clicked, this, [this] { SB_CORClick(); });
    connect(SB_VISU, &QToolButton::clicked, this, [this] { SB_VISUClick(); });
    connect(SB_COR_TOUT, &QToolButton::clicked, this, [this] { SB_COR_TOUTClick(); });
    connect(SB_PRINTER, &QToolButton::clicked, this, [this] { SB_PRINTERClick(); });
    connect(SB_SCREEN, &QToolButton::clicked, this, [this] { SB_SCREENClick(); });
    connect(SB_QUIT, &QToolButton::clicked, this, [this] { SB_QUITClick(); });
}

void TE_FMAIN::creeVue()
{
    const design::Scale s;
    Panel = new BevelPanel(this);
    Panel->hide();
    auto* layout = new QVBoxLayout(Panel);
    layout->setContentsMargins(s(1), s(1), s(1), s(1));
    layout->setSpacing(0);

    Panel2 = new BevelPanel(Panel);
    Panel2->setFixedHeight(s(48));
    auto label = [&](const char* caption, const char* hint, int left, int top, int width, bool centre) {
        auto* l = new Label(Panel2);
        l->setLogicalFont(design::logicalFont(s, QStringLiteral("System"), 16));
        l->setTransparent(true);
        design::place(s, l, left, top, width, 20);
        l->setAlignment(centre ? Label::Alignment::Center : Label::Alignment::Left);
        l->setCaption(QString::fromUtf8(caption));
        l->setAutoSize(true);
        l->setHint(QString::fromUtf8(hint));
        l->setShowHint(true);
        return l;
    };
    Nom_Zov = label("Nom_Zov", "Nom du fichier ZOV", 3, 3, 81, false);
    Nom_Rpp = label("Nom_Rpp", "Nom du fichier contenant les réponses", 208, 3, 77, false);
    Nom = label("Nom", "Nom de l'élève", 495, 3, 36, false);
    Debut = label("Debut", "Début du questionnaire", 13, 25, 48, true);
    Fin = label("Fin", "Fin du questionnaire", 385, 25, 24, true);

    Panel3 = new BevelPanel(Panel);
    Panel3->setFixedHeight(s(31));
    auto bouton = [&](const char* caption, const char* hint, int left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), Panel3);
        b->setToolTip(QString::fromUtf8(hint));
        design::place(s, b, left, 3, 111, 26);
        return b;
    };
    Button1 = bouton("&Résultats", "Visualisation des résultats", 5);
    Button2 = bouton("&Fermer", "Fermeture de la visualisation", 130);
    auto speed = [&](const char* hint, int left, QStyle::StandardPixmap pixmap) {
        auto* b = new SpeedButton(Panel3);
        design::place(s, b, left, 3, 25, 25);
        b->setHint(QString::fromUtf8(hint));
        Glyphe(b, pixmap, s(18));
        return b;
    };
    SBPrint = speed("Impression des réponses", 296, QStyle::SP_DialogSaveButton);
    SBNext = speed("Fichier suivant", 336, QStyle::SP_ArrowRight);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SBPrint, &QToolButton::clicked, this, [this] { SBPrintClick(); });
    connect(SBNext, &QToolButton::clicked, this, [this] { SBNextClick(); });

    // The 162 rows include the header, row 0. Each question takes eight, so 20 questions fill rows
    // 1 to 160; a larger questionnaire would need a larger grid.
    tableau = new TStringGrid(3, 162, Panel);
    tableau->setFont(design::font(s, QStringLiteral("Times New Roman"), -17, fonts::fsBold));
    tableau->horizontalHeader()->setFont(tableau->font());
    QPalette pal = tableau->palette();
    pal.setColor(QPalette::Text, Qt::black);
    tableau->setPalette(pal);
    tableau->setFrameShape(QFrame::NoFrame);
    tableau->setColumnWidth(0, s(264));
    tableau->setColumnWidth(1, s(249));
    tableau->setColumnWidth(2, s(93));
    tableau->verticalHeader()->setMinimumSectionSize(1);
    tableau->verticalHeader()->setDefaultSectionSize(s(24));
    tableau->horizontalHeader()->setFixedHeight(s(24));

    // Tab order: the heading, the grid, then the command panel.
    layout->addWidget(Panel2);
    layout->addWidget(Panel3);
    layout->addWidget(tableau, 1);
    setTabOrder(Panel2, tableau);
    setTabOrder(tableau, Panel3);
    setTabOrder(Button1, Button2);
}

void TE_FMAIN::Relie(TListe_REP* liste, TE_Result* result, QDialog* about)
{
    // The form borrows these pointers and does not delete them; each use checks for null first.
    liste_ = liste;
    result_ = result;
    about_ = about;
}

void TE_FMAIN::FormCreate()
{
    SB_SCREEN->setChecked(true);
    if (!commun_.Q.Questions) commun_.Q.Questions = std::make_unique<TQuestions>();
}

void TE_FMAIN::FormDestroy() { commun_.Q.Questions.reset(); }

void TE_FMAIN::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Queued, so that the About box comes up over the main form once it is on screen.
    if (!e->spontaneous()) QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TE_FMAIN::FormShow()
{
    if (about_) about_->exec();
}

void TE_FMAIN::SB_SCREENClick()
{
    // The button has toggled before clicked is emitted, so this returns when the click has
    // released it and leaves the toolbar as it is.
    if (!SB_SCREEN->isChecked()) return;
    SB_PRINTER->setChecked(false);
    SB_VISU->show();
    SB_COR->hide();
    SB_COR_TOUT->hide();
}

void TE_FMAIN::SB_PRINTERClick()
{
    // Handles both directions: a press shows the two print buttons, a release brings SB_VISU back.
    const bool imprimante = SB_PRINTER->isChecked();
    if (imprimante) SB_SCREEN->setChecked(false);
    SB_VISU->setVisible(!imprimante);
    SB_COR->setVisible(imprimante);
    SB_COR_TOUT->setVisible(imprimante);
}

void TE_FMAIN::Button1Click()
{
    if (result_) result_->exec();
}

void TE_FMAIN::Button2Click()
{
    // Undoes the panel switch made by Affiche_Reponses; the grid and commun_ keep the last
    // answers.
    Panel->hide();
    Panel1->show();
}

void TE_FMAIN::SB_QUITClick() { close(); }

void TE_FMAIN::prepareOD()
{
    // A name without a slash makes Execute start in InitialDir, and the wildcard keeps it from
    // preselecting a file. The reset is needed because Execute overwrites FileName with the chosen
    // path.
    OD.FileName = QStringLiteral("*.ZOV");
    OD.Filter = QStringLiteral("Questionnaire|*.ZOV");
    OD.InitialDir = QStringLiteral("\\RIZEVI");
}

bool TE_FMAIN::choisitQuestionnaire(bool prepare)
{
    // Without the reset, FileName still holds the last chosen path and the dialog opens in its
    // folder.
    if (prepare) prepareOD();
    if (!OD.Execute(this)) return false;
    commun_.Q.NomQuestionnaire = OD.FileName.toStdString();
    return true;
}

void TE_FMAIN::SB_VISUClick()
{
    if (choisitQuestionnaire(true)) {
        if (!Lit_Questionnaire(commun_.Q, dialogs_)) {
            Message_Erreur(dialogs_, "Erreur au chargement du fichier");
        } else if (liste_ && liste_->exec() == QDialog::Accepted) {
            commun_.NomReponses = liste_->Nom(liste_->Liste_R->currentRow());
            Affiche_Reponses();
            curseur::Defaut();
        }
    }
    // Runs on every path, cancel and load failure included. An empty list gives -1, and
    // SBNextClick then finds -1 + 1 >= 0 and reports that there are no more files.
    NumFichier = static_cast<std::int16_t>(liste_ ? liste_->Liste_R->currentRow() : -1);
}

void TE_FMAIN::SBNextClick()
{
    // Rows count from 0: with three files, row 2 is the last, as 2 + 1 >= 3. The rows are those of
    // the list's last showing, not a fresh look at the folder.
    if (!liste_ || NumFichier + 1 >= liste_->Liste_R->count()) {
        dialogs_.Message("Plus de fichier...");
        return;
    }
    ++NumFichier;
    commun_.NomReponses = liste_->Nom(NumFichier);
    Affiche_Reponses();
    curseur::Defaut();
}

void TE_FMAIN::Affiche_Reponses()
{
    // A failed opening returns before this method changes any panel, so the toolbar or the
    // previous answers stay visible.
    if (!Ouvre_Reponses(commun_, dialogs_)) return;
    Panel1->hide();
    // Three encodings meet here: the answer file's name is in file-system bytes, the
    // questionnaire's path is UTF-8, and the lines of the answer file are ANSI text.
    Nom_Rpp->setCaption(QFile::decodeName(QByteArray::fromStdString(commun_.NomReponses)));
    Nom_Zov->setCaption(QString::fromStdString(dosnames::PathFile(commun_.Q.NomQuestionnaire)));
    Nom->setCaption(ansi::ToQString(commun_.Ligne_Eleve));
    Debut->setCaption(ansi::ToQString(commun_.Ligne_Debut));
    Fin->setCaption(ansi::ToQString(commun_.Ligne_Fin));
    Panel->show();

    // Clears the whole grid, as a shorter questionnaire would otherwise leave rows of the previous
    // one below its own.
    for (int row = 0; row < tableau->RowCount(); ++row)
        for (int col = 0; col < tableau->ColCount(); ++col) tableau->SetCells(col, row, QString());
    const TQuestions& questions = *commun_.Q.Questions;
    const std::size_t nb = commun_.Q.NbQuestions;
    tableau->SetCells(0, 0, QString::fromUtf8("Questions posées"));
    // Questions count from 1 and take eight rows each, one per proposition; the text of question 2
    // goes to row 8 * 1 + 1 = 9.
    for (std::size_t q = 1; q <= nb; ++q)
        tableau->SetCells(0, static_cast<int>(8 * (q - 1) + 1),
                          QString::number(q) + QLatin1Char('-') + ansi::ToQString(questions[q].Texte.view()));
    // Starts again from zero for each file, as the loop below gathers the counts here; the results
    // dialog reads them later.
    commun_.C = Comptes{};
    tableau->SetCells(1, 0, QString::fromUtf8("® = Réponse proposée"));
    tableau->SetCells(2, 0, QStringLiteral("Solutions"));
    for (std::size_t q = 1; q <= nb; ++q) {
        const std::uint8_t masque = Masque_Lu(commun_.Ligne_Reponses, q);
        for (int k = 1; k <= 8; ++k) {
            const TProposition& p = questions[q].Props[k - 1];
            const bool choisie = Choisie(masque, k);
            const bool juste = p.Juste != 0;
            // k runs from 1 to 8 while Props starts at 0. Proposition 3 of question 2 lands in row
            // 8 + 3 = 11; proposition 1 shares row 9 with the question's text.
            const int row = static_cast<int>(8 * (q - 1)) + k;
            std::string texte = p.Texte.empty() ? std::string("  ") : p.Texte.str();
            if (choisie) texte = std::string(1, Marque) + " " + texte;
            tableau->SetCells(1, row, ansi::ToQString(texte));
            // 0xAB is a single ANSI byte, not valid UTF-8 on its own, so it goes through the ANSI
            // conversion.
            tableau->SetCells(2, row, juste ? ansi::ToQString("\xAB") : QStringLiteral(" "));
            // All eight propositions are passed on, those with an empty text included.
            Compte_Reponses(juste, choisie, commun_.C);
        }
    }
}
