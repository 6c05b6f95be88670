/*
 * Shows the answer files of the questionnaire's folder and hands back the one picked. Each showing
 * runs FormActivate, which refills and sorts the list and sets modalResult_; OK and double click
 * both end in BitBtn1Click, which closes with that value. Callers then pass the current row to
 * Nom. The items stay in place after closing, so a caller can go on to read later rows.
 */
#include "review/e_lister.h"

#include <QFile>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/design.h"
#include "platform/glyph_button.h"
#include "platform/x11/window_frame.h"
#include "review/e_commun.h"

namespace {

// Items of one fixed height, whatever the font.
class HauteurFixe : public QStyledItemDelegate {
public:
    HauteurFixe(int hauteur, QObject* parent) : QStyledItemDelegate(parent), hauteur_(hauteur) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), hauteur_};
    }

private:
    int hauteur_;
};

}  // namespace

TListe_REP::TListe_REP(const E_commun& commun, QWidget* parent) : QDialog(parent), commun_(commun)
{
    x11::SetFrameStyle(*this, {.border = x11::Border::Dialog});
    const design::Scale s;
    setWindowTitle(QString::fromUtf8("Réponses"));
    setModal(true);
    design::fixedClientSize(s, this, 223, 215);
    setFont(design::font(s, QStringLiteral("Times New Roman"), -16, fonts::fsBold));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);

    Liste_R = new QListWidget(this);
    design::place(s, Liste_R, 3, 5, 219, 135);
    Liste_R->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste_R->setUniformItemSizes(true);
    Liste_R->setItemDelegate(new HauteurFixe(s(19), Liste_R));
    // Whole items only: the list is cut down to a whole number of items.
    const int cadre = 2 * Liste_R->frameWidth();
    // Integer division drops the partial row: unscaled, with a frame 2 wide, (135 - 4) / 19 gives
    // 6 rows, and 6 * 19 + 4 makes the height 118.
    Liste_R->resize(Liste_R->width(), (Liste_R->height() - cadre) / s(19) * s(19) + cadre);
    connect(Liste_R, &QListWidget::itemDoubleClicked, this, [this] { Liste_RDblClick(); });

    BitBtn1 = new GlyphButton(GlyphButton::Kind::Ok, this);
    BitBtn1->setText(QStringLiteral("OK"));
    BitBtn1->setModalResult(GlyphButton::Result::None);
    design::place(s, BitBtn1, 58, 167, 113, 42);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TListe_REP::FormActivate()
{
    Liste_R->clear();
    // Set anew, since an earlier showing with no file leaves Rejected here.
    modalResult_ = QDialog::Accepted;
    std::vector<std::string> names = FichiersReponses(commun_);
    if (names.empty()) {
        modalResult_ = QDialog::Rejected;
        return;
    }
    auto shown = [](const std::string& n) { return QFile::decodeName(QByteArray::fromStdString(n)); };
    // Compares the names as displayed; those that differ only in case keep the order
    // FichiersReponses gave.
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return shown(a).compare(shown(b), Qt::CaseInsensitive) < 0;
    });
    for (const auto& n : names) {
        auto* item = new QListWidgetItem(shown(n), Liste_R);
        // The raw bytes travel with the item because decoding for display may not be reversible.
        item->setData(Qt::UserRole, QByteArray::fromStdString(n));
    }
    Liste_R->setCurrentRow(0);
}

void TListe_REP::Liste_RDblClick() { BitBtn1Click(); }

std::string TListe_REP::Nom(int index) const
{
    // item() gives null for a row out of range, such as -1 when there is no current row, and the
    // name is then empty.
    const QListWidgetItem* item = Liste_R->item(index);
    return item ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

void TListe_REP::showEvent(QShowEvent* e)
{
    // The list is rebuilt each time the dialog comes up, so that it shows the folder as it is now.
    FormActivate();
    Liste_R->setFocus();
    QDialog::showEvent(e);
}

// Uses done() because reject() is overridden to do nothing and so could not close the dialog.
void TListe_REP::BitBtn1Click() { done(modalResult_); }
