/*
 * Fits an exponential, power or logarithmic curve by turning it into a straight line through
 * logarithms. The selected curve is held as a short code in strType, which is loaded from the
 * settings, changed by the radio buttons and saved again. A calculation lists the logarithms of
 * both coordinates, replaces x, y or both by them according to strType, and passes the result to
 * the same line fit that linear regression uses. Points are checked on entry, since a logarithm
 * needs a positive number.
 */
#include "tools/statistics/frmStat3.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Settings.h"
#include "shell/Choice.h"
#include "shell/Fonts.h"
#include "tools/statistics/StatCalc.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace stats;

namespace {

// Loading and saving must name the same section, otherwise the stored curve type is not found
// again.
const QString kSection = QStringLiteral("Stat3");

// Ties together all that depends on the curve: the stored code, the radio button caption, the
// window heading, the point size of the equation and the value passed to the stats functions.
struct TypeRow {
    const char* type;
    const char* option;
    const char* title;
    int equationSize;
    CurveType curve;
};
// The position in this table is also the index of the radio button and the argument of
// optType_Click. The codes are compared again in cmdCalc_Click and are what the settings hold, so
// a changed code must be changed there too.
const TypeRow kTypes[3] = {
    {"EXP", "Exponential   ( y = a * r^x )", "Exponential  Regression,      y = a * r^x", 18, CurveType::Exponential},
    {"PWR", "Power   ( y = a * x^n )", "Power  Regression,      y = a * x^n", 18, CurveType::Power},
    {"LOG", "Logarithmic   ( y = b + a * Log(x) )", "Logarithmic  Regression,      y = b + a * Log(x)", 14,
     CurveType::Logarithmic},
};

// Returns -1 for a code that is not in the table; callers must test for it before indexing.
int typeIndex(const QString& type)
{
    for (int i = 0; i < 3; ++i)
        if (type == QLatin1String(kTypes[i].type)) return i;
    return -1;
}

} // namespace

frmStat3::frmStat3()
    : PairedStatWindow(27, QStringLiteral("Exponential (y = a * r^x), Power (y = a * x^n) and Logarithmic (y = b + Log(x) Regressions"))
{
    setObjectName(QStringLiteral("frmStat3"));
    setWindowTitle(QStringLiteral("   Statistics"));
    setDesignSize(9000, 6720);
    rt::setBackColor(this, 0xC0C000u);

    lblTtl = addHeading(QStringLiteral("lblTtl"), QStringLiteral("Two Variable Statistics"),
                        sizedFont(QFont(QStringLiteral("Times New Roman")), 14, true), 8760);

    buildEntry(600, 0xFFFFC0u, 0x400000u);
    const QList<QPushButton*> commands =
        addCommands({"cmdAdd", "cmdCalc", "cmdDelete", "cmdPrint", "cmdReset"}, 120, 1080, 5, 1380);

    QListWidget* x = addList(QStringLiteral("lstX"), QStringLiteral("X Values"), 120, 1620, 960, 4980);
    QListWidget* y = addList(QStringLiteral("lstY"), QStringLiteral("Y Values"), 1120, 1620, 960, 4980);
    lstLogX = addList(QStringLiteral("lstLogX"), QStringLiteral("Log (X)"), 2120, 1620, 1260, 4980);
    lstLogY = addList(QStringLiteral("lstLogY"), QStringLiteral("Log (Y)"), 3420, 1620, 1260, 4980);
    setStepLists({x, y, lstLogX, lstLogY});
    for (QListWidget* list : {x, y, lstLogX, lstLogY}) {
        rt::setBackColor(list, 0xFFFFC0u);
        rt::setForeColor(list, 0x400000u);
    }

    auto* fraType = new QGroupBox(QStringLiteral("Regression Type"), this);
    fraType->setObjectName(QStringLiteral("fraType"));
    place(fraType, 4800, 1560, 4080, 1200);
    rt::setForeColor(fraType, 0x4000u);
    for (int i = 0; i < 3; ++i) {
        optType[i] = new QRadioButton(QString::fromLatin1(kTypes[i].option), fraType);
        optType[i]->setObjectName(QStringLiteral("optType_%1").arg(i));
        rt::setForeColor(optType[i], 0x4000u);
        place(optType[i], 180, 270 + i * 300, 3840, 285);
        choice::onChosen(optType[i], this, [this, i] { optType_Click(i); });
    }

    buildSumLabels(4800, 2880, 4080, 340);
    for (QLabel* sum : {lblNum, lblX, lblY, lblX2, lbly2, lblxy}) rt::setForeColor(sum, 0xC00000u);
    lblR = addResult(QStringLiteral("lblR"), 4800, 5000, 4080, 330);
    lblEqn = addResult(QStringLiteral("lblEqn"), 4800, 5400, 4080, 600);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(18);
    arial.setBold(true);
    lblEqn->setFont(arial);
    rt::setForeColor(lblEqn, 0xFFFFu);
    lblType = addResult(QStringLiteral("lblType"), 4800, 6060, 4080, 360);
    QFont typeFont(QStringLiteral("Arial"));
    typeFont.setPointSize(12);
    lblType->setFont(typeFont);
    for (QLabel* label : {lblR, lblType}) rt::setForeColor(label, 0x8000u);

    QList<QWidget*> order{txtX, txtY};
    for (QPushButton* command : commands) order << command;
    order << lstX << lstY << lstLogX << lstLogY << optType[0] << optType[1] << optType[2];
    setTabChain(order);

    // A stored type the window does not know selects no curve and is kept as it is.
    strType = rt::GetSetting(kSection, QStringLiteral("Type"), QStringLiteral("EXP"));
    const int index = typeIndex(strType);
    // Selected only after the labels and lists exist, because optType_Click writes to them.
    if (index >= 0) optType[index]->setChecked(true);
    ClearResults();
}

// Results of the former curve are cleared, not recalculated; the typed points stay for the next
// calculation.
void frmStat3::optType_Click(int index)
{
    strType = QString::fromLatin1(kTypes[index].type);
    lblTtl->setText(QString::fromLatin1(kTypes[index].title));
    QFont font = lblEqn->font();
    font.setPointSize(kTypes[index].equationSize);
    lblEqn->setFont(font);
    ClearResults();
}

void frmStat3::ClearResults()
{
    clearSums();
    for (QLabel* label : {lblR, lblEqn, lblType}) label->clear();
    lstLogX->clear();
    lstLogY->clear();
}

// X is tested first, so when both are unusable only X is reported, and the focus goes to the box
// at fault. Zero and -3 are refused; 0.5 passes, although its logarithm is negative.
bool frmStat3::acceptPoint()
{
    // Logarithms are taken of both coordinates whatever the curve.
    const struct {
        NumericBox* box;
        const char* message;
    } checks[] = {{txtX, "X can not be less than or equal to zero"}, {txtY, "Y can not be less than or equal to zero"}};
    for (const auto& check : checks) {
        if (rt::toDouble(check.box->text()) <= 0) {
            rt::dialogs().msgBox(QString::fromLatin1(check.message), rt::vbOKOnly, QStringLiteral("Zero/Neg Value"));
            check.box->setFocus();
            return false;
        }
    }
    return true;
}

void frmStat3::cmdCalc_Click()
{
    if (!enoughPoints()) return;
    try {
        // Locals are enough here, since nothing uses the points once the results are shown.
        QVector<double> x, y;
        readSorted(x, y);
        lstLogX->clear();
        lstLogY->clear();
        // Both logarithm lists are filled for each curve, even where the fit needs only one of
        // them.
        for (int i = 0; i < x.size(); ++i) {
            lstLogY->addItem(rt::str(log10Rounded(y[i])));
            lstLogX->addItem(rt::str(log10Rounded(x[i])));
        }
        // The fit reads the logarithms as the lists show them, rounded to 8 places, and works on
        // them as the decimals they are, so a slope that cancels is exactly 0.
        if (strType == u"EXP") {
            // y = a * r^x becomes log y = log a + x * log r, so only y is replaced. The points (1,
            // 10) and (2, 100) turn into (1, 1) and (2, 2): slope 1 and intercept 0, hence r = 10
            // and a = 1.
            y = toValues(rows(lstLogY));
        } else if (strType == u"PWR") {
            // y = a * x^n becomes log y = log a + n * log x, which is straight only when both
            // coordinates are logarithms.
            x = toValues(rows(lstLogX));
            y = toValues(rows(lstLogY));
        } else if (strType == u"LOG") {
            // y = b + a * log x is already linear in log x, so y stays as typed.
            x = toValues(rows(lstLogX));
        }
        fitAndShow(x, y);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Expects coordinates that are already transformed. Without a slope it shows the message and
// leaves the logarithm lists filled.
void frmStat3::fitAndShow(QVector<double> x, QVector<double> y)
{
    const std::optional<LineFit> fit = fitTypedLine(x, y);
    if (!fit) {
        rt::dialogs().msgBox(QStringLiteral("Horizontal line, No Slope"), rt::vbInformation, QStringLiteral("Info"));
        return;
    }
    writeSums(*fit, 6);
    lblR->setText(correlationText(fit->r));
    const int index = typeIndex(strType);
    // With an unknown curve type no coordinate was replaced: the sums and the correlation then
    // describe the plain points, and there is no equation to show.
    if (index < 0) return;
    lblEqn->setText(curveEquation(kTypes[index].curve, *fit));
    lblType->setText(curveTypeCaption(kTypes[index].curve));
}

// Writes the code and not the state of the radio buttons, so an unknown stored type is saved back
// unchanged.
void frmStat3::saveSettings() { rt::SaveSetting(kSection, QStringLiteral("Type"), strType); }
