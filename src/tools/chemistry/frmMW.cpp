/*
 * Lays out six symbol boxes with their subscripts, tidies what was typed and hands it with the
 * table to calculateMw. The outcome goes to the result line and report of the base class, or, for
 * an unknown symbol, to a message that returns the focus to its box. Capitals are fixed when a box
 * loses the focus and again on Calculate; ion pairs are fixed only on Calculate.
 */
#include "tools/chemistry/frmMW.h"

#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"
#include "tools/chemistry/MwCalc.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace chem;

frmMW::frmMW()
    : FormulaWindow(55, QStringLiteral("Calculate Molecuar Weights"), QStringLiteral("Break Down and Percent Composition"))
{
    setObjectName(QStringLiteral("frmMW"));
    setWindowTitle(QStringLiteral("   Molecular Weight"));
    setDesignSize(9000, 5520);

    ElemTable = molecularWeightTable();

    for (int i = 0; i < 6; ++i) {
        // Each entry takes 1440 twips. The sixth starts at 7440 and its subscript ends at 7440 +
        // 870 + 450 = 8760, level with the right edge of the result line.
        const int left = 240 + i * 1440;
        txtE[i]->setFilter([i](int& key) { NumOnly(QStringLiteral("E"), i, key); });
        txtE[i]->setToolTip(QStringLiteral(" element/ion %1 ").arg(i + 1));
        nameBy(txtE[i], txtE[i]->toolTip());
        place(txtE[i], left, 240, 840, 420);
        txtS[i]->setFilter([i](int& key) { NumOnly(QStringLiteral("S"), i, key); });
        txtS[i]->setToolTip(QStringLiteral(" subscript %1 ").arg(i + 1));
        nameBy(txtS[i], txtS[i]->toolTip());
        // A subscript sits low beside its symbol.
        place(txtS[i], left + 870, 450, 450, 360);
    }
    place(lblMW, 240, 960, 8520, 420);
    txtOut->setLineWrapMode(QPlainTextEdit::NoWrap);
    place(txtOut, 240, 1500, 6600, 3840);
    cmdCalc->setText(QStringLiteral("&Calculate MW"));
    place(cmdCalc, 7080, 1500, 1680, 720);
    place(cmdInfo, 7080, 2340, 1680, 420);
    place(cmdClear, 7080, 2880, 1680, 420);
    place(cmdPrint, 7080, 3420, 1680, 420);
    place(Image1, 7080, 4080, 780, 780);
    place(Image2, 7980, 4080, 780, 780);
    setTabOrderAfterBoxes({cmdCalc, cmdInfo, cmdClear, cmdPrint, txtOut});

    cmdCalc->setText(QStringLiteral("&Calculate\nMW"));
}

void frmMW::NumOnly(const QString& type, int, int& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool letter = (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z');
    if (keyAscii == '.') {
        keyAscii = 0;
        return;
    }
    // Letters pass only outside the "S" boxes, so a count can hold 12 but never 2a.
    const bool keep = keyAscii == 8 || digit || (type != u"S" && letter);
    if (!keep) keyAscii = 0;
}

void frmMW::txtE_LostFocus(int index) { txtE[index]->setText(fixCapitals(txtE[index]->text())); }

void frmMW::cmdCalc_Click()
{
    for (int i = 0; i < 6; ++i) txtE_LostFocus(i);
    // The ion pairs are fixed in a second pass, on texts whose capitals are already right.
    for (NumericBox* box : txtE) box->setText(fixIonPairs(box->text()));
    txtOut->clear();
    try {
        MwInput input;
        for (int i = 0; i < 6; ++i) {
            input.symbols[i] = txtE[i]->text();
            input.counts[i] = txtS[i]->text();
        }
        const MwResult result = calculateMw(ElemTable, input);
        // The test asks whether there is an index, not whether it is nonzero, since 0 is the first
        // box. The report was cleared above and stays empty.
        if (result.notFound) {
            rt::dialogs().msgBox(QStringLiteral("Element not found. Check Capitalization."), rt::vbExclamation,
                                 QStringLiteral("Not Found"));
            txtE[*result.notFound]->setFocus();
            return;
        }
        showResult(result.label, result.breakdown);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmMW::cmdInfo_Click()
{
    showTableList(ElemTable, QStringLiteral("The following elements/polyatomic ions are supported"));
}

void frmMW::cmdClear_Click()
{
    for (int i = 0; i < 6; ++i) {
        txtE[i]->clear();
        txtS[i]->clear();
    }
    txtOut->clear();
    lblMW->clear();
    // Puts the cursor where the next compound begins.
    txtE[0]->setFocus();
}
