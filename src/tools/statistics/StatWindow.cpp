/*
 * Gives the statistics windows their entry boxes, lists and buttons, and keeps the X and Y points
 * of the paired windows. The points live as text in lstX and lstY: Add and Freq append to both
 * alike, Delete and Reset remove from both, so one row index names one point. For a calculation,
 * readSorted turns the rows into numbers, sorts them by x and writes them back. The handlers use
 * boxes, lists and labels without null checks, so buildEntry, setStepLists and, for the sums,
 * buildSumLabels have to run first.
 */
#include "tools/statistics/StatWindow.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/Choice.h"
#include "shell/Module1.h"
#include "tools/statistics/StatCalc.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Runs a handler when the Delete key is released in a list.
class DeleteKeyWatcher : public QObject {
public:
    // The watcher is a child of the list and is deleted with it, so nobody has to keep the pointer
    // that onDeleteKey creates.
    DeleteKeyWatcher(QListWidget* list, std::function<void()> handler) : QObject(list), m_handler(std::move(handler))
    {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // While a key is held down Qt can send releases marked as auto-repeat; passing over them
        // makes one long press run the handler once. QObject's own filter answers false, so the
        // list still gets the event afterwards.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete
            && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void StatWindow::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedFractionOrExponent); }

NumericBox* StatWindow::addEntryBox(const QString& name, PlusKey plus)
{
    std::vector<NumericBox::Step> steps;
    // The plus that moves on is a step of its own, put in ahead of Filter, because NumOnly has no
    // '+' among its characters.
    if (plus == PlusKey::Tab) steps.push_back(NumericBox::PlusTabs);
    steps.push_back(NumericBox::OneDecPoint);
    steps.push_back(NumericBox::Filter);
    NumericBox* box = addNumericBox(name, steps);
    box->setFilter([this, box, plus](int& key) {
        // Here the plus first runs Add to List, then falls through to NumOnly, which keeps the
        // sign itself out of the box. A '+' within pasted text adds nothing, so pasting "1+2"
        // cannot list half an entry.
        if (key == '+' && plus == PlusKey::Add && !KeyFilteredBox::pasting()) {
            cmdAdd_Click();
            box->selectAll();
        }
        NumOnly(key);
    });
    connect(box, &NumericBox::enterPressed, this, [this, box] {
        cmdCalc_Click();
        box->selectAll();
    });
    return box;
}

// The heading takes the top 255 twips of the given height and the list the rest: with a height of
// 2000 the list starts 255 lower and is 1745 high.
QListWidget* StatWindow::addList(const QString& name, const QString& heading, int left, int top, int width, int height)
{
    QLabel* caption = addLabel(name + QStringLiteral("Caption"), heading);
    caption->setAlignment(Qt::AlignCenter);
    place(caption, left, top, width, 255);
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    nameBy(list, caption);
    place(list, left, top + 255, width, height - 255);
    return list;
}

QLabel* StatWindow::addHeading(const QString& name, const QString& text, const QFont& font, int width)
{
    QLabel* heading = addLabel(name, text);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    place(heading, 120, 60, width, 420);
    return heading;
}

QList<QPushButton*> StatWindow::addCommands(const QStringList& names, int left, int top, int perRow, int width)
{
    struct Command {
        const char* name;
        const char* caption;
        void (StatWindow::*handler)();
    };
    // The handlers point to virtual methods, so a click runs the override of the window at hand.
    // The null one marks Print, which goes to ModuleWindow::printWindow instead.
    static const Command commands[] = {
        {"cmdAdd", "&Add to List", &StatWindow::cmdAdd_Click},    {"cmdCalc", "&Calculate", &StatWindow::cmdCalc_Click},
        {"cmdFreq", "&Freq", &StatWindow::cmdFreq_Click},         {"cmdDelete", "&Delete", &StatWindow::cmdDelete_Click},
        {"cmdReset", "&Reset", &StatWindow::cmdReset_Click},      {"cmdPrint", "&Print", nullptr},
    };
    QList<QPushButton*> buttons;
    for (const QString& name : names) {
        for (const Command& c : commands) {
            if (name != QLatin1String(c.name)) continue;
            QPushButton* button = addButton(name, QString::fromLatin1(c.caption));
            const auto handler = c.handler;
            if (handler)
                connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
            else
                connect(button, &QPushButton::clicked, this, &ModuleWindow::printWindow);
            // The place follows from the buttons made so far, so a name that is not in the table
            // leaves no gap. With perRow 3 and width 1000 the fifth button has i = 4, hence column
            // 1 and row 1: left + 1080, top + 480.
            const int i = int(buttons.size());
            place(button, left + (i % perRow) * (width + 80), top + (i / perRow) * 480, width, 420);
            buttons << button;
        }
    }
    return buttons;
}

QLabel* StatWindow::addResult(const QString& name, int left, int top, int width, int height)
{
    QLabel* label = addLabel(name, QString());
    place(label, left, top, width, height);
    return label;
}

void StatWindow::onDeleteKey(QListWidget* list, std::function<void()> handler)
{
    new DeleteKeyWatcher(list, std::move(handler));
}

void StatWindow::appendFrequency(const QList<QPair<QListWidget*, QString>>& entries)
{
    const std::optional<QString> answer =
        rt::dialogs().inputBox(QStringLiteral("Enter frequency of value"), QStringLiteral("Frequency"), QStringLiteral("1"));
    // A cancelled box answers the empty text, which does not convert.
    const int16_t k = rt::toInt16(answer.value_or(QString()));
    QStringList texts;
    // An entry that does not convert raises here, before the first addItem, so the lists cannot
    // end up with different lengths.
    for (const auto& entry : entries) texts << rt::str(rt::toDouble(entry.second));
    // An answer of 3 for X = 1.5 and Y = 2 gives three rows in each list; zero or a negative
    // answer adds none. The counter is an int, so it can pass a k of 32767 and end the loop.
    for (int i = 1; i <= k; ++i)
        for (int e = 0; e < entries.size(); ++e) entries[e].first->addItem(texts[e]);
}

QString StatWindow::entryText(const QString& typed)
{
    const double value = rt::toDouble(typed);
    // Negative zero equals 0 in C++, so "-0" and "-0.00" both become "0", while "-5" and "0.50"
    // stay as typed.
    return value == 0 && typed.contains(QLatin1Char('-')) ? rt::str(0.0) : typed;
}

void StatWindow::noFrequencyEntry(QWidget* box)
{
    rt::dialogs().msgBox(QStringLiteral("You first must specify a value"), rt::vbOKOnly, QStringLiteral("Frequency Error"));
    box->setFocus();
}

QStringList StatWindow::rows(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

void StatWindow::refill(QListWidget* list, const QStringList& texts)
{
    list->clear();
    list->addItems(texts);
}

void PairedStatWindow::buildEntry(int top, uint32_t boxBack, uint32_t boxFore)
{
    QLabel* labelX = addLabel(QStringLiteral("Label4"), QStringLiteral("X"));
    QLabel* labelY = addLabel(QStringLiteral("Label5"), QStringLiteral("Y"));
    txtX = addEntryBox(QStringLiteral("txtX"), PlusKey::Tab);
    txtY = addEntryBox(QStringLiteral("txtY"), PlusKey::Add);
    for (NumericBox* box : {txtX, txtY}) {
        box->setEditStateOnFocus(true);
        rt::setBackColor(box, boxBack);
        rt::setForeColor(box, boxFore);
        // An edit in either box drops the shown results, which belong to the state before it.
        // ClearResults is the window's own override and may run from the first edit on, so
        // whatever it touches must exist by then.
        connect(box, &QLineEdit::textChanged, this, &PairedStatWindow::ClearResults);
    }
    nameBy(txtX, labelX);
    nameBy(txtY, labelY);
    place(labelX, 120, top + 30, 300, 300);
    place(txtX, 420, top, 1260, 360);
    place(labelY, 1800, top + 30, 300, 300);
    place(txtY, 2100, top, 1260, 360);
}

void PairedStatWindow::buildSumLabels(int left, int top, int width, int step)
{
    // Pointers and names are matched by index, so both arrays must keep the same order. With a
    // step of 300 the labels lie 300 apart and are 280 high, leaving 20 between them.
    QLabel** labels[] = {&lblNum, &lblX, &lblY, &lblX2, &lbly2, &lblxy};
    const char* const names[] = {"lblNum", "lblX", "lblY", "lblX2", "lbly2", "lblxy"};
    for (int i = 0; i < 6; ++i) *labels[i] = addResult(QString::fromLatin1(names[i]), left, top + i * step, width, step - 20);
}

void PairedStatWindow::writeSums(const stats::LineFit& fit, int places)
{
    lblNum->setText(QStringLiteral("Number of values (n) = ") + rt::str(fit.sums.n));
    const QStringList captions = stats::sumCaptions(fit, places);
    // This order has to match the one of stats::sumCaptions, since captions are taken by index.
    // Where that list is shorter, value(i) gives an empty text and the label goes blank.
    const QList<QLabel*> labels{lblX, lblY, lblX2, lbly2, lblxy};
    for (int i = 0; i < labels.size(); ++i) labels[i]->setText(captions.value(i));
}

void PairedStatWindow::clearSums()
{
    for (QLabel* label : {lblNum, lblX, lblY, lblxy, lblX2, lbly2}) label->clear();
}

void PairedStatWindow::setStepLists(const QList<QListWidget*>& lists)
{
    m_stepLists = lists;
    // The caller must pass at least these two lists: value() gives null for a missing place, and
    // the Delete key watcher uses the pointer at once.
    lstX = lists.value(0);
    lstY = lists.value(1);
    for (QListWidget* list : lists) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        choice::onCurrentChanged(list, this, [this, list](int) { selectInStep(list); });
    }
    onDeleteKey(lstX, [this] { cmdDelete_Click(); });
    onDeleteKey(lstY, [this] { cmdDelete_Click(); });
}

void PairedStatWindow::selectInStep(QListWidget* from)
{
    // Moving the row of another list below sets off that list's own signal and leads back here;
    // the flag ends the inner call. cmdDelete_Click raises the same flag around its removals.
    if (m_stepping) return;
    m_stepping = true;
    // A list without a current row reports -1, and that is not passed on, so the others keep their
    // selection.
    const int row = from->currentRow();
    // A list without that row (the derived lists before a calculation) is passed over.
    for (QListWidget* other : m_stepLists)
        if (other != from && row >= 0 && row < other->count()) other->setCurrentRow(row);
    m_stepping = false;
}

void PairedStatWindow::cmdAdd_Click()
{
    if (txtX->text().isEmpty() || txtY->text().isEmpty()) {
        errorBox(QStringLiteral("Must have both an X and a Y value"));
        // X is tested second so that it ends up with the focus when both boxes are empty.
        if (txtY->text().isEmpty()) txtY->setFocus();
        if (txtX->text().isEmpty()) txtX->setFocus();
        return;
    }
    QString x, y;
    // Both texts and acceptPoint are settled before either list grows. An error or a refusal
    // leaves without adding, which keeps the X and Y rows paired; a refusal shows no message here,
    // so that is up to acceptPoint.
    try {
        x = entryText(txtX->text());
        y = entryText(txtY->text());
        if (!acceptPoint()) return;
    } catch (const rt::RuntimeError& error) {
        reportError(error);
        return;
    }
    lstX->addItem(x);
    lstY->addItem(y);
    ClearResults();
    txtX->setFocus();
}

void PairedStatWindow::cmdDelete_Click()
{
    const int row = lstX->currentRow();
    if (row < 0) return;
    // Both rows go by the index held before either list changes.
    m_stepping = true;
    // takeItem hands the item over to the caller, hence the delete. Taking the current row makes
    // the list choose another, and without the flag that would shift the selection of lstY between
    // the two removals.
    delete lstX->takeItem(row);
    delete lstY->takeItem(row);
    m_stepping = false;
    ClearResults();
    txtX->setFocus();
}

void PairedStatWindow::cmdReset_Click()
{
    lstX->clear();
    lstY->clear();
    txtX->clear();
    txtY->clear();
    ClearResults();
    txtX->setFocus();
}

void PairedStatWindow::cmdFreq_Click()
{
    if (txtX->text().isEmpty() || txtY->text().isEmpty()) {
        // X is named first when both boxes are empty, and the frequency is not asked for until
        // both hold text.
        noFrequencyEntry(txtX->text().isEmpty() ? txtX : txtY);
        return;
    }
    try {
        // Both entries go in one call so that a single answer serves X and Y.
        appendFrequency({{lstX, txtX->text()}, {lstY, txtY->text()}});
    } catch (const rt::RuntimeError& error) {
        reportError(error);
        return;
    }
    ClearResults();
    txtX->setFocus();
}

bool PairedStatWindow::enoughPoints()
{
    // Counting lstX is enough, because rows are added to and taken from both lists together.
    if (lstX->count() >= 3) return true;
    errorBox(QStringLiteral("You need at least three data points to do a regression calculation"));
    txtX->setFocus();
    return false;
}

void PairedStatWindow::readSorted(QVector<double>& x, QVector<double>& y)
{
    QVector<double> readX, readY;
    const QStringList xs = rows(lstX), ys = rows(lstY);
    for (int i = 0; i < xs.size(); ++i) {
        readX.append(rt::toDouble(xs[i]));
        readY.append(rt::toDouble(ys.value(i)));
    }
    // Sorting moves each y along with its x: rows X 3, 1 with Y 5, 7 become X 1, 3 with Y 7, 5.
    // The caller's x and y are assigned after this, so a conversion error above leaves them
    // unchanged.
    stats::sortPairs(readX, readY);
    x = readX;
    y = readY;
    // The lists now show the order the calculation uses, with the typed texts replaced by those of
    // toTexts. Refilling creates new items, so an earlier selection is lost.
    refill(lstX, stats::toTexts(x));
    refill(lstY, stats::toTexts(y));
}
