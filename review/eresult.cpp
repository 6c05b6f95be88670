/*
 * Shows the counts and the proposed mark for the answers that commun_ holds. The constructor only
 * builds the captions and empty value boxes; showEvent calls FormShow at each showing to fill
 * them, so the dialog follows commun_ without being told of a change. It reads the counts that
 * Affiche_Reponses left there and writes nothing back.
 */
#include "review/eresult.h"

#include "platform/ansi_text.h"
#include "platform/design.h"
#include "platform/glyph_button.h"
#include "platform/label.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/note.h"
#include "review/e_commun.h"

TE_Result::TE_Result(const E_commun& commun, QWidget* parent) : QDialog(parent), commun_(commun)
{
    x11::SetFrameStyle(*this, {.border = x11::Border::Dialog});
    const design::Scale s;
    setWindowTitle(QString::fromUtf8("Résultats"));
    setModal(true);
    design::fixedClientSize(s, this, 255, 182);
    setFont(design::font(s, QStringLiteral("Times New Roman"), -16, fonts::fsBold));

    auto police = [&](int height, colors::TColor color) {
        return design::logicalFont(s, QStringLiteral("Times New Roman"), height, fonts::fsBold, color);
    };
    // Captions are transparent and let the form's background through, unlike the white boxes made
    // by valeur.
    auto label = [&](const char* caption, int left, int top, int width, int height, bool autoSize = false) {
        auto* l = new Label(this);
        l->setLogicalFont(police(-16, colors::clBlack));
        l->setTransparent(true);
        design::place(s, l, left, top, width, height);
        l->setCaption(QString::fromUtf8(caption));
        l->setAutoSize(autoSize);
        return l;
    };
    auto valeur = [&](int left, int top, int width, int height) {
        auto* l = new Label(this);
        l->setLogicalFont(police(-16, colors::clBlack));
        l->setAlignment(Label::Alignment::Center);
        l->setColor(colors::clWhite);
        design::place(s, l, left, top, width, height);
        return l;
    };

    Label1 = label("Bonne(s) réponse(s)", 5, 3, 166, 22);
    Label2 = label("Mauvaise(s) réponse(s)", 5, 25, 166, 24);
    Label3 = label("Oubli(s) de réponse(s)", 5, 52, 166, 21);
    Label5 = label("Appel(s) de l'aide", 5, 79, 147, 24, true);
    Label4 = label("Note proposée", 8, 104, 166, 25);
    // Replaces the black font set by the helper, so that the mark stands out from the counts.
    Label4->setLogicalFont(police(-17, colors::clBlue));
    B = valeur(180, 3, 61, 22);
    M = valeur(180, 28, 61, 21);
    O = valeur(180, 53, 61, 22);
    A = valeur(180, 79, 61, 21);
    L_Note = valeur(180, 104, 61, 21);
    L_Note->setLogicalFont(police(-17, colors::clBlue));
    L_Note->setColor(colors::clYellow);

    BitBtn1 = new GlyphButton(GlyphButton::Kind::Ok, this);
    BitBtn1->setText(QStringLiteral("OK"));
    design::place(s, BitBtn1, 79, 136, 101, 43);
}

void TE_Result::FormShow()
{
    // The figures are read once per showing; a dialog already open is not refreshed by later
    // changes.
    const Comptes& c = commun_.C;
    B->setCaption(QString::number(c.NbBonnes));
    M->setCaption(QString::number(c.NbMauvaises));
    O->setCaption(QString::number(c.NbOubliees));
    // Shown as the text line of the answer file, without conversion to a number.
    A->setCaption(ansi::ToQString(commun_.Ligne_Aides));
    L_Note->setCaption(QString::fromStdString(Texte_Note(Note_Proposee(commun_))));
}

void TE_Result::showEvent(QShowEvent* e)
{
    // The captions are set before the base class handles the event, so the dialog does not come up
    // with old figures.
    FormShow();
    BitBtn1->setFocus();
    QDialog::showEvent(e);
}
