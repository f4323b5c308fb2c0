#pragma once
// Every dialog and side effect a window needs goes through this service, so tests can answer
// them from a script and nothing ever blocks a headless run.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace rt {

// Message box buttons, icons and answers, with the numbers the settings and tools use.
enum MsgFlags : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

inline int buttonsOf(int flags) { return flags & 0x0F; }
inline int iconOf(int flags) { return flags & 0x70; }

// A text report: lines printed in one font with page breaks.
struct Report {
    QStringList lines;
    QFont font;
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // Title empty means the application's title.
    virtual int msgBox(const QString& text, int flags = vbOKOnly, const QString& title = {}) = 0;
    // Returns nothing when the user cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // Shows a window modally and returns when it has closed.
    virtual void showModal(QWidget* window) = 0;
    // Printer dialog, then the widget drawn on one page. False when cancelled or failed.
    virtual bool printWindow(QWidget* widget) = 0;
    // Printer dialog, then the report's lines. False when cancelled or failed.
    virtual bool printReport(const Report& report) = 0;
    // Colour dialog; nothing when cancelled.
    virtual std::optional<QColor> chooseColour(const QColor& initial) = 0;
    // Starts a program detached; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};

// The service in use (the Qt one unless a test installed another).
DialogService& dialogs();
// Installs a service; returns the previous one. Null restores the Qt service.
DialogService* setDialogs(DialogService* service);

// The application's title, used where a message box has no title of its own.
QString appTitle();

// The image of a widget's client area with its controls, as printed.
QImage windowImage(QWidget* widget);

} // namespace rt
