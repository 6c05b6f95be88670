// Any bytes as a picture file, loaded by the runner's own loader: the first byte chooses the kind (and
// so the file's extension), the rest is the file. The loader reads from a file, so each input is written
// to one in a folder of the run's own.
#include <stdlib.h>
#include <unistd.h>

#include <QImage>
#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runner/image/image_loader.h"

namespace {

std::string dossier;

void Nettoie() { std::filesystem::remove_all(dossier); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's readers warn about every odd file; the run's output is for findings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // In the run's own folder (fuzz/run.sh runs in the build tree), so that a run ended by a finding
    // leaves nothing behind elsewhere.
    std::string modele = std::filesystem::absolute("picture_fuzz.XXXXXX");
    if (!::mkdtemp(modele.data())) std::abort();
    dossier = modele;
    std::atexit(Nettoie);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    static const char* const kinds[] = {"BMP", "ICO", "WMF"};
    const char* kind = kinds[data[0] % 3];
    const std::string chemin = dossier + "/IMAGE." + kind;
    std::ofstream(chemin, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    std::string erreur;
    const QImage image = ChargeImage(chemin, 96, erreur);
    if (image.isNull() == erreur.empty()) std::abort();
    if (!image.isNull() && (image.width() > kMaxCoteImage || image.height() > kMaxCoteImage)) std::abort();
    return 0;
}
