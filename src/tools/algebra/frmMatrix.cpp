/*
 * Edits two matrices of up to 10 x 10 in fixed grids of 100 cells and runs operations on them.
 * Resizing only hides or shows cells; the sizes in force are M1R, M1C, M2R and M2C, set by
 * resizeMatrix. An operation reads the cells within those sizes into MatA and MatB through
 * ReadMatrix, computes a result and shows it as text in txtOut or writes it back into the grids.
 * Entries are addressed as row * 10 + column whatever the current size. Resizing clears txtOut, so
 * a result must be written after any resize.
 */
#include "tools/algebra/frmMatrix.h"

#include "platform/CheckedMath.h"
#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/BoxReading.h"
#include "shell/LabelClick.h"
#include "tools/algebra/AlgebraKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

using algebra::Matrix;

namespace {

const QString kSection = QStringLiteral("Matrix");
// One grid is 10 * 570 = 5700 wide and 10 * 315 = 3150 high, so it ends at 540 + 3150 = 3690. The
// rows below the grids are placed from these constants and move with them.
constexpr int kCellWidth = 570;
constexpr int kCellHeight = 315;
constexpr int kGridTop = 540;

// The window's icon: a small 2 x 2 matrix between brackets.
QPixmap matrixPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPolyline(QPolygon({{7, 3}, {3, 3}, {3, 29}, {7, 29}}));
    painter.drawPolyline(QPolygon({{25, 3}, {29, 3}, {29, 29}, {25, 29}}));
    painter.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    painter.drawText(QRect(6, 4, 10, 12), Qt::AlignCenter, QStringLiteral("a"));
    painter.drawText(QRect(16, 4, 10, 12), Qt::AlignCenter, QStringLiteral("b"));
    painter.drawText(QRect(6, 16, 10, 12), Qt::AlignCenter, QStringLiteral("c"));
    painter.drawText(QRect(16, 16, 10, 12), Qt::AlignCenter, QStringLiteral("d"));
    return picture;
}

} // namespace

frmMatrix::frmMatrix() : ModuleWindow(51, QStringLiteral("Matrix Operations "))
{
    setObjectName(QStringLiteral("frmMatrix"));
    setWindowTitle(QStringLiteral("   Matrix Operations"));
    setDesignSize(12600, 8160);
    rt::setBackColor(this, 0xC0E0FF);

    buildGrid(M1, QStringLiteral("M1"), 0xFFFFC0, 120);
    buildGrid(M2, QStringLiteral("M2"), 0xC0FFC0, 6360);
    buildButtons();
    buildEquations();

    // Cells in index order, all of M1's before M2's; hidden cells are skipped by the focus chain.
    QList<QWidget*> cells;
    for (Grid* grid : {&M1, &M2})
        for (NumericBox* cell : grid->cells) cells << cell;
    setTabChain(cells);
    // Last, because it resizes both grids and so touches the cells, size lists, result box and
    // equation labels built above.
    loadSettings();
}

// Builds one matrix's side of the window: title, row and column numbers, 100 cells, two size lists
// and the resize and clear buttons. Everything is offset from `left` and the object names come
// from `name`, so both grids share this code.
void frmMatrix::buildGrid(Grid& grid, const QString& name, uint32_t colour, int left)
{
    QLabel* title = addLabel(QStringLiteral("lbl") + name, name);
    title->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
    place(title, left, 60, 600, 240);
    // The 330 leaves room for the row numbers, which are 300 wide.
    const int cellsLeft = left + 330;
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i + 1);
        grid.rowLabels[size_t(i)] = addLabel(QStringLiteral("lbl%1R_%2").arg(name).arg(i), n);
        grid.rowLabels[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(grid.rowLabels[size_t(i)], left, kGridTop + i * kCellHeight, 300, kCellHeight);
        grid.colLabels[size_t(i)] = addLabel(QStringLiteral("lbl%1C_%2").arg(name).arg(i), n);
        grid.colLabels[size_t(i)]->setAlignment(Qt::AlignCenter);
        place(grid.colLabels[size_t(i)], cellsLeft + i * kCellWidth, 300, kCellWidth, 240);
    }
    // The cells share one palette through a plain container: a palette per cell would cost
    // more than the rest of the window's opening.
    auto* cells = new QWidget(this);
    cells->setObjectName(name + QStringLiteral("Cells"));
    QPalette palette = cells->palette();
    palette.setColor(QPalette::Base, rt::fromBgr(colour));
    cells->setPalette(palette);
    // Cell positions below count from this container's corner, so they need neither cellsLeft nor
    // kGridTop.
    place(cells, cellsLeft, kGridTop, 10 * kCellWidth, 10 * kCellHeight);
    // The index runs along the rows: 23 is row 23 / 10 = 2 and column 23 % 10 = 3 counted from 0,
    // placed at x = 1710, y = 630 and named "row 3 column 4".
    for (int index = 0; index < 100; ++index) {
        auto* cell = new NumericBox(cells);
        cell->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
        cell->setPipeline(NumericBox::standardPipeline(NumericBox::Filter));
        cell->setFilter([index](int& key) { NumOnly(index, key); });
        place(cell, (index % 10) * kCellWidth, (index / 10) * kCellHeight, kCellWidth, kCellHeight);
        nameBy(cell, QStringLiteral("%1 row %2 column %3").arg(name).arg(index / 10 + 1).arg(index % 10 + 1));
        // Lets the window see key presses before the cell does, which is how typing clears old
        // results.
        cell->installEventFilter(this);
        grid.cells[size_t(index)] = cell;
    }

    const int top = kGridTop + 10 * kCellHeight + 90;
    // The last character of the name, "1" or "2", builds names such as cmbM1R and cmdClr2.
    const QString suffix = name.right(1);
    auto sizeBox = [&](const QString& caption, const QString& boxName, int x) {
        QLabel* label = addLabel(QStringLiteral("lbl") + boxName, caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(label, left + x, top, 480, 330);
        auto* box = new QComboBox(this);
        box->setObjectName(boxName);
        // An item's position is its size minus one; resizeMatrix, setSize and the stored settings
        // all count on that.
        for (int n = 1; n <= 10; ++n) box->addItem(QString::number(n));
        rt::setBackColor(box, colour);
        place(box, left + x + 540, top, 720, 330);
        nameBy(box, label);
        return box;
    };
    grid.rows = sizeBox(QStringLiteral("Rows"), QStringLiteral("cmbM%1R").arg(suffix), 0);
    grid.cols = sizeBox(QStringLiteral("Cols"), QStringLiteral("cmbM%1C").arg(suffix), 1320);
    QPushButton* resizeButton = addButton(QStringLiteral("cmdM%1S").arg(suffix), QStringLiteral("Resize ") + name);
    place(resizeButton, left + 2700, top, 1260, 330);
    QPushButton* clear = addButton(QStringLiteral("cmdClr%1").arg(suffix), QStringLiteral("X"));
    clear->setToolTip(QStringLiteral(" Clear Values "));
    clear->setAccessibleName(QStringLiteral("Clear Values"));
    place(clear, left + 4080, top, 360, 330);
    // The address tells which member was passed, since both grids have the same type.
    if (&grid == &M1) {
        connect(resizeButton, &QPushButton::clicked, this, &frmMatrix::cmdM1S_Click);
        connect(clear, &QPushButton::clicked, this, &frmMatrix::cmdClr1_Click);
    } else {
        connect(resizeButton, &QPushButton::clicked, this, &frmMatrix::cmdM2S_Click);
        connect(clear, &QPushButton::clicked, this, &frmMatrix::cmdClr2_Click);
    }
}

// Lays out the operation buttons from a table, then the scalar row and the result box. The order
// of the table decides each button's place, so a new entry shifts those after it.
void frmMatrix::buildButtons()
{
    struct Operation {
        const char* name;
        const char* caption;
        const char* tip;
        void (frmMatrix::*handler)();
    };
    const Operation operations[] = {
        {"cmdAdd", "&Add", " Add M1 + M2 ", &frmMatrix::cmdAdd_Click},
        {"cmdSubtract", "Su&btract", " Subtract M1 - M2 ", &frmMatrix::cmdSubtract_Click},
        {"cmdMult", "&Matrix Mult", " Multiply M1 * M2 ", &frmMatrix::cmdMult_Click},
        {"cmdSMult", "&Scalar Mult", " Multiply M1 * Scalar ", &frmMatrix::cmdSMult_Click},
        {"cmdSDivide", "Scalar Di&v", " Divide M1 / Scalar ", &frmMatrix::cmdSDivide_Click},
        {"cmdTranspose", "&Transpose", " Transpose Rows & Columns in M1 ", &frmMatrix::cmdTranspose_Click},
        {"cmdSums", "S&ums", "", &frmMatrix::cmdSums_Click},
        {"cmdDeter", "&Determinant", " Determinant of M1 ", &frmMatrix::cmdDeter_Click},
        {"cmdInvert", "&Invert", " Invert M1 & place result back in M1 ", &frmMatrix::cmdInvert_Click},
        {"cmdRREF", "&RREF", " Generate Reduced Row Echelon Form ", &frmMatrix::cmdRREF_Click},
        {"cmdCoFactor", "Co&Factor", " Generate Matrix of Cofactors ", &frmMatrix::cmdCoFactor_Click},
        {"cmdSwap", "S&wap 1 <=> 2", " Swap M1 & M2 ", &frmMatrix::cmdSwap_Click},
        {"cmdCopy", "&Copy M1 > M2", " Copy M1 to M2  ", &frmMatrix::cmdCopy_Click},
    };
    // Two rows of seven buttons under the grids.
    const int top = kGridTop + 10 * kCellHeight + 540;
    std::vector<ButtonSpec> table;
    int i = 0;
    // With seven to a row, entry 8 falls in column 8 % 7 = 1 of row 8 / 7 = 1, at left 120 + 1560
    // = 1680 and one step of 420 down. The 13 entries leave the last place of the second row free.
    for (const Operation& o : operations) {
        // The member pointer is copied into the lambda, because the table is local and gone by the
        // time a button is clicked.
        table.push_back({o.name, o.caption, o.tip, 120 + (i % 7) * 1560, top + (i / 7) * 420, 1500, 360,
                         [this, handler = o.handler] { (this->*handler)(); }});
        ++i;
    }
    addButtons(table);
    const int third = top + 2 * 420;
    QLabel* scalarLabel = addLabel(QStringLiteral("lblScalar"), QStringLiteral("Scalar"));
    scalarLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(scalarLabel, 120, third, 600, 360);
    txtScalar = addNumericBox(QStringLiteral("txtScalar"), NumericBox::standardPipeline(NumericBox::Filter));
    txtScalar->setFilter([](int& key) { NumOnly(0, key); });
    txtScalar->setToolTip(QStringLiteral(" Scalar Value "));
    place(txtScalar, 780, third, 1080, 360);
    nameBy(txtScalar, scalarLabel);
    chkReplace = new QCheckBox(QStringLiteral("Replace"), this);
    chkReplace->setObjectName(QStringLiteral("chkReplace"));
    chkReplace->setToolTip(QStringLiteral(" Replace M1 with result when appropriate  "));
    place(chkReplace, 2040, third, 1200, 360);
    QPushButton* print = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    print->setToolTip(QStringLiteral(" Print "));
    place(print, 120 + 6 * 1560, third, 1500, 360);
    connect(print, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    txtOut = new QPlainTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOut->setFont(QFont(QStringLiteral("Courier New"), 9));
    txtOut->setAccessibleName(QStringLiteral("Result"));
    rt::setBackColor(txtOut, 0xC0FFFF);
    // The buttons start at 4230, so third is 5070; the box runs from 5550 for 8160 - 5070 - 600 =
    // 2490 and ends at 8040, 120 above the bottom of the design height.
    place(txtOut, 120, third + 480, 9480, 8160 - third - 600);
}

void frmMatrix::buildEquations()
{
    // Repeats the sum used in buildButtons and comes to 5550, level with the result box; both must
    // change together.
    const int top = kGridTop + 10 * kCellHeight + 540 + 2 * 420 + 480;
    Image1 = addLabel(QStringLiteral("Image1"), QString());
    Image1->setPixmap(matrixPicture());
    Image1->setToolTip(QStringLiteral(" Right click to clear, Left click for random fill "));
    Image1->setAccessibleName(QStringLiteral("Right click to clear, Left click for random fill"));
    place(Image1, 9840, top, 480, 480);
    // The left click (or Enter or Space) fills at random; the right click is seen on its press.
    Image1->installEventFilter(this);
    onLabelClick(Image1, [this] { Image1_MouseDown(Qt::LeftButton); }, LabelTabStop::Yes);
    QLabel* heading = addLabel(QStringLiteral("lblSEqn"), QStringLiteral("Simultaneous Equations"));
    heading->setToolTip(QStringLiteral(" Setup Matrix For Simultaneous Equations "));
    heading->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    place(heading, 10440, top, 2100, 480);
    heading->setWordWrap(true);
    // Slots 2 to 10 are filled, so a label's position in lblSE is its equation count. Three stand
    // in a row: n = 6 gives (6 - 2) % 3 = 1 and (6 - 2) / 3 = 1, the middle of the second row.
    for (int n = 2; n <= 10; ++n) {
        QLabel* label = addLabel(QStringLiteral("lblSE_%1").arg(n), QStringLiteral("%1 x %1").arg(n));
        label->setAlignment(Qt::AlignCenter);
        rt::setForeColor(label, 0xFF0000);
        place(label, 9840 + ((n - 2) % 3) * 900, top + 600 + ((n - 2) / 3) * 360, 840, 300);
        onLabelClick(label, [this, n] { lblSE_Click(n); });
        lblSE[size_t(n)] = label;
    }
}

// Restores the sizes, the scalar and the Replace tick. Cell values are not stored, so the grids
// start empty.
void frmMatrix::loadSettings()
{
    // A stored position that is no list position leaves the box without a selection, which the
    // resize turns into the first item.
    auto position = [](const QString& key) {
        bool ok = false;
        // The default "2" is a list position, which means a size of 3.
        const int value = rt::GetSetting(kSection, key, QStringLiteral("2")).trimmed().toInt(&ok);
        return ok && value >= 0 && value <= 9 ? value : -1;
    };
    M1.rows->setCurrentIndex(position(QStringLiteral("R1")));
    M2.rows->setCurrentIndex(position(QStringLiteral("R2")));
    M1.cols->setCurrentIndex(position(QStringLiteral("C1")));
    M2.cols->setCurrentIndex(position(QStringLiteral("C2")));
    // M1 goes first: resizing it also gives the first item to any of the four lists without a
    // selection, M2's included, which resizing M2 does not do.
    cmdM1S_Click();
    cmdM2S_Click();
    txtScalar->setText(rt::GetNumberSetting(kSection, QStringLiteral("Scalar"), QStringLiteral("1")));
    chkReplace->setChecked(rt::GetSetting(kSection, QStringLiteral("Replace"), QStringLiteral("F")) == u"T");
    for (int n = 2; n <= 10; ++n) lblSE[size_t(n)]->setToolTip(QStringLiteral(" %1 equations %1 unknowns ").arg(n));
}

// Stores list positions, not sizes, so 3 rows are saved as "2". They are the lists' present
// selections, even if Resize was not pressed after choosing them. An empty scalar is stored as 1.
void frmMatrix::saveSettings()
{
    rt::SaveSetting(kSection, QStringLiteral("R1"), QString::number(M1.rows->currentIndex()));
    rt::SaveSetting(kSection, QStringLiteral("R2"), QString::number(M2.rows->currentIndex()));
    rt::SaveSetting(kSection, QStringLiteral("C1"), QString::number(M1.cols->currentIndex()));
    rt::SaveSetting(kSection, QStringLiteral("C2"), QString::number(M2.cols->currentIndex()));
    rt::SaveNumberSetting(kSection, QStringLiteral("Scalar"), txtScalar->text().isEmpty() ? QStringLiteral("1") : txtScalar->text());
    rt::SaveSetting(kSection, QStringLiteral("Replace"), chkReplace->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
}

// The cell index is accepted but not used; the scalar box passes 0.
void frmMatrix::NumOnly(int, int& keyAscii) { algebra::NumOnlyWithExponent(keyAscii); }

// Handles two cases: a press of a button other than the left on the picture, and character keys in
// a cell. Key events are only observed and go on to the base class.
bool frmMatrix::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        Image1_MouseDown(static_cast<QMouseEvent*>(event)->button());
        // Consumed here; a left press falls through to the click handling set up by onLabelClick.
        return true;
    }
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    // Arrow keys carry no text and so leave the results alone. Tab does carry text but only moves
    // the focus, hence the explicit exclusion.
    if (key && !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
        // Any character typed in a grid, even one the filter refuses, makes the results stale.
        for (Grid* grid : {&M1, &M2}) {
            // Skips the grid the key was not typed in, so a key drops only its own grid's
            // tooltips, though the result text goes either way.
            if (std::find(grid->cells.begin(), grid->cells.end(), watched) == grid->cells.end()) continue;
            for (NumericBox* cell : grid->cells) cell->setToolTip(QString());
            txtOut->clear();
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}

// Puts the sizes chosen in the lists into force. Hidden cells keep their text, so shrinking to 2 x
// 2 and growing back to 3 x 3 shows the old entries again.
void frmMatrix::resizeMatrix(int which)
{
    txtOut->clear();
    Grid& grid = which == 1 ? M1 : M2;
    if (which == 1)
        for (QComboBox* box : {M1.rows, M1.cols, M2.rows, M2.cols})
            if (box->currentIndex() < 0) box->setCurrentIndex(0);
    const int rows = grid.rows->currentIndex() + 1;
    const int cols = grid.cols->currentIndex() + 1;
    (which == 1 ? M1R : M2R) = std::max(rows, 1);
    (which == 1 ? M1C : M2C) = std::max(cols, 1);
    // With 2 rows and 3 columns, index 12 (row 1, column 2) is shown, while 13 and 20 are hidden.
    for (int index = 0; index < 100; ++index)
        grid.cells[size_t(index)]->setVisible(index / 10 < rows && index % 10 < cols);
    for (int i = 0; i < 10; ++i) {
        grid.rowLabels[size_t(i)]->setVisible(i < rows);
        grid.colLabels[size_t(i)]->setVisible(i < cols);
    }
}

void frmMatrix::cmdM1S_Click() { resizeMatrix(1); }
void frmMatrix::cmdM2S_Click() { resizeMatrix(2); }

// Sets both lists to the size minus one and applies them; rows and cols must be 1 to 10, the range
// of the lists. Because resizeMatrix clears txtOut, a caller that shows text must write it
// afterwards.
void frmMatrix::setSize(Grid& grid, int rows, int cols)
{
    grid.rows->setCurrentIndex(rows - 1);
    grid.cols->setCurrentIndex(cols - 1);
    resizeMatrix(&grid == &M1 ? 1 : 2);
}

// Reads one grid into MatA or MatB. It fills a local matrix first and assigns it only when all
// entries were read, so a failure leaves the member as it was. The error is already reported when
// this returns false, so callers just stop.
bool frmMatrix::ReadMatrix(int which)
{
    const Grid& grid = which == 1 ? M1 : M2;
    Matrix read(which == 1 ? M1R : M2R, which == 1 ? M1C : M2C);
    try {
        // The stride is 10 at any size: in a 3 x 3 matrix row 1, column 2 is cell 12, not 5.
        for (int r = 0; r < read.rows(); ++r)
            for (int c = 0; c < read.cols(); ++c) read(r, c) = boxes::number(grid.cells[size_t(r * 10 + c)]);
    } catch (const rt::RuntimeError& error) {
        // Going on would compute with the entries of an earlier reading.
        reportError(error);
        return false;
    }
    (which == 1 ? MatA : MatB) = read;
    return true;
}

// Writes m from the top left cell on and leaves cells beyond its size alone, so the grid must
// already have m's size. The tooltip repeats the text for numbers wider than the cell.
void frmMatrix::writeCells(Grid& grid, const Matrix& m)
{
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c) {
            const QString text = rt::str(m(r, c));
            NumericBox* cell = grid.cells[size_t(r * 10 + c)];
            cell->setText(text);
            cell->setToolTip(QLatin1Char(' ') + text + QLatin1Char(' '));
        }
}

// Does not resize the grid, so it suits results with the same dimensions as M1.
void frmMatrix::replaceM1(const Matrix& m)
{
    if (chkReplace->isChecked()) writeCells(M1, m);
}

// Picks title and matrix by key and prints them to txtOut. The result must already be in the
// member the table points to. A key that matches no entry leaves the text unchanged.
void frmMatrix::ShowResult(const QString& key)
{
    // Matches both "Scalar" and "DScalar"; the other titles do not use the number.
    const QString scalar = key.endsWith(QLatin1String("Scalar")) ? rt::str(Scalar) : QString();
    struct Shown {
        const char* key;
        QString title;
        const Matrix* m;
    };
    const Shown shown[] = {
        {"Add", QStringLiteral(" Result of Addition,  (M1 + M2)"), &MatC},
        {"Subtract", QStringLiteral(" Result of Subtraction,  (M1 - M2)"), &MatC},
        {"Scalar", QStringLiteral(" Result of Multiplying,  (M1 * ") + scalar + QLatin1Char(')'), &MatC},
        {"DScalar", QStringLiteral(" Result of Dividing,  (M1 / ") + scalar + QLatin1Char(')'), &MatC},
        {"Multiply", QStringLiteral(" Result of Multiplying, (M1 * M2)"), &MatC},
        {"Invert", QStringLiteral(" Result of the Inversion of M1"), &MatInv},
        {"RREF", QStringLiteral(" Reduced Row Echelon Form of M1"), &MatR},
        {"CoFactor", QStringLiteral(" CoFactor Matrix of M1"), &MatCF},
    };
    for (const Shown& s : shown) {
        if (key != QLatin1String(s.key)) continue;
        // The reduced form passes M1's row count: for a 3 x 4 matrix that is 3, the border between
        // the square part and the extra column. The other results pass 0.
        const int barAfter = key == u"RREF" ? M1R : 0;
        txtOut->setPlainText(algebra::resultText(s.title, *s.m, barAfter));
    }
}

void frmMatrix::showEntryWise(const Matrix& result, const QString& key)
{
    // Computed whole before anything is written, so an error leaves MatC and M1 as they were.
    MatC = result;
    replaceM1(MatC);
    ShowResult(key);
}

// Adds or subtracts entry by entry. The check uses the sizes last put into force by a resize, not
// the lists' present selection.
void frmMatrix::elementWise(bool subtract)
{
    if (M1R != M2R || M1C != M2C) {
        errorBox(subtract ? QStringLiteral("Matrix dimensions must be the same.")
                          : QStringLiteral("Matrix dimensions must be the same to add"),
                 QStringLiteral("Wrong Dimensions"));
        return;
    }
    try {
        // If M1 cannot be read, || skips M2, so one click gives one message.
        if (!ReadMatrix(1) || !ReadMatrix(2)) return;
        showEntryWise(algebra::entryWise(MatA, MatB, subtract), subtract ? QStringLiteral("Subtract") : QStringLiteral("Add"));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmMatrix::cmdAdd_Click() { elementWise(false); }
void frmMatrix::cmdSubtract_Click() { elementWise(true); }

// Shared by scalar multiplication and division; the flag picks the wording, the calculation and
// the title's key. The value goes into the member Scalar because ShowResult prints it in the
// title.
void frmMatrix::scalarOp(bool divide)
{
    if (txtScalar->text().isEmpty()) {
        errorBox(divide ? QStringLiteral("You need to enter a value to divide by")
                        : QStringLiteral("You need to enter a value to multiply by"),
                 QStringLiteral("No Value"));
        txtScalar->setFocus();
        return;
    }
    try {
        Scalar = rt::toDouble(txtScalar->text());
        if (!ReadMatrix(1)) return;
        showEntryWise(algebra::scaled(MatA, Scalar, divide), divide ? QStringLiteral("DScalar") : QStringLiteral("Scalar"));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmMatrix::cmdSMult_Click() { scalarOp(false); }
void frmMatrix::cmdSDivide_Click() { scalarOp(true); }

// Transposing swaps the dimensions, so with Replace ticked M1 is resized before it is written: a 2
// x 3 matrix becomes 3 x 2. The text comes last because the resize clears txtOut.
void frmMatrix::cmdTranspose_Click()
{
    if (!ReadMatrix(1)) return;
    MatT = MatA.transposed();
    if (chkReplace->isChecked()) {
        setSize(M1, MatT.rows(), MatT.cols());
        writeCells(M1, MatT);
    }
    txtOut->setPlainText(algebra::resultText(QStringLiteral(" Result of Transposing M1"), MatT));
}

void frmMatrix::cmdSums_Click()
{
    // Cleared first, so a failed reading leaves an empty result instead of the previous one.
    txtOut->clear();
    if (!ReadMatrix(1)) return;
    try {
        txtOut->setPlainText(algebra::sumsText(MatA));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Both grids are read before either is written, so an unreadable entry changes nothing, and MatA
// still holds the old M1 when M2 is filled. With M1 as 2 x 3 and M2 as 4 x 1, each grid takes the
// other's size before its values.
void frmMatrix::cmdSwap_Click()
{
    if (!ReadMatrix(1) || !ReadMatrix(2)) return;
    setSize(M1, MatB.rows(), MatB.cols());
    writeCells(M1, MatB);
    setSize(M2, MatA.rows(), MatA.cols());
    writeCells(M2, MatA);
}

// M2 takes M1's size as well as its values; M1 is only read.
void frmMatrix::cmdCopy_Click()
{
    if (!ReadMatrix(1)) return;
    setSize(M2, MatA.rows(), MatA.cols());
    writeCells(M2, MatA);
}

// Empties all 100 cells, the hidden ones too, so enlarging the matrix later brings back no old
// numbers. The result text, shared by both grids, goes as well.
void frmMatrix::clearGrid(Grid& grid)
{
    for (NumericBox* cell : grid.cells) {
        cell->clear();
        cell->setToolTip(QString());
    }
    txtOut->clear();
}

void frmMatrix::cmdClr1_Click()
{
    clearGrid(M1);
    // Cell 0 is a valid target at any size, since a matrix has at least one row and one column.
    M1.cells[0]->setFocus();
}

void frmMatrix::cmdClr2_Click()
{
    clearGrid(M2);
    M2.cells[0]->setFocus();
}

// Called with the left button from the label's click handler and with the others from eventFilter;
// of those only the right one has an effect.
void frmMatrix::Image1_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        clearGrid(M1);
        clearGrid(M2);
        M1.cells[0]->setFocus();
    } else if (button == Qt::LeftButton) {
        txtOut->clear();
        auto next = [] { return QString::number(algebra::randomEntry(rt::random())); };
        // Only cells within the current sizes are filled. isVisibleTo(this) ignores whether the
        // window itself is shown, which isVisible() would not.
        for (int i = 0; i < 100; ++i) {
            if (M1.cells[size_t(i)]->isVisibleTo(this)) M1.cells[size_t(i)]->setText(next());
            if (M2.cells[size_t(i)]->isVisibleTo(this)) M2.cells[size_t(i)]->setText(next());
        }
    }
}

// Prepares both grids for `index` equations: 3 gives a 3 x 3 M1 for the coefficients and a 3 x 1
// M2 for the right-hand sides, both emptied.
void frmMatrix::lblSE_Click(int index)
{
    setSize(M1, index, index);
    clearGrid(M1);
    setSize(M2, index, 1);
    clearGrid(M2);
    M1.cells[0]->setFocus();
}
