/*
 * Lets the user choose a shape and enter its dimensions, then shows two lines of results, with
 * further ones on request. The shape table drives the window: the chosen row decides how many of
 * the five boxes are shown and how they are captioned. The order of that row's boxes is also the
 * order of the dimensions passed to checkDimensions() and computeShape(). Choosing a shape or
 * editing a box clears the results, so those on show belong to the current entries.
 */
#include "tools/triangles_geometry/frmGeo.h"

#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/Choice.h"
#include "shell/LabelClick.h"
#include "shell/Module1.h"
#include "tools/triangles_geometry/Shapes.h"
#include "tools/triangles_geometry/frmGeoForms.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace geo;

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
}

frmGeo::frmGeo() : ModuleWindow(34, QStringLiteral("Calculate Geometric Functions"))
{
    setObjectName(QStringLiteral("frmGeo"));
    setWindowTitle(QStringLiteral("   Geometry"));
    setDesignSize(8040, 5160);

    Label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("Choose Shape"));
    lstShape = new QListWidget(this);
    lstShape->setObjectName(QStringLiteral("lstShape"));
    for (const ShapeRow& row : shapeTable()) lstShape->addItem(row.listText);
    // No shape is chosen, and none is when the list takes the focus: the view's own "no current
    // item" keeps it from making the first item current on focus-in (then Down chooses the first).
    lstShape->setCurrentIndex(QModelIndex());
    nameBy(lstShape, Label1);
    place(Label1, 240, 180, 2760, 285);
    place(lstShape, 240, 480, 2760, 3480);

    lblData = addLabel(QStringLiteral("lblData"), QStringLiteral("Enter Values"));
    lblData->hide();
    place(lblData, 3240, 180, 2160, 285);
    // The five slots are made once and reused for every shape. They stand 660 twips apart, so slot
    // 2 has its caption at 480 + 2 * 660 = 1800 and its box at 735 + 1320 = 2055.
    for (int i = 0; i < 5; ++i) {
        lblIn[i] = addLabel(QStringLiteral("lblIn_%1").arg(i), QString());
        txtIn[i] = addNumericBox(QStringLiteral("txtIn_%1").arg(i),
                                 {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter});
        txtIn[i]->setFilter(&frmGeo::NumOnly);
        txtIn[i]->setEditStateOnFocus(true);
        lblIn[i]->setBuddy(txtIn[i]);
        lblIn[i]->hide();
        txtIn[i]->hide();
        place(lblIn[i], 3240, 480 + i * 660, 2160, 255);
        place(txtIn[i], 3240, 735 + i * 660, 2160, 330);
        connect(txtIn[i], &QLineEdit::textChanged, this, &frmGeo::txtIn_Change);
    }

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdCalc->setToolTip(QStringLiteral(" Generate results "));
    cmdShoFml = addButton(QStringLiteral("cmdShoFml"), QStringLiteral("&Formulas"));
    cmdShoFml->setToolTip(QStringLiteral(" Show formulas used in calculations "));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdCalc, 5880, 480, 1920, 420);
    place(cmdShoFml, 5880, 1080, 1920, 420);
    place(cmdPrint, 5880, 1680, 1920, 420);
    setDefaultButton(cmdCalc);

    lblOutput = addLabel(QStringLiteral("lblOutput"), QString());
    lblOutput->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOutput->setWordWrap(true);
    lblOutput->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place(lblOutput, 240, 4080, 5400, 780);
    lblMore = addLabel(QStringLiteral("lblMore"), QStringLiteral("Click for more results"));
    lblMore->setToolTip(QStringLiteral(" Click for additional calculated values  "));
    onLabelClick(lblMore, [this] { lblMore_Click(); }, LabelTabStop::Yes);
    QFont link = lblMore->font();
    link.setUnderline(true);
    lblMore->setFont(link);
    lblMore->hide();
    place(lblMore, 5880, 4440, 1920, 285);

    setTabChain({txtIn[0], txtIn[1], txtIn[2], txtIn[3], txtIn[4], cmdCalc, cmdShoFml, cmdPrint, lstShape, lblMore});

    // A mouse press that changes the shape gets here first and then reaches the itemPressed
    // handler. The flag tells that handler that the shape has been set up already; the zero timer
    // drops it once control is back in the event loop.
    choice::onCurrentChanged(lstShape, this, [this](int) {
        lstShape_Click();
        m_shapeJustChanged = true;
        QTimer::singleShot(0, this, [this] { m_shapeJustChanged = false; });
    });
    // A press on the shape already chosen starts it over too; a press that chose it ran above.
    // A click leaves the list for the first box, the arrow keys stay in it.
    connect(lstShape, &QListWidget::itemPressed, this, [this] {
        if (!m_shapeJustChanged) lstShape_Click();
        txtIn[0]->setFocus();
    });
    connect(cmdCalc, &QPushButton::clicked, this, &frmGeo::cmdCalc_Click);
    connect(cmdShoFml, &QPushButton::clicked, this, &frmGeo::cmdShoFml_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGeo::printWindow);
}

void frmGeo::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedFractionOrExponent); }

void frmGeo::ClearInputs()
{
    // Emptying a box that held text runs txtIn_Change(), which clears the results too. The output
    // and the link are still cleared here, for the case that all boxes were empty already.
    for (NumericBox* box : txtIn) box->clear();
    lblOutput->clear();
    lblMore->hide();
}

void frmGeo::lstShape_Click()
{
    ClearInputs();
    const QListWidgetItem* item = lstShape->currentItem();
    // With no current item, or a text that the table does not have, the entries are emptied but
    // the boxes on show stay as they are.
    const ShapeRow* row = item ? findShape(item->text()) : nullptr;
    if (!row) return;
    const int used = int(row->boxes.size());
    for (int i = 0; i < 5; ++i) lblIn[i]->setVisible(i < used);
    for (int i = 0; i < 5; ++i) txtIn[i]->setVisible(i < used);
    for (int i = 0; i < 5; ++i) {
        // Slots beyond the shape's boxes get an empty caption and tooltip, so nothing of the
        // previous shape is left in them.
        const ShapeBox box = i < used ? row->boxes[i] : ShapeBox{};
        lblIn[i]->setText(box.caption);
        lblIn[i]->setToolTip(box.tooltip);
        nameBy(txtIn[i], box.caption);
    }
    // Chosen by the keys in the list, the focus stays there to go on through it.
    if (!lstShape->hasFocus()) txtIn[0]->setFocus();
    lblData->show();
    lblOutput->setToolTip(QString());
}

void frmGeo::txtIn_Change()
{
    lblOutput->clear();
    lblMore->hide();
    // The further results belong to the old entries, so they go together with the output.
    setMoreInfo(QString());
}

void frmGeo::cmdCalc_Click()
{
    QString result = kLineBreak;
    // Only the boxes the shape uses must be filled; hidden ones are skipped. Before the first
    // choice all five are hidden, so the check passes and the output becomes a single line break.
    for (NumericBox* box : txtIn) {
        if (!box->isHidden() && box->text().isEmpty()) {
            errorBox(QStringLiteral("Missing Data"));
            box->setFocus();
            return;
        }
    }
    const QListWidgetItem* item = lstShape->currentItem();
    if (const ShapeRow* row = item ? findShape(item->text()) : nullptr) {
        try {
            std::vector<double> dims;
            // Reads the shape's boxes in row order, and refusal->box below is an index in that
            // same order. A RuntimeError raised in this block is reported and leaves the output
            // label unchanged.
            for (std::size_t i = 0; i < row->boxes.size(); ++i) dims.push_back(rt::toDouble(txtIn[i]->text()));
            if (const auto refusal = checkDimensions(row->shape, dims)) {
                errorBox(refusal->message);
                txtIn[refusal->box]->setFocus();
                return;
            }
            const ShapeResult shape = computeShape(row->shape, dims);
            // The result already starts with a line break, so the label shows an empty line and
            // then the two lines of results.
            result += shape.firstLine + kLineBreak + shape.secondLine;
            setMoreInfo(shape.moreInfo.join(kLineBreak + kLineBreak));
            lblMore->show();
        } catch (const rt::RuntimeError& error) {
            reportError(error);
            return;
        }
    }
    lblOutput->setText(result);
}

void frmGeo::lblMore_Click() { showOwnMoreInfo(); }

void frmGeo::cmdShoFml_Click() { frmGeoForms::showFormulas(); }
