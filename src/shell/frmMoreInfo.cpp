/*
 * Shows a text in a fixed-size modal dialog that can be closed or printed. The kind given to the
 * constructor decides the look and, kept in m_kind, the way of printing: Picture is centred and
 * printed as an image of the window, Report is left-aligned and printed as lines of text. Callers
 * go through the static showInfo functions, which build the window on the stack and hand it to the
 * dialog service.
 */
#include "shell/frmMoreInfo.h"

#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

frmMoreInfo::frmMoreInfo(Kind kind, const QString& text, QWidget* parent)
    : InfoWindow(kind == Kind::Picture ? QStringLiteral("frmMoreInfo") : QStringLiteral("frmMoreInfo2"),
                 QStringLiteral("   More Info"), parent),
      m_kind(kind)
{
    // The size comes first because the geometry below is worked out from width() and height(),
    // with no layout to correct it.
    setFixedSize(rt::twipsToPixels(7200), rt::twipsToPixels(5400));

    cmdClose = new QPushButton(QStringLiteral("&Close Form"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdPrint = new QPushButton(QStringLiteral("&Print Form"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    txtInfo = new QTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setAccessibleName(QStringLiteral("More Info"));
    txtInfo->setAcceptRichText(false);

    const int margin = rt::twipsToPixels(120);
    const int buttonHeight = rt::twipsToPixels(420);
    const int buttonWidth = rt::twipsToPixels(1500);
    // Three margins are taken from the height: above the text, between text and buttons, and below
    // the buttons. In twips that leaves 5400 - 360 - 420 = 4620.
    txtInfo->setGeometry(margin, margin, width() - 2 * margin, height() - 3 * margin - buttonHeight);
    cmdClose->setGeometry(margin, height() - margin - buttonHeight, buttonWidth, buttonHeight);
    cmdPrint->setGeometry(width() - margin - buttonWidth, height() - margin - buttonHeight, buttonWidth, buttonHeight);
    setTabOrder(cmdClose, cmdPrint);
    setTabOrder(cmdPrint, txtInfo);

    QFont font(QStringLiteral("MS Sans Serif"));
    if (kind == Kind::Picture) {
        font.setPointSizeF(13.5);
        txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        font.setPointSizeF(9.75);
        txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    txtInfo->setFont(font);
    txtInfo->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (kind == Kind::Picture) {
        // Centre every line of the text.
        QTextCursor cursor(txtInfo->document());
        // Merging changes only the alignment, and only of the paragraphs now in the document, so
        // the text must already be set.
        cursor.select(QTextCursor::Document);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.mergeBlockFormat(centred);
    }

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMoreInfo::cmdPrint_Click);
    cmdClose->setFocus();

    centreOverArea();
}

void frmMoreInfo::cmdPrint_Click()
{
    if (m_kind == Kind::Report) {
        // The report opens with two blank lines: "a\nb" is printed as "", "", "a", "b". Empty
        // lines within the text are kept by the split.
        QStringList lines{QString(), QString()};
        lines += txtInfo->toPlainText().split(QLatin1Char('\n'));
        rt::dialogs().printReport({lines, QFont(QStringLiteral("Times New Roman"), 12)});
        return;
    }
    // The printed image shows the text only; the buttons come back whatever happens.
    struct ButtonsBack {
        // The destructor runs on leaving the function, also by an exception, so it must be set up
        // before the buttons are hidden.
        frmMoreInfo* w;
        ~ButtonsBack()
        {
            w->cmdClose->show();
            w->cmdPrint->show();
        }
    } restore{this};
    cmdPrint->hide();
    cmdClose->hide();
    rt::dialogs().printWindow(this);
}

void frmMoreInfo::showInfo(const QString& text, int fontPointSize)
{
    frmMoreInfo window(Kind::Picture, text, QApplication::activeWindow());
    // Zero or less keeps the 13.5 points set by the constructor.
    if (fontPointSize > 0) {
        QFont font = window.txtInfo->font();
        font.setPointSize(fontPointSize);
        window.txtInfo->setFont(font);
    }
    rt::dialogs().showModal(&window);
}

frmMoreInfo2::frmMoreInfo2(const QString& text) : frmMoreInfo(Kind::Report, text, QApplication::activeWindow()) {}

void frmMoreInfo2::showInfo(const QString& text)
{
    frmMoreInfo2 window(text);
    rt::dialogs().showModal(&window);
}
