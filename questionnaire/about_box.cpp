/*
 * Builds the modal About dialog from positions in design pixels, scaled through design::Scale. The
 * constructor creates the panels, labels, gauges and button, fixes the size, then calls
 * FormCreate, which fills in the comment, centres the button and takes the resource figures, once
 * for the life of the box. reject and closeEvent do nothing to close it, which leaves done as the
 * way out.
 */
#include "questionnaire/about_box.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>

#include "platform/bevel_panel.h"
#include "platform/design.h"
#include "platform/gauge.h"
#include "platform/glyph_button.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/about_icons.h"

using colors::TColor;

const char* const TAboutBox::kComment = "Des questionnaires pour la classe";
const char* const TAboutBox::kProductName = "Zone d'Observation Vérifiée";

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

fonts::LogicalFont fontOf(const design::Scale& s, int designHeight, std::uint8_t style, TColor color)
{
    return design::logicalFont(s, kTimes, designHeight, style, color);
}

// The position is relative to the parent, which also owns the label. Texts are decoded as UTF-8
// because the literals hold accented letters.
Label* label(const design::Scale& s, QWidget* parent, const char* text, int l, int t, int w, int h,
             int fontHeight, std::uint8_t style, TColor color = colors::clBlack)
{
    auto* lb = new Label(parent);
    design::place(s, lb, l, t, w, h);
    lb->setLogicalFont(fontOf(s, fontHeight, style, color));
    lb->setCaption(QString::fromUtf8(text));
    return lb;
}

// Hands back the same label, so that it can wrap a call to label().
Label* centred(Label* lb)
{
    lb->setAlignment(Label::Alignment::Center);
    return lb;
}

// The three gauges share left edge, width and height; only the top and the colour differ. The 0
// stands until FormCreate puts in the measured value.
Gauge* gauge(const design::Scale& s, QWidget* parent, int top, TColor fore)
{
    auto* g = new Gauge(parent);
    design::place(s, g, 60, top, 298, 18);
    g->setFont(fontOf(s, -15, fonts::fsBold, colors::clBlack).toQFont());
    g->setForeColor(fore);
    g->setValue(0);
    return g;
}

// Of the 32 x 32 place only the position lasts: the final resize takes the pixmap's own size,
// whatever the scale.
QLabel* picture(const design::Scale& s, QWidget* parent, int l, int t, const QPixmap& pm)
{
    auto* im = new QLabel(parent);
    design::place(s, im, l, t, 32, 32);
    im->setPixmap(pm);
    im->resize(pm.size());  // sized to its picture
    return im;
}

}  // namespace

TAboutBox::TAboutBox(IResources& resources, QWidget* parent) : QDialog(parent), resources_(resources)
{
    // The style leaves systemMenu false, so the window manager is asked for a caption bar without
    // a close box.
    x11::SetFrameStyle(*this, {.border = x11::Border::Dialog});
    const design::Scale s;
    setWindowTitle(QStringLiteral("A propos de Z.O.V."));
    setFont(design::font(s, QStringLiteral("System"), -16));
    setModal(true);
    // The form shares its panels' button-face colour, so the box reads as one grey surface.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colors::ToQColor(colors::clBtnFace));
    setPalette(pal);
    setAutoFillBackground(true);

    Panel1 = new BevelPanel(this);
    design::place(s, Panel1, 5, 3, 364, 102);
    Panel1->setBevelOuter(BevelPanel::Bevel::Lowered);
    ProductName = centred(label(s, Panel1, "Création de", 38, 10, 286, 28, -17, fonts::fsBold));
    // Version starts at 33 while ProductName runs down to 10 + 28 = 38. The later sibling lies on
    // top, so it is made transparent to let those 5 rows show through.
    Version = centred(label(s, Panel1, kProductName, 45, 33, 279, 35, -23, 0, colors::clBlue));
    Version->setTransparent(true);
    Ver = centred(label(s, Panel1, "Version 1.30b pour Windows", 8, 55, 352, 24, -15, 0));
    Comments = centred(label(s, Panel1, "", 20, 76, 325, 20, -15, fonts::fsBold | fonts::fsItalic));
    Comments->setWordWrap(true);
    Image1 = picture(s, Panel1, 3, 3, about_icons::Questionnaire());
    Image2 = picture(s, Panel1, 328, 3, about_icons::Pencil());

    OKButton = new GlyphButton(GlyphButton::Kind::Ok, this);
    design::place(s, OKButton, 214, 194, 100, 41);

    Panel2 = new BevelPanel(this);
    design::place(s, Panel2, 4, 108, 365, 81);
    Panel2->setBevelOuter(BevelPanel::Bevel::None);
    Panel2->setBevelInner(BevelPanel::Bevel::Lowered);
    Label1 = label(s, Panel2, "Ressources disponibles", 120, 4, 135, 17, -15, 0);
    L_syst = label(s, Panel2, "System", 4, 20, 47, 17, -15, fonts::fsBold);
    L_Gdi = label(s, Panel2, "Gdi", 4, 40, 23, 17, -15, fonts::fsBold);
    L_User = label(s, Panel2, "User", 4, 60, 32, 17, -15, fonts::fsBold);
    for (Label* l : {Label1, L_syst, L_Gdi, L_User}) l->setAutoSize(true);
    P_Syst = gauge(s, Panel2, 20, colors::clRed);
    P_Gdi = gauge(s, Panel2, 40, colors::clLime);
    P_User = gauge(s, Panel2, 60, colors::clNavy);

    // The size must be fixed before FormCreate, which computes the button's place from width().
    design::fixedClientSize(s, this, 373, 240);
    OKButton->setFocus();
    FormCreate();
}

void TAboutBox::FormCreate()
{
    Comments->setCaption(QString::fromUtf8(kComment));
    // Centring counts the frame on both sides: unscaled, 373 + 2 * 4 = 381, and (381 - 100) / 2
    // puts the button at 140, replacing the 214 given in the constructor.
    const int outerWidth = width() + 2 * design::Scale()(kFrameWidth);
    OKButton->move((outerWidth - OKButton->width()) / 2, OKButton->y());
    // All three figures are taken before any gauge changes. Later showings display these same
    // values.
    const int system = resources_.GetFreeSystemResources(GFSR_SYSTEMRESOURCES);
    const int gdi = resources_.GetFreeSystemResources(GFSR_GDIRESOURCES);
    const int user = resources_.GetFreeSystemResources(GFSR_USERRESOURCES);
    P_Syst->setValue(system);
    P_Gdi->setValue(gdi);
    P_User->setValue(user);
}

// Called by done once the dialog has closed; there is nothing to release.
void TAboutBox::FormClose() {}

// Escape and the window system's close go through here: the box closes only by OK.
void TAboutBox::reject() {}

// An ignored close event leaves the window open.
void TAboutBox::closeEvent(QCloseEvent* e) { e->ignore(); }

void TAboutBox::done(int r)
{
    QDialog::done(r);
    FormClose();
}

// Centres the box anew at each showing, within the screen area that panels leave free. Unscaled,
// on a free area of 1920 x 1080 at the origin, (959, 539) - (186, 119) gives (773, 420). Without a
// screen the position is left as it was.
void TAboutBox::showEvent(QShowEvent* e)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Focus may have moved during an earlier showing; Enter must find the button again.
    OKButton->setFocus();
    QDialog::showEvent(e);
}
