#pragma once

#include <QObject>
#include <cstddef>
#include <functional>

namespace backlot {

// The previous/next pager under a paged list. The screen owns it, installs the two handlers and
// enables or disables each button for the first and last page.
class Pagination : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool previousEnabled READ previousEnabled NOTIFY changed)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY changed)

public:
    using QObject::QObject;

    void addPreviousCallback(std::function<void()> callback) { onPrevious = std::move(callback); }
    void addNextCallback(std::function<void()> callback) { onNext = std::move(callback); }
    void togglePrevious(bool on);
    void toggleNext(bool on);
    bool previousEnabled() const { return previousOn; }
    bool nextEnabled() const { return nextOn; }

    // The page to show for a stored page number: no later than the last page of `count` rows (page 0
    // for none), and never before the first.
    static int clampPage(double stored, std::size_t count, int perPage);
    // Previous after the first page, next while rows follow this page.
    void showPage(int page, std::size_t count, int perPage);

    // The buttons' clicks; a disabled button does nothing.
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();

signals:
    void changed();

private:
    std::function<void()> onPrevious;
    std::function<void()> onNext;
    bool previousOn = true;
    bool nextOn = true;
};

}  // namespace backlot
