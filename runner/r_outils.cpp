/*
 * Draws the button pictures of the tool window and turns its buttons into moves, help and
 * quitting. An arrow hides Visio, has the main page change question and gives it back the focus;
 * the page in turn calls Etat_Boutons to say which buttons are usable. Page Up, Page Down and F1
 * on the page come in through the same handlers. The other windows are reached through the links
 * set by Relie, and a missing one is skipped.
 */
#include "runner/r_outils.h"

#include "platform/bevel_panel.h"
#include "platform/core/datetime.h"
#include "platform/core/idialogs.h"
#include "platform/design.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/speed_button.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/u_commun.h"
#include "runner/corrige.h"
#include "runner/r_main.h"
#include "runner/r_result.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>

namespace glyphes_outils {
namespace {

// Draws the same picture twice: in its colours, and as the grey outline of a disabled button.
QPixmap Bande(const std::function<void(QPainter&, const QColor&, const QColor&)>& dessin, const QColor& trait,
              const QColor& fond)
{
    // The strip holds two 16 x 16 pictures side by side, the coloured one on the left and the
    // disabled one on the right; bouton has StripGlyphs cut it in two.
    QPixmap bande(32, 16);
    bande.fill(Qt::transparent);
    QPainter p(&bande);
    p.setRenderHint(QPainter::Antialiasing);
    dessin(p, trait, fond);
    p.translate(16, 0);
    // The white copy is drawn one pixel right and down, then the grey one over it at the proper
    // place, so the white shows as an engraved edge.
    p.translate(1, 1);
    dessin(p, Qt::white, Qt::transparent);
    p.translate(-1, -1);
    dessin(p, Qt::gray, Qt::transparent);
    return bande;
}

void Fleche(QPainter& p, const QColor& trait, const QColor& fond, bool gauche)
{
    // Points left, with its tip at (2, 8). The right arrow is its mirror image, x becoming 16 - x,
    // which puts the tip at (14, 8) and the tail at x = 2.
    QPolygonF f({{2, 8}, {8, 2}, {8, 5}, {14, 5}, {14, 11}, {8, 11}, {8, 14}});
    if (!gauche)
        for (QPointF& pt : f) pt.setX(16 - pt.x());
    p.setPen(QPen(trait, 1));
    p.setBrush(fond);
    p.drawPolygon(f);
}

QPixmap BandeFleche(bool gauche)
{
    const auto dessin = [gauche](QPainter& p, const QColor& t, const QColor& f) { Fleche(p, t, f, gauche); };
    return Bande(dessin, QColor(128, 0, 0), Qt::red);
}

}  // namespace

QPixmap Precedent() { return BandeFleche(true); }

QPixmap Suivant() { return BandeFleche(false); }

QPixmap Aide()
{
    return Bande(
        [](QPainter& p, const QColor& t, const QColor& f) {
            // A transparent fill marks the disabled passes, where every line must take the given
            // colour; only the coloured pass uses its own two tones.
            const bool couleurs = f != QColor(Qt::transparent);
            p.setPen(QPen(couleurs ? QColor(128, 128, 0) : t, 1));
            p.setBrush(f);
            p.drawEllipse(QRectF(1, 1, 14, 14));
            p.setFont(fonts::MakeQFont(QStringLiteral("Arial"), -12, fonts::fsBold));
            p.setPen(couleurs ? QColor(Qt::red) : t);
            p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        },
        Qt::red, Qt::yellow);
}

QPixmap Quitter()
{
    return Bande(
        [](QPainter& p, const QColor& t, const QColor& f) {
            p.setPen(QPen(t, 1));
            p.setBrush(f);
            p.drawRect(QRectF(3.5, 1.5, 9, 13));
            // The small disc is filled with the line colour, so it still shows in the disabled
            // passes, where the rectangle is a bare outline.
            p.setBrush(t);
            p.drawEllipse(QRectF(9.5, 7.5, 2, 2));
        },
        Qt::black, QColor(128, 0, 0));
}

}  // namespace glyphes_outils

TRF_Outils::TRF_Outils(U_Commun& commun, IDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), commun_(commun), dialogs_(dialogs)
{
    x11::SetFrameStyle(*this, {.border = x11::Border::Dialog, .stayOnTop = true});
    // The title bar carries no text (an empty title would show the application's name).
    setWindowTitle(QStringLiteral(" "));
    // Shown again after every play: it must not take the keyboard away from the page.
    setAttribute(Qt::WA_ShowWithoutActivating);
    const design::Scale s;
    design::fixedClientSize(s, this, 190, 38);
    setFont(design::font(s, QStringLiteral("System"), -16));
    // Only the left position is settled here; TF_MAIN::demarreQuiz sets the height on the screen
    // once the frame can be measured.
    move(s(4), y());

    Panel1 = new BevelPanel(this);
    design::place(s, Panel1, 0, 0, 190, 38);
    // Panel1 must exist by now because bouton makes it the parent. The buttons are 31 wide, so the
    // one at 3 ends at 34 and shares one column with the one at 33.
    SB_Prec = bouton(3, glyphes_outils::Precedent, "Affiche la question précédente");
    SB_Suiv = bouton(33, glyphes_outils::Suivant, "Affiche la question suivante");
    SB_Aide = bouton(73, glyphes_outils::Aide, "Affiche la fenêtre d'aide");
    NumQst = new Label(Panel1);
    // The counter is written in the form's font.
    NumQst->setLogicalFont(design::logicalFont(s, QStringLiteral("System"), -16));
    NumQst->setAlignment(Label::Alignment::Center);
    NumQst->setAutoSize(false);
    NumQst->setTransparent(true);
    NumQst->setCaption(QStringLiteral("0/0"));
    design::place(s, NumQst, 105, 8, 55, 20);
    SB_Quit = bouton(154, glyphes_outils::Quitter, "Quitte Voltane");

    connect(SB_Prec, &SpeedButton::clicked, this, [this] { SB_PrecClick(); });
    connect(SB_Suiv, &SpeedButton::clicked, this, [this] { SB_SuivClick(); });
    connect(SB_Aide, &SpeedButton::clicked, this, [this] { SB_AideClick(); });
    connect(SB_Quit, &SpeedButton::clicked, this, [this] { SB_QuitClick(); });
}

SpeedButton* TRF_Outils::bouton(int left, QPixmap (*bande)(), const char* hint)
{
    const design::Scale s;
    auto* b = new SpeedButton(Panel1);
    // Drawn when the window first comes up: the help glyph's text needs a font of its own.
    b->setGlyph([bande] { return SpeedButton::StripGlyphs(bande(), 2); });
    b->setHint(QString::fromUtf8(hint));
    // The hints are kept with the buttons but never shown in this window.
    b->installEventFilter(this);
    design::place(s, b, left, 3, 31, 30);
    return b;
}

void TRF_Outils::Relie(Liens liens) { liens_ = std::move(liens); }

bool TRF_Outils::eventFilter(QObject* o, QEvent* e)
{
    // Returning true ends the event here, so the button never gets to show its hint; other events
    // go on as usual.
    if (e->type() == QEvent::ToolTip) return true;
    return QWidget::eventFilter(o, e);
}

void TRF_Outils::closeEvent(QCloseEvent* e)
{
    // A close event starts out accepted, so only a refusal needs a call.
    if (!FormCloseQuery()) e->ignore();
}

void TRF_Outils::Etat_Boutons(unsigned masque)
{
    // One bit for each button: 8 previous, 4 next, 2 help, 1 quit. Every call sets all four, so a
    // bit left out disables its button; 11, for example, turns off next alone.
    SB_Prec->setEnabled(masque & 8);
    SB_Suiv->setEnabled(masque & 4);
    SB_Aide->setEnabled(masque & 2);
    SB_Quit->setEnabled(masque & 1);
}

void TRF_Outils::Affiche_Numero()
{
    // On question 3 of 12 the counter reads "3/12".
    NumQst->setCaption(QString::number(commun_.Q.NumQuestion) + '/' + QString::number(commun_.Q.NbQuestions));
}

void TRF_Outils::rendFocus()
{
    if (liens_.F_MAIN) liens_.F_MAIN->PrendFocus();
}

void TRF_Outils::SB_PrecClick()
{
    // Visio is hidden before the page changes, so it does not stay over the new question.
    if (liens_.Visio) liens_.Visio->hide();
    if (liens_.F_MAIN) liens_.F_MAIN->Question_Precedente();
    rendFocus();
}

void TRF_Outils::SB_SuivClick()
{
    if (liens_.Visio) liens_.Visio->hide();
    if (liens_.F_MAIN) liens_.F_MAIN->Question_Suivante();
    rendFocus();
}

void TRF_Outils::SB_AideClick()
{
    if (liens_.Demande_Aide) liens_.Demande_Aide();
    rendFocus();
}

void TRF_Outils::SB_QuitClick()
{
    // The end time is taken at the click, so neither the result window nor the confirmation adds
    // to it. Refusing to quit keeps the quiz going, and the next click overwrites the time.
    commun_.HeureFin = datetime::Now();
    const bool evaluation = liens_.F_MAIN && liens_.F_MAIN->Ligne().Evaluation();
    // In learning mode the results come before the confirmation, and the student can still go back
    // to the questions. In evaluation mode they come only after quitting is confirmed.
    if (!evaluation) Corrige_Réponses();
    if (!dialogs_.Avertissement("Voulez-vous quitter ?")) {
        rendFocus();
        return;
    }
    if (evaluation) Corrige_Réponses();
    // Comes last because closing the page releases the questions, while Corrige works from the
    // shared data that holds them.
    if (liens_.F_MAIN) liens_.F_MAIN->Quitte();
}

void TRF_Outils::Corrige_Réponses()
{
    Corrige(commun_, dialogs_);
    // exec() returns only when the result window is closed, so in learning mode the quit question
    // waits until then.
    if (liens_.R_FRESULT) liens_.R_FRESULT->exec();
}
