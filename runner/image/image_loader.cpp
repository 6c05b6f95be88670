/*
 * Turns BMP, ICO and WMF files into a QImage, with a size limit at each stage. ChargeImage picks
 * the kind from the extension, reads the bytes and hands them to DecodeImage. BMP and ICO go
 * straight to Qt, while a WMF is checked, played into a PNG by a child process, and that PNG is
 * then decoded by Qt. Inner steps report failure as an empty string or a null image, and
 * ChargeImage alone puts it into words.
 */
#include "runner/image/image_loader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <optional>

#include "platform/core/read_file.h"
#include "runner/image/bounded_process.h"
#include "runner/image/metafile.h"

#ifdef ZOV_HAVE_LIBWMF
#include <libwmf/api.h>
#include <libwmf/gd.h>
#endif

namespace {

// 4096 x 4096 pixels of 4 bytes are 67,108,864 bytes, and the shift by 20 gives 64, in the
// megabytes that setAllocationLimit expects.
constexpr int kMaxMegaOctetsDecodes = int((std::size_t(kMaxCoteImage) * kMaxCoteImage * 4) >> 20);

std::optional<std::string> LitFichier(const std::string& path)
{
    // The cap passed is one byte above the limit, so a longer result shows that the file is too
    // large, while a file of exactly kMaxOctetsImage bytes is accepted.
    auto bytes = read_file::ReadRegular(path, kMaxOctetsImage + 1);
    if (bytes && bytes->size() > kMaxOctetsImage) return std::nullopt;
    return bytes;
}

#ifdef ZOV_HAVE_LIBWMF
// Plays the metafile into a PNG in memory.
std::string JoueMetafichier(std::string_view bytes, int ppi)
{
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG,
                       &options) != wmf_E_None)
        return {};
    std::string png;
    // libwmf takes a non-const pointer, hence the cast. The bytes must stay alive until the
    // metafile is closed.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    wmfD_Rect bbox{};
    unsigned int w = 0, h = 0;
    if (wmf_mem_open(api, data, long(bytes.size())) == wmf_E_None) {
        // The file may claim any size: the canvas is capped.
        if (wmf_scan(api, 0, &bbox) == wmf_E_None && wmf_display_size(api, &w, &h, ppi, ppi) == wmf_E_None &&
            w > 0 && h > 0 && w <= unsigned(kMaxCoteImage) && h <= unsigned(kMaxCoteImage) &&
            std::size_t(w) * h <= kMaxPixelsMetafichier) {
            // The canvas has passed both the side and the area limits: 4096 x 2048 is exactly the
            // largest area, and 4096 x 4096 is refused although each side is allowed.
            wmf_gd_t* gd = WMF_GD_GetData(api);
            gd->type = wmf_gd_png;
            gd->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
            gd->sink.context = &png;
            // The encoder hands over the PNG in pieces, and returning the full length tells it
            // that the piece was taken.
            gd->sink.function = [](void* context, char* buffer, int length) {
                static_cast<std::string*>(context)->append(buffer, std::size_t(length));
                return length;
            };
            gd->bbox = bbox;
            gd->width = w;
            gd->height = h;
            // A partly played picture is dropped, so an empty string is the one sign of failure.
            if (wmf_play(api, 0, &bbox) != wmf_E_None) png.clear();
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    return png;
}
#else
// Built without libwmf, the player yields nothing and every WMF comes out as a null image.
std::string JoueMetafichier(std::string_view, int) { return {}; }
#endif

// The player's time and memory grow with what the records ask for (a pen thousands of pixels wide takes
// a second a line), so it plays in a child process that is stopped past a few seconds, and whose canvas
// (held twice while it is encoded) and bitmaps stay within its own bounded address space.
constexpr std::size_t kMemoireJoueur = std::size_t(192) << 20;
constexpr std::chrono::seconds kDelaiJoueur{5};

std::string JoueMetafichierBorne(std::string_view bytes, int ppi)
{
    // Capturing by reference works across the fork: the child has its own copy of this memory, and
    // the call returns only when the child has ended.
    const auto png =
        DansUnProcessusBorne([&] { return JoueMetafichier(bytes, ppi); }, kMemoireJoueur, kDelaiJoueur);
    return png ? *png : std::string();
}

QImage Lit(QByteArray bytes, const char* format)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(kMaxMegaOctetsDecodes);
    QImage image = reader.read();
    // The allocation limit bounds bytes, not sides: 8192 x 100 pixels need only about 3 MB, yet
    // are refused here.
    if (image.width() > kMaxCoteImage || image.height() > kMaxCoteImage) return {};
    return image;
}

}  // namespace

QImage DecodeImage(std::string_view bytes, std::string_view kind, int ppi)
{
    if (kind == "WMF") {
        // The check must come first, since the player relies on the sizes the file declares.
        if (!MetafichierCoherent(bytes, kMaxPixelsBitmaps)) return {};
        const std::string png = JoueMetafichierBorne(bytes, ppi);
        // fromRawData does not copy, so png must outlive the decoding, as it does here.
        return png.empty() ? QImage()
                           : Lit(QByteArray::fromRawData(png.data(), qsizetype(png.size())), "PNG");
    }
    if (kind != "BMP" && kind != "ICO") return {};
    // A string_view need not end in a zero byte, so the name goes through a temporary string that
    // lives until Lit returns.
    return Lit(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), std::string(kind).c_str());
}

QImage ChargeImage(const std::string& path, int ppi, std::string& erreur)
{
    const QString fichier = QString::fromStdString(path);
    // The suffix is what follows the last dot, put in capitals so that photo.bmp and PHOTO.BMP are
    // treated alike.
    const QString ext = QFileInfo(fichier).suffix().toUpper();
    if (ext != "BMP" && ext != "ICO" && ext != "WMF") {
        erreur =
            QString("Extension de fichier image inconnue (.%1) : \"%2\".").arg(ext, fichier).toStdString();
        return {};
    }
    const std::optional<std::string> bytes = LitFichier(path);
    if (!bytes) {
        erreur = QString("Impossible d'ouvrir le fichier \"%1\".").arg(fichier).toStdString();
        return {};
    }
    QImage image = DecodeImage(*bytes, ext.toStdString(), ppi);
    // On success erreur is left untouched, so callers should test the image, not the text.
    if (image.isNull()) erreur = QString("Image incorrecte : \"%1\".").arg(fichier).toStdString();
    return image;
}
