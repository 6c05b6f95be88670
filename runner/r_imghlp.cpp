/*
 * Shows a help picture stretched over a resizable window, with a close button in a strip below.
 * The window keeps its own copy of the picture in image_; Charge and Efface change it and then
 * call montre, which brings the label into line. A failed load leaves both the picture and the
 * label as they were.
 */
#include "runner/r_imghlp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/bevel_panel.h"
#include "platform/design.h"
#include "platform/fonts.h"
#include "platform/speed_button.h"
#include "platform/x11/window_frame.h"

namespace {

// A red cross over a black exclamation mark, and its grey outline for the disabled state.
QPixmap GlypheFermer(bool actif)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor encre = actif ? Qt::black : Qt::gray;
    g.setPen(Qt::NoPen);
    g.setBrush(encre);
    g.drawRect(7, 2, 3, 8);
    g.drawRect(7, 12, 3, 2);
    // The cross is drawn after the mark so that it lies on top; the mark itself is a bar over rows
    // 2 to 9 and a dot over rows 12 and 13.
    g.setPen(QPen(actif ? QColor(Qt::red) : QColor(Qt::gray), 2));
    g.drawLine(2, 2, 14, 14);
    g.drawLine(14, 2, 2, 14);
    return p;
}

}  // namespace

TR_ImageHLP::TR_ImageHLP(QWidget* parent) : QDialog(parent)
{
    x11::SetFrameStyle(
        *this, {.border = x11::Border::Sizeable, .systemMenu = true, .minimize = true, .maximize = true});
    setObjectName("R_ImageHLP");
    setWindowTitle("Image d'aide");
    const design::Scale s;
    setFont(design::font(s, "System", -17));

    ImageHlp = new QLabel(this);
    ImageHlp->setObjectName("ImageHlp");
    ImageHlp->setScaledContents(true);
    // Without the ignored size policy and the tiny minimum, the label would ask for the size of
    // its pixmap, and a large picture would keep the window from shrinking.
    ImageHlp->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ImageHlp->setMinimumSize(1, 1);

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setBevelOuter(BevelPanel::Bevel::None);
    Panel1->setFixedHeight(s(32));

    B_Close = new SpeedButton(Panel1);
    B_Close->setObjectName("B_Close");
    B_Close->setGlyph(GlypheFermer(true), GlypheFermer(false));
    B_Close->setHint("Ferme la fenêtre");
    design::place(s, B_Close, 4, 4, 25, 25);
    connect(B_Close, &QAbstractButton::clicked, this, &TR_ImageHLP::B_CloseClick);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    // The stretch of 1 gives the picture all the height the fixed panel leaves: at design size,
    // 189 - 32 = 157.
    colonne->addWidget(ImageHlp, 1);
    colonne->addWidget(Panel1);

    // Outer size 209 x 224 at the screen's top-left corner, inside the original's sizeable frame.
    resize(s(201), s(189));
    move(s(4), s(3));
}

bool TR_ImageHLP::Charge(const std::string& path, std::string& erreur)
{
    // Loading goes into a local image first, so image_ is replaced only once the new picture is
    // known to be good.
    QImage image = ChargeImage(path, fonts::ScreenPpi(), erreur);
    if (image.isNull()) return false;
    image_ = std::move(image);
    montre();
    return true;
}

void TR_ImageHLP::Efface()
{
    image_ = QImage();
    montre();
}

void TR_ImageHLP::montre()
{
    if (image_.isNull())
        ImageHlp->clear();
    else
        ImageHlp->setPixmap(QPixmap::fromImage(image_));
}

void TR_ImageHLP::B_CloseClick() { close(); }

// The window has no cancel button: only its close button and its window menu close it.
void TR_ImageHLP::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        // QDialog would turn Escape into reject() and hide the window, so the key stops here;
        // other keys keep their usual handling.
        return;
    }
    QDialog::keyPressEvent(e);
}
