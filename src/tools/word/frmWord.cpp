/*
 * Builds a window with four kinds of word problem, each a sentence in its own frame, and manages
 * the inputs up to the point where a run solves them. The frames share one place, and
 * optType_Click shows one of them and records its letter in strPType, which picks the checks and
 * the solver and is saved as the setting. Lists and boxes are first made and sized, then
 * word::setSentence moves them into the gaps of their line. Changing an input clears the solution,
 * so every handler relies on txtOut having been built.
 */
#include "tools/word/frmWord.h"

#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/KeyFilters.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/Choice.h"
#include "shell/Module1.h"
#include "tools/word/Sentence.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

const QString kSection = QStringLiteral("Word");
const QString kKey = QStringLiteral("PType");
// A letter's position is the index of its radio button and its frame: "C" is 2, the ratio.
const QString kLetters = QStringLiteral("ABCD");

// Blue is in the high byte and red in the low one, so 0xC00000 is a dark blue and 0xC0 a dark red.
constexpr uint32_t kCyan = 0xFFFF80;
constexpr uint32_t kYellow = 0xC0FFFF;
constexpr uint32_t kDarkBlue = 0xC00000;
constexpr uint32_t kDarkRed = 0xC0;
constexpr uint32_t kDarkGreen = 0x8000;
constexpr uint32_t kRed = 0xFF;

constexpr int kFrameTop = 1140;
constexpr int kLineLeft = 240;
// In twips; addList and addBox convert it, as they size their controls directly in pixels.
constexpr int kControlHeight = 330;

// The boxes of whole numbers refuse the decimal point before the common filter runs.
void wholeOnly(int& keyAscii)
{
    if (keyAscii == '.') keyAscii = 0;
    frmWord::NumOnly(keyAscii);
}

// Has no OneDecPoint step, since wholeOnly already drops the point.
const std::vector<NumericBox::Step> kWholeSteps{NumericBox::PlusTabs, NumericBox::Filter};
const std::vector<NumericBox::Step> kDecimalSteps{NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter};

} // namespace

// The build steps come before setTabOrders and colour, which go through the finished controls.
// Until buildButtonsAndOutput has run, txtOut points to nothing usable, so no handler that clears
// it may fire earlier.
frmWord::frmWord() : ModuleWindow(63, QStringLiteral("Word Problems"))
{
    setObjectName(QStringLiteral("frmWord"));
    setWindowTitle(QStringLiteral("   Word Problems"));
    setDesignSize(10200, 9000);

    buildKinds();
    buildConsecutive();
    buildNumber();
    buildRatio();
    buildMixture();
    buildButtonsAndOutput();
    setTabOrders();
    colour();

    // A stored kind other than the four letters is read as the first kind.
    const QString stored = rt::GetSetting(kSection, kKey, QStringLiteral("A"));
    // The length test matters because indexOf also finds longer runs and the empty text: "BC"
    // would give 1 and "" would give 0. With it, "B" gives 1, while "BC" and "b" both end as kind
    // 0.
    const qsizetype index = stored.size() == 1 ? kLetters.indexOf(stored) : -1;
    const int kind = index < 0 ? 0 : int(index);
    // Kind 0 is already checked by buildKinds, so the handler is passed along too: optType_Click
    // is what hides the other three frames.
    choice::choose(optType[kind], [this, kind] { optType_Click(kind); });
}

void frmWord::buildKinds()
{
    fraWord = new QGroupBox(this);
    fraWord->setObjectName(QStringLiteral("fraWord"));
    place(fraWord, 120, 60, 9960, 960);
    // Padded captions make the clickable area wide.
    const QString captions[] = {QStringLiteral("Consecutive Integer").leftJustified(21),
                                QStringLiteral("Number").leftJustified(18), QStringLiteral("Ratio").leftJustified(30),
                                QStringLiteral("Mixture").leftJustified(19)};
    // Two columns and two rows, read across: index 2 sits at the left of the second row.
    const int lefts[] = {480, 5400, 480, 5400};
    const int tops[] = {180, 180, 540, 540};
    for (int i = 0; i < 4; ++i) {
        optType[i] = new QRadioButton(captions[i], fraWord);
        optType[i]->setObjectName(QStringLiteral("optType_%1").arg(i));
        place(optType[i], lefts[i], tops[i], 3600, 300);
    }
    // Checked before the handlers are connected, because optType_Click would use frames and an
    // output box that do not exist yet.
    optType[0]->setChecked(true);
    for (int i = 0; i < 4; ++i) choice::onChosen(optType[i], this, [this, i] { optType_Click(i); });
}

// Every frame gets the same position and size, so only one may be visible at a time.
QGroupBox* frmWord::addSentenceFrame(const QString& name)
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(name);
    place(frame, 120, kFrameTop, 9960, 1500);
    return frame;
}

// The index fixes the label's name and slot, the row its height in the frame; the two are
// independent. Row 2 lies at 240 + 2 * 420 = 1080.
QLabel* frmWord::addLine(QGroupBox* frame, int index, int row)
{
    QLabel* line = addLabel(QStringLiteral("lblCI_%1").arg(index), QString());
    line->setParent(frame);
    // Must follow setParent, which moves a widget to the corner of its new parent.
    place(line, kLineLeft, 240 + row * 420, 9000, 360);
    lblCI[size_t(index)] = line;
    return line;
}

// Gives the list a size but no position; setSentence needs the width and does the moving.
QComboBox* frmWord::addList(QGroupBox* frame, const QString& name, const QStringList& items, int widthTwips,
                            const QString& caption)
{
    auto* list = new QComboBox(frame);
    list->setObjectName(name);
    list->addItems(items);
    // Filling an empty combo box selects its first item. Going back to -1 leaves it blank, which
    // the check before a run reads as not filled in.
    list->setCurrentIndex(-1);
    list->resize(rt::twipsToPixels(widthTwips), rt::twipsToPixels(kControlHeight));
    nameBy(list, caption);
    return list;
}

// Like addList, this sets only the size. The box is made by the window's own helper and then moved
// into the frame, so its coordinates are relative to the sentence line beside it.
NumericBox* frmWord::addBox(QGroupBox* frame, const QString& name, std::vector<NumericBox::Step> steps,
                            NumericBox::KeyFilter filter, int widthTwips, const QString& caption)
{
    NumericBox* box = addNumericBox(name, std::move(steps));
    box->setParent(frame);
    box->setFilter(std::move(filter));
    box->resize(rt::twipsToPixels(widthTwips), rt::twipsToPixels(kControlHeight));
    nameBy(box, caption);
    // Any change of text, typed or made by code, drops the solution; hence no box may be filled
    // before txtOut exists.
    connect(box, &QLineEdit::textChanged, this, &frmWord::clearOutput);
    return box;
}

void frmWord::buildConsecutive()
{
    QGroupBox* frame = frames[0] = addSentenceFrame(QStringLiteral("fraCI"));
    QLabel* line0 = addLine(frame, 0, 0);
    QLabel* line1 = addLine(frame, 1, 1);
    cmbCNum = addList(frame, QStringLiteral("cmbCNum"), {"2", "3", "4", "5"}, 600, QStringLiteral("How many numbers"));
    cmbCPN = addList(frame, QStringLiteral("cmbCPN"), {"Pos", "Neg"}, 780, QStringLiteral("Positive or negative"));
    // The run compares the picked texts of this list and of "Pos" and "Product" literally, so a
    // changed wording here must be changed there too.
    cmbCType = addList(frame, QStringLiteral("cmbCType"), {"Integers", "Odd Integers", "Even Integers"}, 1800,
                       QStringLiteral("Which consecutive numbers"));
    cmbCSP = addList(frame, QStringLiteral("cmbCSP"), {"Sum", "Product"}, 1140, QStringLiteral("Sum or product"));
    txtCVal = addBox(frame, QStringLiteral("txtCVal"), kWholeSteps, wholeOnly, 1200,
                     QStringLiteral("equals"));
    word::setSentence(line0, {QStringLiteral("Find"), cmbCNum, cmbCPN, QStringLiteral("consecutive"), cmbCType,
                              QStringLiteral("who's")});
    word::setSentence(line1, {cmbCSP, QStringLiteral("equals"), txtCVal});
    // The ratio's count list is the one list with a handler of its own; the others, like these,
    // just clear the solution.
    for (QComboBox* list : {cmbCNum, cmbCPN, cmbCType, cmbCSP})
        choice::onCurrentChanged(list, this, [this](int) { clearOutput(); });
}

void frmWord::buildNumber()
{
    QGroupBox* frame = frames[1] = addSentenceFrame(QStringLiteral("fraNum"));
    // Label 3 is the upper line and label 2 the lower, so the numbers do not follow the rows.
    QLabel* top = addLine(frame, 3, 0);
    QLabel* bottom = addLine(frame, 2, 1);
    txtNML = addBox(frame, QStringLiteral("txtNML"), kWholeSteps, wholeOnly, 900, QStringLiteral("The 2nd of two numbers is"));
    cmbNML = addList(frame, QStringLiteral("cmbNML"), {"More", "Less"}, 900, QStringLiteral("More or less"));
    txtMult = addBox(frame, QStringLiteral("txtMult"), kWholeSteps, wholeOnly, 900, QStringLiteral("times"));
    cmbNSP = addList(frame, QStringLiteral("cmbNSP"), {"Sum", "Product"}, 1140, QStringLiteral("Sum or product"));
    txtNVal = addBox(frame, QStringLiteral("txtNVal"), kWholeSteps, wholeOnly, 1200, QStringLiteral("equals"));
    word::setSentence(top, {QStringLiteral("The 2nd of two numbers is"), txtNML, cmbNML, QStringLiteral("than"), txtMult,
                            QStringLiteral("times")});
    word::setSentence(bottom, {QStringLiteral("the 1st.  If their"), cmbNSP, QStringLiteral("equals"), txtNVal,
                               QStringLiteral(", find both #'s")});
    for (QComboBox* list : {cmbNML, cmbNSP}) choice::onCurrentChanged(list, this, [this](int) { clearOutput(); });
}

void frmWord::buildRatio()
{
    QGroupBox* frame = frames[2] = addSentenceFrame(QStringLiteral("fraRatio"));
    QLabel* top = addLine(frame, 4, 0);
    QLabel* bottom = addLine(frame, 5, 1);
    cmbRN = addList(frame, QStringLiteral("cmbRN"), {"2", "3", "4"}, 600, QStringLiteral("How many numbers"));
    for (int i = 0; i < 4; ++i) {
        txtR[i] = addBox(frame, QStringLiteral("txtR%1").arg(i + 1), kDecimalSteps, &frmWord::NumOnly, 720,
                         QStringLiteral("Ratio term %1").arg(i + 1));
    }
    // Three colons for four terms: colon i stands between term i and term i + 1.
    for (int i = 0; i < 3; ++i) {
        lblRC[i] = addLabel(QStringLiteral("lblRC%1").arg(i + 1), QStringLiteral(":"));
        lblRC[i]->setParent(frame);
        lblRC[i]->setAlignment(Qt::AlignCenter);
        lblRC[i]->resize(rt::twipsToPixels(120), rt::twipsToPixels(kControlHeight));
    }
    cmbRSP = addList(frame, QStringLiteral("cmbRSP"), {"Sum", "Product"}, 1140, QStringLiteral("Sum or product"));
    txtRIn = addBox(frame, QStringLiteral("txtRIn"), kDecimalSteps, &frmWord::NumOnly, 1200, QStringLiteral("equals"));
    // The line is laid out once with room for all four terms. Hiding some later leaves their
    // blanks in place, so nothing else in the line moves.
    word::setSentence(top, {cmbRN, QStringLiteral("numbers are in the ratio of"), txtR[0], lblRC[0], txtR[1], lblRC[1],
                            txtR[2], lblRC[2], txtR[3]});
    word::setSentence(bottom, {QStringLiteral("If their"), cmbRSP, QStringLiteral("equals"), txtRIn,
                               QStringLiteral(", find each number.")});
    // No term shows until a count is picked.
    showRatioTerms(0);
    choice::onCurrentChanged(cmbRN, this, [this](int) { cmbRN_Click(); });
    choice::onCurrentChanged(cmbRSP, this, [this](int) { clearOutput(); });
}

void frmWord::buildMixture()
{
    QGroupBox* frame = frames[3] = addSentenceFrame(QStringLiteral("fraMix"));
    QLabel* first = addLine(frame, 7, 0);
    QLabel* second = addLine(frame, 6, 1);
    QLabel* third = addLine(frame, 8, 2);
    // The order is fixed by the run, which reads these boxes by index: price A, price B, pounds,
    // price of the mixture.
    const QString captions[] = {QStringLiteral("Price per lb of product A"), QStringLiteral("Price per lb of product B"),
                                QStringLiteral("Lbs of mixture"), QStringLiteral("Price per lb of the mixture")};
    for (int i = 0; i < 4; ++i)
        txtMIn[i] = addBox(frame, QStringLiteral("txtMIn_%1").arg(i), kDecimalSteps, &frmWord::NumOnly2, 900, captions[i]);
    word::setSentence(first, {QStringLiteral("Product \"A\" costs $"), txtMIn[0],
                              QStringLiteral("per lb.  Product \"B\" costs $"), txtMIn[1]});
    // This line has no gaps, so it needs no layout and keeps the size given by addLine.
    second->setText(QStringLiteral("per lb. How many lbs of each must be mixed together to form"));
    word::setSentence(third, {txtMIn[2], QStringLiteral("lbs of a mixture that will sell for $"), txtMIn[3],
                              QStringLiteral("per lb.?")});
}

void frmWord::buildButtonsAndOutput()
{
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    cmdRun = addButton(QStringLiteral("cmdRun"), QStringLiteral("R U N"));
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("Reset"));
    place(cmdPrint, 2520, 2760, 1500, 420);
    place(cmdRun, 4350, 2760, 1500, 420);
    place(cmdReset, 6180, 2760, 1500, 420);
    setDefaultButton(cmdRun);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    connect(cmdRun, &QPushButton::clicked, this, &frmWord::cmdRun_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmWord::cmdReset_Click);

    txtOut = new QTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setAcceptRichText(false);
    txtOut->setTabChangesFocus(true);
    // With both bars off, the box has to be large enough for the worked steps by itself.
    txtOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse events of a text edit arrive at its viewport, so a filter on txtOut itself would miss
    // them.
    txtOut->viewport()->installEventFilter(this);
    nameBy(txtOut, QStringLiteral("Solution"));
    place(txtOut, 120, 3300, 9960, 5580);
}

// One chain holds the inputs of all four frames. Qt passes over hidden widgets when tabbing, so
// only those of the visible frame are reached. The solution box comes between the number and the
// ratio inputs.
void frmWord::setTabOrders()
{
    std::vector<QWidget*> order(optType.begin(), optType.end());
    for (QWidget* w : std::initializer_list<QWidget*>{cmbCNum, cmbCPN, cmbCType, cmbCSP, txtCVal, txtNML, cmbNML, txtMult,
                                                      cmbNSP, txtNVal, txtOut, cmbRN})
        order.push_back(w);
    order.insert(order.end(), txtR.begin(), txtR.end());
    order.push_back(cmbRSP);
    order.push_back(txtRIn);
    order.insert(order.end(), txtMIn.begin(), txtMIn.end());
    for (QWidget* w : std::initializer_list<QWidget*>{cmdRun, cmdReset, cmdPrint}) order.push_back(w);
    setTabChain(order);
}

void frmWord::colour()
{
    rt::setBackColor(this, kCyan);
    rt::setBackColor(fraWord, kCyan);
    for (QGroupBox* frame : frames) rt::setBackColor(frame, kCyan);
    for (QRadioButton* option : optType) {
        rt::setBackColor(option, kCyan);
        rt::setForeColor(option, kDarkBlue);
    }
    for (QLabel* label : lblCI) rt::setForeColor(label, kDarkBlue);
    for (QLabel* label : lblRC) rt::setForeColor(label, kDarkBlue);
    // Searches the whole window, nested frames included, which is why it needs the controls built
    // first.
    for (QComboBox* list : findChildren<QComboBox*>()) {
        rt::setBackColor(list, kYellow);
        // A drop-down list that cannot be typed into paints its face with the button colour.
        QPalette face = list->palette();
        face.setColor(QPalette::Button, rt::fromBgr(kYellow));
        list->setPalette(face);
        rt::setForeColor(list, QColor(Qt::black));
    }
    for (NumericBox* box : findChildren<NumericBox*>()) {
        rt::setBackColor(box, kYellow);
        rt::setForeColor(box, QColor(Qt::black));
    }
    // The special colours must come after the general loops, which would turn them black again.
    for (NumericBox* box : txtR) rt::setForeColor(box, kDarkRed);
    rt::setForeColor(txtRIn, kDarkRed);
    for (NumericBox* box : txtMIn) rt::setForeColor(box, kDarkRed);
    rt::setForeColor(cmbRN, kDarkGreen);
    rt::setForeColor(cmbRSP, kDarkGreen);
    rt::setBackColor(txtOut, kYellow);
    rt::setForeColor(txtOut, kDarkBlue);
}

void frmWord::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedDecimal); }

void frmWord::NumOnly2(int& keyAscii) { DigitsOnly(keyAscii); }

// Frame, letter and highlight change together: index 2 shows the ratio frame and sets "C". What
// was entered in the other frames is kept.
void frmWord::optType_Click(int index)
{
    clearOutput();
    for (int i = 0; i < 4; ++i) frames[i]->setVisible(i == index);
    strPType = kLetters.at(index);
    HighlightType(index);
}

void frmWord::HighlightType(int index)
{
    // All go back to dark blue first, so the previous choice does not stay red.
    for (QRadioButton* option : optType) rt::setForeColor(option, kDarkBlue);
    rt::setForeColor(optType[index], kRed);
}

void frmWord::clearOutput() { txtOut->clear(); }

// A count of 3 shows boxes 0 to 2 and colons 0 and 1, always one colon fewer than terms; 0 hides
// everything.
void frmWord::showRatioTerms(int count)
{
    for (int i = 0; i < 4; ++i) txtR[i]->setVisible(i < count);
    for (int i = 0; i < 3; ++i) lblRC[i]->setVisible(i + 1 < count);
}

// Picking another count starts the ratio afresh: going from 4 to 2 also empties the two terms that
// disappear.
void frmWord::cmbRN_Click()
{
    clearOutput();
    const QString picked = cmbRN->currentText();
    // When the list is set back to -1 its text is empty, so the terms shown are left alone and the
    // focus does not move.
    if (picked == u"2" || picked == u"3" || picked == u"4") {
        showRatioTerms(picked.toInt());
        txtR[0]->setFocus();
    }
    cmbRSP->setCurrentIndex(-1);
    for (NumericBox* box : txtR) box->clear();
    txtRIn->clear();
}

// Empties the inputs of all four kinds, not just the visible one, but keeps the chosen kind.
void frmWord::cmdReset_Click()
{
    clearOutput();
    for (QComboBox* list : {cmbCNum, cmbCPN, cmbCType, cmbCSP}) list->setCurrentIndex(-1);
    for (NumericBox* box : {txtCVal, txtNML, txtMult, txtNVal}) box->clear();
    for (QComboBox* list : {cmbNML, cmbNSP, cmbRN, cmbRSP}) list->setCurrentIndex(-1);
    for (NumericBox* box : txtR) box->clear();
    txtRIn->clear();
    // Needed here because cmbRN_Click does not hide the terms when nothing is picked.
    showRatioTerms(0);
    for (NumericBox* box : txtMIn) box->clear();
}

void frmWord::saveSettings() { rt::SaveSetting(kSection, kKey, strPType); }

bool frmWord::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtOut->viewport() && event->type() == QEvent::MouseButtonRelease) SetEditState();
    // The event is passed on in every case, so the text box still handles the release itself.
    return ModuleWindow::eventFilter(watched, event);
}
