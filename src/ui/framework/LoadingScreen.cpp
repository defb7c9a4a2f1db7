/*
 * Shows a light painted window while the engine builds the real one in slices. A timer drives
 * frame, which turns the spinner, gives the engine its share of time and, once the delay is over
 * and the window is ready, schedules the load a single time. The load then starts the game root,
 * shows the window and reports the result through finished.
 */
#include "ui/framework/LoadingScreen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSvgRenderer>
#include <cmath>

#include "core/Resources.h"
#include "ui/framework/Engine.h"
#include "ui/framework/Fonts.h"

namespace backlot {

// What the launch view paints: the clapper, the name and a turning arc, on the stage's dark gradient.
class LaunchView : public QRasterWindow {
public:
    LaunchView() {
        resize(static_cast<int>(Engine::BASE_WIDTH), static_cast<int>(Engine::BASE_HEIGHT));
        setTitle(QStringLiteral("Backlot"));
        // Without the picture the renderer stays invalid, and painting leaves the clapper out.
        if (const auto bytes = Resources::find("art/clapper.svg"))
            clapper.load(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
    }
    double angle = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient stage(0, 0, 0, height());
        stage.setColorAt(0, QColor(0x231e2b));
        stage.setColorAt(1, QColor(0x15131a));
        p.fillRect(QRect(0, 0, width(), height()), stage);
        // The tighter side sets the scale, so the drawing keeps its proportions: a window of 860 x
        // 700 gives min(2, 1) = 1 and a clapper 112 pixels wide.
        const double s = std::min(width() / Engine::BASE_WIDTH, height() / Engine::BASE_HEIGHT);
        const double cx = width() / 2.0;
        const double top = height() * 0.3;
        if (clapper.isValid()) clapper.render(&p, QRectF(cx - 56 * s, top, 112 * s, 112 * s));
        QFont font(QString::fromLatin1(Fonts::TEXT_FAMILY));
        font.setBold(true);
        // A pixel size must be above zero, which a tiny window would otherwise break.
        font.setPixelSize(std::max(1, static_cast<int>(48 * s)));
        font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
        p.setFont(font);
        p.setPen(QColor(0xe8b64a));
        p.drawText(QRectF(0, top + 124 * s, width(), 64 * s), Qt::AlignCenter, QStringLiteral("BACKLOT"));
        const QRectF ring(cx - 18 * s, top + 214 * s, 36 * s, 36 * s);
        p.setPen(QPen(QColor(0x3a3445), 5 * s));
        p.drawEllipse(ring);
        p.setPen(QPen(QColor(0xe8b64a), 5 * s, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise. The minus makes the
        // arc turn clockwise: an angle of 90 starts at -1440 and spans 1440, a quarter of the
        // ring.
        p.drawArc(ring, static_cast<int>(-angle * 16), 90 * 16);
    }

private:
    QSvgRenderer clapper;
};

LoadingScreen::LoadingScreen(Engine& engine) : engine(engine) {
    timer.setInterval(Engine::FRAME_MS);
    connect(&timer, &QTimer::timeout, this, &LoadingScreen::frame);
}

// Defined here because the unique_ptr needs the complete LaunchView to delete it.
LoadingScreen::~LoadingScreen() = default;

QWindow* LoadingScreen::window() const { return view.get(); }

void LoadingScreen::start() {
    view = std::make_unique<LaunchView>();
    view->show();
    clock.start();
    startTime = 0;
    loading = false;
    timer.start();
}

void LoadingScreen::frame() {
    const double now = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (view) {
        // One turn a second: 0.25 s gives 90 degrees.
        view->angle = std::fmod(now * 360, 360);
        view->update();
    }
    // The wait builds the window ahead, in slices that leave the spinner its frames; the load also
    // waits until that is done.
    engine.prepareWindow();
    // Half of the 16 ms frame; the rest is left for painting.
    engine.prepareFor(PREPARE_MS);
    // The timer still runs until the load begins, so the flag keeps a further tick from scheduling
    // a second load.
    if (loading || now - startTime < DELAY || !engine.windowPrepared()) return;
    loading = true;
    // One more frame, so that the view is on screen before the window is built.
    QTimer::singleShot(0, this, &LoadingScreen::LoadGame);
}

// The timer stops first, so no launch frame touches the engine's preparation again. The launch
// view is dropped after loadWindow, so it stays up until the game window has taken over or failed.
void LoadingScreen::LoadGame() {
    timer.stop();
    engine.start();
    const bool result = engine.loadWindow();
    if (result) engine.run();
    view.reset();
    emit finished(result);
}

}  // namespace backlot
