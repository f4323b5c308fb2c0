/*
 * Calculates one of six functions of x, three logarithms and their inverses, and writes it as a
 * formula with the answer below. LogType holds the chosen option's index and LogBase the last base
 * that could be read. Calculate reads the boxes afresh, passes the values to logFormula and fills
 * one of two frames that occupy the same place. The constructor wires the options before checking
 * the stored one, so the start runs through the same click handler as the user.
 */
#include "tools/algebra/frmLogs.h"

#include "platform/ControlColours.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Choice.h"
#include "shell/Module1.h"
#include "tools/algebra/AlgebraFont.h"
#include "tools/algebra/AlgebraKeys.h"
#include "tools/algebra/LogCalc.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Logs");
const QString kSans = QStringLiteral("MS Sans Serif");
// Options 0 to 2 are logarithms and 3 to 5 powers; each group has its own text colour, and the
// chosen option is recoloured over it.
constexpr uint32_t kLogColour = 0xC00000;
constexpr uint32_t kPowColour = 0x8000;

// A stored integer that is no valid value gives the default.
int16_t storedInt(const QString& key, int16_t fallback, int low, int high)
{
    // toInt sets ok to false for text that is no integer. With limits 0 to 5 a stored "4" gives 4,
    // while "7" and "abc" give the fallback. The range check also keeps the cast lossless, as both
    // callers' limits lie within 16 bits.
    bool ok = false;
    const int value = rt::GetSetting(kSection, key, QString::number(fallback)).trimmed().toInt(&ok);
    return ok && value >= low && value <= high ? int16_t(value) : fallback;
}

} // namespace

frmLogs::frmLogs() : ModuleWindow(14, QStringLiteral("Calculate logrithms"))
{
    setObjectName(QStringLiteral("frmLogs"));
    setWindowTitle(QStringLiteral("   Logarithms"));
    setDesignSize(7560, 4680);
    rt::setBackColor(this, 0xC0E0FF);

    auto* fraType = new QGroupBox(QStringLiteral("Type of Logarithm"), this);
    fraType->setObjectName(QStringLiteral("fraType"));
    rt::setForeColor(fraType, 0xFF);
    place(fraType, 120, 60, 7320, 1500);
    const char* captions[] = {"Natural Log  [ Ln(x) ]",        "Log base 10  [ Log(x) ]",
                              "Log base n  [ nLog(x) ]",       "Inverse Natural Log  [ e^(x) ]",
                              "Inverse Log base 10  [ 10^(x) ]", "Inverse Log base n  [ n^(x) ]"};
    // The options fill two columns of three: i = 4 goes right, to left 3480, at top 300 + (4 % 3)
    // * 380 = 680. Each inverse is thus level with its logarithm, and i is also the LogType value.
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), fraType);
        option->setObjectName(QStringLiteral("optLog_%1").arg(i));
        option->setFont(sizedFont(kSans, 9.75, true));
        // The right-hand captions are the longer ones.
        place(option, i < 3 ? 120 : 3480, 300 + (i % 3) * 380, i < 3 ? 3300 : 3780, 340);
        optLog[size_t(i)] = option;
    }

    QLabel* lblX = addLabel(QStringLiteral("lblX"), QStringLiteral("(x) ="));
    lblX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rt::setForeColor(lblX, 0xFF);
    place(lblX, 120, 1740, 780, 420);
    txtNum = addNumericBox(QStringLiteral("txtNum"), {NumericBox::UpperE, NumericBox::StarTypesE, NumericBox::OneDecPoint,
                                                      NumericBox::Filter});
    txtNum->setFilter(&algebra::NumOnlyWithSlash);
    txtNum->setEditStateOnFocus(true);
    txtNum->setAlignment(Qt::AlignCenter);
    txtNum->setFont(QFont(kSans, 12, QFont::Bold));
    rt::setForeColor(txtNum, 0xC00000);
    rt::setBackColor(txtNum, 0x80C0FF);
    place(txtNum, 960, 1740, 1800, 420);
    nameBy(txtNum, lblX);
    // A new x makes the shown formula stale, so any change empties it.
    connect(txtNum, &QLineEdit::textChanged, this, &frmLogs::ClearAll);

    QLabel* lblBase = addLabel(QStringLiteral("lblBase"), QStringLiteral("base (n) ="));
    lblBase->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rt::setForeColor(lblBase, 0xFF);
    place(lblBase, 3000, 1740, 1080, 420);
    txtBase = addNumericBox(QStringLiteral("txtBase"), {NumericBox::Filter});
    // Digits and backspace only: a base is a whole number.
    txtBase->setFilter([](int& key) {
        if (!((key >= '0' && key <= '9') || key == 8)) key = 0;
    });
    txtBase->setEditStateOnFocus(true);
    txtBase->setAlignment(Qt::AlignCenter);
    rt::setBackColor(txtBase, 0xC0E0FF);
    // Set before textChanged is connected below, so txtBase_Change does not run for it.
    // optLog_Click refuses an empty base, so the box needs a value before the stored option is
    // checked.
    txtBase->setText(QStringLiteral("2"));
    place(txtBase, 4140, 1740, 720, 420);
    nameBy(txtBase, lblBase);
    connect(txtBase, &QLineEdit::textChanged, this, &frmLogs::txtBase_Change);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    place(cmdCalc, 5160, 1740, 1140, 420);
    connect(cmdCalc, &QPushButton::clicked, this, &frmLogs::cmdCalc_Click);
    setDefaultButton(cmdCalc);
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdPrint, 6360, 1740, 1080, 420);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    // The labels must exist before an option is checked below, because optLog_Click empties them
    // through ClearAll.
    buildResults();

    setTabChain({txtNum, txtBase, cmdCalc, cmdPrint, optLog[0], optLog[1], optLog[2], optLog[3], optLog[4], optLog[5]});

    // The stored function is chosen as a click would choose it; the base box still holds "2".
    const int16_t storedType = storedInt(QStringLiteral("LogType"), 0, 0, 5);
    // The limits are those of int16_t, so a stored 1 or -5 comes back too; Calculate is where a
    // base of 1 or less is refused.
    const int16_t storedBase = storedInt(QStringLiteral("LogBase"), 2, -32768, 32767);
    for (int i = 0; i < 6; ++i) choice::onChosen(optLog[size_t(i)], this, [this, i] { optLog_Click(i); });
    optLog[size_t(storedType)]->setChecked(true);
    txtBase->setText(QString::number(storedBase));
    // Writing the same text emits no textChanged, so LogBase is set directly rather than left to
    // txtBase_Change.
    LogBase = storedBase;
}

// Builds both result frames hidden at the same position; cmdCalc_Click shows one and hides the
// other.
void frmLogs::buildResults()
{
    auto frame = [this](const QString& name, uint32_t colour) {
        auto* f = new QWidget(this);
        f->setObjectName(name);
        rt::setForeColor(f, colour);
        place(f, 120, 2400, 7320, 2160);
        f->hide();
        return f;
    };
    // The label takes the frame as parent, so its coordinates count from the frame's corner and it
    // shows and hides with the frame.
    auto label = [](QWidget* parent, const QString& name, int size, bool bold, Qt::Alignment align, int left, int top,
                    int width, int height) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setFont(QFont(QStringLiteral("MS Sans Serif"), size, bold ? QFont::Bold : QFont::Normal));
        l->setAlignment(align | Qt::AlignVCenter);
        place(l, left, top, width, height);
        return l;
    };
    fraLog = frame(QStringLiteral("fraLog"), 0xFF0000);
    // The base stands lower and just left of "Log", as in "nLog(x)".
    lblOBase = label(fraLog, QStringLiteral("lblOBase"), 12, true, Qt::AlignRight, 120, 480, 2280, 420);
    lblOLog = label(fraLog, QStringLiteral("lblOLog"), 18, false, Qt::AlignLeft, 2400, 120, 4800, 600);
    lblLogAns = label(fraLog, QStringLiteral("lblLogAns"), 18, false, Qt::AlignHCenter, 120, 1080, 7080, 600);
    fraExp = frame(QStringLiteral("fraExp"), 0x8000);
    lblORoot = label(fraExp, QStringLiteral("lblORoot"), 18, false, Qt::AlignRight, 120, 240, 3240, 600);
    // The exponent stands raised just right of the root.
    lblOExp = label(fraExp, QStringLiteral("lblOExp"), 12, true, Qt::AlignLeft, 3390, 0, 3800, 420);
    lblOAns = label(fraExp, QStringLiteral("lblOAns"), 18, false, Qt::AlignHCenter, 120, 1080, 7080, 600);
}

// Empties the labels of both frames, shown or not, so switching between a logarithm and a power
// cannot bring back an old formula.
void frmLogs::ClearAll()
{
    for (QLabel* label : {lblOBase, lblOLog, lblORoot, lblOExp, lblOAns, lblLogAns}) label->clear();
}

// Records the choice in LogType at once, but stores it in the settings only when the base box is
// not empty, because the empty case returns early.
void frmLogs::optLog_Click(int index)
{
    ClearAll();
    // All six get their group colour first, which also undoes the highlight of the previous
    // choice.
    for (int i = 0; i < 6; ++i) rt::setForeColor(optLog[size_t(i)], i < 3 ? kLogColour : kPowColour);
    rt::setForeColor(optLog[size_t(index)], 0xFF);
    LogType = int16_t(index);
    if (txtBase->text().isEmpty()) {
        errorBox(QStringLiteral("Please enter a base"));
        txtBase->setFocus();
        return;
    }
    try {
        LogBase = rt::toInt16(txtBase->text());
    } catch (const rt::RuntimeError&) {
        // A base beyond 16 bits is reported by Calculate; the choice itself still counts.
    }
    rt::SaveSetting(kSection, QStringLiteral("LogType"), QString::number(index));
}

// Keeps LogBase in step with the box: when "16" is deleted with backspace, LogBase ends as 1, the
// last text that could be read.
void frmLogs::txtBase_Change()
{
    try {
        LogBase = rt::toInt16(txtBase->text());
    } catch (const rt::RuntimeError&) {
        // An empty or too large base keeps the last one read.
    }
    SetEditState();
}

// Reads x for every function, then the base if the function uses one, then computes and shows. A
// RuntimeError from any of these steps ends in the shared message with the focus on x.
void frmLogs::cmdCalc_Click()
{
    if (txtNum->text().isEmpty()) {
        errorBox(QStringLiteral("Must have value for (x)"));
        txtNum->setFocus();
        return;
    }
    try {
        const double x = rt::toDouble(txtNum->text());
        // Only the base-n functions need a base: ln and e^x work whatever the base box holds.
        if (algebra::usesBase(LogType)) {
            // Read again although txtBase_Change tracks it: that method swallows errors, while
            // here an empty base, or 40000 with the int16_t limit at 32767, must reach the handler
            // below.
            LogBase = rt::toInt16(txtBase->text());
            // The logarithm to base n is ln(x) / ln(n); n = 1 would divide by ln(1) = 0, and 0 has
            // no logarithm. The check applies to n^x as well.
            if (LogBase <= 1) {
                errorBox(QStringLiteral("base must be > 1"));
                return;
            }
        }
        // Emptied before the x check, so a refused x does not leave an earlier answer in view.
        ClearAll();
        if (algebra::isLogarithm(LogType)) {
            // Real logarithms exist for x > 0 only; the power branch takes zero and negative x, as
            // in 2^(-1) = 0.5.
            if (x <= 0) {
                errorBox(QStringLiteral("The logarithm needs a number (x) greater than 0"));
                return;
            }
            // Calculated before the frames are switched, so if it throws, the visible frame stays
            // the same with its labels empty.
            const algebra::LogFormula f = algebra::logFormula(LogType, x, LogBase);
            fraLog->show();
            fraExp->hide();
            lblOBase->setText(f.base);
            lblOLog->setText(f.log);
            lblLogAns->setText(f.logAnswer);
        } else {
            const algebra::LogFormula f = algebra::logFormula(LogType, x, LogBase);
            fraExp->show();
            fraLog->hide();
            lblORoot->setText(f.root);
            lblOExp->setText(f.exponent);
            lblOAns->setText(f.powAnswer);
        }
    } catch (const rt::RuntimeError&) {
        errorBox(QStringLiteral("There is a problem with your entry"));
        txtNum->setFocus();
    }
}

// Saves the last readable base, not the box's text; the function type was stored when it was
// clicked.
void frmLogs::saveSettings() { rt::SaveSetting(kSection, QStringLiteral("LogBase"), QString::number(LogBase)); }
