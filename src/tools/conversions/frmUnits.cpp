/*
 * Converts a number between two units of one kind, such as length or mass. loadTable fills Units
 * while the window is built; choosing a kind lists its rows in both combo boxes, each of these
 * items carrying its row index in Units. Convert follows those indices back to the records, while
 * temperature is converted by the names of its scales. Changing the number or either choice clears
 * the answer, so it does not outlive its input.
 */
#include "tools/conversions/frmUnits.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Choice.h"
#include "shell/Module1.h"
#include "tools/conversions/ConversionWidgets.h"
#include "tools/conversions/Pictures.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Units");
const QString kKey = QStringLiteral("UnitType");
constexpr uint32_t kDarkBlue = 0xC00000;
constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kLightYellow = 0xC0FFFF;

QPushButton* pictureButton(QWidget* parent, const QString& name, const QPixmap& picture, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setIcon(QIcon(picture));
    b->setIconSize(picture.size());
    b->setToolTip(tip);
    // The button shows no text, so the trimmed tip serves as its accessible name. cmdConv has an
    // empty tip and gets its name set separately.
    b->setAccessibleName(tip.trimmed());
    return b;
}

} // namespace

frmUnits::frmUnits() : ModuleWindow(12, QStringLiteral("Convert Various Units"))
{
    setObjectName(QStringLiteral("frmUnits"));
    setWindowTitle(QStringLiteral("   Unit Conversion"));
    setDesignSize(9360, 5325);
    rt::setBackColor(this, 0xC0E0FF);

    buildKinds();
    buildInput();

    lblAns = addLabel(QStringLiteral("lblAns"), QString());
    lblAns->setFont(QFont(QStringLiteral("MS Sans Serif"), 24));
    lblAns->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblAns, 0x80);
    lblAns->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place(lblAns, 120, 4260, 9120, 960);
    conversions::addRule(this, QStringLiteral("Line1"), kDarkBlue, 120, 4140, 9120, false, 2);

    setTabChain({txtIn, cmdSwp, cmdPrint, cmbFrom, cmdConv, cmbTo, optType[0]});

    // Until the table is read, Length is chosen and nothing is listed.
    optType[0]->setChecked(true);
    HighlightType(0);
    // Connected after Length is checked above. optType_Click saves the kind it is given, so an
    // earlier connection would overwrite the stored kind with 0 before loadTable reads it.
    for (int i = 0; i < int(optType.size()); ++i) choice::onChosen(optType[size_t(i)], this, [this, i] { optType_Click(i); });
    loadTable();
}

void frmUnits::buildKinds()
{
    auto* fraType = new QGroupBox(QStringLiteral("Unit Type"), this);
    fraType->setObjectName(QStringLiteral("fraType"));
    rt::setForeColor(fraType, kRed);
    place(fraType, 120, 60, 9120, 1980);
    const char* captions[] = {"Length", "Area", "Volume", "Time", "Speed", "Mass", "Force", "Pressure", "Energy", "Power", "Temperature"};
    // Column and row for each caption. Temperature, i = 10, has column 2 and row 3, which places
    // it at 6360, 1500 in the frame.
    const int columns[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    const int rows[] = {0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 3};
    QFont bold(QStringLiteral("MS Sans Serif"), 12);
    bold.setBold(true);
    for (int i = 0; i <= 10; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), fraType);
        option->setObjectName(QStringLiteral("optType_%1").arg(i));
        option->setFont(bold);
        place(option, 360 + columns[i] * 3000, 330 + rows[i] * 390, 2700, 360);
        optType[size_t(i)] = option;
    }
    auto* group = new QButtonGroup(this);
    for (QRadioButton* option : optType) group->addButton(option);
}

void frmUnits::buildInput()
{
    QLabel* label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("Number"));
    label1->setAlignment(Qt::AlignCenter);
    place(label1, 3000, 2160, 3360, 285);
    txtIn = addNumericBox(QStringLiteral("txtIn"), {NumericBox::OneDecPoint, NumericBox::Filter});
    txtIn->setFilter([this](int& key) { filterKey(key); });
    txtIn->setFont(QFont(QStringLiteral("MS Sans Serif"), 18));
    txtIn->setAlignment(Qt::AlignCenter);
    rt::setForeColor(txtIn, kDarkBlue);
    rt::setBackColor(txtIn, kLightYellow);
    place(txtIn, 3000, 2460, 3360, 600);
    nameBy(txtIn, label1);
    connect(txtIn, &QLineEdit::textChanged, this, [this] { lblAns->clear(); });

    const int side = 32;
    cmdSwp = pictureButton(this, QStringLiteral("cmdSwp"), conversions::swapPicture(side), QStringLiteral(" Flip To/From "));
    cmdPrint = pictureButton(this, QStringLiteral("cmdPrint"), conversions::printerPicture(side), QStringLiteral(" Print Form "));
    rt::setBackColor(cmdPrint, 0xE0E0E0);
    cmdConv = pictureButton(this, QStringLiteral("cmdConv"), conversions::pointingHandPicture(side), QString());
    cmdConv->setAccessibleName(QStringLiteral("Convert"));
    place(cmdSwp, 2220, 2460, 600, 600);
    place(cmdPrint, 6540, 2460, 600, 600);
    place(cmdConv, 4320, 3420, 720, 540);
    setDefaultButton(cmdConv);
    connect(cmdSwp, &QPushButton::clicked, this, &frmUnits::cmdSwp_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    connect(cmdConv, &QPushButton::clicked, this, &frmUnits::cmdConv_Click);

    auto list = [this](const QString& name, const QString& caption, const QString& captionName, int left) {
        QLabel* l = addLabel(captionName, caption);
        l->setAlignment(Qt::AlignCenter);
        place(l, left, 3180, 3900, 285);
        auto* combo = new QComboBox(this);
        combo->setObjectName(name);
        combo->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        rt::setForeColor(combo, 0x800000);
        rt::setBackColor(combo, kLightYellow);
        place(combo, left, 3480, 3900, 420);
        nameBy(combo, l);
        // Any choice in a list clears the answer, also one made by Flip.
        choice::onCurrentChanged(combo, this, [this](int) { lblAns->clear(); });
        return combo;
    };
    cmbFrom = list(QStringLiteral("cmbFrom"), QStringLiteral("Convert From"), QStringLiteral("Label2"), 240);
    cmbTo = list(QStringLiteral("cmbTo"), QStringLiteral("Convert To"), QStringLiteral("Label3"), 5220);
}

void frmUnits::loadTable()
{
    const QString path = conversions::unitTablePath();
    try {
        Units = conversions::readUnitTable(path);
    } catch (const rt::RuntimeError& error) {
        // A table that fails part-way lists nothing: half a table would look complete.
        Units.clear();
        if (error.number() == rt::ErrFileNotFound) {
            errorBox(QStringLiteral("File: ") + path + QStringLiteral(" not found.\r\nPlease make sure it is in the correct folder"));
        } else {
            reportError(error);
        }
        // Leaves Length checked, both lists empty and the saved kind as it was. Temperature can
        // still be chosen, since its scale names do not come from the table.
        return;
    }
    // The saved kind; a text that is no kind number reads as Length.
    const QString stored = rt::GetSetting(kSection, kKey, QStringLiteral("0")).trimmed();
    int t = 0;
    for (int i = 0; i <= 10; ++i)
        if (stored == QString::number(i)) t = i;
    // Length is already checked, and checking a checked button again emits no signal, so the
    // handler is passed in to have the lists filled for kind 0 too.
    choice::choose(optType[size_t(t)], [this, t] { optType_Click(t); });
}

void frmUnits::HighlightType(int index)
{
    for (QRadioButton* option : optType) rt::setForeColor(option, kDarkBlue);
    rt::setForeColor(optType[size_t(index)], kRed);
}

void frmUnits::filterKey(int& key) const
{
    if (key == 'e') key = 'E';
    const bool passes = key == '.' || key == 8 || key == '-' || key == 'E' || (key >= '0' && key <= '9');
    if (!passes) key = 0;
}

void frmUnits::optType_Click(int index)
{
    cmbFrom->clear();
    cmbTo->clear();
    lblAns->clear();
    for (int i = 0; i < Units.size(); ++i) {
        if (Units[i].kind != index) continue;
        // The item's data is the row in Units, not its place in the list. If the first Area row
        // were 14, the first item shown would carry 14.
        cmbFrom->addItem(Units[i].name, i);
        cmbTo->addItem(Units[i].name, i);
    }
    rt::SaveSetting(kSection, kKey, QString::number(index));
    blnIsTemp = index == conversions::kTemperatureKind;
    if (blnIsTemp) {
        // These items carry no data, so selectedUnit would give null for them. Their texts are
        // handed to temperatureAnswer as they stand, so a change of spelling here must be matched
        // there.
        for (const char* scale : {"Celcius", "Fahrenheit", "Kelvin"}) {
            cmbFrom->addItem(QString::fromLatin1(scale));
            cmbTo->addItem(QString::fromLatin1(scale));
        }
    }
    // An empty combo box selects its first item as soon as one is added, so both are set back to
    // nothing. The user must then pick both units before cmdConv_Click goes on.
    cmbFrom->setCurrentIndex(-1);
    cmbTo->setCurrentIndex(-1);
    HighlightType(index);
}

// The pointer leads into Units and is good only until that list is changed. It is null when
// nothing is picked or the item carries no row.
const conversions::UnitRecord* frmUnits::selectedUnit(const QComboBox* list) const
{
    const QVariant row = list->currentData();
    if (!row.isValid()) return nullptr;
    const int i = row.toInt();
    return i >= 0 && i < Units.size() ? &Units[i] : nullptr;
}

void frmUnits::cmdConv_Click()
{
    // An empty box counts as 1, which gives the value of one unit in the other.
    if (txtIn->text().isEmpty()) txtIn->setText(QStringLiteral("1"));
    if (cmbFrom->currentIndex() < 0 || cmbTo->currentIndex() < 0) {
        errorBox(QStringLiteral("You must pick two units"));
        return;
    }
    try {
        const double x = rt::toDouble(txtIn->text());
        if (blnIsTemp) {
            if (const auto answer = conversions::temperatureAnswer(x, cmbFrom->currentText(), cmbTo->currentText()))
                lblAns->setText(*answer);
            return;
        }
        const conversions::UnitRecord* from = selectedUnit(cmbFrom);
        const conversions::UnitRecord* to = selectedUnit(cmbTo);
        if (!from || !to) return;
        const QString answer = conversions::unitAnswer(x, *from, *to);
        lblAns->setText(answer);
        QFont font = lblAns->font();
        // An answer of 35 characters keeps 24 points, one of 36 drops to 18 to take less room in
        // the label.
        font.setPointSize(answer.size() < 36 ? 24 : 18);
        lblAns->setFont(font);
    } catch (const rt::RuntimeError& error) {
        lblAns->clear();
        reportError(error);
    }
}

void frmUnits::cmdSwp_Click()
{
    // Both positions are read before either is changed, or the second list would get its own value
    // back. An index means the same unit in both lists because optType_Click fills them alike; -1
    // for no choice swaps too.
    const int from = cmbFrom->currentIndex();
    const int to = cmbTo->currentIndex();
    cmbFrom->setCurrentIndex(to);
    cmbTo->setCurrentIndex(from);
    txtIn->setFocus();
}
