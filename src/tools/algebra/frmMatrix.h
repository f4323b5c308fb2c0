#pragma once
// Module 51: two matrices of up to 10 x 10 in grids of number boxes, their sizes, entry, random
// filling, the element-wise and matrix operations with the result as text, optionally written
// back into the first matrix, and the set-up for simultaneous equations.
#include "shell/ModuleWindow.h"
#include "tools/algebra/MatrixAlgebra.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmMatrix : public ModuleWindow {
    Q_OBJECT
public:
    frmMatrix();

    // The grids' key filter: digits, ".", "-", "e", "E" and backspace.
    static void NumOnly(int index, int& keyAscii);

    void cmdM1S_Click();
    void cmdM2S_Click();
    void cmdAdd_Click();
    void cmdSubtract_Click();
    void cmdSMult_Click();
    void cmdSDivide_Click();
    void cmdTranspose_Click();
    void cmdSums_Click();
    void cmdSwap_Click();
    void cmdCopy_Click();
    void cmdClr1_Click();
    void cmdClr2_Click();
    void Image1_MouseDown(Qt::MouseButton button);
    void lblSE_Click(int index);
    // The matrix algorithms.
    void cmdMult_Click();
    void cmdDeter_Click();
    void cmdInvert_Click();
    void cmdRREF_Click();
    void cmdCoFactor_Click();

protected:
    void saveSettings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Cells = std::array<NumericBox*, 100>;
    struct Grid {
        Cells cells{};
        std::array<QLabel*, 10> rowLabels{};
        std::array<QLabel*, 10> colLabels{};
        QComboBox* rows = nullptr;
        QComboBox* cols = nullptr;
    };

    void buildGrid(Grid& grid, const QString& name, uint32_t colour, int left);
    void buildButtons();
    void buildEquations();
    void loadSettings();

    // Resize M1 or M2: sizes from the grid's size boxes, cells shown to match.
    void resizeMatrix(int which);
    // Reads the visible cells into MatA (1) or MatB (2); false after showing a cell's error.
    bool ReadMatrix(int which);
    void ShowResult(const QString& key);
    // The replace step: M1's cells get the entries, with tooltips.
    void replaceM1(const algebra::Matrix& m);
    void writeCells(Grid& grid, const algebra::Matrix& m);
    void clearGrid(Grid& grid);
    void setSize(Grid& grid, int rows, int cols);
    // MatC over M1's size, entry by entry, then the replace step and the output text.
    void showEntryWise(const algebra::Matrix& result, const QString& key);
    void elementWise(bool subtract);
    void scalarOp(bool divide);
    void calculationFailed();

    // Sizes of M1 and M2, as last resized.
    int M1R = 3, M1C = 3, M2R = 3, M2C = 3;
    double Scalar = 1;
    algebra::Matrix MatA, MatB, MatC, MatT, MatInv, MatR, MatCF;

    Grid M1, M2;
    NumericBox* txtScalar;
    QCheckBox* chkReplace;
    QPlainTextEdit* txtOut;
    QLabel* Image1;
    std::array<QLabel*, 11> lblSE{};
};
