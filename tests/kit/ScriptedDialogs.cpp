#include "kit/Kit.h"
#include "kit/ShownMessages.h"
#include "platform/Printing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace kit {

void ScriptedDialogs::clear()
{
    messages.clear();
    inputPrompts.clear();
    modalWindows.clear();
    modalTexts.clear();
    printedImages.clear();
    printedReports.clear();
    colourDialogStarts.clear();
    startedPrograms.clear();
    printerDialogs = 0;
    msgAnswers.clear();
    inputAnswers.clear();
    modalScripts.clear();
    printerAnswers.clear();
    colourAnswers.clear();
    whileWaiting.clear();
    programsStart = true;
    pdfFile.clear();
    pdfPaper = QPageSize(QPageSize::A4);
    pdfOrientation = QPageLayout::Portrait;
}

Message ScriptedDialogs::lastMessage() const
{
    if (messages.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return {};
    }
    return messages.back();
}

namespace {

void expectPart(const char* part, const QString& shown, const QString& expected)
{
    EXPECT_TRUE(shown == expected) << "message " << part << "\n  shown:    \"" << shown.toStdString()
                                   << "\"\n  expected: \"" << expected.toStdString() << '"';
}

void expectLast(const ScriptedDialogs& dialogs, bool only, const QString& text, const std::optional<QString>& title,
                std::optional<int> icon, Where where)
{
    const testing::ScopedTrace trace(where.file_name(), int(where.line()), "message checked here");
    if (only) {
        EXPECT_EQ(dialogs.messages.size(), 1u) << "shown: " << dialogs.messageTexts().join(" | ").toStdString();
    }
    if (dialogs.messages.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return;
    }
    const Message& m = dialogs.messages.back();
    expectPart("text", m.text, text);
    if (title) expectPart("title", m.title, *title);
    if (icon) {
        EXPECT_EQ(m.icon(), *icon) << "message icon";
    }
}

} // namespace

void expectMessage(const ScriptedDialogs& d, const QString& text, Where where)
{
    expectLast(d, false, text, std::nullopt, std::nullopt, where);
}
void expectMessage(const ScriptedDialogs& d, const QString& text, const QString& title, Where where)
{
    expectLast(d, false, text, title, std::nullopt, where);
}
void expectMessage(const ScriptedDialogs& d, const QString& text, int icon, Where where)
{
    expectLast(d, false, text, std::nullopt, icon, where);
}
void expectMessage(const ScriptedDialogs& d, const QString& text, const QString& title, int icon, Where where)
{
    expectLast(d, false, text, title, icon, where);
}
void expectOnlyMessage(const ScriptedDialogs& d, const QString& text, Where where)
{
    expectLast(d, true, text, std::nullopt, std::nullopt, where);
}
void expectOnlyMessage(const ScriptedDialogs& d, const QString& text, const QString& title, Where where)
{
    expectLast(d, true, text, title, std::nullopt, where);
}
void expectOnlyMessage(const ScriptedDialogs& d, const QString& text, int icon, Where where)
{
    expectLast(d, true, text, std::nullopt, icon, where);
}
void expectOnlyMessage(const ScriptedDialogs& d, const QString& text, const QString& title, int icon, Where where)
{
    expectLast(d, true, text, title, icon, where);
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Message& m : messages) texts << m.text;
    return texts;
}

void ScriptedDialogs::wait()
{
    if (whileWaiting.empty()) return;
    const std::function<void()> action = std::move(whileWaiting.front());
    whileWaiting.pop_front();
    // The action runs as an event of the loop, as a click or a screen reader's request reaches a
    // program whose dialog waits; the loop ends once what it posted has been carried out.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop, &action] {
        action();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
}

int ScriptedDialogs::msgBox(const QString& text, int flags, const QString& title)
{
    messages.push_back({text, flags, title.isEmpty() ? rt::appTitle() : title});
    recordShownMessage(messages.back().title, text);
    wait();
    if (!msgAnswers.empty()) {
        const int answer = msgAnswers.front();
        msgAnswers.pop_front();
        return answer;
    }
    switch (rt::buttonsOf(flags)) {
    case rt::vbYesNo:
    case rt::vbYesNoCancel: return rt::vbYes;
    case rt::vbAbortRetryIgnore: return rt::vbAbort;
    case rt::vbRetryCancel: return rt::vbRetry;
    default: return rt::vbOK;
    }
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString&, const QString&)
{
    inputPrompts.push_back(prompt);
    wait();
    if (inputAnswers.empty() || !inputAnswers.front()) {
        if (!inputAnswers.empty()) inputAnswers.pop_front();
        return std::nullopt;
    }
    const QString answer = *inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::showModal(QWidget* window)
{
    modalWindows.push_back(window->objectName());
    window->show();
    QCoreApplication::processEvents();
    QStringList texts;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(control)) texts << label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(control)) texts << edit->text();
        else if (auto* text = qobject_cast<QTextEdit*>(control)) texts << text->toPlainText();
    }
    modalTexts.push_back(texts);
    wait();
    if (!modalScripts.empty()) {
        auto script = modalScripts.front();
        modalScripts.pop_front();
        script(window);
    }
    // The modal show returns only when the window has closed.
    if (window->isVisible()) window->close();
    QCoreApplication::processEvents();
}

bool ScriptedDialogs::printWindow(QWidget* widget)
{
    ++printerDialogs;
    wait();
    const bool ok = printerAnswers.empty() ? true : printerAnswers.front();
    if (!printerAnswers.empty()) printerAnswers.pop_front();
    if (!ok) return false;
    printedImages.push_back(rt::windowImage(widget));
    if (!pdfFile.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(pdfFile);
        printer.setPageSize(pdfPaper);
        printer.setPageOrientation(pdfOrientation);
        return rt::printWindowOn(printer, widget);
    }
    return true;
}

bool ScriptedDialogs::printReport(const rt::Report& report)
{
    ++printerDialogs;
    wait();
    const bool ok = printerAnswers.empty() ? true : printerAnswers.front();
    if (!printerAnswers.empty()) printerAnswers.pop_front();
    if (!ok) return false;
    printedReports.push_back(report);
    if (!pdfFile.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(pdfFile);
        printer.setPageSize(pdfPaper);
        printer.setPageOrientation(pdfOrientation);
        return rt::printReportOn(printer, report);
    }
    return true;
}

std::optional<QColor> ScriptedDialogs::chooseColour(const QColor& initial)
{
    colourDialogStarts.push_back(initial);
    wait();
    if (colourAnswers.empty()) return std::nullopt;
    auto answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

bool ScriptedDialogs::startProgram(const QString& program, const QStringList& arguments)
{
    startedPrograms.push_back({program, arguments});
    return programsStart;
}

} // namespace kit
