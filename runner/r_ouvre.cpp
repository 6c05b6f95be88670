#include "runner/r_ouvre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include "platform/core/dosnames.h"
#include "platform/design.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/glyph_button.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/u_commun.h"
#include "runner/file_lookup.h"

namespace {

QLabel* Titre(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

// The platform's face for "System" runs wider than the original's: a caption that would be cut
// gets room on both sides, around the same centre.
void TitreEntier(QLabel* l)
{
    const int besoin = l->fontMetrics().horizontalAdvance(l->text()) + 2;
    if (besoin <= l->width()) return;
    const QRect g = l->geometry();
    l->setGeometry(g.x() - (besoin - g.width()) / 2, g.y(), besoin, g.height());
}

// Lists keep to whole items: the height is cut down to a multiple of the item height.
void HauteurEntiere(QListWidget* list, int itemHeight)
{
    const int frame = list->frameWidth() * 2;
    const int rows = std::max(1, (list->height() - frame) / itemHeight);
    list->resize(list->width(), rows * itemHeight + frame);
}

}  // namespace

TF_Ouvre::TF_Ouvre(U_Commun& commun, IDialogs& dialogs, QWidget* parent) : QDialog(parent), commun_(commun)
{
    x11::SetFrameStyle(*this, {.border = x11::Border::Dialog});
    setObjectName("F_Ouvre");
    setWindowTitle("Ouverture d'un questionnaire");
    const design::Scale s;
    setFont(design::font(s, "System", -17, 1));
    design::fixedClientSize(s, this, 371, 258);

    Label2 = Titre(this, "Label2", "Thème");
    design::place(s, Label2, 53, 5, 78, 20);
    Label3 = Titre(this, "Label3", "Questionnaire");
    design::place(s, Label3, 210, 5, 129, 20);

    const QString itemStyle = QString("QListWidget::item { height: %1px; }").arg(s(20));
    DLB1 = new TDirectoryListBox(dialogs, this);
    DLB1->setObjectName("DLB1");
    DLB1->setToolTip("Effectuez un \"double-clic\" sur le nom du répertoire");
    DLB1->setStyleSheet(itemStyle);
    design::place(s, DLB1, 3, 30, 181, 142);
    HauteurEntiere(DLB1, s(20));

    FLB1 = new TFileListBox(this);
    FLB1->setObjectName("FLB1");
    FLB1->setToolTip("Sélectionner le nom du questionnaire");
    FLB1->SetMask("*.ZOV");
    FLB1->setStyleSheet(itemStyle);
    design::place(s, FLB1, 188, 30, 181, 142);
    HauteurEntiere(FLB1, s(20));

    DLB1->SetFileList(FLB1);
    DLB1->OnChange = [this] { DLB1Change(); };
    DLB1->OnKeyPress = [this](char16_t& key) { DLB1KeyPress(key); };
    FLB1->OnDblClick = [this] { FLB1DblClick(); };

    B_OK = new GlyphButton(GlyphButton::Kind::Custom, this);
    B_OK->setObjectName("B_OK");
    B_OK->setText("&OK");
    B_OK->setGlyph(GlyphButton::CheckMark());
    B_OK->setModalResult(GlyphButton::Result::None);
    design::place(s, B_OK, 40, 205, 111, 41);
    connect(B_OK, &QAbstractButton::clicked, this, &TF_Ouvre::B_OKClick);

    BitBtn1 = new GlyphButton(GlyphButton::Kind::Cancel, this);
    BitBtn1->setObjectName("BitBtn1");
    design::place(s, BitBtn1, 220, 205, 111, 41);

    // No default button: Enter does nothing in the file list.
    for (auto* b : {B_OK, BitBtn1}) {
        b->setDefault(false);
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    setTabOrder(DLB1, FLB1);
    setTabOrder(FLB1, B_OK);
    setTabOrder(B_OK, BitBtn1);
}

void TF_Ouvre::FormShow() { DLB1->SetDirectory(QString::fromStdString(commun_.RepProgramme), true); }

void TF_Ouvre::DLB1Change() { FLB1->SetItemIndex(FLB1->count() > 0 ? 0 : -1); }

void TF_Ouvre::DLB1KeyPress(char16_t& key)
{
    if (key == u'\r') DLB1Change();
}

void TF_Ouvre::FLB1DblClick() { B_OKClick(); }

void TF_Ouvre::B_OKClick()
{
    commun_.RepQuestionnaire = DLB1->Directory().toStdString();
    const QString nom = FLB1->FileName();
    if (!nom.isEmpty())
        commun_.Q.NomQuestionnaire = dosnames::Join(commun_.RepQuestionnaire, nom.toStdString());
    else
        FLB1->setFocus();
    if (EstFichier(commun_.Q.NomQuestionnaire)) accept();
}

// Without a default button Enter still presses the button that has the focus, as Space does.
bool TF_Ouvre::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == B_OK || o == BitBtn1)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<GlyphButton*>(o)->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TF_Ouvre::showEvent(QShowEvent* e)
{
    // The captions are measured when the dialog first comes up, not while the program starts: their
    // bold face is this dialog's alone, and its first text costs a font load and HarfBuzz's set-up.
    if (!titresMesures_) {
        TitreEntier(Label2);
        TitreEntier(Label3);
        titresMesures_ = true;
    }
    if (!e->spontaneous()) FormShow();
    QDialog::showEvent(e);
}
