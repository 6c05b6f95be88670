#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

namespace fonts {

int ScreenPpi()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

int MulDiv(int a, int b, int c)
{
    if (c == 0) return 0;
    const long long num = static_cast<long long>(a) * b;
    const long long mag = (2 * std::llabs(num) + std::llabs(c)) / (2 * std::llabs(static_cast<long long>(c)));
    return static_cast<int>(((num < 0) != (c < 0)) ? -mag : mag);
}

int HeightForPoints(int points, int ppi) { return -MulDiv(points, ppi, 72); }

int PointsForHeight(int height, int ppi) { return -MulDiv(height, 72, ppi); }

QString FamilyFor(const QString& name)
{
    if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 || name.isEmpty())
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return name;
}

QString InstalledFamily(const QString& family)
{
    // The faces of fonts-liberation2 have the metrics of these, so that a questionnaire laid out on the
    // original looks the same. Asking for a missing family sends Qt through fontconfig's substitution
    // and fallback search, for every size and style of it; naming the face directly skips that.
    static const std::pair<QLatin1String, QLatin1String> kMetricCompatible[] = {
        {QLatin1String("Arial"), QLatin1String("Liberation Sans")},
        {QLatin1String("Times New Roman"), QLatin1String("Liberation Serif")},
        {QLatin1String("Courier New"), QLatin1String("Liberation Mono")},
    };
    for (const auto& [wanted, face] : kMetricCompatible) {
        if (family.compare(wanted, Qt::CaseInsensitive) != 0) continue;
        static const QStringList installed = QFontDatabase::families();
        if (installed.contains(family, Qt::CaseInsensitive) || !installed.contains(face)) return family;
        return face;
    }
    return family;
}

QFont MakeQFont(const QString& name, int height, std::uint8_t style, std::uint8_t pitch)
{
    QFont f(InstalledFamily(FamilyFor(name)));
    if (pitch == fpFixed) {
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
    }
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    if (height < 0) {
        f.setPixelSize(-height);
    } else if (height > 0) {
        // A cell height includes the internal leading: find the character height whose line
        // (ascent + descent) is that tall.
        constexpr int kProbe = 100;
        f.setPixelSize(kProbe);
        const int cell = QFontMetrics(f).height();
        f.setPixelSize(std::max(1, cell > 0 ? MulDiv(height, kProbe, cell) : height));
    } else {
        const QFont def = QGuiApplication::font();
        f.setPixelSize(def.pixelSize() > 0
                           ? def.pixelSize()
                           : std::max(1, -HeightForPoints(qRound(def.pointSizeF()), ScreenPpi())));
    }
    return f;
}

LogicalFont::LogicalFont(int ppi) : ppi_(ppi > 0 ? ppi : 96) {}

void LogicalFont::setHeight(int height) { height_ = height; }

void LogicalFont::setName(const QString& name)
{
    if (!name.isEmpty()) name_ = name;
}

void LogicalFont::setSize(int points) { height_ = HeightForPoints(points, ppi_); }

}  // namespace fonts
