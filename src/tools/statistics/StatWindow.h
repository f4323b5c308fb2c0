#pragma once
// The value lists of the statistics windows: entry boxes whose "+" and Enter add and
// calculate, lists that the user fills, deletes from and resets, Freq (an entry appended k
// times), and reading the lists back sorted at each calculation. StatWindow holds what the
// one-variable window shares with the paired ones; PairedStatWindow the X and Y lists of the
// regression windows, kept in step row by row.
#include "shell/ModuleWindow.h"

#include <QVector>

class QLabel;
class QListWidget;
class QPushButton;
namespace stats {
struct LineFit;
}

class StatWindow : public ModuleWindow {
    Q_OBJECT
public:
    using ModuleWindow::ModuleWindow;

    virtual void cmdCalc_Click() = 0;
    virtual void cmdAdd_Click() = 0;
    virtual void cmdDelete_Click() = 0;
    virtual void cmdReset_Click() = 0;
    virtual void cmdFreq_Click() {}
    // The entry boxes' key filter: ".", backspace, "e", "E", "-", "/" and the digits.
    static void NumOnly(int& keyAscii);

protected:
    enum class PlusKey { Tab, Add };
    // An entry box: "+" moves on or adds (then selects the box's text), Enter calculates
    // (then selects the box's text), one decimal point, NumOnly.
    NumericBox* addEntryBox(const QString& name, PlusKey plus);
    QListWidget* addList(const QString& name, const QString& heading, int left, int top, int width, int height);
    QLabel* addHeading(const QString& name, const QString& text, const QFont& font, int width);
    // The command buttons by name (cmdAdd, cmdCalc, cmdFreq, cmdDelete, cmdReset, cmdPrint),
    // wired to their handlers and placed in rows of `perRow` from (left, top), in twips.
    QList<QPushButton*> addCommands(const QStringList& names, int left, int top, int perRow, int width);
    // A result label with the window's result colour.
    QLabel* addResult(const QString& name, int left, int top, int width, int height);
    // The Delete key released in the list runs `handler`.
    void onDeleteKey(QListWidget* list, std::function<void()> handler);

    // Freq: asks for k and appends each entry k times as its standard text, every list in
    // step; the entries and k are all converted before anything is appended. Raises on a
    // cancelled or bad answer or an entry that is no number.
    void appendFrequency(const QList<QPair<QListWidget*, QString>>& entries);
    // Freq without an entry: the message, then the focus to `box`.
    static void noFrequencyEntry(QWidget* box);
    // What Add to List lists for a box's text: the text as typed once it reads as a number (one
    // that does not raises the run-time error), a negative zero as "0".
    static QString entryText(const QString& typed);

    static QStringList rows(const QListWidget* list);
    static void refill(QListWidget* list, const QStringList& texts);
};

class PairedStatWindow : public StatWindow {
    Q_OBJECT
public:
    using StatWindow::StatWindow;

    void cmdAdd_Click() override;
    void cmdDelete_Click() override;
    void cmdReset_Click() override;
    void cmdFreq_Click() override;
    virtual void ClearResults() = 0;

protected:
    // txtX and txtY with their captions "X" and "Y", at a top in twips.
    void buildEntry(int top, uint32_t boxBack, uint32_t boxFore);
    // lstX, lstY and the lists whose selection moves with theirs, in the order the window
    // gives (lstX and lstY first).
    void setStepLists(const QList<QListWidget*>& lists);
    // Add's check of a point beyond both boxes holding text; may raise a run-time error.
    virtual bool acceptPoint() { return true; }
    // The points, read by the strict conversion (X before Y), sorted by x and written back
    // into lstX and lstY; raises on a row that is no number, leaving the lists as they were.
    void readSorted(QVector<double>& x, QVector<double>& y);
    // The warning for fewer than three points; true when there are enough.
    bool enoughPoints();

    // The sum labels lblNum, lblX, lblY, lblX2, lbly2 and lblxy, one under the other.
    void buildSumLabels(int left, int top, int width, int step);
    // The count and each sum of the fit rounded to `places` decimals, or as it is for -1.
    void writeSums(const stats::LineFit& fit, int places);
    void clearSums();

    NumericBox* txtX = nullptr;
    NumericBox* txtY = nullptr;
    QLabel* lblNum = nullptr;
    QLabel* lblX = nullptr;
    QLabel* lblY = nullptr;
    QLabel* lblX2 = nullptr;
    QLabel* lbly2 = nullptr;
    QLabel* lblxy = nullptr;
    QListWidget* lstX = nullptr;
    QListWidget* lstY = nullptr;

private:
    void selectInStep(QListWidget* from);

    QList<QListWidget*> m_stepLists;
    bool m_stepping = false;
};
