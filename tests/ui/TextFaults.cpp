#include "TextFaults.h"

#include <QFont>
#include <QQuickItem>
#include <algorithm>
#include <QStringList>
#include <vector>

namespace backlot::test {
namespace {

// Half a pixel either way is rounding, not a fault.
constexpr qreal SLACK = 1.0;

// A clip on the way down, and whether it scrolls what it holds (then a text half out of it is only
// scrolled partly out of sight).
struct Clip {
    QRectF rect;
    bool scrollsAcross = false;
    bool scrollsDown = false;
};

struct DrawnText {
    QString path;
    QRectF shown;  // the painted text within every clip, in the window
};

struct Walk {
    QStringList faults;
    std::vector<DrawnText> texts;
};

QRectF sceneRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

bool filled(QQuickItem* item) {
    if (!item->inherits("QQuickRectangle") || item->width() <= 0 || item->height() <= 0) return false;
    if (item->property("color").value<QColor>().alphaF() >= 0.1) return true;
    QObject* border = item->property("border").value<QObject*>();
    return border != nullptr && border->property("width").toReal() > 0 && border->property("color").value<QColor>().alphaF() >= 0.1;
}

QString describe(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(r.width(), 0, 'f', 0).arg(r.height(), 0, 'f', 0);
}

bool inside(const QRectF& inner, const QRectF& outer, bool across, bool down) {
    return (!across || (inner.left() >= outer.left() - SLACK && inner.right() <= outer.right() + SLACK)) &&
           (!down || (inner.top() >= outer.top() - SLACK && inner.bottom() <= outer.bottom() + SLACK));
}

// The laid-out text in the item, less the blank a line's height keeps above and below its glyphs.
QRectF inkOf(QQuickItem* text) {
    QRectF own = text->boundingRect();  // the laid-out text, aligned in the item
    const QFont font = text->property("font").value<QFont>();
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
    const qreal blank = (own.height() / std::max(1, text->property("lineCount").toInt()) - size) / 2;
    if (blank > 0) own.adjust(0, blank, 0, -blank);
    return own;
}

// A text drawn over another on purpose (a copy cut to a part of it) says so with `overlay: true`.
bool overlay(QQuickItem* text) { return text->property("overlay").toBool(); }

void checkText(QQuickItem* text, const QString& path, const std::vector<Clip>& clips, QQuickItem* frame, Walk& walk) {
    const QString quoted = path + QStringLiteral(": \"") + text->property("text").toString().left(60) + QLatin1Char('"');
    const QRectF own = inkOf(text);
    const QRectF painted = text->mapRectToScene(own);
    QRectF shown = painted;
    for (const Clip& clip : clips) shown = shown.intersected(clip.rect);
    if (shown.isEmpty()) return;  // scrolled out of sight
    if (text->property("truncated").toBool()) walk.faults.push_back(quoted + QStringLiteral(" is cut short"));
    if (own.left() < -SLACK || own.right() > text->width() + SLACK || own.top() < -SLACK || own.bottom() > text->height() + SLACK)
        walk.faults.push_back(quoted + QStringLiteral(" is drawn %1 past its box %2x%3")
                                           .arg(describe(own))
                                           .arg(text->width(), 0, 'f', 0)
                                           .arg(text->height(), 0, 'f', 0));
    // Innermost clip first: what a scrolling list lets through must pass the clips around it.
    QRectF through = painted;
    for (auto clip = clips.rbegin(); clip != clips.rend() && !overlay(text); ++clip) {
        if (!inside(through, clip->rect, !clip->scrollsAcross, !clip->scrollsDown)) {
            walk.faults.push_back(quoted + QStringLiteral(" is clipped %1 by %2").arg(describe(through), describe(clip->rect)));
            break;
        }
        through = through.intersected(clip->rect);
    }
    if (frame != nullptr && !inside(shown, sceneRect(frame), true, true))
        walk.faults.push_back(quoted + QStringLiteral(" spills %1 past its %2 %3")
                                           .arg(describe(shown), frame->objectName().isEmpty() ? QStringLiteral("rectangle") : frame->objectName(),
                                                describe(sceneRect(frame))));
    if (!overlay(text)) walk.texts.push_back({quoted, shown});
}

void walkItems(QQuickItem* item, const QString& path, std::vector<Clip>& clips, QQuickItem* frame, Walk& walk) {
    if (!item->isVisible() || item->opacity() < 0.05) return;
    const QString here = item->objectName().isEmpty() ? path : path + QLatin1Char('/') + item->objectName();
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
        checkText(item, here, clips, frame, walk);
    if (filled(item)) {
        // A fill (a chip, a bar, a badge) stays on the card that holds it, as far as it is in sight.
        QRectF shown = sceneRect(item);
        for (const Clip& clip : clips) shown = shown.intersected(clip.rect);
        if (frame != nullptr && !shown.isEmpty() && !inside(shown, sceneRect(frame), true, true))
            walk.faults.push_back(here + QStringLiteral(": a fill %1 is drawn past its %2 %3")
                                             .arg(describe(shown), frame->objectName().isEmpty() ? QStringLiteral("rectangle") : frame->objectName(),
                                                  describe(sceneRect(frame))));
        frame = item;
    }
    const bool clipping = item->clip();
    if (clipping) {
        const bool flicks = item->inherits("QQuickFlickable");
        clips.push_back({sceneRect(item), flicks && item->property("contentWidth").toReal() > item->width() + SLACK,
                         flicks && item->property("contentHeight").toReal() > item->height() + SLACK});
    }
    for (QQuickItem* child : item->childItems()) walkItems(child, here, clips, frame, walk);
    if (clipping) clips.pop_back();
}

}  // namespace

std::string textFaults(QQuickItem* root) {
    if (root == nullptr) return "no view";
    Walk walk;
    std::vector<Clip> clips;
    // The clips and the card above the view hold it too.
    QQuickItem* frame = nullptr;
    for (QQuickItem* above = root->parentItem(); above != nullptr; above = above->parentItem()) {
        if (above->clip()) clips.push_back({sceneRect(above)});
        if (frame == nullptr && filled(above)) frame = above;
    }
    walkItems(root, root->objectName(), clips, frame, walk);
    for (std::size_t i = 0; i < walk.texts.size(); ++i)
        for (std::size_t j = i + 1; j < walk.texts.size(); ++j) {
            const QRectF both = walk.texts[i].shown.intersected(walk.texts[j].shown);
            if (both.width() > SLACK && both.height() > SLACK)
                walk.faults.push_back(walk.texts[i].path + QStringLiteral(" overlaps ") + walk.texts[j].path);
        }
    return walk.faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace backlot::test
