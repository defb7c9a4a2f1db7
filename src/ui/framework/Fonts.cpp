#include "ui/framework/Fonts.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "studios/StudioLogoManager.h"

namespace backlot::Fonts {

const char* const TEXT_FAMILY = "DejaVu Sans";

namespace {

void open(QPainter& painter, const QString& family) {
    for (const bool bold : {false, true}) {
        for (const bool italic : {false, true}) {
            QFont font(family);
            font.setPixelSize(16);
            font.setBold(bold);
            font.setItalic(italic);
            painter.setFont(font);
            painter.drawText(0, 24, QStringLiteral("Backlot 0123456789 $,.%"));
        }
    }
}

}  // namespace

void load(const StudioLogoManager& logos) {
    QImage line(256, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&line);
    open(painter, QString::fromLatin1(TEXT_FAMILY));
    for (const std::string& family : logos.fonts) open(painter, QString::fromStdString(family));
}

}  // namespace backlot::Fonts
