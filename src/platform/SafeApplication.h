#pragma once
// The application object with a safety net: no C++ exception reaches Qt's event loop. A run-time
// error that no handler trapped is shown as a trapped one is (its description in a message box
// through the dialog service), and the program goes on. It shows the program's own look
// (platform/ProgramLook.h) from the start.
#include <QApplication>
#include <functional>

namespace rt {

class RuntimeError;

class SafeApplication : public QApplication {
    Q_OBJECT
public:
    SafeApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Told of each error the net caught, once it has been shown (tests fail on it).
    using Observer = std::function<void(const RuntimeError& caught)>;
    static void setObserver(Observer observer);
};

} // namespace rt
