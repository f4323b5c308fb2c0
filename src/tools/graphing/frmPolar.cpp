#include "tools/graphing/frmPolar.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/ToolbarIcons.h"
#include "tools/graphing/GraphChart.h"
#include "tools/graphing/GraphInput.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString kSection = QStringLiteral("Polar");
const QString kKey = QStringLiteral("Type");
}

frmPolar::frmPolar()
    : ModuleWindow(66, QStringLiteral("Graphing Polar Functions"))
{
    setObjectName(QStringLiteral("frmPolar"));
    setWindowTitle(QStringLiteral("   Graphing Polar Equations  (r=a + b SIN (ct), r=a + b COS (ct))"));
    setDesignSize(7200, 7200);

    buildEquationRow();
    buildButtons();

    Chart = new GraphChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    place(Chart, 120, 1380, 6960, 5700);

    setTabOrder(txtAN, txtBN);
    setTabOrder(txtBN, txtCN);
    setTabOrder(txtCN, cmdGraph);
    setTabOrder(cmdGraph, cmdSinCos);
    setTabOrder(cmdSinCos, cmdReset);
    setTabOrder(cmdReset, cmdPrint);

    strType = polar::formFromSetting(rt::GetSetting(kSection, kKey, QStringLiteral("SIN")));
    lblSinCos->setText(polar::caption(strType));
    cmdGraph_Click();
}

void frmPolar::buildEquationRow()
{
    lblYeq = addLabel(QStringLiteral("lblYeq"), QStringLiteral("R = "));
    place(lblYeq, 120, 420, 480, 300);

    struct Coefficient {
        NumericBox*& box;
        const char* name;
        const char* text;
        const char* letter;
        const char* letterName;
        const char* letterTip;
        int left;
    } coefficients[] = {
        {txtAN, "txtAN", "0", "a", "Label3", " coefficient a ", 600},
        {txtBN, "txtBN", "1", "b", "Label4", " coefficient b ", 1860},
        {txtCN, "txtCN", "2", "c", "Label5", "coefficient c ", 3780},
    };
    for (const auto& c : coefficients) {
        c.box = addNumericBox(QString::fromLatin1(c.name), graphing::fractionPipeline());
        c.box->setFilter(&graphing::NumOnly);
        c.box->setText(QString::fromLatin1(c.text));
        c.box->setToolTip(QStringLiteral(" Enter a number or fraction "));
        place(c.box, c.left, 360, 900, 360);
        QLabel* letter = addLabel(QString::fromLatin1(c.letterName), QString::fromLatin1(c.letter));
        letter->setToolTip(QString::fromLatin1(c.letterTip));
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        place(letter, c.left, 90, 900, 260);
        nameBy(c.box, QStringLiteral("coefficient ") + QString::fromLatin1(c.letter));
        connect(c.box, &QLineEdit::textChanged, this, [this] { Chart->hide(); });
    }

    place(addLabel(QStringLiteral("Label7"), QStringLiteral("+")), 1560, 420, 240, 300);
    lblSinCos = addLabel(QStringLiteral("lblSinCos"), QStringLiteral("S I N ("));
    place(lblSinCos, 2820, 420, 900, 300);
    lblSinCos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(addLabel(QStringLiteral("Label6"), QString(QChar(0x03B8))), 4740, 420, 240, 300);
    place(addLabel(QStringLiteral("Label1"), QStringLiteral(")")), 4980, 420, 240, 300);
}

void frmPolar::buildButtons()
{
    cmdGraph = addButton(QStringLiteral("cmdGraph"), QString());
    cmdGraph->setIcon(toolbarIcon(QStringLiteral("polar")));
    cmdGraph->setIconSize(QSize(32, 32));
    cmdGraph->setAccessibleName(QStringLiteral("Graph"));
    place(cmdGraph, 5400, 180, 720, 720);
    setDefaultButton(cmdGraph);
    connect(cmdGraph, &QPushButton::clicked, this, &frmPolar::cmdGraph_Click);

    cmdSinCos = addButton(QStringLiteral("cmdSinCos"), QStringLiteral("&SIN / COS"));
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdSinCos, 120, 900, 1440, 375);
    place(cmdReset, 1680, 900, 1080, 375);
    place(cmdPrint, 2880, 900, 1080, 375);
    connect(cmdSinCos, &QPushButton::clicked, this, &frmPolar::cmdSinCos_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmPolar::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
}

void frmPolar::cmdGraph_Click()
{
    try {
        // An emptied box takes its reset value, so the curve is drawn with what the box shows.
        if (txtAN->text().isEmpty()) txtAN->setText(QStringLiteral("0"));
        if (txtBN->text().isEmpty()) txtBN->setText(QStringLiteral("1"));
        if (txtCN->text().isEmpty()) txtCN->setText(QStringLiteral("2"));
        m_a = rt::val(txtAN->text());
        m_b = rt::val(txtBN->text());
        m_c = rt::val(txtCN->text());
        const polar::Grid data = polar::curve(strType, m_a, m_b, m_c);
        const polar::Range range = polar::range(m_a, m_b);
        Chart->draw(data, {range.min, range.max, range.min, range.max}, GraphChart::ShowLast);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmPolar::cmdSinCos_Click()
{
    strType = polar::toggled(strType);
    lblSinCos->setText(polar::caption(strType));
    Chart->hide();
}

void frmPolar::cmdReset_Click()
{
    txtAN->setText(QStringLiteral("0"));
    txtBN->setText(QStringLiteral("1"));
    txtCN->setText(QStringLiteral("2"));
    Chart->hide();
}

void frmPolar::saveSettings() { rt::SaveSetting(kSection, kKey, polar::settingText(strType)); }
