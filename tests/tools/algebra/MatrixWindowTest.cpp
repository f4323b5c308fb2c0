// The matrix tool (module 51): sizes, entry, the output texts, "Replace", swap, copy, clearing,
// random filling, the equation set-up, settings, the algorithms' messages and the faults mended
// (an unreadable cell aborts the operation; a numerically singular matrix is not "inverted").
#include "kit/BoxEntry.h"
#include "kit/Checks.h"
#include "kit/ScriptedRandom.h"
#include "kit/ToolTest.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Expected after a failed inversion and also after a failed row reduction, although its words
// speak only of the determinant.
const QString kInvertError =
    "An error occured during the calculation process. Determinant of Matrix [A] is probably equal to zero.";

// The fixture opens module 51. Sizes are set through the combo boxes and the size button as a user
// would do it; cells are addressed by matrix, row and column, and read back as lists of texts in
// row order.
class MatrixWindow : public kit::ToolTest {
protected:
    MatrixWindow() : ToolTest(51) {}
    // Choosing the numbers is followed by a press of that matrix's own size button. The parameter
    // which is 1 for M1 and 2 for M2.
    void size(int which, int rows, int cols)
    {
        kit::choose(w, QStringLiteral("cmbM%1R").arg(which), QString::number(rows));
        kit::choose(w, QStringLiteral("cmbM%1C").arg(which), QString::number(cols));
        kit::click(w, QStringLiteral("cmdM%1S").arg(which));
    }
    // Rows and columns count from 1 here, while the names count from 0 with ten cells to a row
    // whatever the chosen size. Row 2, column 2 of M1 is therefore M1_11.
    static QString cell(int which, int r, int c) { return QStringLiteral("M%1_%2").arg(which).arg((r - 1) * 10 + c - 1); }
    // Sizes the matrix and fills its cells row by row from the texts.
    void fill(int which, int rows, int cols, const QStringList& texts)
    {
        size(which, rows, cols);
        // setText passes by the key filter, so texts that can't be typed get in as well. With
        // three columns, i = 4 goes to row 2, column 2. If there are fewer texts than cells, the
        // remaining cells keep what they hold.
        for (int i = 0; i < texts.size(); ++i) kit::find<QLineEdit>(w, cell(which, i / cols + 1, i % cols + 1))->setText(texts[i]);
    }
    // Reads in the same order in which fill writes, so that its result can be compared with the
    // list given to fill.
    QStringList cells(int which, int rows, int cols)
    {
        QStringList texts;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) texts << kit::text(w, cell(which, r, c));
        return texts;
    }
    // The algorithms end their lines with "\r\n", but the text read back from the box has "\n"
    // alone; the expected texts below are written accordingly.
    QString out() { return kit::text(w, "txtOut"); }
    // A click flips the check box, so it is clicked only when its state is not yet the wanted one.
    void replace(bool on)
    {
        if (kit::find<QAbstractButton>(w, "chkReplace")->isChecked() != on) kit::click(w, "chkReplace");
    }
};

TEST_F(MatrixWindow, OpensWithTwoEmptyThreeByThreeGrids)
{
    EXPECT_EQ(w->windowTitle(), "   Matrix Operations");
    EXPECT_EQ(w->tag(), "Mod 51   (0011 0011)   Matrix Operations ");
    // i / 10 is the row and i % 10 the column, both from 0. Of the hundred cells of a grid just
    // the nine in the first three rows and columns may be visible.
    for (int which : {1, 2})
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(kit::visible(w, QStringLiteral("M%1_%2").arg(which).arg(i)), i / 10 < 3 && i % 10 < 3) << i;
    // The label numbers count from 0, so number 2 is the third row.
    EXPECT_TRUE(kit::visible(w, "lblM1R_2"));
    EXPECT_FALSE(kit::visible(w, "lblM1R_3"));
    EXPECT_EQ(kit::text(w, "txtScalar"), "1");
    EXPECT_FALSE(kit::find<QAbstractButton>(w, "chkReplace")->isChecked());
    EXPECT_EQ(kit::tooltip(w, "lblSE_4"), " 4 equations 4 unknowns ");
    EXPECT_EQ(kit::tooltip(w, "cmdCopy"), " Copy M1 to M2  ");
    EXPECT_EQ(kit::background(w, "M2_0"), kit::bgr(0xC0FFC0));
}

TEST_F(MatrixWindow, AddAndSubtractWriteTheirTexts)
{
    fill(1, 2, 2, {"1", "2", "3", "4"});
    fill(2, 2, 2, {"5", "6", "7", "8"});
    kit::click(w, "cmdAdd");
    EXPECT_EQ(out(), " Result of Addition,  (M1 + M2)\n\n 6     8     \n 10     12     ");
    // Without "Replace" the result goes to the output box alone and M1 keeps its entries.
    EXPECT_EQ(cells(1, 2, 2), (QStringList{"1", "2", "3", "4"}));
    kit::click(w, "cmdSubtract");
    EXPECT_EQ(out(), " Result of Subtraction,  (M1 - M2)\n\n -4     -4     \n -4     -4     ");
    replace(true);
    kit::click(w, "cmdAdd");
    // M1 now holds the sum, so a further operation would start from these values. The cells
    // written also carry their value as a tooltip between two spaces.
    EXPECT_EQ(cells(1, 2, 2), (QStringList{"6", "8", "10", "12"}));
    EXPECT_EQ(kit::tooltip(w, cell(1, 2, 2)), " 12 ");
    // Typing in a grid empties the output box and that grid's tooltips, even a refused key.
    kit::type(w, cell(1, 1, 1), "{END}x");
    EXPECT_EQ(out(), "");
    EXPECT_EQ(kit::tooltip(w, cell(1, 2, 2)), "");
    // The x was refused, so the cell is unchanged although output and tooltips are gone.
    EXPECT_EQ(kit::text(w, cell(1, 1, 1)), "6");

    // Decimals typed as they are: no residue of their binary values.
    replace(false);
    // "Replace" is off again, so M1 keeps the decimals typed below and only the output box shows
    // their difference.
    size(1, 1, 2);
    size(2, 1, 2);
    kit::retype(w, cell(1, 1, 1), "123456789012.345");
    kit::retype(w, cell(1, 1, 2), "0.3");
    kit::retype(w, cell(2, 1, 1), "123456789012");
    kit::retype(w, cell(2, 1, 2), "0.1");
    kit::click(w, "cmdSubtract");
    EXPECT_EQ(out(), " Result of Subtraction,  (M1 - M2)\n\n 0.345     0.2     ");
}

TEST_F(MatrixWindow, CellsAreReadWhole)
{
    // An empty cell is 0; a number reads as it is written.
    fill(1, 1, 3, {"", "2.5E3", " 7 "});
    fill(2, 1, 3, {"1", "1", "1"});
    kit::click(w, "cmdAdd");
    // The sums are 0 + 1, 2500 + 1 and 7 + 1: the blanks around the 7 do not count.
    EXPECT_EQ(out(), " Result of Addition,  (M1 + M2)\n\n 1     2501     8     ");
}

// A cell that holds more than a number is refused by its name, whichever way the text came in,
// and keeps it; nothing is computed from its first number.
TEST_F(MatrixWindow, ACellThatIsMoreThanANumberIsRefusedByName)
{
    size(1, 1, 1);
    size(2, 1, 1);
    kit::retype(w, cell(2, 1, 1), "2");
    // The message names the cell with row and column counted from 1, not by its control name.
    const QString refused = kit::notANumber("M1 row 1 column 1");
    for (const char* text : {"1-2", "--5", "5E", "1E", "NaN", "1\n2", "1 2", "7abc", "-", "."}) {
        for (kit::Entry entry : kit::kEntries) {
            SCOPED_TRACE(std::string(text) + " by " + kit::entryName(entry));
            // Not every text can get in every way, since a key filter may stop it. enter reports
            // this, and such a pair is skipped; the checks after the loops make sure that the
            // skipping does not leave the test empty.
            if (!kit::enter(*app, w, cell(1, 1, 1), text, entry)) continue;
            kit::click(w, "cmdAdd");
            kit::expectOnlyMessage(dialogs(), refused);
            EXPECT_EQ(kit::text(w, cell(1, 1, 1)), text);
            // The output was empty before, so it stays so if nothing was computed from the
            // readable beginning, such as the 1 of "1-2".
            EXPECT_EQ(out(), "");
        }
    }
    // The texts do get in: by keys, pasted, or set whole.
    EXPECT_TRUE(kit::enter(*app, w, cell(1, 1, 1), "1-2", kit::Entry::Keys));
    EXPECT_TRUE(kit::enter(*app, w, cell(1, 1, 1), "1-2", kit::Entry::Paste));
    EXPECT_TRUE(kit::enter(*app, w, cell(1, 1, 1), "1\n2", kit::Entry::Accessibly));
    // After the refusals a proper number in the same cell must work again: 1.5 + 2 = 3.5.
    kit::retype(w, cell(1, 1, 1), "1.5");
    dialogs().clear();
    kit::click(w, "cmdAdd");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(out(), " Result of Addition,  (M1 + M2)\n\n 3.5     ");
}

TEST_F(MatrixWindow, SizeWarnings)
{
    // Operations on M1 alone get a 1 x 1 matrix as M2, whose size plays no part in their warnings.
    struct Case {
        int r1, c1, r2, c2;
        const char* button;
        const char* text;
        const char* title;
        int icon;
    };
    // Each row breaks one rule. For the product, 3 columns of M1 meet 2 rows of M2; a 1 x 1 matrix
    // is square but too small for a determinant and for cofactors, which answer it with different
    // messages.
    const Case cases[] = {
        {2, 2, 2, 3, "cmdAdd", "Matrix dimensions must be the same to add", "Wrong Dimensions", rt::vbExclamation},
        {2, 2, 3, 2, "cmdSubtract", "Matrix dimensions must be the same.", "Wrong Dimensions", rt::vbExclamation},
        {2, 3, 2, 3, "cmdMult",
         "Matricies are not in proper dimension to multiply\r\n# of columns in A must = # of rows in B", "Dimension error",
         rt::vbExclamation},
        {2, 3, 1, 1, "cmdDeter", "Must be square matrix at least 2x2 in size", "Not square", rt::vbExclamation},
        {1, 1, 1, 1, "cmdDeter", "Must be square matrix at least 2x2 in size", "Not square", rt::vbExclamation},
        {2, 3, 1, 1, "cmdInvert", "Needs to be a square matrix", "Dimensions", rt::vbExclamation},
        {3, 2, 1, 1, "cmdRREF", "Needs to be a either a square matrix or have more cols than rows", "Dimensions",
         rt::vbExclamation},
        {2, 3, 1, 1, "cmdCoFactor", "Matrix must be square and between 2x2 and 10x10", "Range", rt::vbExclamation},
        {1, 1, 1, 1, "cmdCoFactor", "Matrix must be at least 2x2", "Size", rt::vbCritical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        size(1, c.r1, c.c1);
        size(2, c.r2, c.c2);
        // Cleared after the sizes are set, so that the warning of the pressed button is the one
        // that counts.
        dialogs().clear();
        kit::click(w, c.button);
        kit::expectOnlyMessage(dialogs(), c.text, c.title, c.icon);
        EXPECT_EQ(out(), "");
    }
}

TEST_F(MatrixWindow, ScalarProductAndQuotient)
{
    fill(1, 2, 2, {"1", "2", "3", "4"});
    kit::retype(w, "txtScalar", "2");
    kit::click(w, "cmdSMult");
    EXPECT_EQ(out(), " Result of Multiplying,  (M1 * 2)\n\n 2     4     \n 6     8     ");
    kit::retype(w, "txtScalar", "4");
    kit::click(w, "cmdSDivide");
    EXPECT_EQ(out(), " Result of Dividing,  (M1 / 4)\n\n 0.25     0.5     \n 0.75     1     ");
    // The last good output. The failing operations below must leave it on screen.
    const QString before = out();
    struct Case {
        const char* scalar;
        const char* button;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"", "cmdSMult", "You need to enter a value to multiply by", "No Value"},
        {"", "cmdSDivide", "You need to enter a value to divide by", "No Value"},
        {"0", "cmdSDivide", "Division by zero", ""},
        {"-", "cmdSMult", "Type mismatch", ""},
        {"1E308", "cmdSMult", "Overflow", ""},
    };
    // With "Replace" on, a failing operation that still wrote to M1 would be noticed.
    replace(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kit::retype(w, "txtScalar", c.scalar);
        dialogs().clear();
        kit::click(w, c.button);
        // An empty title in the table stands for the application's own title, which the runtime
        // errors carry.
        kit::expectOnlyMessage(dialogs(), c.text, *c.title ? QString(c.title) : rt::appTitle());
        EXPECT_EQ(out(), before);
        // 1E308 times the first entry, 1, still fits a double, and just the second product
        // overflows. M1 must be unchanged all the same, so nothing may be written before the whole
        // result is known.
        EXPECT_EQ(cells(1, 2, 2), (QStringList{"1", "2", "3", "4"}));
        // The focus is checked for the missing scalar, where the user has to type one in.
        if (!*c.scalar) {
            EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtScalar"));
        }
    }
}

// A cell too narrow for its value carries the whole value as its tooltip, also once typing
// elsewhere in the grid has emptied the grid's tooltips, and above a value an operation wrote.
TEST_F(MatrixWindow, ACellTooNarrowForItsValueKeepsItInItsTooltip)
{
    size(1, 2, 2);
    kit::retype(w, cell(1, 1, 1), "-98765.4321");
    kit::retype(w, cell(1, 1, 2), "2");
    // Leaving the cell ends the typing, which emptied the tooltips of the whole grid. The long
    // value must have its tooltip again at this point.
    kit::type(w, cell(1, 1, 2), "{TAB}");
    // The rest of the test means nothing unless the text is really too wide for its cell.
    ASSERT_FALSE(kit::textFits(w, cell(1, 1, 1)));
    EXPECT_EQ(kit::tooltip(w, cell(1, 1, 1)), "-98765.4321");
    EXPECT_EQ(kit::tooltip(w, cell(1, 1, 2)), "");

    replace(true);
    kit::retype(w, "txtScalar", "1");
    kit::click(w, "cmdSMult");
    // The whole value comes first and the operation's tooltip, with its blanks, on a second line.
    // The neighbour fits its cell and has just the operation's line.
    EXPECT_EQ(kit::tooltip(w, cell(1, 1, 1)), "-98765.4321\n -98765.4321 ");
    EXPECT_EQ(kit::tooltip(w, cell(1, 1, 2)), " 2 ");
    kit::expectTextsFit(w, "after Scalar Mult");
}

TEST_F(MatrixWindow, TransposeAndSums)
{
    fill(1, 2, 3, {"1", "2", "3", "4", "5", "6"});
    kit::click(w, "cmdTranspose");
    EXPECT_EQ(out(), " Result of Transposing M1\n\n 1     4     \n 2     5     \n 3     6     ");
    replace(true);
    kit::click(w, "cmdTranspose");
    // A replaced M1 takes the size of the result, so the combo boxes must follow from 2 x 3 to 3 x
    // 2 and the third column must disappear.
    EXPECT_EQ(kit::text(w, "cmbM1R"), "3");
    EXPECT_EQ(kit::text(w, "cmbM1C"), "2");
    EXPECT_EQ(cells(1, 3, 2), (QStringList{"1", "4", "2", "5", "3", "6"}));
    EXPECT_FALSE(kit::visible(w, cell(1, 1, 3)));
    fill(1, 2, 2, {"1", "2", "3", "4"});
    kit::click(w, "cmdSums");
    EXPECT_EQ(out(), "The sums of ROWS are:\nR1: 3   R2: 7   \n\nThe sums of COLS are:\nC1: 4   C2: 6   \n\n"
                     "The TOTAL sum is:   10");
}

TEST_F(MatrixWindow, ProductWithReplaceResizesM1)
{
    fill(1, 2, 3, {"1", "2", "3", "4", "5", "6"});
    fill(2, 3, 2, {"7", "8", "9", "10", "11", "12"});
    kit::click(w, "cmdMult");
    EXPECT_EQ(out(), " Result of Multiplying, (M1 * M2)\n\n 58     64     \n 139     154     ");
    replace(true);
    kit::click(w, "cmdMult");
    // The product of 2 x 3 and 3 x 2 is 2 x 2, so M1 loses a column.
    EXPECT_EQ(kit::text(w, "cmbM1C"), "2");
    EXPECT_EQ(cells(1, 2, 2), (QStringList{"58", "64", "139", "154"}));
    EXPECT_FALSE(kit::visible(w, cell(1, 1, 3)));
    // Shrinking keeps the hidden texts; only the visible entries count.
    replace(false);
    size(1, 1, 1);
    size(2, 1, 1);
    kit::click(w, "cmdMult");
    // Just the first cells count now: 58 from the replaced M1 times 7 from M2 gives 406.
    EXPECT_EQ(out(), " Result of Multiplying, (M1 * M2)\n\n 406     ");
    size(1, 2, 2);
    // Making M1 larger again brings back the texts that were hidden meanwhile.
    EXPECT_EQ(cells(1, 2, 2), (QStringList{"58", "64", "139", "154"}));
}

TEST_F(MatrixWindow, DeterminantInverseRrefAndCofactors)
{
    // The first pivot is 0, so the rows must be exchanged: 0 * 4 - 2 * 3 = -6.
    fill(1, 2, 2, {"0", "2", "3", "4"});
    kit::click(w, "cmdDeter");
    EXPECT_EQ(out(), " Determinant\n\n The determinant of Matrix 1 (M1) =  -6");
    fill(1, 2, 2, {"4", "7", "2", "6"});
    kit::click(w, "cmdInvert");
    EXPECT_EQ(out(), " Result of the Inversion of M1\n\n 0.6     -0.7     \n -0.2     0.4     ");
    replace(true);
    // With "Replace" on, the first click writes the inverse to M1 and the second inverts that. The
    // texts must be the original ones again, without traces of rounding.
    kit::click(w, "cmdInvert");
    kit::click(w, "cmdInvert");
    EXPECT_EQ(cells(1, 2, 2), (QStringList{"4", "7", "2", "6"}));
    fill(1, 2, 3, {"1", "1", "3", "1", "-1", "1"});
    kit::click(w, "cmdRREF");
    // The bar stands after the second column, as many columns as there are rows, and separates the
    // unknowns from the solution.
    EXPECT_EQ(out(), " Reduced Row Echelon Form of M1\n\n 1  0   |   2  \n 0  1   |   1  ");
    EXPECT_EQ(cells(1, 2, 3), (QStringList{"1", "0", "2", "0", "1", "1"}));
    fill(1, 2, 2, {"1", "2", "3", "4"});
    kit::click(w, "cmdCoFactor");
    EXPECT_EQ(out(), " CoFactor Matrix of M1\n\n 4     -3     \n -2     1     ");
    // The cofactors also put the determinant, 1 * 4 - 2 * 3 = -2, into the scalar box.
    EXPECT_EQ(kit::text(w, "txtScalar"), "-2");
    // The dialogs are not cleared during this test, so none of its operations may have shown a
    // message.
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(MatrixWindow, SingularMatricesShowTheMessage)
{
    struct Case {
        const char* button;
        int rows, cols;
        QStringList cells;
        // Null stands for kInvertError. Any other text merely marks the cofactor message, which is
        // built below.
        const char* text;
    };
    const QString cofactorError = "CoFactor matrix can not be determined. The determinant is probably = 0";
    const Case cases[] = {
        {"cmdInvert", 2, 2, {"1", "2", "2", "4"}, nullptr},
        {"cmdInvert", 3, 3, {"0", "1", "1", "1", "0", "0", "0", "0", "0"}, nullptr},
        {"cmdRREF", 3, 3, {"0", "1", "1", "1", "0", "0", "0", "0", "0"}, nullptr},
        {"cmdRREF", 2, 3, {"1", "2", "3", "2", "4", "6"}, nullptr},
        // Singular, though no pivot is exactly 0 in binary: the residue is no pivot.
        {"cmdInvert", 3, 3, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}, nullptr},
        {"cmdCoFactor", 3, 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "cofactor"},
        {"cmdCoFactor", 3, 3, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}, "cofactor"},
    };
    replace(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        fill(1, c.rows, c.cols, c.cells);
        // A known scalar shows whether a failed cofactor calculation still writes its determinant
        // there.
        kit::retype(w, "txtScalar", "5");
        dialogs().clear();
        kit::click(w, c.button);
        kit::expectOnlyMessage(dialogs(), c.text ? cofactorError : kInvertError, "Error", rt::vbCritical);
        // "Replace" is on, so this would catch a half-finished elimination written back to M1.
        EXPECT_EQ(cells(1, c.rows, c.cols), c.cells);
        EXPECT_EQ(kit::text(w, "txtScalar"), "5");
        EXPECT_EQ(out(), "");
    }
    fill(1, 3, 3, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"});
    kit::click(w, "cmdDeter");
    // The determinant of a singular matrix is a normal answer, not an error, and it must read 0
    // instead of the small binary residue.
    EXPECT_EQ(out(), " Determinant\n\n The determinant of Matrix 1 (M1) =  0");
}

TEST_F(MatrixWindow, AnUnreadableCellAbortsTheOperation)
{
    fill(1, 2, 2, {"1", "2", "3", "4"});
    fill(2, 2, 2, {"5", "6", "7", "8"});
    replace(true);
    kit::click(w, "cmdAdd");
    // Taken after a successful addition with "Replace", so M1 holds 6, 8, 10, 12 and the output
    // box is not empty; a failing operation could spoil either.
    const QStringList after = cells(1, 2, 2);
    const QString shown = out();
    // A well-formed number, but beyond a double. It is therefore reported as an overflow and not
    // as a cell that is no number. It sits in the last cell of M2, so the others have been read by
    // then.
    kit::find<QLineEdit>(w, cell(2, 2, 2))->setText("1E999");
    for (const char* button : {"cmdAdd", "cmdSubtract", "cmdMult", "cmdSwap"}) {
        SCOPED_TRACE(button);
        dialogs().clear();
        kit::click(w, button);
        kit::expectOnlyMessage(dialogs(), "Overflow");
        EXPECT_EQ(cells(1, 2, 2), after);
        EXPECT_EQ(out(), shown);
    }
    fill(1, 2, 2, {"1", "1E999", "3", "4"});
    // Read after fill, because sizing and filling M1 come before the operations that are tested
    // here.
    const QString before = kit::text(w, "txtOut");
    for (const char* button : {"cmdInvert", "cmdDeter", "cmdRREF", "cmdSMult", "cmdSums", "cmdCopy"}) {
        SCOPED_TRACE(button);
        dialogs().clear();
        kit::click(w, button);
        kit::expectOnlyMessage(dialogs(), "Overflow");
        EXPECT_EQ(cells(1, 2, 2), (QStringList{"1", "1E999", "3", "4"}));
    }
    // The copy failed as well, so M2 still has its own first entry instead of the 1 of M1.
    EXPECT_EQ(kit::text(w, cell(2, 1, 1)), "5");
    EXPECT_EQ(out(), before);
}

TEST_F(MatrixWindow, SwapCopyClearAndPictureClicks)
{
    fill(1, 2, 3, {"1", "2", "3", "4", "5", "6"});
    fill(2, 1, 1, {"9"});
    // The sizes are exchanged together with the entries: M1 becomes 1 x 1 and M2 becomes 2 x 3.
    kit::click(w, "cmdSwap");
    EXPECT_EQ(kit::text(w, "cmbM1R"), "1");
    EXPECT_EQ(cells(1, 1, 1), QStringList{"9"});
    EXPECT_EQ(kit::tooltip(w, cell(1, 1, 1)), " 9 ");
    EXPECT_EQ(cells(2, 2, 3), (QStringList{"1", "2", "3", "4", "5", "6"}));
    fill(1, 1, 2, {"", "7"});
    kit::click(w, "cmdCopy");
    EXPECT_EQ(kit::text(w, "cmbM2C"), "2");
    // The copy writes the values read, so the empty cell arrives as 0 in M2, while M1 keeps its
    // empty text.
    EXPECT_EQ(cells(2, 1, 2), (QStringList{"0", "7"}));
    EXPECT_EQ(cells(1, 1, 2), (QStringList{"", "7"}));

    kit::click(w, "cmdClr2");
    // M2_11 is row 2, column 2. It held the 5 from the swap and has been hidden since the copy
    // made M2 1 x 2.
    EXPECT_EQ(kit::text(w, "M2_11"), "") << "hidden cells are emptied too";
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "M2_0"));

    size(1, 2, 2);
    size(2, 3, 1);
    {
        // The fill draws from the program's random source, cell by cell, M1's before M2's.
        auto draw = [](int entry) { return (entry + 9 + 0.5) / 19; };
        // Each number lies in the middle of the part that randomEntry gives to its entry; 0, for
        // example, is drawn by 9.5 / 19 = 0.5. Seven are needed: four for the 2 x 2 and three for
        // the 3 x 1 matrix.
        kit::ScriptedRandom random({draw(-9), draw(9), draw(0), draw(1), draw(-1), draw(5), draw(-5)});
        QTest::mouseClick(kit::find(w, "Image1"), Qt::LeftButton);
        // Every number must have been used, so a cell that drew nothing would be noticed.
        EXPECT_TRUE(random.values.empty());
    }
    // The matrices take turns at each position: -9 and 9 go to row 1, column 1 of M1 and M2, then
    // 0 to M1 alone, 1 and -1 to row 2, column 1, then 5 to M1 and -5 to M2. Filling one matrix
    // after the other would give different lists.
    EXPECT_EQ(cells(1, 2, 2), (QStringList{"-9", "0", "1", "5"}));
    EXPECT_EQ(cells(2, 3, 1), (QStringList{"9", "-1", "-5"}));
    EXPECT_EQ(kit::text(w, cell(1, 3, 3)), "") << "hidden cells keep their text";
    fill(1, 3, 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // Eight of the nine filled cells are hidden before the right click. Enlarging M1 afterwards
    // shows that they were emptied too.
    size(1, 1, 1);
    QTest::mouseClick(kit::find(w, "Image1"), Qt::RightButton);
    size(1, 3, 3);
    EXPECT_EQ(cells(1, 3, 3), QStringList(9, QString()));
    EXPECT_EQ(cells(2, 3, 1), QStringList(3, QString()));
}

TEST_F(MatrixWindow, SimultaneousEquationSetUp)
{
    fill(1, 2, 2, {"1", "2", "3", "4"});
    // For four equations M1 becomes the 4 x 4 matrix of coefficients and M2 a single column. The
    // old entries are removed, and the focus is on the first coefficient.
    kit::click(w, "lblSE_4");
    EXPECT_EQ(kit::text(w, "cmbM1R"), "4");
    EXPECT_EQ(kit::text(w, "cmbM1C"), "4");
    EXPECT_EQ(kit::text(w, "cmbM2R"), "4");
    EXPECT_EQ(kit::text(w, "cmbM2C"), "1");
    EXPECT_EQ(cells(1, 2, 2), QStringList(4, QString()));
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "M1_0"));
}

TEST_F(MatrixWindow, SettingsSurviveClosing)
{
    size(1, 2, 4);
    size(2, 5, 1);
    kit::retype(w, "txtScalar", "");
    replace(true);
    // Fills one cell of the eight, so that the reopened window can show that entries, unlike
    // sizes, are not kept.
    fill(1, 2, 4, {"1"});
    app->exit();
    // Stored are the positions in the lists, counted from 0: 2 rows give "1", 4 columns "3" and 5
    // rows "4".
    EXPECT_EQ(rt::GetSetting("Matrix", "R1", ""), "1");
    EXPECT_EQ(rt::GetSetting("Matrix", "C1", ""), "3");
    EXPECT_EQ(rt::GetSetting("Matrix", "R2", ""), "4");
    // The box was left empty, and "1", the scalar the window also opens with, is stored instead.
    EXPECT_EQ(rt::GetSetting("Matrix", "Scalar", ""), "1");
    EXPECT_EQ(rt::GetSetting("Matrix", "Replace", ""), "T");
    app = std::make_unique<kit::App>();
    w = app->open(51);
    EXPECT_EQ(kit::text(w, "cmbM1C"), "4");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "chkReplace")->isChecked());
    EXPECT_EQ(kit::text(w, "M1_0"), "");

    // Stored positions that are not list positions give a 1 x 1 matrix.
    app->exit();
    // The lists offer ten sizes, so position 12 does not exist, and "x" is no position at all.
    // Both fall back to the first one, which is size 1.
    rt::SaveSetting("Matrix", "R1", "12");
    rt::SaveSetting("Matrix", "C1", "x");
    app = std::make_unique<kit::App>();
    w = app->open(51);
    EXPECT_EQ(kit::text(w, "cmbM1R"), "1");
    EXPECT_TRUE(kit::visible(w, "M1_0"));
    EXPECT_FALSE(kit::visible(w, "M1_1"));
}

} // namespace
