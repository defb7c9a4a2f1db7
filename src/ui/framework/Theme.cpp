/*
 * Holds the three fixed palettes and selects the one that the colour getters read. The setters
 * only record a choice and leave the rest to `apply`, which copies the chosen palette into `p` and
 * emits `changed`, even when the choice is the same as before.
 */
#include "ui/framework/Theme.h"

namespace backlot {

// Warm cinema colours: cream paper and marquee red by day, a dark screening room by night.
const Theme::Palette Theme::LIGHT{QColor(0xf6efe4), QColor(0xfdf8f0), QColor(0xffffff), QColor(0xe4d8c6),
                                  QColor(0x2b2118), QColor(0x7a6a5a), QColor(0xc8372d), QColor(0xa12a22),
                                  QColor(0xffffff), QColor(0xefe3d0), QColor(0x4a3a2c), QColor(0xb3261e),
                                  QColor(0x3a2a20), QColor(0xfbe9c8), QColor(0xe0a526), QColor::fromRgba(0x99000000),
                                  QColor(0x9a2a23), QColor::fromRgba(0x00000000), QColor(0x2e7d4f)};
// The values fill Palette by position, in the order its fields are declared, so a field added
// there needs its value at the same place in all three palettes. Translucent colours go through
// fromRgba because QColor's plain constructor ignores alpha: 0xb3000000 is black at about 70%, and
// 0x00000000 leaves buttons without an outline.
const Theme::Palette Theme::DARK{QColor(0x15131a), QColor(0x231e2b), QColor(0x25212d), QColor(0x3a3445),
                                 QColor(0xf2ece4), QColor(0xa79fb0), QColor(0xe8b64a), QColor(0xc99a32),
                                 QColor(0x1b1712), QColor(0x363042), QColor(0xe6dfee), QColor(0xff6b5e),
                                 QColor(0x0d0b10), QColor(0xe8b64a), QColor(0x7fb7ff), QColor::fromRgba(0xb3000000),
                                 QColor(0x5a4520), QColor::fromRgba(0x00000000), QColor(0x62c98b)};
// White and yellow on black, every button outlined, a cyan focus ring: text keeps at least 4.5:1
// against everything it is drawn on.
const Theme::Palette Theme::HIGH_CONTRAST{QColor(Qt::black), QColor(Qt::black), QColor(0x121212), QColor(0xffffff),
                                          QColor(0xffffff), QColor(0xdadada), QColor(0xffd23f), QColor(0xe0b000),
                                          QColor(Qt::black), QColor(0x262626), QColor(0xffffff), QColor(0xff8a80),
                                          QColor(Qt::black), QColor(0xffffff), QColor(0x3ee6ff), QColor::fromRgba(0xd9000000),
                                          QColor(Qt::black), QColor(0xffffff), QColor(0x5cf59a)};

Theme::Theme(QObject* parent) : QObject(parent) { setVariant(QStringLiteral("Light")); }

void Theme::setVariant(const QString& value) {
    // The match is exact, so "dark" in lower case gives "Light".
    name = value == QLatin1String("Dark") ? QStringLiteral("Dark") : QStringLiteral("Light");
    apply();
}

void Theme::setHighContrast(bool on) {
    contrast = on;
    apply();
}

void Theme::apply() {
    // Contrast is tested first and `name` stays untouched, so dark() can still be true while
    // HIGH_CONTRAST is shown.
    p = contrast ? HIGH_CONTRAST : dark() ? DARK : LIGHT;
    emit changed();
}

}  // namespace backlot
