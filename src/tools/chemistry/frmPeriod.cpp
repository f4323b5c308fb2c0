/*
 * Shows the periodic table as a grid of buttons, with a panel of labels above it for one element.
 * A click on a button fills the panel from the element's row in ElemProps and records its number
 * in intElem, which the symbol label needs to open the full text; the other clickable panel labels
 * open a list over the whole table. The event filter highlights the button under the mouse, and
 * moves over the bare window remove the highlight. A click on the bare window, the title or a
 * legend puts the panel captions back.
 */
#include "tools/chemistry/frmPeriod.h"

#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "shell/LabelClick.h"
#include "shell/Module1.h"
#include "shell/frmMoreInfo.h"
#include "tools/chemistry/ElementButton.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <vector>

using namespace chem;

namespace {

// Positions are in twips. Eighteen columns of 600 from 953 end at 11753, and the seven periods end
// at 7380, which leaves a gap above the two series at 7920 and 8520. The group headers and the
// lines in paintEvent use fixed coordinates that match these values, so they must be changed
// together.
constexpr int kGridLeft = 953;
constexpr int kGridTop = 3180;
constexpr int kCell = 600;
constexpr int kLanthanideTop = 7920;
constexpr int kActinideTop = 8520;

// Column (0 to 17) and top (twips) of an element's button.
std::pair<int, int> gridPlace(int z)
{
    // The period counts from 0 here: row(0) is 3180 and row(5), the sixth period, is 6180.
    auto row = [](int period) { return kGridTop + kCell * period; };
    if (z == 1) return {0, row(0)};
    if (z == 2) return {17, row(0)};
    if (z <= 18) {
        const int period = z <= 10 ? 1 : 2;
        const int first = z <= 10 ? 3 : 11;
        const int i = z - first;
        // The first two elements stand at the left and the rest skip the ten transition columns.
        // For z = 5, i is 2 and the column 12; for z = 10, i is 7 and the column 17.
        return {i < 2 ? i : i + 10, row(period)};
    }
    if (z <= 54) {
        const int period = z <= 36 ? 3 : 4;
        // These periods fill all 18 columns, so the offset is the column: z = 26 gives 7 and z =
        // 54 gives 17.
        return {(z - (z <= 36 ? 19 : 37)), row(period)};
    }
    // Both series run from column 2 to column 16. They must be taken out before the rows below,
    // where z = 57 would come to column -12.
    if (z >= 57 && z <= 71) return {z - 57 + 2, kLanthanideTop};
    if (z >= 89 && z <= 103) return {z - 89 + 2, kActinideTop};
    const int period = z <= 86 ? 5 : 6;
    const int first = z <= 86 ? 55 : 87;
    if (z - first < 2) return {z - first, row(period)};
    // The row resumes at column 3, after the place left empty for the series: 72 and 104 give 3,
    // 86 and 118 give 17.
    return {z - (z <= 86 ? 72 : 104) + 3, row(period)};
}

int columnLeft(int column) { return kGridLeft + kCell * column; }

// Group headers: caption, grid column and top.
struct GroupHeader {
    const char* caption;
    int column;
    int top;
};
// The order matters, because buildHeaders works out the group number from the index. The tops
// place each header just over the first button of its column: 2850 over period 1, 3435 over period
// 2 and 4650 over period 4. "VIII B" stands on column 8, the middle one of its three.
constexpr GroupHeader kGroups[16] = {
    {"I A", 0, 2850},     {"II A", 1, 3435},   {"III B", 2, 4650}, {"IV B", 3, 4650},
    {"V B", 4, 4650},     {"VI B", 5, 4650},   {"VII B", 6, 4650}, {"VIII B", 8, 4650},
    {"I B", 10, 4650},    {"II B", 11, 4650},  {"III A", 12, 3435}, {"IV A", 13, 3435},
    {"V A", 14, 3435},    {"VI A", 15, 3435},  {"VII A", 16, 3435}, {"VIII A", 17, 2850},
};

// The painter works in pixels, while the layout is written in twips.
QPoint px(int x, int y) { return {rt::twipsToPixels(x), rt::twipsToPixels(y)}; }

// The panel's sans-serif font; where it is missing, its metric cousin rather than a wider face.
QFont sansSerif(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(points);
    return font;
}

} // namespace

frmPeriod::frmPeriod() : ModuleWindow(58, QStringLiteral("Periodic Table of the Elements"))
{
    setObjectName(QStringLiteral("frmPeriod"));
    setWindowTitle(QStringLiteral("   Periodic Table of the Elements"));
    setDesignSize(12720, 9525);
    rt::setBackColor(this, 0xC0FFC0);
    // Without tracking, the window would get mouse moves only while a button is held down, and the
    // highlight would stay after the mouse left the grid.
    setMouseTracking(true);

    // On opening: the table first, then everything that reads it.
    ElemProps = loadElemProps();

    QLabel* title = addLabel(QStringLiteral("Label1"), QStringLiteral("Periodic Table of the Elements"));
    QFont titleFont(QStringLiteral("Arial"), 36, QFont::Bold);
    title->setFont(titleFont);
    rt::setForeColor(title, 0x800000);
    title->setAlignment(Qt::AlignCenter);
    place(title, 1140, 150, 10470, 870);

    // Must come before the tab chain is set below, because it fills panelStops.
    buildPanel();
    buildGrid();
    buildHeaders();
    buildFamilies();

    struct Legend {
        const char* name;
        const char* caption;
        uint32_t colour;
        int top;
    };
    for (const Legend& l : {Legend{"Label5", "Metals", kMetalColour, 1965},
                            Legend{"lblMetaloid", "Metalaoids", kMetalloidColour, 2235},
                            Legend{"Label4", "Non-Metals", kNonMetalColour, 2505}}) {
        QLabel* legend = addLabel(QString::fromLatin1(l.name), QString::fromLatin1(l.caption));
        legend->setFrameShape(QFrame::Box);
        legend->setAlignment(Qt::AlignCenter);
        rt::setBackColor(legend, l.colour);
        place(legend, 8153, l.top, 1200, 255);
    }
    // These labels cover parts of the window, and mousePressEvent ignores clicks over a child, so
    // they need their own handler to act like the bare window.
    for (const char* name : {"Label1", "Label4", "Label5", "lblMetaloid"}) {
        QLabel* l = label(QString::fromLatin1(name));
        l->setCursor(Qt::ArrowCursor);
        onLabelClick(l, [this] { ResetLabels(); });
    }

    // The elements in the order of their atomic numbers, then the labels that open full texts.
    std::vector<QWidget*> order(cmdE.begin() + 1, cmdE.end());
    // The first place of cmdE is left out above because the buttons are stored by atomic number,
    // from 1. The panel labels follow in the order buildPanel made them.
    order.insert(order.end(), panelStops.begin(), panelStops.end());
    setTabChain(order);
}

void frmPeriod::buildGrid()
{
    for (int z = 1; z <= kElementCount; ++z) {
        // Rows count from 0 and atomic numbers from 1, so hydrogen, z = 1, is row 0.
        const PropRow& row = ElemProps[z - 1];
        auto* button = new ElementButton(row[colSymbol], this);
        button->setObjectName(QStringLiteral("cmdE_%1").arg(z));
        rt::setBackColor(button, classColour(z));
        button->setToolTip(QStringLiteral(" ") + row[colName] + QStringLiteral(" (") + row[colNumber]
                           + QStringLiteral(")  click for full info "));
        button->setAccessibleName(row[colName]);
        const auto [column, top] = gridPlace(z);
        place(button, columnLeft(column), top, kCell, kCell);
        // The highlight depends on both steps: tracking makes the button receive moves without a
        // pressed mouse button, and the filter passes them to cmdE_MouseMove.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, z] { cmdE_Click(z); });
        cmdE[z] = button;
    }
}

void frmPeriod::buildHeaders()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    for (int i = 0; i < 16; ++i) {
        const GroupHeader& g = kGroups[i];
        QLabel* header = addLabel(QStringLiteral("lblGrp_%1").arg(i), QString::fromLatin1(g.caption));
        header->setFont(font);
        rt::setForeColor(header, 0xFF);
        header->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        place(header, columnLeft(g.column), g.top, kCell, 300);
        // The index becomes a group number from 1 to 18. Indexes 0 to 6 are groups 1 to 7, index 7
        // stands for three groups, and from there the count is two ahead: index 8 is group 11 and
        // index 15 is group 18.
        if (i <= 6)
            header->setToolTip(QStringLiteral(" Group %1 ").arg(i + 1));
        else if (i == 7)
            header->setToolTip(QStringLiteral(" Groups 8, 9, 10 "));
        else
            header->setToolTip(QStringLiteral(" Group %1 ").arg(i + 3));
    }
}

void frmPeriod::buildFamilies()
{
    struct Family {
        const char* name;
        const char* caption;
        int left, top, width;
        uint32_t colour;
        Qt::Alignment align;
    };
    // Places are fixed in twips to suit the pointers that paintEvent draws from the first five
    // captions, so a caption and its line have to move together.
    const Family families[] = {
        {"Label10", "Alkali Metals", 60, 2450, 1300, 0x8000, Qt::AlignLeft},
        {"Label11", "Alkaline Earth Metals", 60, 1950, 2250, 0x8000, Qt::AlignLeft},
        {"Label12", "Noble Gases", 11000, 2450, 1400, 0x8000, Qt::AlignLeft},
        {"Label13", "Halogens", 10200, 1950, 1100, 0x8000, Qt::AlignLeft},
        {"Label14", "Transition Metals", 3900, 4180, 2500, 0x8000, Qt::AlignHCenter},
        {"Label2", "Lanthanide Series", 60, 8010, 2040, 0xFF0000, Qt::AlignRight},
        {"Label3", "Actinide Series", 60, 8610, 2040, 0xFF0000, Qt::AlignRight},
    };
    for (const Family& f : families) {
        QLabel* l = addLabel(QString::fromLatin1(f.name), QString::fromLatin1(f.caption));
        rt::setForeColor(l, f.colour);
        l->setAlignment(f.align | Qt::AlignVCenter);
        place(l, f.left, f.top, f.width, 240);
    }
}

QLabel* frmPeriod::panelLabel(const QString& name, const QString& caption, const QString& tooltip, int left, int top,
                              int width, int height)
{
    QLabel* l = addLabel(name, caption);
    place(l, left, top, width, height);
    // The tooltip decides the role of the label: with one, it joins the tab order and shows the
    // question-mark cursor; without one, it only displays text. The click itself is connected at
    // the end of buildPanel.
    if (!tooltip.isEmpty()) {
        panelStops.push_back(l);
        l->setToolTip(tooltip);
        l->setAccessibleName(tooltip.trimmed());
        // The arrow with a question mark: a click tells more.
        l->setCursor(Qt::WhatsThisCursor);
    }
    return l;
}

// The labels are made in the order the eye reads the panel: the atomic number, the symbol beside
// it and the name under them, then the left half and the right half, each from the top down.
void frmPeriod::buildPanel()
{
    // Made first so that it lies beneath the other panel labels, since later siblings are stacked
    // on top.
    QLabel* back = addLabel(QStringLiteral("lblBack"), QString());
    back->setFrameShape(QFrame::Box);
    rt::setBackColor(back, 0xC0FFFF);
    place(back, 2400, 1100, 5500, 3000);
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("Line1"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    place(divider, 5490, 1100, 20, 3000);

    const QFont sans = sansSerif(9.75);

    QLabel* anum = panelLabel(QStringLiteral("lblANum"), QStringLiteral("Z"),
                              QStringLiteral(" Atomic Number  (click for full list )"), 2580, 1220, 1400, 360);
    anum->setFont(sansSerif(12));
    rt::setForeColor(anum, 0x800000);

    lblSymbol = panelLabel(QStringLiteral("lblSymbol"), QString(), QStringLiteral(" Symbol  (click for full info) "), 4050,
                           1220, 1395, 900);
    lblSymbol->setFont(QFont(QStringLiteral("Times New Roman"), 36, QFont::Bold));
    rt::setForeColor(lblSymbol, 0xC00000);
    rt::setBackColor(lblSymbol, 0xC0E0FF);
    lblSymbol->setFrameShape(QFrame::Box);
    lblSymbol->setAlignment(Qt::AlignCenter);
    // Replaces the longer name that panelLabel took from the tooltip.
    lblSymbol->setAccessibleName(QStringLiteral("Symbol"));

    // The empty tooltip keeps this label out of the tab order. Its text is read back by
    // lblSymbol_Click.
    lblLatin = panelLabel(QStringLiteral("lblLatin"), QString(), QString(), 2505, 1880, 1500, 300);
    rt::setForeColor(lblLatin, 0x80);

    QLabel* name = panelLabel(QStringLiteral("lblEName"), QStringLiteral("Name"),
                              QStringLiteral(" Name (click for full list )"), 2520, 2250, 2940, 520);
    QFont nameFont(QStringLiteral("Times New Roman"));
    nameFont.setPointSizeF(21.75);
    nameFont.setBold(true);
    name->setFont(nameFont);
    rt::setForeColor(name, 0xFF);
    name->setAlignment(Qt::AlignCenter);

    struct Left {
        const char *name, *caption, *tooltip;
        int top;
    };
    // Rows are 245 twips apart, and the last one ends at 4030, inside the panel's lower edge at
    // 4100.
    for (const Left& l : {Left{"lblAM", "Atomic Mass", " Atomic Mass  (click for full list )", 2800},
                          Left{"lblOx", "Oxidation States", " Oxidation States  (click for full list) ", 3045},
                          Left{"lblFIE", "First Ionization Energy", " 1st Ionization Energy  (click for full list )", 3290},
                          Left{"lblYD", "Year of Discovery", " Year of Discovery  (click for full list) ", 3535},
                          Left{"lblCS", "Crystal Structure", " Crystal Structure  (click for full list) ", 3780}}) {
        QLabel* label = panelLabel(QString::fromLatin1(l.name), QString::fromLatin1(l.caption),
                                   QString::fromLatin1(l.tooltip), 2505, l.top, 2975, 250);
        label->setFont(sans);
        rt::setForeColor(label, 0x800000);
    }

    struct Right {
        const char *name, *caption, *tooltip;
        int left, top;
    };
    // Rows are about 283 twips apart, closer to the top than on the left because no symbol or name
    // stands above them. The last ends at 4020.
    for (const Right& r : {Right{"lblMP", "Melting Pt", " Melting Point  (click for full list ) ", 5450, 1215},
                           Right{"lblBP", "Boiling Pt", " Boiling Point  (click for full list ) ", 5445, 1498},
                           Right{"lblDensity", "Density", " Density  (click for full list ) ", 5445, 1781},
                           Right{"lblCp", "Heat Capacity", " Heat Capacity  (click for full list ) ", 5445, 2064},
                           Right{"lblHF", "Heat of Fusion", " Heat of Fusion  (click for full list ) ", 5445, 2347},
                           Right{"lblHV", "Heat of Vaporization", " Heat of Vaporization  (click for full list ) ", 5445,
                                 2630},
                           Right{"lblEN", "Electronegativity", " Electronegativity  (click for full list ) ", 5445, 2913},
                           Right{"lblAR", "A-Radius", " Atomic Radius  (click for full list ) ", 5445, 3196},
                           Right{"lblKind", "Physical State", " Physical State  (click for full list ) ", 5445, 3479},
                           Right{"lblEConfig", "Electronic Config", " Electronic Configuration  (click for full list ) ",
                                 5445, 3765}}) {
        QLabel* label = panelLabel(QString::fromLatin1(r.name), QString::fromLatin1(r.caption),
                                   QString::fromLatin1(r.tooltip), r.left, r.top, 2355, 255);
        label->setFont(sans);
        rt::setForeColor(label, 0x80);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    onLabelClick(lblSymbol, [this] { lblSymbol_Click(); }, LabelTabStop::Yes);
    // Each handler keeps a reference to its list, so propertyLists must return storage that
    // outlives the window. Each list's label must already exist under that name, which is why this
    // loop follows the creation of the labels.
    for (const PropertyList& list : propertyLists())
        onLabelClick(label(list.label), [this, &list] { showList(list); }, LabelTabStop::Yes);
}

// Finds a label by its object name and gives null if there is none. The names in panelTexts,
// designCaptions and propertyLists must therefore match those set while building, as the callers
// use the result unchecked.
QLabel* frmPeriod::label(const QString& name) const { return findChild<QLabel*>(name); }

void frmPeriod::cmdE_Click(int index)
{
    try {
        const PropRow& row = ElemProps[index - 1];
        for (const auto& [name, text] : panelTexts(row, index)) {
            label(name)->setText(text);
            // The number is recorded together with the symbol, so that a click on the symbol opens
            // the element it shows.
            if (name == u"lblSymbol") intElem = rt::toInt16(row[colNumber]);
        }
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmPeriod::cmdE_MouseMove(int index)
{
    // Recolours all the buttons each time, so the previously highlighted one gets its class colour
    // back without having to be remembered.
    for (int i = 1; i <= kElementCount; ++i) rt::setBackColor(cmdE[i], i == index ? kHighlightColour : classColour(i));
}

void frmPeriod::Form_MouseMove()
{
    for (int i = 1; i <= kElementCount; ++i) rt::setBackColor(cmdE[i], classColour(i));
}

void frmPeriod::ResetLabels()
{
    // Only the texts go back; intElem keeps its value.
    for (const auto& [name, caption] : designCaptions()) label(name)->setText(caption);
}

void frmPeriod::lblSymbol_Click()
{
    // Atomic numbers start at 1, so 0 can stand for no element chosen. Without this test the row
    // index below would be -1.
    if (intElem == 0) {
        rt::dialogs().msgBox(QStringLiteral("Must first choose an element"), rt::vbExclamation,
                             QStringLiteral("No element"));
        return;
    }
    showMoreInfoReport(fullText(ElemProps[intElem - 1], lblLatin->text()));
}

void frmPeriod::showList(const PropertyList& list)
{
    showMoreInfoReport(listText(ElemProps, list));
}

void frmPeriod::mouseMoveEvent(QMouseEvent* event)
{
    // Labels pass their moves on to the window; only the bare window removes the highlight.
    if (!childAt(event->position().toPoint())) Form_MouseMove();
    ModuleWindow::mouseMoveEvent(event);
}

void frmPeriod::mousePressEvent(QMouseEvent* event)
{
    // A label that does not handle a press passes it on to the window, so the position is checked
    // to keep such a click from resetting the panel.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) ResetLabels();
    ModuleWindow::mousePressEvent(event);
}

bool frmPeriod::eventFilter(QObject* watched, QEvent* event)
{
    // Enter marks the button as soon as the mouse reaches it, even before a move is reported.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int i = 1; i <= kElementCount; ++i)
            if (watched == cmdE[i]) cmdE_MouseMove(i);
    }
    // Highlighting does not consume the event; the base class still decides, so the button can
    // react to it.
    return ModuleWindow::eventFilter(watched, event);
}

void frmPeriod::paintEvent(QPaintEvent* event)
{
    // The background is painted first and the lines over it. Child widgets are drawn after their
    // parent, so a label or button covers any line that runs beneath it.
    ModuleWindow::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Family pointers.
    p.setPen(QPen(rt::fromBgr(0x8000), 1));
    p.drawLine(px(600, 2690), px(1150, 2850));
    // The pointer ends at 1853, the middle of column 1 (953 + 600 + 300), just above its header at
    // 3435. In the same way 11453 and 10853 are the middles of columns 17 and 16.
    p.drawLine(px(1500, 2190), px(1853, 3430));
    p.drawLine(px(11500, 2690), px(11453, 2850));
    p.drawLine(px(10650, 2190), px(10853, 3430));
    // The two transition pointers end over the middles of columns 2 and 11, the first and last of
    // that block.
    p.drawLine(px(3950, 4300), px(2453, 4640));
    p.drawLine(px(6350, 4300), px(7853, 4640));
    // The bracket over groups 8, 9 and 10, open where its caption stands.
    p.setPen(QPen(rt::fromBgr(0xFF), 1));
    // Columns 7 to 9 span 5153 to 6953, and the bracket stands 60 twips inside each edge. Its ends
    // stop at 4960, just above the buttons at 4980.
    p.drawLine(px(5213, 4800), px(5800, 4800));
    p.drawLine(px(6306, 4800), px(6893, 4800));
    p.drawLine(px(5213, 4800), px(5213, 4960));
    p.drawLine(px(6893, 4800), px(6893, 4960));
    // From the empty places of periods 6 and 7 to the two series.
    p.setPen(QPen(Qt::black, 3));
    // Both lines start in the middle of the empty cell in column 2: x is 2453, and y is 6180 + 300
    // for period 6 and 6780 + 300 for period 7. They end at the captions of the series.
    p.drawLine(px(2453, 6480), px(1950, 8000));
    p.drawLine(px(2453, 7080), px(2050, 8600));
}
