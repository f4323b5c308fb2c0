/*
 * Lays out the formula window and runs its calculation. The chosen radio button sets a kind, one
 * letter from A to E in strType, which decides the headings, the fixed texts in the symbol boxes
 * and the type handed to calculateEf. Kinds D and E also use strNType, the last nitrogen compound
 * accepted by txtE_LostFocus, which optType_Click writes back into the fourth box. The constructor
 * builds the boxes before it reads the stored kind, because that kind is applied through a radio
 * button.
 */
#include "tools/chemistry/frmEF.h"

#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Choice.h"
#include "tools/chemistry/EfCalc.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace chem;

namespace {

const QString kSection = QStringLiteral("Chem");
// The position of a letter is the index of its radio button: "A" is 0, percent composition, and
// "E" is 4, C H N O.
const QString kKinds = QStringLiteral("ABCDE");

QFrame* separator(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

frmEF::frmEF()
    : FormulaWindow(56, QStringLiteral("Empirical/Molecular Formula, Combustion Analysis"),
                    QStringLiteral("Empirical and Molecular Formula"))
{
    setObjectName(QStringLiteral("frmEF"));
    setWindowTitle(QStringLiteral("   Empirical/Molecular Formula"));
    setDesignSize(9000, 6060);

    ElemTable = formulaElementTable();
    buildBoxes();
    buildButtons();

    strType = rt::GetSetting(kSection, QStringLiteral("strType"), QStringLiteral("A"));
    strNType = rt::GetSetting(kSection, QStringLiteral("strNType"), QStringLiteral("N2"));
    // The length test is needed because indexOf finds an empty text at 0 and a run such as "BC" at
    // 1, and both would pass for a kind. With -1 the layout checked in buildBoxes stays.
    const int kind = strType.size() == 1 ? int(kKinds.indexOf(strType)) : -1;
    if (kind >= 0) {
        choice::choose(optType[kind], [this, kind] { optType_Click(kind); });
    }
}

void frmEF::buildBoxes()
{
    lblElem = addLabel(QStringLiteral("lblElem"), QStringLiteral("Element"));
    place(lblElem, 120, 150, 960, 300);
    lblPercent = addLabel(QStringLiteral("lblPercent"), QStringLiteral("Percent"));
    place(lblPercent, 120, 570, 960, 300);
    for (int i = 0; i < 6; ++i) {
        txtE[i]->setFilter([i](int& key) { NumOnly(QStringLiteral("E"), i, key); });
        // Columns are 1080 twips apart and 960 wide, so the sixth starts at 6540 and ends at 7500,
        // short of the mass box at 7740.
        place(txtE[i], 1140 + i * 1080, 120, 960, 360);
        txtS[i]->setPipeline({NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter});
        txtS[i]->setFilter([i](int& key) { NumOnly(QStringLiteral("S"), i, key); });
        place(txtS[i], 1140 + i * 1080, 540, 960, 360);
    }
    txtMW = addNumericBox(QStringLiteral("txtMW"), {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter});
    txtMW->setFilter(&frmEF::NOnly);
    txtMW->setToolTip(QStringLiteral(" Molecular Mass "));
    // The mass box belongs to this window and not to the base class, so it needs its own
    // connection to make a changed mass clear the old results.
    connect(txtMW, &QLineEdit::textChanged, this, [this] { clearResults(); });
    place(txtMW, 7740, 120, 1140, 360);
    QLabel* mwCaption = addLabel(QStringLiteral("lblMWght"), QStringLiteral("MW"));
    mwCaption->setAlignment(Qt::AlignCenter);
    place(mwCaption, 7740, 570, 1140, 300);
    nameBy(txtMW, QStringLiteral("Molecular Mass"));

    place(separator(this, QStringLiteral("Line1")), 120, 990, 8760, 60);
    place(lblMW, 120, 1110, 8760, 420);
    place(separator(this, QStringLiteral("Line2")), 120, 1590, 8760, 60);

    txtOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(txtOut, 1680, 1710, 5640, 3600);
    place(separator(this, QStringLiteral("Line3")), 120, 5400, 8760, 60);

    const char* captions[] = {" Percent Composition", "C H", "C H O", "C H N", "C H N O"};
    for (int i = 0; i < 5; ++i) {
        optType[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optType[i]->setObjectName(QStringLiteral("optType_%1").arg(i));
        if (i > 0) optType[i]->setToolTip(QStringLiteral(" Combustion Analysis "));
        // The first button is wider for its long caption. The others step by 1560 twips, so the
        // last starts at 7320 and ends at 8820, inside the 9000 of the window.
        place(optType[i], i == 0 ? 120 : 2640 + (i - 1) * 1560, 5550, i == 0 ? 2400 : 1500, 360);
        choice::onChosen(optType[i], this, [this, i] { optType_Click(i); });
    }
    // Checked at design: the percent-composition layout, whatever was stored.
    optType[0]->setChecked(true);
}

void frmEF::buildButtons()
{
    place(cmdCalc, 120, 1710, 1440, 480);
    place(Image2, 450, 2430, 780, 780);
    place(cmdInfo, 120, 3450, 1440, 420);
    place(cmdClear, 7440, 1710, 1440, 480);
    place(Image1, 7770, 2430, 780, 780);
    place(cmdPrint, 7440, 3450, 1440, 420);
    setTabOrderAfterBoxes({txtMW, cmdCalc, txtOut, cmdClear, cmdInfo, cmdPrint, optType[0], optType[1], optType[2],
                           optType[3], optType[4]});
}

void frmEF::NOnly(int& keyAscii)
{
    // Code 8 is backspace. A key is refused by setting it to 0 through the reference.
    if (!(keyAscii == '.' || keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))) keyAscii = 0;
}

void frmEF::NumOnly(const QString& type, int, int& keyAscii)
{
    if (type == u"S") {
        NOnly(keyAscii);
        return;
    }
    // Digits must pass in a symbol box, because a nitrogen compound such as N2O5 is typed there.
    const bool letter = (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z');
    if (!(keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9') || letter)) keyAscii = 0;
}

QWidget* frmEF::control(const QString& name) const { return findChild<QWidget*>(name); }

void frmEF::optType_Click(int index)
{
    if (index < 0 || index > 4) return;
    // A box without a tab stop is skipped by the Tab key but can still be clicked and edited.
    auto tabStop = [](QWidget* box, bool on) { box->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); };
    if (index == 0) {
        lblElem->setText(QStringLiteral("Element"));
        lblPercent->setText(QStringLiteral("Percent"));
        for (int i = 0; i < 6; ++i) {
            txtE[i]->clear();
            txtS[i]->clear();
            tabStop(txtE[i], true);
            tabStop(txtS[i], true);
        }
    } else {
        // strType still holds the previous kind here. Percentages and the molecular mass are
        // dropped on leaving kind A, so that they are not taken for masses of a combustion
        // analysis; a change among B to E keeps the values already typed.
        if (strType == u"A") {
            for (NumericBox* box : txtS) box->clear();
            txtMW->clear();
        }
        lblElem->setText(QStringLiteral("Product"));
        lblPercent->setText(QStringLiteral("Mass"));
        txtE[0]->setText(QStringLiteral("Smpl"));
        txtE[1]->setText(QStringLiteral("CO2"));
        txtE[2]->setText(QStringLiteral("H2O"));
        // The fourth box holds oxygen for C H O and the remembered nitrogen compound for C H N and
        // C H N O; in the last case oxygen moves to the fifth box.
        txtE[3]->setText(index == 2 ? QStringLiteral("OXY") : index >= 3 ? strNType : QString());
        txtE[4]->setText(index == 4 ? QStringLiteral("OXY") : QString());
        // Rows in use: sample, carbon dioxide, water, and the nitrogen compound or oxygen.
        const int rowsInUse = index == 1 ? 3 : index == 4 ? 5 : 4;
        for (int i = 0; i < 6; ++i) {
            tabStop(txtE[i], false);
            tabStop(txtS[i], i < rowsInUse);
        }
    }
    // Screen readers name the boxes by the headings of the layout.
    for (int i = 0; i < 6; ++i) {
        nameBy(txtE[i], QStringLiteral("%1 %2").arg(lblElem->text()).arg(i + 1));
        nameBy(txtS[i], QStringLiteral("%1 %2").arg(lblPercent->text()).arg(i + 1));
    }
    // This comes last because the test above needs the previous kind. Index 3, for example, gives
    // "D".
    strType = kKinds.mid(index, 1);
}

bool frmEF::isInt(const QString& num, double prec) { return chem::isInt(num, prec); }

void frmEF::txtE_LostFocus(int index)
{
    NumericBox* box = txtE[index];
    const QString t = box->text();
    // One letter becomes a capital and two become a capital and a small letter, so "CL" turns into
    // "Cl". Longer texts such as "CO2" or "Smpl" stay as they are.
    if (t.size() == 1)
        box->setText(t.toUpper());
    else if (t.size() == 2)
        box->setText(t.left(1).toUpper() + t.mid(1).toLower());
    // Only the fourth box of kinds D and E holds a nitrogen compound, so the check stops here for
    // the other boxes and kinds.
    if (!(strType == u"D" || strType == u"E") || index != 3) return;
    const auto compound = acceptedNitrogenCompound(txtE[3]->text());
    if (!compound) {
        rt::dialogs().msgBox(QStringLiteral("Not valid compound for Nitrogen determination. N2, NH3, NO2, N2O5"),
                             rt::vbExclamation, QStringLiteral("Nitrogen"));
        // The rejected text stays in the box for correction, and strNType keeps the last accepted
        // compound.
        txtE[3]->setFocus();
        return;
    }
    txtE[3]->setText(*compound);
    strNType = *compound;
}

void frmEF::cmdCalc_Click()
{
    try {
        // Repeats the symbol fixes for all six boxes, so that a box still holding the focus is
        // corrected before its text is read.
        for (int i = 0; i < 6; ++i) txtE_LostFocus(i);
        // The constructor keeps a stored text that is no kind, so strType may be unusable until a
        // button is chosen. The throw leads to the message at the end.
        if (strType.size() != 1 || !kKinds.contains(strType)) throw rt::RuntimeError(0, QString());
        txtOut->clear();
        EfInput input;
        input.type = strType;
        for (int i = 0; i < 6; ++i) {
            input.symbols[i] = txtE[i]->text();
            input.values[i] = txtS[i]->text();
        }
        input.molecularMass = txtMW->text();
        // The calculation can write a text back into a box, which it names by object name. The
        // cast is unchecked, so the name must belong to a line edit of this window.
        const EfResult result = calculateEf(ElemTable, input, [this](const QString& box, const QString& text) {
            static_cast<QLineEdit*>(control(box))->setText(text);
        });
        // A stop brings its own message and, if focus is not empty, the name of the control to
        // return to. Leaving here keeps the report empty.
        if (result.stop) {
            const int icon = result.stop->kind == chem::EfStop::Kind::Warning ? rt::vbExclamation : rt::vbInformation;
            rt::dialogs().msgBox(result.stop->text, icon, result.stop->title);
            if (!result.stop->focus.isEmpty()) control(result.stop->focus)->setFocus();
            return;
        }
        showResult(result.label, result.report);
    } catch (const rt::RuntimeError& error) {
        rt::dialogs().msgBox(error.description() + QStringLiteral("\r\nCheck for missing values"), rt::vbOKOnly, QString());
    }
}

void frmEF::cmdClear_Click()
{
    // Only kind A clears the symbols. In the other kinds they are the fixed texts of the layout,
    // which optType_Click alone would put back, so just the masses go.
    if (strType == u"A") {
        for (NumericBox* box : txtE) box->clear();
        for (NumericBox* box : txtS) box->clear();
        txtE[0]->setFocus();
    } else {
        for (NumericBox* box : txtS) box->clear();
        txtS[0]->setFocus();
    }
    txtOut->clear();
    lblMW->clear();
    txtMW->clear();
}

void frmEF::cmdInfo_Click()
{
    showTableList(ElemTable, QStringLiteral("The following elements are supported"));
}

void frmEF::saveSettings()
{
    // Section and keys must match those read in the constructor, or the window will not reopen
    // with the same kind and nitrogen compound.
    rt::SaveSetting(kSection, QStringLiteral("strType"), strType);
    rt::SaveSetting(kSection, QStringLiteral("strNType"), strNType);
}
