// Test main of the window layer: the offscreen platform with the software renderer, a fixed-step
// animation clock (so screenshots are repeatable), and every warning recorded for the tests to check.
#include <gtest/gtest.h>

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "UiTestSupport.h"

namespace {

class FixedStepDriver : public QAnimationDriver {
public:
    void step() {
        now += backlot::Engine::FRAME_MS;
        advance();
    }
    qint64 elapsed() const override { return now; }

private:
    qint64 now = 0;
};

FixedStepDriver* driver = nullptr;
QMutex warningsLock;
QStringList warnings;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::fprintf(stderr, "%s (%s:%d)\n", qPrintable(message), context.file ? context.file : "", context.line);
    QMutexLocker lock(&warningsLock);
    warnings.push_back(message);
}

}  // namespace

// The software renderer frees an image's texture at its next scene-graph sync, which never comes once
// the window is gone; fontconfig keeps its configuration to exit. Neither is ours to fix. Full stacks
// (the slow unwinder) so that the suppression matches Qt's frames.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:QQuickImage::updatePaintNode\nleak:libfontconfig.so\n"; }
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

namespace backlot::test {

QStringList takeWarnings() {
    QMutexLocker lock(&warningsLock);
    QStringList out;
    out.swap(warnings);
    return out;
}

void advanceAnimations() {
    if (driver) driver->step();
}

void UiFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.tick(Engine::FRAME_MS / 1000.0);
        advanceAnimations();
        QCoreApplication::processEvents();
    }
}

bool UiFixture::idle() {
    frames(1);  // opening code that starts a job runs at the end of a frame
    for (int i = 0; i < 500 && engine.gameManager.threadManager.running(); ++i) {
        QThread::msleep(2);
        frames(1);
    }
    frames(2);
    return !engine.gameManager.threadManager.running();
}

void WindowFixture::showWindow() {
    takeWarnings();
    QDir().mkpath(QStringLiteral(BACKLOT_SCREENSHOTS));
    engine.start();
    ASSERT_TRUE(engine.loadWindow());
    engine.window()->show();
    ASSERT_TRUE(idle());
}

void WindowFixture::shot(const QString& name, int settle) {
    frames(settle);
    const QImage image = engine.window()->grabWindow();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(QStringLiteral(BACKLOT_SCREENSHOTS "/") + name + QStringLiteral(".png")));
}

}  // namespace backlot::test

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // A private runtime directory, so Qt has nothing to warn about on machines without a session.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qInstallMessageHandler(recordMessage);
    QGuiApplication app(argc, argv);
    FixedStepDriver fixed;
    fixed.install();
    driver = &fixed;
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    driver = nullptr;
    return result;
}
