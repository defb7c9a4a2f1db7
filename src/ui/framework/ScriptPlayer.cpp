#include "ui/framework/ScriptPlayer.h"

#include <algorithm>

#include <QFile>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "ui/framework/Engine.h"

namespace backlot {

namespace {

// The search starts with the children, so the parent itself is never the result.
QQuickItem* findChildItem(QQuickItem* parent, const QString& name) {
    // Breadth first, so that the nearest control of that name wins.
    QList<QQuickItem*> level = parent->childItems();
    while (!level.isEmpty()) {
        QList<QQuickItem*> below;
        for (QQuickItem* item : level) {
            if (item->objectName() == name) return item;
            below.append(item->childItems());
        }
        level = below;
    }
    return nullptr;
}

// Runs every polish pending at or under `item`, children before their parent.
void polishBelow(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) polishBelow(child);
    item->ensurePolished();
}

// "PATH = VALUE" split at the first " = ".
bool splitAssignment(const QString& rest, QString& target, QString& value) {
    // Later separators stay in the value: "a = b = c" gives target "a" and value "b = c". An empty
    // value does not match, because step has trimmed the blank after the equals sign.
    const qsizetype at = rest.indexOf(QStringLiteral(" = "));
    if (at < 0) return false;
    target = rest.left(at).trimmed();
    value = rest.mid(at + 3);
    return true;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, QString path) : engine(engine), path(std::move(path)) {}

bool ScriptPlayer::load() {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        failure = path + QStringLiteral(": cannot read the script");
        return false;
    }
    lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return true;
}

QQuickItem* ScriptPlayer::find(QQuickItem* root, const QString& path) {
    if (root == nullptr || path.isEmpty()) return nullptr;
    QQuickItem* item = root;
    // Each name is searched in the whole subtree below the previous match, so levels in between
    // may be left out of a path. The nearest match is final: if the next name is not beneath it,
    // the lookup fails without trying another item of the same name.
    for (const QString& name : path.split(QLatin1Char('/'))) {
        item = findChildItem(item, name.trimmed());
        if (item == nullptr) return nullptr;
    }
    return item;
}

void ScriptPlayer::layOut(QQuickItem* item) {
    // The window lays its items out only when it next renders, which may not have happened since the
    // last change. A positioner's size comes from everything under it, not only from the item's own
    // branch (a sibling list that just filled moves the item down), so the whole scene is laid out:
    // inner positioners first (their sizes feed the outer ones), twice, for the polishes that the
    // first round's new sizes schedule; then the item's own chain outer first (their positions place
    // the inner ones).
    QList<QQuickItem*> chain;
    for (QQuickItem* i = item; i != nullptr; i = i->parentItem()) chain.append(i);
    for (int round = 0; round < 2; ++round) polishBelow(chain.back());
    for (auto i = chain.crbegin(); i != chain.crend(); ++i) (*i)->ensurePolished();
}

QPointF ScriptPlayer::centreOf(QQuickItem* item) {
    layOut(item);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void ScriptPlayer::reveal(QQuickItem* item) {
    // Scrolling moves a view's content as a whole, so the places laid out once hold for every view.
    layOut(item);
    for (QQuickItem* view = item->parentItem(); view != nullptr; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QRectF box = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        scrollAlong(view, box.top(), box.bottom(), view->height(), "Y", "Height");
        scrollAlong(view, box.left(), box.right(), view->width(), "X", "Width");
    }
}

void ScriptPlayer::scrollAlong(QQuickItem* view, double low, double high, double extent, const char* axis,
                               const char* size) {
    const auto read = [view](const QString& name) { return QQmlProperty::read(view, name).toDouble(); };
    const QString contentName = QStringLiteral("content") + QLatin1String(axis);
    const double content = read(contentName);
    const double origin = read(QStringLiteral("origin") + QLatin1String(axis));
    const double contentSize = read(QStringLiteral("content") + QLatin1String(size));
    double target = content;
    if (low < 0 || high - low > extent)
        target += low;
    else if (high > extent)
        target += high - extent;
    target = std::clamp(target, origin, origin + std::max(0.0, contentSize - extent));
    if (target != content) QQmlProperty::write(view, contentName, target);
}

void ScriptPlayer::step() {
    if (done) return;
    // After "wait 2" the next two steps only count down and the third runs the following command.
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    // The limit is passed on the 3001st busy frame. Once no job runs, the same step goes on to the
    // next command.
    if (waitIdle) {
        if (engine.gameManager.threadManager.running()) {
            if (++idleFrames > IDLE_LIMIT) fail(QStringLiteral("a background job is still running"));
            return;
        }
        waitIdle = false;
    }
    while (next < lines.size()) {
        const QString line = lines[next].trimmed();
        // Advanced before the line runs, so that in fail this index is the line's number counted
        // from 1. A failed "wait idle" also names its own line, since nothing advances while it
        // waits.
        ++next;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (!run(line)) return;
        // One command per frame, so that every command sees the result of the one before.
        if (!done) return;
    }
    // Reached only when no line is left, so success is reported one step or more after the last
    // command, once any wait it started is over.
    if (!done) {
        done = true;
        emit ended(0);
    }
}

void ScriptPlayer::fail(const QString& message) {
    failure = QStringLiteral("%1:%2: %3").arg(path).arg(next).arg(message);
    done = true;
    emit ended(1);
}

QQuickItem* ScriptPlayer::control(const QString& target) {
    QQuickWindow* window = engine.window();
    QQuickItem* item = window ? find(window->contentItem(), target) : nullptr;
    if (item == nullptr) {
        fail(QStringLiteral("no control \"%1\"").arg(target));
        return nullptr;
    }
    // find matches names only, so visibility and the enabled state are checked here, before a
    // command touches the control.
    if (!item->isVisible() || !item->isEnabled()) {
        fail(QStringLiteral("control \"%1\" is hidden or disabled").arg(target));
        return nullptr;
    }
    return item;
}

bool ScriptPlayer::run(const QString& line) {
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString command = space < 0 ? line : line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
    QQuickWindow* window = engine.window();

    if (command == QLatin1String("show")) {
        QQuickItem* item = control(rest);
        if (item == nullptr) return false;
        reveal(item);
    } else if (command == QLatin1String("tap")) {
        QQuickItem* item = control(rest);
        if (item == nullptr) return false;
        reveal(item);
        const QPointF centre = centreOf(item);
        if (!QRectF(0, 0, window->width(), window->height()).contains(centre)) {
            fail(QStringLiteral("control \"%1\" is out of sight").arg(rest));
            return false;
        }
        // A real click through the window's input path, as a finger or mouse would make it.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    } else if (command == QLatin1String("pick")) {
        QString target, entry;
        if (!splitAssignment(rest, target, entry)) {
            fail(QStringLiteral("expected \"pick PATH = ENTRY\""));
            return false;
        }
        QQuickItem* item = control(target);
        if (item == nullptr) return false;
        if (!item->inherits("QQuickComboBox")) {
            fail(QStringLiteral("control \"%1\" is no drop-down").arg(target));
            return false;
        }
        int index = -1;
        QMetaObject::invokeMethod(item, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, entry));
        if (index < 0) {
            fail(QStringLiteral("drop-down \"%1\" has no entry \"%2\"").arg(target, entry));
            return false;
        }
        // As a choice in the open list: the list reports it, and the screen's binding shows it.
        QMetaObject::invokeMethod(item, "activated", Q_ARG(int, index));
    } else if (command == QLatin1String("type") || command == QLatin1String("slide")) {
        QString target, value;
        if (!splitAssignment(rest, target, value)) {
            fail(QStringLiteral("expected \"%1 PATH = VALUE\"").arg(command));
            return false;
        }
        QQuickItem* item = control(target);
        if (item == nullptr) return false;
        if (command == QLatin1String("type")) {
            // Only text fields: a button also has a "text", its caption.
            if (!item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit")) {
                fail(QStringLiteral("control \"%1\" takes no text").arg(target));
                return false;
            }
            item->forceActiveFocus();
            item->setProperty("text", value);
            // As a player's typing ends, by leaving the field: what reads the field on that reads it now.
            if (item->metaObject()->indexOfSignal("editingFinished()") >= 0) QMetaObject::invokeMethod(item, "editingFinished");
        } else {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok || !item->inherits("QQuickSlider")) {
                fail(QStringLiteral("control \"%1\" takes no value %2").arg(target, value));
                return false;
            }
            item->setProperty("value", number);
            QMetaObject::invokeMethod(item, "moved");
        }
    } else if (command == QLatin1String("back")) {
        QTest::keyClick(window, Qt::Key_Escape);
    } else if (command == QLatin1String("expect")) {
        QString target, text;
        // "expect PATH =" expects an empty text (the line's trailing blank is trimmed away).
        if (rest.endsWith(QStringLiteral(" =")))
            target = rest.left(rest.size() - 2).trimmed();
        else if (!splitAssignment(rest, target, text)) {
            fail(QStringLiteral("expected \"expect PATH = TEXT\""));
            return false;
        }
        QQuickItem* item = control(target);
        if (item == nullptr) return false;
        const QString shown = item->property("text").toString();
        if (shown != text) {
            fail(QStringLiteral("control \"%1\" shows \"%2\", not \"%3\"").arg(target, shown, text));
            return false;
        }
    } else if (command == QLatin1String("close")) {
        // As the window's close button: the window may ask first, or close and end the run.
        window->close();
    } else if (command == QLatin1String("wait")) {
        if (rest == QLatin1String("idle")) {
            waitIdle = true;
            idleFrames = 0;
        } else {
            bool ok = false;
            waitFrames = rest.toInt(&ok);
            if (!ok || waitFrames < 0) {
                fail(QStringLiteral("expected \"wait N\" or \"wait idle\""));
                return false;
            }
        }
    } else if (command == QLatin1String("shot")) {
        if (rest.isEmpty() || !window->grabWindow().save(rest)) {
            fail(QStringLiteral("cannot save the screenshot \"%1\"").arg(rest));
            return false;
        }
    } else {
        fail(QStringLiteral("unknown command \"%1\"").arg(command));
        return false;
    }
    return true;
}

}  // namespace backlot
