#pragma once

#include <QImage>
#include <string>
#include <string_view>

// Picture files as the pages show them: BMP and ICO through Qt, WMF metafiles played into an image.
// A picture is at most kMaxOctetsImage bytes on disk and kMaxCoteImage pixels on a side, so that loading
// any file stays within a bounded amount of memory. A metafile's canvas is held twice while it is
// played (the player copies it to encode it), hence its smaller area; the bitmaps it draws are decoded
// beside the canvas, hence their budget.
constexpr std::size_t kMaxOctetsImage = 16 << 20;
constexpr int kMaxCoteImage = 4096;
constexpr std::size_t kMaxPixelsMetafichier = std::size_t(kMaxCoteImage) * kMaxCoteImage / 2;
constexpr std::size_t kMaxPixelsBitmaps = kMaxPixelsMetafichier / 4;

// Loads a picture, its kind chosen by its extension. Only a regular file is opened, without blocking.
// Null with `erreur` set, naming the file, when the extension is another or the file cannot be read or
// decoded. A metafile's logical size is turned into pixels at `ppi`.
QImage ChargeImage(const std::string& path, int ppi, std::string& erreur);

// The picture held by `bytes` of the kind "BMP", "ICO" or "WMF"; null when they do not decode.
QImage DecodeImage(std::string_view bytes, std::string_view kind, int ppi);
