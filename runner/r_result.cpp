/*
 * Builds the results window once in the constructor and fills in its figures again at every show.
 * The counts come from the shared U_Commun, so they must be up to date before the window is shown;
 * nothing refreshes them while it stays open. The mark is not read from there but calculated from
 * those counts at show time. The window changes nothing in U_Commun.
 */
#include "runner/r_result.h"

#include "platform/bevel_panel.h"
#include "platform/design.h"
#include "platform/glyph_button.h"
#include "platform/label.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/note.h"
#include "questionnaire/core/u_commun.h"

TR_FRESULT::TR_FRESULT(U_Commun& commun, QWidget* parent) : QDialog(parent), commun_(commun)
{
    x11::SetFrameStyle(*this, {.border = x11::Border::Dialog});
    const design::Scale s;
    setWindowTitle(QString::fromUtf8("Résultats au questionnaire"));
    setModal(true);
    design::fixedClientSize(s, this, 360, 186);
    setFont(design::font(s, QStringLiteral("System"), -16));

    // The coordinates are relative to the given parent and in design units, before scaling.
    // Label7, at 7, 5 in a panel placed at 8, 100, therefore lies near 15, 105 of the dialog.
    auto texte = [&](QWidget* parent, const char* caption, int left, int top, int width, int height) {
        auto* l = new Label(parent);
        l->setLogicalFont(
            design::logicalFont(s, QStringLiteral("Times New Roman"), -16, fonts::fsBold, colors::clBlack));
        l->setTransparent(true);
        design::place(s, l, left, top, width, height);
        l->setCaption(QString::fromUtf8(caption));
        l->setAutoSize(true);
        return l;
    };
    // The figures are unknown here, so these labels start without a caption and FormShow fills
    // them. Centring keeps a one-digit and a three-digit count in the middle of the same 51-wide
    // box.
    auto compte = [&](int left, int top) {
        auto* l = new Label(this);
        l->setLogicalFont(design::logicalFont(s, QStringLiteral("System"), -16));
        l->setAlignment(Label::Alignment::Center);
        l->setColor(colors::clAppWorkSpace);
        design::place(s, l, left, top, 51, 20);
        return l;
    };

    Label1 = texte(this, "Vous avez ", 10, 10, 72, 23);
    L_BR = compte(100, 10);
    Label4 = texte(this, "bonne(s) réponse(s)", 160, 10, 131, 23);
    Label2 = texte(this, "Vous avez oublié", 10, 40, 112, 21);
    L_O = compte(160, 40);
    Label5 = texte(this, "réponse(s)", 220, 40, 70, 21);
    Label3 = texte(this, "Vous avez ", 10, 70, 72, 23);
    L_MR = compte(100, 70);
    Label6 = texte(this, "mauvaise(s) réponse(s)", 160, 70, 154, 23);

    Panel1 = new BevelPanel(this);
    Panel1->setBevelOuter(BevelPanel::Bevel::Raised);
    design::place(s, Panel1, 8, 100, 341, 33);
    Label7 = texte(Panel1, "Nous vous proposons la note", 7, 5, 191, 19);
    L_note = new Label(Panel1);
    L_note->setLogicalFont(design::logicalFont(s, QStringLiteral("System"), -16, 0, colors::clBlue));
    L_note->setAlignment(Label::Alignment::Center);
    L_note->setColor(colors::clYellow);
    design::place(s, L_note, 274, 5, 51, 20);

    BitBtn1 = new GlyphButton(GlyphButton::Kind::Ok, this);
    design::place(s, BitBtn1, 120, 140, 111, 41);
    BitBtn1->setDefault(true);
    setTabOrder(BitBtn1, Panel1);
}

// The mark depends on the number of questions and of helps used as well as on the three counts
// shown, so all five values must belong to the same run.
void TR_FRESULT::FormShow()
{
    const Comptes& c = commun_.C;
    L_BR->setCaption(QString::number(c.NbBonnes));
    L_MR->setCaption(QString::number(c.NbMauvaises));
    L_O->setCaption(QString::number(c.NbOubliees));
    const double note =
        Calcule_Note(c.NbBonnes, c.NbMauvaises, c.NbOubliees, commun_.Q.NbQuestions, commun_.NbAides);
    L_note->setCaption(QString::fromStdString(Texte_Note(note)));
}

// The figures are set before the base class handles the event, so the window does not come up with
// those of an earlier run. Spontaneous show events pass here too; they just read the same values
// again.
void TR_FRESULT::showEvent(QShowEvent* e)
{
    FormShow();
    BitBtn1->setFocus();
    QDialog::showEvent(e);
}

// No cancel button and no close box: Escape and close requests leave the window open.
void TR_FRESULT::reject() {}
