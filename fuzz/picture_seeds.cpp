// Writes small valid pictures of each kind into a folder, as inputs of picture_fuzz: the kind byte
// (0 BMP, 1 ICO, 2 WMF) followed by the file.
#include <QBuffer>
#include <QImage>
#include <fstream>
#include <string>

#include "tests/runner/wmf_bytes.h"

namespace {

void Ecrit(const std::string& dossier, const std::string& nom, char kind, const std::string& octets)
{
    std::ofstream(dossier + "/" + nom, std::ios::binary) << kind << octets;
}

std::string Enregistre(const QImage& image, const char* format)
{
    QByteArray octets;
    QBuffer buffer(&octets);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return octets.toStdString();
}

QImage Damier(int largeur, int hauteur, QImage::Format format)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) image.setPixel(x, y, (x + y) % 2 ? 0xFFFF0000 : 0x800000FF);
    return image.convertToFormat(format);
}

// Records of the kinds a questionnaire's drawings hold: pens, brushes, lines, shapes, text, a bitmap.
std::vector<std::string> Dessin()
{
    using wmftest::Enregistrement;
    std::vector<std::string> r = wmftest::RectangleRouge(40, 30);
    r.push_back(Enregistrement(0x02FA, {0, 2, 0, 0x00FF, 0}));  // pen
    r.push_back(Enregistrement(0x012D, {1}));
    r.push_back(Enregistrement(0x0214, {2, 2}));  // move to, line to
    r.push_back(Enregistrement(0x0213, {28, 38}));
    r.push_back(Enregistrement(0x0418, {25, 35, 5, 5}));               // ellipse
    r.push_back(Enregistrement(0x0324, {3, 1, 1, 20, 1, 10, 20}));     // polygon
    r.push_back(Enregistrement(0x0521, {2, 'A' | 'B' << 8, 10, 10}));  // text out
    r.push_back(Enregistrement(0x0209, {0x00FF, 0x0000}));             // text colour
    r.push_back(Enregistrement(0x001E, {}));                           // save dc
    r.push_back(wmftest::StretchDib(8, 8, wmftest::Dib(4, 4)));
    r.push_back(wmftest::Suivi(Enregistrement(0x0142, {0, 0}), wmftest::Dib(2, 2)));  // pattern brush
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const std::string d = argv[1];
    Ecrit(d, "bmp-mono", 0, Enregistre(Damier(9, 5, QImage::Format_Mono), "BMP"));
    Ecrit(d, "bmp-indexed", 0, Enregistre(Damier(7, 3, QImage::Format_Indexed8), "BMP"));
    Ecrit(d, "bmp-rgb", 0, Enregistre(Damier(5, 4, QImage::Format_RGB888), "BMP"));
    Ecrit(d, "bmp-argb", 0, Enregistre(Damier(3, 3, QImage::Format_ARGB32), "BMP"));
    Ecrit(d, "ico-16", 1, Enregistre(Damier(16, 16, QImage::Format_ARGB32), "ICO"));
    Ecrit(d, "ico-indexed", 1, Enregistre(Damier(8, 8, QImage::Format_Indexed8), "ICO"));
    Ecrit(d, "wmf-rectangle", 2, wmftest::Metafichier(40, 30, 96, wmftest::RectangleRouge(40, 30)));
    Ecrit(d, "wmf-drawing", 2, wmftest::Metafichier(40, 30, 96, Dessin()));
    Ecrit(d, "wmf-bare", 2, wmftest::Metafichier(40, 30, 96, Dessin()).substr(22));
    return 0;
}
