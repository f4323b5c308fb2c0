#pragma once
// Module 39: the modulo-41 text cipher: encodes and decodes a text with a multiplier and an
// addend, and prints both texts as a report.
#include "shell/ModuleWindow.h"

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

class frmCrypto : public ModuleWindow {
    Q_OBJECT
public:
    frmCrypto();

    void cmdEncode_Click();
    void cmdDecode_Click();
    void cmdClear_Click();
    void cmdPrint_Click();

    // Key filters: the text box (capitals, "_" for a blank) and the two key boxes (digits).
    static void txtIn_KeyPress(int& keyAscii);
    static void KeyDigits(int& keyAscii);

protected:
    void saveSettings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The checks both commands share; false after a message. On success the keys are read.
    bool readInput();
    void run(bool encoding);
    void keyBoxLeft(NumericBox* box);

    int16_t intMD = 0;
    int16_t intAS = 0;
    bool m_returningFocus = false;

    QPlainTextEdit* txtIn;
    QPlainTextEdit* txtOut;
    NumericBox* txtMD;
    NumericBox* txtAS;
    QPushButton* cmdEncode;
    QPushButton* cmdDecode;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
};
