/*
 * Copies the card's data into a flat map for QML, keyed by the full path; the copy is made on each
 * read, so refresh() must follow a refill.
 */
#include "ui/framework/CardView.h"

namespace backlot {

QVariantMap CardView::fields() const {
    QVariantMap out;
    for (const auto& [path, field] : data.all()) {
        QVariantMap entry;
        entry.insert(QStringLiteral("text"), QString::fromStdString(field.text));
        entry.insert(QStringLiteral("visible"), field.visible);
        entry.insert(QStringLiteral("image"), QString::fromStdString(field.image));
        out.insert(QString::fromStdString(path), entry);
    }
    return out;
}

}  // namespace backlot
