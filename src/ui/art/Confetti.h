#pragma once

#include <QObject>

namespace backlot {

// The celebration burst: two emitters that run for ten seconds of frames after play().
class Confetti : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool emitting READ emitting NOTIFY emittingChanged)

public:
    static constexpr double DURATION = 10;

    using QObject::QObject;

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    // Called by the engine every frame with the frame's duration.
    void update(double dt);
    bool emitting() const { return on; }
    double timer() const { return remaining; }

signals:
    void emittingChanged();

private:
    void setEmitting(bool value);

    bool on = false;
    double remaining = 0;
};

}  // namespace backlot
