/*
 * Builds the list of faces the views need at a text scale and warms the glyph cache with one face
 * at a time. The two steps are separate, so a caller can take the list once and spread the slower
 * drawing over several slices.
 */
#include "ui/framework/Fonts.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>

#include "studios/StudioLogoManager.h"

namespace backlot::Fonts {

const char* const TEXT_FAMILY = "DejaVu Sans";

namespace {

// The pixel sizes of the views' texts at a text scale of 1, smallest to largest.
constexpr int SMALLEST = 9;
constexpr int LARGEST = 34;
constexpr int BODY = 16;

QFont face(const QString& family, int pixels, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace

std::vector<QFont> faces(const StudioLogoManager& logos, double textScale) {
    const QString text = QString::fromLatin1(TEXT_FAMILY);
    std::vector<QFont> out;
    int last = 0;
    for (int size = SMALLEST; size <= LARGEST; ++size) {
        const int pixels = static_cast<int>(std::lround(size * textScale));
        // Sizes rise, so equal results are neighbours and comparing with the last one is enough:
        // at 0.9, sizes 15 and 16 both round to 14, and the second is skipped.
        if (pixels == last) continue;
        last = pixels;
        for (const bool bold : {false, true}) out.push_back(face(text, pixels, bold, false));
    }
    out.push_back(face(text, static_cast<int>(std::lround(BODY * textScale)), false, true));
    for (const std::string& family : logos.fonts) out.push_back(face(QString::fromStdString(family), BODY, false, false));
    return out;
}

void load(const QFont& font) {
    // Built on the first call and reused by later ones.
    static const QString glyphs = [] {
        QString all;
        for (char c = ' '; c <= '~'; ++c) all += QLatin1Char(c);
        return all;
    }();
    // One pixel will do, as the image is thrown away and the drawing matters just for its effect
    // on the glyph cache.
    QImage line(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&line);
    painter.setFont(font);
    painter.drawText(0, 0, glyphs);
}

}  // namespace backlot::Fonts
