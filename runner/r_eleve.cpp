/*
 * Asks for the student's name and stores it in the shared NomEleve once it passes the check.
 * Leaving the field, pressing Enter and clicking OK all lead to Verifie, which either stores the
 * name or refuses it and empties the field. Closing depends on permission_: showing the dialog
 * withdraws it, Enter or OK on a valid name grants it, and both closeEvent and done refuse without
 * it.
 */
#include "runner/r_eleve.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

#include "platform/ansi_text.h"
#include "platform/core/idialogs.h"
#include "platform/design.h"
#include "platform/glyph_button.h"
#include "platform/mask_edit.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/u_commun.h"

const char* const TF_ELEVE::kMessageNom = "Utilisez les lettres \"A\" à \"Z\" pour les 6 premiers caractères";

namespace {

QLabel* Etiquette(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TranslucentBackground);
    // As the form library draws a label: its text starts at the top.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

TF_ELEVE::TF_ELEVE(U_Commun& commun, IDialogs& dialogs, QWidget* parent)
    : QDialog(parent), commun_(commun), dialogs_(dialogs)
{
    x11::SetFrameStyle(*this, {.border = x11::Border::Dialog});
    setObjectName("F_ELEVE");
    setWindowTitle("Saisie du nom et du prénom");
    const design::Scale s;
    setFont(design::font(s, "Times New Roman", -16, 1));
    design::fixedClientSize(s, this, 408, 110);

    Label1 = Etiquette(this, "Label1", "Nom, prénom :");
    design::place(s, Label1, 5, 25, 115, 29);
    Label2 = Etiquette(this, "Label2", "6 caractères minimum (sans espaces)");
    Label2->setFont(design::font(s, "Times New Roman", -15, 1 | 2));
    design::place(s, Label2, 122, 3, 282, 21);

    ME_ELEVE = new TMaskEdit(dialogs_, "!>LLLLLLccccccccc;0;_", this);
    ME_ELEVE->setObjectName("ME_ELEVE");
    ME_ELEVE->setCursor(Qt::IBeamCursor);
    ME_ELEVE->setToolTip("Saisir vos nom et prénom");
    design::place(s, ME_ELEVE, 124, 25, 280, 28);
    ME_ELEVE->OnExit = [this] { ME_ELEVEExit(); };
    ME_ELEVE->OnKeyPress = [this](char16_t& key) { ME_ELEVEKeyPress(key); };

    BitBtn1 = new GlyphButton(GlyphButton::Kind::Ok, this);
    BitBtn1->setObjectName("BitBtn1");
    // The button's own result would close the dialog: its handler decides instead.
    BitBtn1->setModalResult(GlyphButton::Result::None);
    // A click leaves the focus where it is, so the handler knows whether it was in the field.
    BitBtn1->setFocusPolicy(Qt::TabFocus);
    design::place(s, BitBtn1, 149, 63, 113, 42);
    connect(BitBtn1, &QAbstractButton::clicked, this, &TF_ELEVE::BitBtn1Click);

    setTabOrder(ME_ELEVE, BitBtn1);
}

// "DUPONT" passes, "DUPON" fails on its length and "DUPON1" fails at index 5. Accented capitals
// lie outside the A to Z range and are refused; whatever follows the sixth character is not looked
// at.
bool TF_ELEVE::NomValide(const QString& text)
{
    if (text.size() < 6) return false;
    for (int i = 0; i < 6; ++i) {
        const QChar c = text[i];
        if (!((c >= u'A' && c <= u'Z') || c == u'_')) return false;
    }
    return true;
}

bool TF_ELEVE::Verifie()
{
    const QString text = ME_ELEVE->Text();
    if (NomValide(text)) {
        commun_.NomEleve = ansi::FromQString(text);
        verifie_ = text;
        return true;
    }
    // Forgetting the last good text makes NomDejaVerifie fail, so BitBtn1Click cannot close on a
    // refused name.
    verifie_.reset();
    dialogs_.Message(kMessageNom);
    ME_ELEVE->Clear();
    ME_ELEVE->setFocus(Qt::OtherFocusReason);
    return false;
}

void TF_ELEVE::FormShow()
{
    // A permission left over from an earlier showing would let the dialog close without a
    // confirmed name.
    permission_ = false;
    ME_ELEVE->setFocus(Qt::OtherFocusReason);
}

void TF_ELEVE::ME_ELEVEExit() { Verifie(); }

void TF_ELEVE::ME_ELEVEKeyPress(char16_t& key)
{
    if (key != u'\r') return;
    // The key is passed by reference, so the caller gets back zero in place of the Enter.
    key = 0;
    if (Verifie()) {
        // Permission has to come before accept(), which ends in done(); the other way round, done
        // would refuse and the dialog would stay open.
        permission_ = true;
        accept();
    }
}

void TF_ELEVE::BitBtn1Click()
{
    if (ME_ELEVE->hasFocus()) {
        // Leaving the field runs its own refusal, then the name check; either keeps the dialog open.
        if (!ME_ELEVE->Sortie() || !NomDejaVerifie()) return;
    } else if (!NomDejaVerifie()) {
        Verifie();
        return;
    }
    permission_ = true;
    accept();
}

void TF_ELEVE::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TF_ELEVE::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery())
        QDialog::closeEvent(e);
    else
        e->ignore();
}

void TF_ELEVE::done(int r)
{
    // QDialog sends both accept() and reject() here, so Escape is held back just like the window's
    // close button.
    if (FormCloseQuery()) QDialog::done(r);
}

// False while no text has passed, and false again as soon as the field differs from the text that
// did.
bool TF_ELEVE::NomDejaVerifie() const { return verifie_ && *verifie_ == ME_ELEVE->Text(); }
