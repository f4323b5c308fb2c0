// "R U N" of the word-problem window: the checks of the chosen sentence, the solver of its kind
// and the one write of the output.
#include "tools/word/frmWord.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "tools/word/WordProblems.h"

#include <QComboBox>
#include <QTextEdit>

namespace {

const QString kAllFields = QStringLiteral("All fields need to be filled in");
const QString kEmptyField = QStringLiteral("Empty Field");

// -1 is the blank state that addList and the reset leave behind.
bool picked(const QComboBox* list) { return list->currentIndex() != -1; }
bool empty(const QLineEdit* box) { return box->text().isEmpty(); }

} // namespace

// Tests only that the fields of the current kind are filled. The first three kinds share one
// message and leave the focus alone; whether the texts are valid numbers shows in solveChosen.
bool frmWord::inputsComplete()
{
    bool complete = true;
    if (strPType == u"A") {
        complete = picked(cmbCNum) && picked(cmbCPN) && picked(cmbCType) && picked(cmbCSP) && !empty(txtCVal);
    } else if (strPType == u"B") {
        complete = !empty(txtNML) && picked(cmbNML) && !empty(txtMult) && picked(cmbNSP) && !empty(txtNVal);
    } else if (strPType == u"C") {
        // Only the terms shown count; a hidden box may be empty.
        for (NumericBox* box : txtR)
            if (!box->isHidden() && empty(box)) complete = false;
        // The count must be tested as well: with none picked, all term boxes are hidden and the
        // loop finds nothing missing.
        complete = complete && picked(cmbRN) && picked(cmbRSP) && !empty(txtRIn);
    } else if (strPType == u"D") {
        // Returns at once, because that check gives its own message and the common one would
        // follow it.
        return mixtureValuesComplete();
    }
    if (!complete) errorBox(kAllFields, kEmptyField);
    return complete;
}

// Stops at the first gap, so there is one message and the focus lands where the entry is missing.
bool frmWord::mixtureValuesComplete()
{
    for (NumericBox* box : txtMIn) {
        if (empty(box)) {
            errorBox(QStringLiteral("All values must be filled in"), kEmptyField);
            box->setFocus();
            return false;
        }
    }
    return true;
}

// The worked steps of the chosen kind, or an empty text when a value check refused it.
QString frmWord::solveChosen()
{
    if (strPType == u"A") {
        word::ConsecutiveProblem p;
        // A conversion may throw rt::RuntimeError; it is left to cmdRun_Click, which turns it into
        // a message.
        p.value = rt::toInt32(txtCVal->text());
        p.count = cmbCNum->currentText().toInt();
        const QString type = cmbCType->currentText();
        // Compared with the exact list texts; anything else counts as plain integers.
        p.type = type == u"Odd Integers"    ? word::Consecutive::Odd
                 : type == u"Even Integers" ? word::Consecutive::Even
                                            : word::Consecutive::Integers;
        p.product = cmbCSP->currentText() == u"Product";
        p.positive = cmbCPN->currentText() == u"Pos";
        return word::solveConsecutive(p);
    }
    if (strPType == u"B") {
        word::TwoNumberProblem p;
        p.amount = rt::toInt32(txtNML->text());
        p.multiple = rt::toInt32(txtMult->text());
        p.value = rt::toInt32(txtNVal->text());
        p.less = cmbNML->currentText() == u"Less";
        p.product = cmbNSP->currentText() == u"Product";
        return word::solveTwoNumbers(p);
    }
    if (strPType == u"C") {
        word::RatioProblem p;
        p.value = rt::toInt32(txtRIn->text());
        const int count = cmbRN->currentText().toInt();
        // Reads just the terms on show: a count of 3 takes boxes 0 to 2 in order.
        for (int i = 0; i < count; ++i) p.terms.push_back(rt::toDouble(txtR[i]->text()));
        p.product = cmbRSP->currentText() == u"Product";
        return word::solveRatio(p);
    }
    // Reached for "D", the one letter of the four not handled above.
    word::MixtureProblem p;
    p.priceA = rt::toDouble(txtMIn[0]->text());
    p.priceB = rt::toDouble(txtMIn[1]->text());
    p.pounds = rt::toDouble(txtMIn[2]->text());
    p.mixPrice = rt::toDouble(txtMIn[3]->text());
    // Both refusals report themselves and return an empty text, which tells the caller to stop
    // without a second message.
    switch (word::checkMixture(p)) {
    case word::MixtureCheck::SamePrices:
        errorBox(QStringLiteral("Product costs must be different"), QStringLiteral("Same Value"));
        return {};
    case word::MixtureCheck::PriceOutside:
        errorBox(QStringLiteral("Mixture cost must be between the two product costs"), QStringLiteral("Cost"));
        return {};
    case word::MixtureCheck::Ok:
        break;
    }
    return word::solveMixture(p);
}

// The solution box is written only when the checks and the solver have succeeded, so a refusal or
// an error leaves its text as it was.
void frmWord::cmdRun_Click()
{
    try {
        if (!inputsComplete()) return;
        const QString out = solveChosen();
        if (out.isEmpty()) return;
        // replace works in place and out is const, hence the copy. Line ends become single "\n"
        // characters for the text box.
        txtOut->setPlainText(QString(out).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } catch (const rt::RuntimeError&) {
        errorBox(QStringLiteral("There is something wrong with your input"));
    }
}
