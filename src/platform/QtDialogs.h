/*
 * Answers the DialogService calls with Qt's own dialogs: a call that asks the user something
 * blocks until it is answered, while startProgram does not wait for the program to end. No fields
 * carry anything over between calls.
 */
#pragma once
#include "platform/Dialogs.h"

namespace rt {

// The real dialogs: QMessageBox, QInputDialog, QPrintDialog, QColorDialog, QProcess.
class QtDialogs : public DialogService {
public:
    int msgBox(const QString& text, int flags, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    void showModal(QWidget* window) override;
    bool printWindow(QWidget* widget) override;
    bool printReport(const Report& report) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
};

} // namespace rt
