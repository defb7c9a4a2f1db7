#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace backlot {

class Engine;

// Plays a plain-text script against the real window, one command per frame:
//   tap PATH            click the control at PATH (object names joined by "/"), first scrolling the
//                       views around it until it is in sight
//   show PATH           scroll the views around the control at PATH until it is in sight
//   pick PATH = ENTRY   choose the entry of that text in the drop-down at PATH
//   type PATH = TEXT    replace the text of the field at PATH
//   slide PATH = VALUE  move the slider at PATH
//   expect PATH = TEXT  fail unless the control at PATH shows TEXT
//   back                press and release the back key
//   close               ask the window to close, as its close button does; a script whose window
//                       closes before its last line has run fails
//   wait N              let N frames pass
//   wait idle           wait until no background job runs
//   shot FILE.png       save a screenshot of the window
// Blank lines and lines starting with "#" are skipped. The first failing line ends the run.
class ScriptPlayer : public QObject {
    Q_OBJECT

public:
    // Frames "wait idle" waits before it gives up.
    static constexpr int IDLE_LIMIT = 3000;

    ScriptPlayer(Engine& engine, QString path);
    // Reads the script; false with error() set when it cannot be read.
    bool load();
    // Runs one step; called once per frame.
    void step();
    bool finished() const { return done; }
    // Every line was started (the last may be the one that closes the window).
    bool reachedEnd() const { return next >= lines.size(); }
    const QString& error() const { return failure; }

    // The visible item at PATH under the window, or none.
    static QQuickItem* find(QQuickItem* root, const QString& path);
    // The item's centre in window coordinates, laid out now: positioners and layouts place their
    // children when the window next renders, which may not have happened since the last change.
    static QPointF centreOf(QQuickItem* item);
    // Scrolls every view around the item, the innermost first, up and down and sideways, just far
    // enough that the whole item (or as much of it as fits) is in that view's sight.
    static void reveal(QQuickItem* item);

signals:
    // 0 when every line ran, 1 at the first failing line (error() names it).
    void ended(int code);

private:
    bool run(const QString& line);
    void fail(const QString& message);
    // Places the item and everything around it now (see centreOf).
    static void layOut(QQuickItem* item);
    // Scrolls `view` along one axis ("X" or "Y", with "Width" or "Height") so that the span low..high
    // of its visible extent is in sight.
    static void scrollAlong(QQuickItem* view, double low, double high, double extent, const char* axis,
                            const char* size);
    QQuickItem* control(const QString& path);

    Engine& engine;
    QString path;
    QStringList lines;
    int next = 0;
    int waitFrames = 0;
    bool waitIdle = false;
    int idleFrames = 0;
    bool done = false;
    QString failure;
};

}  // namespace backlot
