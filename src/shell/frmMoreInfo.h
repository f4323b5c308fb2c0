#pragma once
// The two modal More Info windows: a window's text, printable, closed with a button.
#include "shell/InfoWindow.h"

class QPushButton;
class QTextEdit;

class frmMoreInfo : public InfoWindow {
    Q_OBJECT
public:
    // Shows the text modally; a font size above 0 replaces the design size for this showing.
    static void showInfo(const QString& text, int fontPointSize = 0);

protected:
    enum class Kind { Picture, Report };
    frmMoreInfo(Kind kind, const QString& text, QWidget* parent = nullptr);
    void cmdPrint_Click();

private:
    Kind m_kind;
    QTextEdit* txtInfo;
    QPushButton* cmdClose;
    QPushButton* cmdPrint;
    friend class frmMoreInfo2;
};

// The chemistry tools' variant: left-aligned text with a scroll bar, printed as a text report.
class frmMoreInfo2 : public frmMoreInfo {
    Q_OBJECT
public:
    static void showInfo(const QString& text);

private:
    explicit frmMoreInfo2(const QString& text);
};
