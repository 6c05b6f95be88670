#include "runner/r_imghlp.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/bevel_panel.h"
#include "platform/design.h"
#include "platform/fonts.h"
#include "platform/speed_button.h"

#ifdef ZOV_HAVE_LIBWMF
#include <libwmf/api.h>
#include <libwmf/gd.h>
#endif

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
    g.setPen(QPen(actif ? QColor(Qt::red) : QColor(Qt::gray), 2));
    g.drawLine(2, 2, 14, 14);
    g.drawLine(14, 2, 2, 14);
    return p;
}

#ifdef ZOV_HAVE_LIBWMF
// A metafile is played into a PNG in memory. Its size is capped: a file may claim any size.
QImage RendMetafichier(const QByteArray& bytes)
{
    constexpr unsigned kMaxCote = 4096;
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG,
                       &options) != wmf_E_None)
        return {};
    std::string png;
    QImage image;
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    wmfD_Rect bbox{};
    unsigned int w = 0, h = 0;
    if (wmf_mem_open(api, data, long(bytes.size())) == wmf_E_None) {
        if (wmf_scan(api, 0, &bbox) == wmf_E_None &&
            wmf_display_size(api, &w, &h, fonts::ScreenPpi(), fonts::ScreenPpi()) == wmf_E_None && w > 0 &&
            h > 0 && w <= kMaxCote && h <= kMaxCote) {
            wmf_gd_t* gd = WMF_GD_GetData(api);
            gd->type = wmf_gd_png;
            gd->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
            gd->sink.context = &png;
            gd->sink.function = [](void* context, char* buffer, int length) {
                static_cast<std::string*>(context)->append(buffer, std::size_t(length));
                return length;
            };
            gd->bbox = bbox;
            gd->width = w;
            gd->height = h;
            if (wmf_play(api, 0, &bbox) == wmf_E_None)
                image.loadFromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG");
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    return image;
}
#else
QImage RendMetafichier(const QByteArray&) { return {}; }
#endif

}  // namespace

QImage ChargeImage(const std::string& path, std::string& erreur)
{
    const QString fichier = QString::fromStdString(path);
    const QFileInfo info(fichier);
    const QString ext = info.suffix().toUpper();
    if (ext != "BMP" && ext != "ICO" && ext != "WMF") {
        erreur =
            QString("Extension de fichier image inconnue (.%1) : \"%2\".").arg(ext, fichier).toStdString();
        return {};
    }
    if (!info.isFile() || !info.isReadable()) {
        erreur = QString("Impossible d'ouvrir le fichier \"%1\".").arg(fichier).toStdString();
        return {};
    }
    QImage image;
    if (ext == "WMF") {
        QFile f(fichier);
        if (f.open(QIODevice::ReadOnly)) image = RendMetafichier(f.readAll());
    } else {
        QImageReader reader(fichier, ext.toLatin1());
        image = reader.read();
    }
    if (image.isNull()) erreur = QString("Image incorrecte : \"%1\".").arg(fichier).toStdString();
    return image;
}

TR_ImageHLP::TR_ImageHLP(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName("R_ImageHLP");
    setWindowTitle("Image d'aide");
    const design::Scale s;
    setFont(design::font(s, "System", -17));

    ImageHlp = new QLabel(this);
    ImageHlp->setObjectName("ImageHlp");
    ImageHlp->setScaledContents(true);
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
    colonne->addWidget(ImageHlp, 1);
    colonne->addWidget(Panel1);

    // Outer size 209 x 224 at the screen's top-left corner, inside the original's sizeable frame.
    resize(s(201), s(189));
    move(s(4), s(3));
}

bool TR_ImageHLP::Charge(const std::string& path, std::string& erreur)
{
    QImage image = ChargeImage(path, erreur);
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
        return;
    }
    QDialog::keyPressEvent(e);
}
