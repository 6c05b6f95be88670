/*
 * Generates the demo's pictures and sound from constants alone, so no binary media need to be kept
 * as input. The pictures are painted on an in-memory QImage and go through Save, while the chime
 * is computed sample by sample and its WAV header written byte by byte. Both ways replace an
 * existing file and report a failed write as std::runtime_error.
 */
#include "samples/media_files.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

// QImage::save reports failure only through its return value; throwing here spares each picture
// function a check of its own.
void Save(const QImage& image, const std::string& path)
{
    // 24-bit BMP, the kind every picture loader reads.
    if (!image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP"))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteStartPicture(const std::string& path)
{
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(40, 80, 160));
    sky.setColorAt(1, QColor(170, 210, 250));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(QPointF(300, 80), 45, 45);
    // Three stacked "answer cards", one ticked.
    for (int k = 0; k < 3; ++k) {
        // Each card is 50 high but only 40 below the last, so it covers the bottom 10 pixels of
        // the one before. The middle card (k = 1) starts at 70, 150 and its box at 82, 165; the
        // tick runs from 84, 175 through 91, 183 to 104, 162, just past the box's corner.
        const QRectF card(50 + 20 * k, 110 + 40 * k, 220, 50);
        p.setBrush(QColor(255, 255, 255, 235));
        p.setPen(QPen(QColor(30, 50, 90), 2));
        p.drawRoundedRect(card, 8, 8);
        p.drawRect(QRectF(card.left() + 12, card.top() + 15, 20, 20));
        if (k == 1) {
            p.setPen(QPen(QColor(0, 140, 60), 4));
            p.drawLine(QPointF(card.left() + 14, card.top() + 25),
                       QPointF(card.left() + 21, card.top() + 33));
            p.drawLine(QPointF(card.left() + 21, card.top() + 33),
                       QPointF(card.left() + 34, card.top() + 12));
        }
    }
    p.end();
    Save(image, path);
}

void WriteFlagPicture(const std::string& path)
{
    QImage image(180, 120, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 60, 120, QColor(0, 35, 149));
    p.fillRect(60, 0, 60, 120, Qt::white);
    p.fillRect(120, 0, 60, 120, QColor(237, 41, 57));
    p.setPen(QPen(Qt::black, 2));
    // A QRect outline is drawn one pixel beyond its width and height. Taking one off each keeps
    // the right and bottom edges on column 179 and row 119, inside the image.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    Save(image, path);
}

void WriteHelpPicture(const std::string& path)
{
    // The help picture window stretches its picture to 201 x 157: drawn in that proportion, the
    // discs stay round.
    QImage image(320, 250, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the drawing below does not cover them all.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(10, 110, 310, 110);
    // Ticks 0..10; the even ones get a green disc.
    for (int n = 0; n <= 10; ++n) {
        // Ticks run from x = 10 to 10 + 30 * 10 = 310, the two ends of the axis.
        const double x = 10 + 30 * n;
        // Set again on each turn, because an even tick leaves the painter without a pen and the
        // next tick would not be drawn.
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(x, 100), QPointF(x, 120));
        if (n % 2 == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 160, 70));
            p.drawEllipse(QPointF(x, 140), 7, 7);
        }
    }
    p.end();
    Save(image, path);
}

void WriteChime(const std::string& path)
{
    constexpr int rate = 22050;
    std::vector<std::int16_t> samples;
    for (double freq : {660.0, 880.0}) {
        // A fifth of a second per note: 4410 samples each, 8820 for both.
        const int n = rate / 5;
        for (int i = 0; i < n; ++i) {
            // Ramps the volume over 220.5 samples (10 ms) at both ends of a note: 0 at i = 0, full
            // from i = 221. Without it the abrupt end of a note could be heard as a click.
            const double fade = std::min(1.0, std::min(i, n - i) / (rate * 0.01));
            samples.push_back(
                static_cast<std::int16_t>(9000 * fade * std::sin(2 * std::numbers::pi * freq * i / rate)));
        }
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    // WAV numbers are little-endian; writing them byte by byte gives the same file whatever the
    // machine's byte order.
    auto u32 = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) f.put(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        f.put(static_cast<char>(v & 0xFF));
        f.put(static_cast<char>(v >> 8));
    };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. With 17640 data bytes the field holds 17676.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    // Closing flushes the buffer, so the test below also catches a write that fails only at the
    // end, as well as a file that never opened.
    f.close();
    if (!f) throw std::runtime_error("cannot write " + path);
}
