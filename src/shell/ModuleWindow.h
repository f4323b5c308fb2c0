#pragma once
// The common behaviour of every tool window: a fixed-size child of the main window with a tag,
// the tag shown on activation, the resize rule, centring on double-click, settings and the
// version line on unload, printing, error boxes and number boxes. Every line edit and label of
// the window keeps its text readable (shell/TextFit.h) without the window asking.
#include "platform/NumberRoutines.h"
#include "shell/NumericBox.h"

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QMdiSubWindow;
namespace rt {
class RuntimeError;
}

class ModuleWindow : public QWidget {
    Q_OBJECT
public:
    // title: the tag title; the tag reads "Mod N   (bbbb bbbb)   title" (one window has a single
    // blank after the number).
    ModuleWindow(int moduleNumber, const QString& tagTitle, QWidget* parent = nullptr, int blanksAfterNumber = 3);

    int moduleNumber() const { return m_module; }
    const QString& tag() const { return m_tag; }
    static QString makeTag(int moduleNumber, const QString& title, int blanksAfterNumber = 3);

    // The frame that holds this window in the main window (null until shown there).
    QMdiSubWindow* frame() const;

    // Called by the main window when this window becomes the active child.
    virtual void activated();

    // The button Enter presses (null when the window has none).
    QPushButton* defaultButton() const { return m_defaultButton; }
    // The first control of the Tab order the window declared last (null when it declared none).
    QWidget* tabChainStart() const { return m_tabChainStart; }
    // The resize rule: unless minimised, cascade all children, then centre this window.
    void applyResizeRule();

    // Warning box titled "Error" (or the given title) with the exclamation icon.
    static void errorBox(const QString& text, const QString& title = QStringLiteral("Error"));
    // A trapped run-time error: its description in a plain box with the application's title.
    static void reportError(const rt::RuntimeError& error);

    // The standard print button: printer dialog, then the image of the window.
    void printWindow();
    // Prints lines of text in Times New Roman at the given size.
    void printReport(const QStringList& lines, int pointSize = 12);

    // The window's More Info text: written by its calculation, shown by its More Info label.
    void setMoreInfo(const QString& text) { m_moreInfo = text; }
    const QString& moreInfo() const { return m_moreInfo; }
    // Writes the More Info text and shows it modally in the centred window (a font size above 0
    // replaces the design size) or, as a report, in the left-aligned scrolling one.
    void showMoreInfo(const QString& text, int fontPointSize = 0);
    void showMoreInfoReport(const QString& text);
    void showOwnMoreInfo(int fontPointSize = 0) { showMoreInfo(m_moreInfo, fontPointSize); }

    // A hand-off is about to write its values: the window shows the layout that takes them.
    virtual void showHandOffLayout() {}

    // The user closed the window while a dialog waits (shell/CloseHold.h): from now on it starts
    // nothing and says nothing; it unloads once the dialog has been answered.
    void closeTaken();

    // FractVal with its message: after "Invalid fraction" or the zero-denominator message the
    // value is 0 and the error tells the caller what was refused.
    static FractValue readFraction(const QString& text);
    // The same for a window that stops on a refused fraction: false after the message, with
    // value left alone.
    static bool readFraction(const QString& text, double& value);

protected:
    // The resize rule centres a third of the free height down; a window may ask for another part.
    void setCentringHeightDivisor(int divisor) { m_centringDivisor = divisor; }
    // Design size of the client area, in twips; the window never changes size afterwards.
    void setDesignSize(int widthTwips, int heightTwips);
    // Places a control at a position given in twips.
    static void place(QWidget* control, int left, int top, int width, int height);

    // Creates a number box with the standard pipeline (its filter DigitsOnly unless given).
    NumericBox* addNumericBox(const QString& name, std::vector<NumericBox::Step> steps = {});
    // Creates a label with its control name and text.
    QLabel* addLabel(const QString& name, const QString& text);
    QPushButton* addButton(const QString& name, const QString& caption);
    // One row of a button table: control name, caption, tooltip, place in twips and, when
    // given, what a click does.
    struct ButtonSpec {
        const char* name;
        const char* caption;
        const char* tooltip;
        int left, top, width, height;
        std::function<void()> clicked = {};
    };
    // Creates, places and wires the buttons of the table; returns them in table order.
    QList<QPushButton*> addButtons(const std::vector<ButtonSpec>& table);
    // Screen readers name the box by its caption.
    static void nameBy(QWidget* box, QLabel* caption);
    static void nameBy(QWidget* box, const QString& caption);
    // Tab moves through the controls in the order given; the window opens on the first of them
    // that is shown and enabled (shell/WindowKeys.h).
    static void setTabChain(std::initializer_list<QWidget*> chain) { chainTabs(chain); }
    template <typename Range>
    static void setTabChain(const Range& chain) { chainTabs(chain); }
    // Enter presses this button wherever the focus is in the window, unless the control there
    // takes Enter itself (shell/WindowKeys.h).
    void setDefaultButton(QPushButton* button);

    // Unload: write the tool's settings. Called before the version line is restored.
    virtual void saveSettings() {}
    // Stops whatever would go on by itself later (a timer's tick, a message it would show): when
    // the window's close is taken and again as it unloads. The default stops the window's QTimers.
    virtual void stopWork();

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    template <typename Range>
    static void chainTabs(const Range& chain)
    {
        QWidget* previous = nullptr;
        for (QWidget* next : chain) {
            if (previous) setTabOrder(previous, next);
            else noteTabChainStart(next);
            previous = next;
        }
    }
    static void noteTabChainStart(QWidget* first);

    int m_module;
    QString m_tag;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QWidget> m_tabChainStart;
    bool m_inResizeRule = false;
    int m_centringDivisor = 3;
    bool m_frameWatched = false;
    bool m_unloaded = false;
    bool m_closeTaken = false;
    QString m_moreInfo;
};
