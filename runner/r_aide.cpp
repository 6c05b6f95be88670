/*
 * Shows the help of the current question: its text and, when it names a picture, a button that
 * opens the picture in a second window. Demande_Aide is the way in: it counts the request and runs
 * the dialog, whose showEvent calls FormShow to fill it afresh each time. The constructor only
 * lays out the controls. The question is looked up in the shared commun_ on each use, so nothing
 * about it is kept between two openings.
 */
#include "runner/r_aide.h"

#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <limits>

#include "platform/ansi_text.h"
#include "platform/core/ansi.h"
#include "platform/core/dosnames.h"
#include "platform/core/idialogs.h"
#include "platform/design.h"
#include "platform/glyph_button.h"
#include "platform/speed_button.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/u_commun.h"
#include "runner/file_lookup.h"
#include "runner/r_imghlp.h"

namespace {

// A black walking figure on a cyan and yellow square, and its grey outline when disabled.
QPixmap GlypheImage(bool actif)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    if (actif) {
        g.fillRect(1, 1, 14, 7, QColor(0, 255, 255));
        g.fillRect(1, 8, 14, 7, QColor(255, 255, 0));
    } else {
        // With a one-pixel pen this outline covers pixels 1 to 14 both ways, the same area as the
        // two coloured bands.
        g.setPen(Qt::gray);
        g.drawRect(1, 1, 13, 13);
    }
    g.setPen(QPen(actif ? Qt::black : Qt::gray, 1.5));
    g.setBrush(actif ? Qt::black : Qt::gray);
    g.drawEllipse(QPointF(8, 3.5), 1.5, 1.5);
    g.drawLine(QPointF(8, 5), QPointF(7, 10));    // body
    g.drawLine(QPointF(7.5, 7), QPointF(11, 8));  // arms
    g.drawLine(QPointF(7.5, 7), QPointF(5, 9));
    g.drawLine(QPointF(7, 10), QPointF(10, 14));  // legs
    g.drawLine(QPointF(7, 10), QPointF(4, 14));
    return p;
}

}  // namespace

TF_Aide::TF_Aide(U_Commun& commun, IDialogs& dialogs, std::function<void()> rendFocus, QWidget* parent)
    : QDialog(parent), commun_(commun), dialogs_(dialogs), rendFocus_(std::move(rendFocus))
{
    x11::SetFrameStyle(*this, {.border = x11::Border::Dialog});
    setObjectName("F_Aide");
    setWindowTitle("Aide pour la question");
    const design::Scale s;
    setFont(design::font(s, "System", -16));
    design::fixedClientSize(s, this, 548, 223);

    Memo_Aide = new QPlainTextEdit(this);
    Memo_Aide->setObjectName("Memo_Aide");
    Memo_Aide->setReadOnly(true);
    Memo_Aide->setFont(design::font(s, "Times New Roman", -22, 1));
    QPalette pal = Memo_Aide->palette();
    pal.setColor(QPalette::Text, Qt::black);
    Memo_Aide->setPalette(pal);
    design::place(s, Memo_Aide, 3, 5, 541, 154);

    B_ImageHLP = new SpeedButton(this);
    B_ImageHLP->setObjectName("B_ImageHLP");
    B_ImageHLP->setGlyph(GlypheImage(true), GlypheImage(false));
    B_ImageHLP->setHint("Affiche une image d'aide");
    design::place(s, B_ImageHLP, 4, 160, 25, 25);
    // Hidden until FormShow has loaded a picture for the question.
    B_ImageHLP->hide();
    connect(B_ImageHLP, &QAbstractButton::clicked, this, &TF_Aide::B_ImageHLPClick);

    // OK is both the default and the cancel button: Enter and Escape close the window.
    BitBtn1 = new GlyphButton(GlyphButton::Kind::Custom, this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setText("OK");
    BitBtn1->setGlyph(GlyphButton::CheckMark());
    // Escape also ends a QDialog as rejected, so both ways out give the same result, which
    // Demande_Aide ignores.
    BitBtn1->setModalResult(GlyphButton::Result::Rejected);
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    design::place(s, BitBtn1, 220, 170, 111, 41);

    setTabOrder(Memo_Aide, BitBtn1);
}

// Questions are numbered from 1, so 0 and NbQuestions + 1 both give null, as does a missing table.
// The pointer leads into the shared table and should not be kept.
const TQuestion* TF_Aide::questionCourante() const
{
    const auto n = commun_.Q.NumQuestion;
    if (!commun_.Q.Questions || n < 1 || n > commun_.Q.NbQuestions) return nullptr;
    return &(*commun_.Q.Questions)[n];
}

void TF_Aide::Demande_Aide()
{
    const TQuestion* q = questionCourante();
    if (!q) return;
    // Either a text or a picture is enough to open the window; the message appears only when both
    // are missing.
    if (q->Aide.empty() && q->ImageAide.empty()) {
        dialogs_.Message("Aucune aide disponible pour cette question");
    } else {
        // The count stops at 32767 instead of overflowing. Requests that find no help are not
        // counted.
        if (commun_.NbAides < std::numeric_limits<std::int16_t>::max()) ++commun_.NbAides;
        exec();
    }
    // Reached after the message or once exec has returned, so focus goes back when the window is
    // closed. Without a current question the method has already returned.
    if (rendFocus_) rendFocus_();
}

void TF_Aide::FormShow()
{
    const TQuestion* q = questionCourante();
    Memo_Aide->setPlainText(q ? ansi::ToQString(q->Aide.view()) : QString());

    bool image = false;
    // Without a picture window, which SetImageHLP supplies, the picture is skipped and the button
    // stays hidden.
    if (q && !q->ImageAide.empty() && imageHlp_) {
        // The picture is looked for by its bare name in the current directory.
        const std::string nom = ansi::ToUtf8(dosnames::StoredName(q->ImageAide.view()));
        // When no entry matches, this is still a path, and a missing file is left to Charge to
        // report.
        const std::string chemin = CheminSansCasse(QDir::currentPath().toStdString(), nom);
        std::string erreur;
        image = imageHlp_->Charge(chemin, erreur);
        if (!image) dialogs_.Erreur(erreur);
    } else if (imageHlp_) {
        // Removes the picture of an earlier question.
        imageHlp_->Efface();
    }
    // The button shows only when the picture was loaded, so a failed load leaves the text alone.
    B_ImageHLP->setVisible(image);
    BitBtn1->setFocus();
}

void TF_Aide::B_ImageHLPClick()
{
    if (imageHlp_) imageHlp_->exec();
}

void TF_Aide::showEvent(QShowEvent* e)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Refilling then would reset the text and could repeat the error box.
    if (!e->spontaneous()) FormShow();
    QDialog::showEvent(e);
}
