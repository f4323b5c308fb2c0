// The matrix tool's product, determinant, inverse, reduced row echelon form and cofactor matrix.
#include "tools/algebra/frmMatrix.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace {

void critical(const QString& text, const QString& title) { rt::dialogs().msgBox(text, rt::vbCritical, title); }

} // namespace

// cmdInvert_Click and cmdRREF_Click come here when the algebra call yields no matrix. Both return
// straight afterwards, before MatInv or MatR is assigned, so the last good result stays in them.
void frmMatrix::calculationFailed()
{
    critical(QStringLiteral("An error occured during the calculation process. Determinant of Matrix [A] is probably "
                            "equal to zero."),
             QStringLiteral("Error"));
}

void frmMatrix::cmdMult_Click()
{
    // With A of 2 x 3 and B of 3 x 4 the inner sizes agree and the product is 2 x 4.
    if (M1C != M2R) {
        errorBox(QStringLiteral("Matricies are not in proper dimension to multiply\r\n# of columns in A must = # of rows in B"),
                 QStringLiteral("Dimension error"));
        return;
    }
    if (!ReadMatrix(1) || !ReadMatrix(2)) return;
    try {
        MatC = algebra::multiply(MatA, MatB);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
        return;
    }
    if (chkReplace->isChecked()) {
        // The product keeps A's rows and takes B's columns, so only the column box moves; 4
        // columns select index 3. resizeMatrix takes its sizes from the boxes, so the box is set
        // first, and the cells must fit before replaceM1 fills them.
        M1.cols->setCurrentIndex(M2C - 1);
        resizeMatrix(1);
        replaceM1(MatC);
    }
    ShowResult(QStringLiteral("Multiply"));
}

void frmMatrix::cmdDeter_Click()
{
    if (M1R != M1C || M1R < 2) {
        errorBox(QStringLiteral("Must be square matrix at least 2x2 in size"), QStringLiteral("Not square"));
        return;
    }
    if (!ReadMatrix(1)) return;
    try {
        const double d = algebra::determinant(MatA);
        txtOut->setPlainText(algebra::determinantText(d));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmMatrix::cmdInvert_Click()
{
    if (M1R != M1C) {
        errorBox(QStringLiteral("Needs to be a square matrix"), QStringLiteral("Dimensions"));
        return;
    }
    if (!ReadMatrix(1)) return;
    const std::optional<algebra::Matrix> inverse = algebra::inverse(MatA);
    if (!inverse) {
        calculationFailed();
        return;
    }
    MatInv = *inverse;
    replaceM1(MatInv);
    ShowResult(QStringLiteral("Invert"));
}

void frmMatrix::cmdRREF_Click()
{
    if (M1C < M1R) {
        errorBox(QStringLiteral("Needs to be a either a square matrix or have more cols than rows"),
                 QStringLiteral("Dimensions"));
        return;
    }
    if (!ReadMatrix(1)) return;
    const std::optional<algebra::Matrix> reduced = algebra::reducedRowEchelon(MatA);
    if (!reduced) {
        calculationFailed();
        return;
    }
    MatR = *reduced;
    replaceM1(MatR);
    ShowResult(QStringLiteral("RREF"));
}

void frmMatrix::cmdCoFactor_Click()
{
    // Cleared ahead of the checks, so a refusal or a failure leaves the output empty; the other
    // handlers here have no such step.
    txtOut->clear();
    if (M1R != M1C) {
        errorBox(QStringLiteral("Matrix must be square and between 2x2 and 10x10"), QStringLiteral("Range"));
        return;
    }
    if (!ReadMatrix(1)) return;
    // A 1 x 1 matrix passes the square test and is turned away only after its cell has been read,
    // so a bad cell is reported before the size.
    if (M1R == 1) {
        critical(QStringLiteral("Matrix must be at least 2x2"), QStringLiteral("Size"));
        return;
    }
    const std::optional<algebra::Cofactors> result = algebra::cofactors(MatA);
    if (!result) {
        critical(QStringLiteral("CoFactor matrix can not be determined. The determinant is probably = 0"),
                 QStringLiteral("Error"));
        return;
    }
    MatCF = result->matrix;
    // The determinant replaces whatever the scalar box held. The transposed cofactor matrix
    // divided by this number is the inverse of A.
    txtScalar->setText(rt::str(result->determinant));
    replaceM1(MatCF);
    ShowResult(QStringLiteral("CoFactor"));
}
